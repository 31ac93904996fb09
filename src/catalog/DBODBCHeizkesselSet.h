#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Existing boilers, table [Heizkessel]; losses and efficiency are fractions.
class DBODBCHeizkesselSet : public KatalogRecordset {
 public:
  explicit DBODBCHeizkesselSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  DBODBCHeizkesselSet(const DBODBCHeizkesselSet&) = default;

  int HeizungID = 0;                  // [HeizungID]
  int Kategorie = 0;                  // [Kategorie]
  QString Name;                       // [Name]
  QString Langtext;                   // [Langtext]
  double Kesselleistung = 0.0;        // [Kesselleistung]
  double Abgasverlust = 0.0;          // [Abgasverlust]
  double Strahlungsverlust = 0.0;     // [Strahlungsverlust]
  double Bereitschaftsverlust = 0.0;  // [Bereitschaftsverlust]
  double Kesselnutzungsgrad = 0.0;    // [Kesselnutzungsgrad]
  int Brennstoff = 0;                 // [Brennstoff]
  int BaujahrAb = 0;                  // [BaujahrAb]
  int BaujahrBis = 0;                 // [BaujahrBis]
  QString Bitmappfad;                 // [Bitmappfad]

  int BrennstoffParam = 0;
  int BJParam = 0;
  int HeizungIDParam = 0;

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
