/*
 * Gives the opaque measure tables one shared layout, in a variant with [Warmdach] and one without.
 * Beschreibe copies a variant and puts in the class and table name; the derived recordsets keep
 * that copy and pass it to the constructor. DoFieldExchange must then name the fields in exactly
 * the order of Massnahmentabelle, while GetZeile and SetZeile convert between the fields and the
 * model's row.
 */
#include "catalog/XDBBauteilSanSet.h"

namespace {

// The columns and parameters of the five tables; the flat-roof table has [Warmdach] after
// [Langtext] and its parameter first.
Tabellenbau Massnahmentabelle(bool mitWarmdach) {
  Tabellenbau t("", "", false);
  t.Spalte("ID", Feldtyp::Integer)
      .Spalte("Kategorie", Feldtyp::Integer)
      .Spalte("Name", Feldtyp::Text)
      .Spalte("Langtext", Feldtyp::Memo);
  // Adding the parameter here puts it ahead of the placement parameters, so a filter with a single
  // marker binds WarmdachParam on flat roofs.
  if (mitWarmdach) t.Spalte("Warmdach", Feldtyp::Integer).Parameter("WarmdachParam");
  t.Spalte("Innen", Feldtyp::Integer)
      .Spalte("Zwischen", Feldtyp::Integer)
      .Spalte("Aussen", Feldtyp::Integer)
      .Spalte("Schichten", Feldtyp::Text)
      .Spalte("kWert", Feldtyp::Double)
      .Spalte("Dicke", Feldtyp::Double);
  SanKostenspalten::Spalten(t);
  t.Parameter("AussenParam").Parameter("InnenParam").Parameter("ZwischenParam");
  return t;
}

const Tabellenbeschreibung& Massnahmenspalten(bool mitWarmdach) {
  // Static, because every description handed out points into the column lists held by these two
  // objects.
  static const Tabellenbau ohne = Massnahmentabelle(false);
  static const Tabellenbau mit = Massnahmentabelle(true);
  return (mitWarmdach ? mit : ohne).Beschreibung();
}

}  // namespace

Tabellenbeschreibung XDBBauteilSanSet::Beschreibe(const char* klasse, const char* tabelle, bool mitWarmdach) {
  // The copy has its own names but still shares the static column and parameter lists, so it stays
  // valid after the return.
  Tabellenbeschreibung t = Massnahmenspalten(mitWarmdach);
  t.Klasse = klasse;
  t.Name = tabelle;
  return t;
}

XDBBauteilSanSet::XDBBauteilSanSet(KatalogDatenbank* datenbank, const Tabellenbeschreibung& tabelle)
    : KatalogRecordset(datenbank, tabelle) {}

bool XDBBauteilSanSet::HatWarmdach() const {
  // Recognises the variant by the address of its column list, which Beschreibe's copies share. A
  // description with its own list would count as having no [Warmdach], even with equal columns.
  return Beschreibung().Spalten.data() == Massnahmenspalten(true).Spalten.data();
}

void XDBBauteilSanSet::DoFieldExchange(Feldaustausch& fx) {
  const bool warmdach = HatWarmdach();
  fx.Spalte(ID);
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  if (warmdach) fx.Spalte(Warmdach);
  fx.Spalte(Innen);
  fx.Spalte(Zwischen);
  fx.Spalte(Aussen);
  fx.Spalte(Schichten);
  fx.Spalte(kWert);
  fx.Spalte(Dicke);
  Austausch(fx);
  if (warmdach) fx.Parameter(WarmdachParam);
  fx.Parameter(AussenParam);
  fx.Parameter(InnenParam);
  fx.Parameter(ZwischenParam);
}

SanBauteilZeile XDBBauteilSanSet::GetZeile() const {
  SanBauteilZeile z;
  z.ID = ID;
  z.Kategorie = Kategorie;
  z.Name = Name.toStdString();
  z.Langtext = Langtext.toStdString();
  // For the other tables the row's Warmdach keeps the value SanBauteilZeile gives it.
  if (HatWarmdach()) z.Warmdach = Warmdach;
  z.Innen = Innen;
  z.Zwischen = Zwischen;
  z.Aussen = Aussen;
  z.Schichten = Schichten.toStdString();
  z.kWert = kWert;
  z.Dicke = Dicke;
  Nach(z);
  return z;
}

void XDBBauteilSanSet::SetZeile(const SanBauteilZeile& z) {
  ID = z.ID;
  Kategorie = z.Kategorie;
  Name = QString::fromStdString(z.Name);
  Langtext = QString::fromStdString(z.Langtext);
  if (HatWarmdach()) Warmdach = z.Warmdach;
  Innen = z.Innen;
  Zwischen = z.Zwischen;
  Aussen = z.Aussen;
  Schichten = QString::fromStdString(z.Schichten);
  kWert = z.kWert;
  Dicke = z.Dicke;
  Von(z);
}
