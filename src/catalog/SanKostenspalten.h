#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// The columns that close a row of the opaque and the window measure tables, in table order:
// life, the costs, the primary energy and CO2 of the measure, and its picture. The recordsets
// of those tables take them from here, together with their exchange and their copy to and from
// the model's row value, whose fields have the same names.
struct SanKostenspalten {
  double Lebensdauer = 0.0;       // [Lebensdauer]
  double Sowiesokostenfix = 0.0;  // [Sowiesokostenfix]
  double Sowiesokosten = 0.0;     // [Sowiesokosten]
  double Zusatzkostenfix = 0.0;   // [Zusatzkostenfix]
  double Zusatzkosten = 0.0;      // [Zusatzkosten]
  double KEA = 0.0;               // [KEA]
  double CO2 = 0.0;               // [CO2]
  QString Bitmappfad;             // [Bitmappfad]

  static void Spalten(Tabellenbau& t);
  void Austausch(Feldaustausch& fx);

  template <class Zeile>
  void Nach(Zeile& z) const {
    z.Lebensdauer = Lebensdauer;
    z.Sowiesokostenfix = Sowiesokostenfix;
    z.Sowiesokosten = Sowiesokosten;
    z.Zusatzkostenfix = Zusatzkostenfix;
    z.Zusatzkosten = Zusatzkosten;
    z.KEA = KEA;
    z.CO2 = CO2;
    z.Bitmappfad = Bitmappfad.toStdString();
  }

  template <class Zeile>
  void Von(const Zeile& z) {
    Lebensdauer = z.Lebensdauer;
    Sowiesokostenfix = z.Sowiesokostenfix;
    Sowiesokosten = z.Sowiesokosten;
    Zusatzkostenfix = z.Zusatzkostenfix;
    Zusatzkosten = z.Zusatzkosten;
    KEA = z.KEA;
    CO2 = z.CO2;
    Bitmappfad = QString::fromStdString(z.Bitmappfad);
  }
};
