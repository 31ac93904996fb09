#pragma once

#include "catalog/KatalogRecordset.h"
#include "model/SanHeizkesselZeile.h"

#include <QString>

// New boilers of the renovation catalogue, table [SanHeizkessel].
class XDBHeizungSanSet : public KatalogRecordset {
 public:
  explicit XDBHeizungSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBHeizungSanSet(const XDBHeizungSanSet&) = default;

  int HeizungID = 0;                  // [HeizungID]
  int Kategorie = 0;                  // [Kategorie]
  QString Name;                       // [Name]
  QString Langtext;                   // [Langtext]
  double LeistungAb = 0.0;            // [Leistung ab]
  double LeistungBis = 0.0;           // [Leistung bis]
  double Abgasverlust = 0.0;          // [Abgasverlust]
  double Strahlungsverlust = 0.0;     // [Strahlungsverlust]
  double Bereitschaftsverlust = 0.0;  // [Bereitschaftsverlust]
  double Kesselnutzungsgrad = 0.0;    // [Kesselnutzungsgrad]
  int Brennstoff = 0;                 // [Brennstoff]
  double Preis = 0.0;                 // [Preis]
  double Lebensdauer = 0.0;           // [Lebensdauer]
  double KEA = 0.0;                   // [KEA]
  double CO2 = 0.0;                   // [CO2]
  QString Bitmappfad;                 // [Bitmappfad]

  double LeistungParam = 0.0;
  double LeistungParam2 = 0.0;
  int BrennstoffParam = 0;

  // The current row as the model's plain value, and back.
  SanHeizkesselZeile GetZeile() const;
  void SetZeile(const SanHeizkesselZeile& z);

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
