#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Material categories, table [Kategorie]; number 0 is "Benutzerdefiniert".
class DBODBCKategorieSet : public KatalogRecordset {
 public:
  explicit DBODBCKategorieSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCKategorieSet(const DBODBCKategorieSet&) = default;

  unsigned char Kennummer = 0;  // [Kennummer]
  QString Bezeichnung;          // [Bezeichnung]

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
