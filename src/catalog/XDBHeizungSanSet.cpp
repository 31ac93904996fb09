/*
 * Maps the new-boiler table to typed fields and to the model's row. The column and parameter
 * arrays fix the exchange order, and DoFieldExchange has to follow them entry by entry. GetZeile
 * and SetZeile only copy between the fields and a plain row; the database is reached through the
 * inherited recordset methods.
 */
#include "catalog/XDBHeizungSanSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"HeizungID", Feldtyp::Integer},
    {"Kategorie", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Memo},
    {"Leistung ab", Feldtyp::Double},
    {"Leistung bis", Feldtyp::Double},
    {"Abgasverlust", Feldtyp::Double},
    {"Strahlungsverlust", Feldtyp::Double},
    {"Bereitschaftsverlust", Feldtyp::Double},
    {"Kesselnutzungsgrad", Feldtyp::Double},
    {"Brennstoff", Feldtyp::Integer},
    {"Preis", Feldtyp::Double},
    {"Lebensdauer", Feldtyp::Double},
    {"KEA", Feldtyp::Double},
    {"CO2", Feldtyp::Double},
    {"Bitmappfad", Feldtyp::Text},
};
// A filter can refer to these by position or by name; a set opened without a filter, as for the
// optimiser's boiler list, uses none of them.
const Feldbeschreibung parameter[] = {
    {"LeistungParam", Feldtyp::Double},
    {"LeistungParam2", Feldtyp::Double},
    {"BrennstoffParam", Feldtyp::Integer},
};
// Index 0 makes HeizungID the key, and false means the program supplies its value on insert. The
// spans only refer to the two arrays above, which live as long as the program.
const Tabellenbeschreibung tabelle{"XDBHeizungSanSet", "SanHeizkessel", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& XDBHeizungSanSet::Tabelle() { return tabelle; }

XDBHeizungSanSet::XDBHeizungSanSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, tabelle) {}

void XDBHeizungSanSet::DoFieldExchange(Feldaustausch& fx) {
  fx.Spalte(HeizungID);
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  // The column names contain a space and the fields do not, which is harmless as matching goes by
  // position. Swapping two double fields would still fit the types but exchange their values.
  fx.Spalte(LeistungAb);
  fx.Spalte(LeistungBis);
  fx.Spalte(Abgasverlust);
  fx.Spalte(Strahlungsverlust);
  fx.Spalte(Bereitschaftsverlust);
  fx.Spalte(Kesselnutzungsgrad);
  fx.Spalte(Brennstoff);
  fx.Spalte(Preis);
  fx.Spalte(Lebensdauer);
  fx.Spalte(KEA);
  fx.Spalte(CO2);
  fx.Spalte(Bitmappfad);
  fx.Parameter(LeistungParam);
  fx.Parameter(LeistungParam2);
  fx.Parameter(BrennstoffParam);
}

SanHeizkesselZeile XDBHeizungSanSet::GetZeile() const {
  SanHeizkesselZeile z;
  z.HeizungID = HeizungID;
  z.Kategorie = Kategorie;
  z.Name = Name.toStdString();
  z.Langtext = Langtext.toStdString();
  z.LeistungAb = LeistungAb;
  z.LeistungBis = LeistungBis;
  z.Abgasverlust = Abgasverlust;
  z.Strahlungsverlust = Strahlungsverlust;
  z.Bereitschaftsverlust = Bereitschaftsverlust;
  z.Kesselnutzungsgrad = Kesselnutzungsgrad;
  z.Brennstoff = Brennstoff;
  z.Preis = Preis;
  z.Lebensdauer = Lebensdauer;
  z.KEA = KEA;
  z.CO2 = CO2;
  z.Bitmappfad = Bitmappfad.toStdString();
  return z;
}

// Changes only the fields; the table is written by Update. On a new row call it after AddNew,
// which clears the fields.
void XDBHeizungSanSet::SetZeile(const SanHeizkesselZeile& z) {
  HeizungID = z.HeizungID;
  Kategorie = z.Kategorie;
  Name = QString::fromStdString(z.Name);
  Langtext = QString::fromStdString(z.Langtext);
  LeistungAb = z.LeistungAb;
  LeistungBis = z.LeistungBis;
  Abgasverlust = z.Abgasverlust;
  Strahlungsverlust = z.Strahlungsverlust;
  Bereitschaftsverlust = z.Bereitschaftsverlust;
  Kesselnutzungsgrad = z.Kesselnutzungsgrad;
  Brennstoff = z.Brennstoff;
  Preis = z.Preis;
  Lebensdauer = z.Lebensdauer;
  KEA = z.KEA;
  CO2 = z.CO2;
  Bitmappfad = QString::fromStdString(z.Bitmappfad);
}
