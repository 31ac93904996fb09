#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Existing constructions of pitched roofs, table [Steildach] of the construction catalogue.
class DBODBCSteildachSet : public DBODBCAufbauSet {
 public:
  explicit DBODBCSteildachSet(KatalogDatenbank* datenbank) : DBODBCAufbauSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCSteildachSet(const DBODBCSteildachSet&) = default;

  int SteildachID = 0;  // [Steildach-ID]
  int SteildachIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Konstruktionstabelle("DBODBCSteildachSet", "Steildach", "Steildach-ID", "SteildachIDParam", false);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, SteildachID, SteildachIDParam); }
};
