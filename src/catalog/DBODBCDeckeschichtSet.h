#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Layers of the existing ceilings, table [Deckeschicht]; position 1 is the innermost layer.
class DBODBCDeckeschichtSet : public DBODBCAufbauschichtSet<double> {
 public:
  explicit DBODBCDeckeschichtSet(KatalogDatenbank* datenbank) : DBODBCAufbauschichtSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCDeckeschichtSet(const DBODBCDeckeschichtSet&) = default;

  int DeckeID = 0;  // [Decke-ID]

  int DeckeIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Schichttabelle("DBODBCDeckeschichtSet", "Deckeschicht", "Decke-ID", "DeckeIDParam", MuFeld);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, DeckeID, DeckeIDParam); }
};
