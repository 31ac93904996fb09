#pragma once

#include "catalog/DBODBCAufbauSet.h"

// Layers of the existing flat roofs, table [Flachdachschicht]; position 1 is the innermost layer. [Mu] is a whole number here.
class DBODBCFlachdachschichtSet : public DBODBCAufbauschichtSet<int> {
 public:
  explicit DBODBCFlachdachschichtSet(KatalogDatenbank* datenbank) : DBODBCAufbauschichtSet(datenbank, Tabelle()) {}
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCFlachdachschichtSet(const DBODBCFlachdachschichtSet&) = default;

  int FlachdachID = 0;  // [Flachdach-ID]

  int FlachdachIDParam = 0;

  static const Tabellenbeschreibung& Tabelle() {
    static const Tabellenbau tabelle = Schichttabelle("DBODBCFlachdachschichtSet", "Flachdachschicht",
                                                      "Flachdach-ID", "FlachdachIDParam", MuFeld);
    return tabelle.Beschreibung();
  }

 protected:
  void DoFieldExchange(Feldaustausch& fx) override { Austausch(fx, FlachdachID, FlachdachIDParam); }
};
