/*
 * Maps the window measure table to typed fields and to the model's row. The table has its own
 * leading columns and no parameters, and takes its closing columns from SanKostenspalten. Tabelle
 * and DoFieldExchange must list the columns in the same order.
 */
#include "catalog/XDBFensterSanSet.h"

const Tabellenbeschreibung& XDBFensterSanSet::Tabelle() {
  // Built once by the lambda and kept for the whole run, since recordsets hold a reference to the
  // description inside it.
  static const Tabellenbau tabelle = [] {
    Tabellenbau t("XDBFensterSanSet", "SanFenster", false);
    t.Spalte("FensterID", Feldtyp::Integer)
        .Spalte("Kategorie", Feldtyp::Integer)
        .Spalte("Name", Feldtyp::Text)
        .Spalte("Langtext", Feldtyp::Memo)
        .Spalte("kWertGlas", Feldtyp::Double)
        .Spalte("gWert", Feldtyp::Double)
        .Spalte("kWertRahmen", Feldtyp::Double)
        .Spalte("Rahmenaustausch", Feldtyp::Bool);
    SanKostenspalten::Spalten(t);
    return t;
  }();
  return tabelle.Beschreibung();
}

XDBFensterSanSet::XDBFensterSanSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, Tabelle()) {}

void XDBFensterSanSet::DoFieldExchange(Feldaustausch& fx) {
  fx.Spalte(FensterID);
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  fx.Spalte(kWertGlas);
  fx.Spalte(gWert);
  fx.Spalte(kWertRahmen);
  fx.Spalte(Rahmenaustausch);
  Austausch(fx);
}

SanFensterZeile XDBFensterSanSet::GetZeile() const {
  SanFensterZeile z;
  z.FensterID = FensterID;
  z.Kategorie = Kategorie;
  z.Name = Name.toStdString();
  z.Langtext = Langtext.toStdString();
  z.kWertGlas = kWertGlas;
  z.gWert = gWert;
  z.kWertRahmen = kWertRahmen;
  // The yes/no column is held as an int; any nonzero value becomes true, and SetZeile writes back
  // only 0 or 1.
  z.Rahmenaustausch = Rahmenaustausch != 0;
  Nach(z);
  return z;
}

void XDBFensterSanSet::SetZeile(const SanFensterZeile& z) {
  FensterID = z.FensterID;
  Kategorie = z.Kategorie;
  Name = QString::fromStdString(z.Name);
  Langtext = QString::fromStdString(z.Langtext);
  kWertGlas = z.kWertGlas;
  gWert = z.gWert;
  kWertRahmen = z.kWertRahmen;
  Rahmenaustausch = z.Rahmenaustausch ? 1 : 0;
  Von(z);
}
