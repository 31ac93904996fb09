#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Layers of the existing pitched roofs, table [Steildachschicht]; position 1 is the innermost layer.
class DBODBCSteildachschichtSet : public DBODBCAufbauschichtSet<double> {
 public:
  explicit DBODBCSteildachschichtSet(KatalogDatenbank* datenbank) : DBODBCAufbauschichtSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCSteildachschichtSet(const DBODBCSteildachschichtSet&) = default;

  int SteildachID = 0;  // [Steildach-ID]

  int SteildachIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle = Schichttabelle("DBODBCSteildachschichtSet", "Steildachschicht",
                                                      "Steildach-ID", "SteildachIDParam", MuFeld);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, SteildachID, SteildachIDParam); }
};
