#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Existing constructions of ceilings, table [Decke] of the construction catalogue.
class DBODBCDeckeSet : public DBODBCAufbauSet {
 public:
  explicit DBODBCDeckeSet(KatalogDatenbank* datenbank) : DBODBCAufbauSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCDeckeSet(const DBODBCDeckeSet&) = default;

  int DeckeID = 0;  // [Decke-ID]
  int DeckeIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Konstruktionstabelle("DBODBCDeckeSet", "Decke", "Decke-ID", "DeckeIDParam", false);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, DeckeID, DeckeIDParam); }
};
