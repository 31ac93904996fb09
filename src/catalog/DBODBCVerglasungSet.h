#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Glazings, table [Verglasung].
class DBODBCVerglasungSet : public KatalogRecordset {
 public:
  explicit DBODBCVerglasungSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCVerglasungSet(const DBODBCVerglasungSet&) = default;

  int VerglasungID = 0;    // [VerglasungID]
  double Kategorie = 0.0;  // [Kategorie]
  QString Name;            // [Name]
  QString Langtext;        // [Langtext]
  double kWert = 0.0;      // [k-Wert]
  double gWert = 0.0;      // [g-Wert]
  QString Bitmappfad;      // [Bitmappfad]

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
