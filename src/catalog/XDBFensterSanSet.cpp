#include "catalog/XDBFensterSanSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"FensterID", Feldtyp::Integer},
    {"Kategorie", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Memo},
    {"kWertGlas", Feldtyp::Double},
    {"gWert", Feldtyp::Double},
    {"kWertRahmen", Feldtyp::Double},
    {"Rahmenaustausch", Feldtyp::Bool},
    {"Lebensdauer", Feldtyp::Double},
    {"Sowiesokostenfix", Feldtyp::Double},
    {"Sowiesokosten", Feldtyp::Double},
    {"Zusatzkostenfix", Feldtyp::Double},
    {"Zusatzkosten", Feldtyp::Double},
    {"KEA", Feldtyp::Double},
    {"CO2", Feldtyp::Double},
    {"Bitmappfad", Feldtyp::Text},
};
const Tabellenbeschreibung tabelle{"XDBFensterSanSet", "SanFenster", spalten, {}, 0, false};

}  // namespace

const Tabellenbeschreibung& XDBFensterSanSet::Tabelle() { return tabelle; }

XDBFensterSanSet::XDBFensterSanSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, tabelle) {}

void XDBFensterSanSet::DoFieldExchange(Feldaustausch& fx) {
  fx.Spalte(FensterID);
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  fx.Spalte(kWertGlas);
  fx.Spalte(gWert);
  fx.Spalte(kWertRahmen);
  fx.Spalte(Rahmenaustausch);
  fx.Spalte(Lebensdauer);
  fx.Spalte(Sowiesokostenfix);
  fx.Spalte(Sowiesokosten);
  fx.Spalte(Zusatzkostenfix);
  fx.Spalte(Zusatzkosten);
  fx.Spalte(KEA);
  fx.Spalte(CO2);
  fx.Spalte(Bitmappfad);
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
  z.Rahmenaustausch = Rahmenaustausch != 0;
  z.Lebensdauer = Lebensdauer;
  z.Sowiesokostenfix = Sowiesokostenfix;
  z.Sowiesokosten = Sowiesokosten;
  z.Zusatzkostenfix = Zusatzkostenfix;
  z.Zusatzkosten = Zusatzkosten;
  z.KEA = KEA;
  z.CO2 = CO2;
  z.Bitmappfad = Bitmappfad.toStdString();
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
  Lebensdauer = z.Lebensdauer;
  Sowiesokostenfix = z.Sowiesokostenfix;
  Sowiesokosten = z.Sowiesokosten;
  Zusatzkostenfix = z.Zusatzkostenfix;
  Zusatzkosten = z.Zusatzkosten;
  KEA = z.KEA;
  CO2 = z.CO2;
  Bitmappfad = QString::fromStdString(z.Bitmappfad);
}
