#pragma once

#include "catalog/KatalogRecordset.h"
#include "catalog/SanKostenspalten.h"
#include "model/SanBauteilZeile.h"

#include <QString>

// The renovation measures of the opaque element kinds: the five tables [SanBoden], [SanDecke],
// [SanFlachdach], [SanSteildach] and [SanWand] share their columns; only the flat-roof table
// adds [Warmdach], the roof kind a measure fits.
class XDBBauteilSanSet : public KatalogRecordset, public SanKostenspalten {
 public:
  XDBBauteilSanSet(const XDBBauteilSanSet&) = default;

  int ID = 0;          // [ID]
  int Kategorie = 0;   // [Kategorie]
  QString Name;        // [Name]
  QString Langtext;    // [Langtext]
  int Warmdach = 0;    // [Warmdach], flat roofs only
  int Innen = 0;       // [Innen]
  int Zwischen = 0;    // [Zwischen]
  int Aussen = 0;      // [Aussen]
  QString Schichten;   // [Schichten]
  double kWert = 0.0;  // [kWert]
  double Dicke = 0.0;  // [Dicke]
  // then the cost columns of SanKostenspalten

  int WarmdachParam = 0;  // flat roofs only
  int AussenParam = 0;
  int InnenParam = 0;
  int ZwischenParam = 0;

  // The current row as the model's plain value, and back.
  SanBauteilZeile GetZeile() const;
  void SetZeile(const SanBauteilZeile& z);

 protected:
  XDBBauteilSanSet(KatalogDatenbank* datenbank, const Tabellenbeschreibung& tabelle);
  // The description of one of the five tables under its recordset class name.
  static Tabellenbeschreibung Beschreibe(const char* klasse, const char* tabelle, bool mitWarmdach);

  void DoFieldExchange(Feldaustausch& fx) override;

 private:
  bool HatWarmdach() const;
};
