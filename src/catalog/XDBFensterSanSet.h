#pragma once

#include "catalog/KatalogRecordset.h"
#include "model/SanFensterZeile.h"

#include <QString>

// Window renovation measures, table [SanFenster].
class XDBFensterSanSet : public KatalogRecordset {
 public:
  explicit XDBFensterSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBFensterSanSet(const XDBFensterSanSet&) = default;

  int FensterID = 0;              // [FensterID]
  int Kategorie = 0;              // [Kategorie]
  QString Name;                   // [Name]
  QString Langtext;               // [Langtext]
  double kWertGlas = 0.0;         // [kWertGlas]
  double gWert = 0.0;             // [gWert]
  double kWertRahmen = 0.0;       // [kWertRahmen]
  int Rahmenaustausch = 0;        // [Rahmenaustausch]
  double Lebensdauer = 0.0;       // [Lebensdauer]
  double Sowiesokostenfix = 0.0;  // [Sowiesokostenfix]
  double Sowiesokosten = 0.0;     // [Sowiesokosten]
  double Zusatzkostenfix = 0.0;   // [Zusatzkostenfix]
  double Zusatzkosten = 0.0;      // [Zusatzkosten]
  double KEA = 0.0;               // [KEA]
  double CO2 = 0.0;               // [CO2]
  QString Bitmappfad;             // [Bitmappfad]

  // The current row as the model's plain value, and back.
  SanFensterZeile GetZeile() const;
  void SetZeile(const SanFensterZeile& z);

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
