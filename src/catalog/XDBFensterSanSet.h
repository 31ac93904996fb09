#pragma once

#include "catalog/KatalogRecordset.h"
#include "catalog/SanKostenspalten.h"
#include "model/SanFensterZeile.h"

#include <QString>

// Window renovation measures, table [SanFenster].
class XDBFensterSanSet : public KatalogRecordset, public SanKostenspalten {
 public:
  explicit XDBFensterSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBFensterSanSet(const XDBFensterSanSet&) = default;

  int FensterID = 0;         // [FensterID]
  int Kategorie = 0;         // [Kategorie]
  QString Name;              // [Name]
  QString Langtext;          // [Langtext]
  double kWertGlas = 0.0;    // [kWertGlas]
  double gWert = 0.0;        // [gWert]
  double kWertRahmen = 0.0;  // [kWertRahmen]
  int Rahmenaustausch = 0;   // [Rahmenaustausch]
  // then the cost columns of SanKostenspalten

  // The current row as the model's plain value, and back.
  SanFensterZeile GetZeile() const;
  void SetZeile(const SanFensterZeile& z);

  static const Tabellenbeschreibung& Tabelle();

 protected:
  void DoFieldExchange(Feldaustausch& fx) override;
};
