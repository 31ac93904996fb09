#include "catalog/XDBSteildachSanSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"ID", Feldtyp::Integer},
    {"Kategorie", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Memo},
    {"Innen", Feldtyp::Integer},
    {"Zwischen", Feldtyp::Integer},
    {"Aussen", Feldtyp::Integer},
    {"Schichten", Feldtyp::Text},
    {"kWert", Feldtyp::Double},
    {"Dicke", Feldtyp::Double},
    {"Lebensdauer", Feldtyp::Double},
    {"Sowiesokostenfix", Feldtyp::Double},
    {"Sowiesokosten", Feldtyp::Double},
    {"Zusatzkostenfix", Feldtyp::Double},
    {"Zusatzkosten", Feldtyp::Double},
    {"KEA", Feldtyp::Double},
    {"CO2", Feldtyp::Double},
    {"Bitmappfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"AussenParam", Feldtyp::Integer},
    {"InnenParam", Feldtyp::Integer},
    {"ZwischenParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"XDBSteildachSanSet", "SanSteildach", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& XDBSteildachSanSet::Tabelle()
{
    return tabelle;
}

XDBSteildachSanSet::XDBSteildachSanSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void XDBSteildachSanSet::DoFieldExchange(Feldaustausch& fx)
{
    fx.Spalte(ID);
    fx.Spalte(Kategorie);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Innen);
    fx.Spalte(Zwischen);
    fx.Spalte(Aussen);
    fx.Spalte(Schichten);
    fx.Spalte(kWert);
    fx.Spalte(Dicke);
    fx.Spalte(Lebensdauer);
    fx.Spalte(Sowiesokostenfix);
    fx.Spalte(Sowiesokosten);
    fx.Spalte(Zusatzkostenfix);
    fx.Spalte(Zusatzkosten);
    fx.Spalte(KEA);
    fx.Spalte(CO2);
    fx.Spalte(Bitmappfad);
    fx.Parameter(AussenParam);
    fx.Parameter(InnenParam);
    fx.Parameter(ZwischenParam);
}

SanBauteilZeile XDBSteildachSanSet::GetZeile() const
{
    SanBauteilZeile z;
    z.ID = ID;
    z.Kategorie = Kategorie;
    z.Name = Name.toStdString();
    z.Langtext = Langtext.toStdString();
    z.Innen = Innen;
    z.Zwischen = Zwischen;
    z.Aussen = Aussen;
    z.Schichten = Schichten.toStdString();
    z.kWert = kWert;
    z.Dicke = Dicke;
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

void XDBSteildachSanSet::SetZeile(const SanBauteilZeile& z)
{
    ID = z.ID;
    Kategorie = z.Kategorie;
    Name = QString::fromStdString(z.Name);
    Langtext = QString::fromStdString(z.Langtext);
    Innen = z.Innen;
    Zwischen = z.Zwischen;
    Aussen = z.Aussen;
    Schichten = QString::fromStdString(z.Schichten);
    kWert = z.kWert;
    Dicke = z.Dicke;
    Lebensdauer = z.Lebensdauer;
    Sowiesokostenfix = z.Sowiesokostenfix;
    Sowiesokosten = z.Sowiesokosten;
    Zusatzkostenfix = z.Zusatzkostenfix;
    Zusatzkosten = z.Zusatzkosten;
    KEA = z.KEA;
    CO2 = z.CO2;
    Bitmappfad = QString::fromStdString(z.Bitmappfad);
}
