#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Existing constructions of walls, table [Wand] of the construction catalogue.
class DBODBCWandSet : public DBODBCAufbauSet {
 public:
  explicit DBODBCWandSet(KatalogDatenbank* datenbank) : DBODBCAufbauSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCWandSet(const DBODBCWandSet&) = default;

  int WandID = 0;  // [Wand-ID]
  int WandIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Konstruktionstabelle("DBODBCWandSet", "Wand", "Wand-ID", "WandIDParam", false);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, WandID, WandIDParam); }
};
