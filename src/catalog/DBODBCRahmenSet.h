#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Window frames, table [Rahmen].
class DBODBCRahmenSet : public KatalogRecordset {
 public:
  explicit DBODBCRahmenSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCRahmenSet(const DBODBCRahmenSet&) = default;

  int RahmenID = 0;        // [RahmenID]
  double Kategorie = 0.0;  // [Kategorie]
  QString Name;            // [Name]
  QString Langtext;        // [Langtext]
  double kWert = 0.0;      // [k-Wert]
  QString Bitmappfad;      // [Bitmappfad]

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
