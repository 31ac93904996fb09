#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Existing constructions of flat roofs, table [Flachdach] of the construction catalogue.
class DBODBCFlachdachSet : public DBODBCAufbauSet {
 public:
  explicit DBODBCFlachdachSet(KatalogDatenbank* datenbank) : DBODBCAufbauSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCFlachdachSet(const DBODBCFlachdachSet&) = default;

  int FlachdachID = 0;  // [Flachdach-ID]
  int Warmdach = 0;     // [Warmdach]
  int FlachdachIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle =
        Konstruktionstabelle("DBODBCFlachdachSet", "Flachdach", "Flachdach-ID", "FlachdachIDParam", true);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, FlachdachID, FlachdachIDParam, &Warmdach); }
};
