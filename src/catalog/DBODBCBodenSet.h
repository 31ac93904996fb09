#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Existing constructions of floors, table [Boden] of the construction catalogue.
class DBODBCBodenSet : public DBODBCAufbauSet {
 public:
  explicit DBODBCBodenSet(KatalogDatenbank* datenbank) : DBODBCAufbauSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCBodenSet(const DBODBCBodenSet&) = default;

  int BodenID = 0;  // [Boden-ID]
  int BodenIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Konstruktionstabelle("DBODBCBodenSet", "Boden", "Boden-ID", "BodenIDParam", false);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, BodenID, BodenIDParam); }
};
