#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Layers of the existing walls, table [Wandschicht]; position 1 is the innermost layer.
class DBODBCWandschichtSet : public DBODBCAufbauschichtSet<double> {
 public:
  explicit DBODBCWandschichtSet(KatalogDatenbank* datenbank) : DBODBCAufbauschichtSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCWandschichtSet(const DBODBCWandschichtSet&) = default;

  int WandID = 0;  // [Wand-ID]

  int WandIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Schichttabelle("DBODBCWandschichtSet", "Wandschicht", "Wand-ID", "WandIDParam", MuFeld);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, WandID, WandIDParam); }
};
