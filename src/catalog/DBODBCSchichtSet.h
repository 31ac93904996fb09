#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Building materials, table [Schicht]; [Kategorie] is the [Kennummer] of the material's category.
class DBODBCSchichtSet : public KatalogRecordset {
 public:
  explicit DBODBCSchichtSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCSchichtSet(const DBODBCSchichtSet&) = default;

  int LfdNr = 0;                // [LfdNr]
  unsigned char Kategorie = 0;  // [Kategorie]
  QString Name;                 // [Name]
  QString Langtext;             // [Langtext]
  double Lambda = 0.0;          // [Lambda]
  double Mu = 0.0;              // [Mu]
  QString Bitmappfad;           // [Bitmappfad]

  unsigned char KatParam = 0;

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
