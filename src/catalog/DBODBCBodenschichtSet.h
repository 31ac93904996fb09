#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Layers of the existing floors, table [Bodenschicht]; position 1 is the innermost layer.
class DBODBCBodenschichtSet : public DBODBCAufbauschichtSet<double> {
 public:
  explicit DBODBCBodenschichtSet(KatalogDatenbank* datenbank) : DBODBCAufbauschichtSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCBodenschichtSet(const DBODBCBodenschichtSet&) = default;

  int BodenID = 0;  // [Boden-ID]

  int BodenIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Schichttabelle("DBODBCBodenschichtSet", "Bodenschicht", "Boden-ID", "BodenIDParam", MuFeld);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, BodenID, BodenIDParam); }
};
