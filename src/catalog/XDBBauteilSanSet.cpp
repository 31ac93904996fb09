#include "catalog/XDBBauteilSanSet.h"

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

// The flat-roof table: [Warmdach] after [Langtext], its parameter first.
const Feldbeschreibung spaltenWarmdach[] = {
    {"ID", Feldtyp::Integer},
    {"Kategorie", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Memo},
    {"Warmdach", Feldtyp::Integer},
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
const Feldbeschreibung parameterWarmdach[] = {
    {"WarmdachParam", Feldtyp::Integer},
    {"AussenParam", Feldtyp::Integer},
    {"InnenParam", Feldtyp::Integer},
    {"ZwischenParam", Feldtyp::Integer},
};

}  // namespace

Tabellenbeschreibung XDBBauteilSanSet::Beschreibe(const char* klasse, const char* tabelle,
                                                  bool mitWarmdach)
{
    if (mitWarmdach)
        return {klasse, tabelle, spaltenWarmdach, parameterWarmdach, 0, false};
    return {klasse, tabelle, spalten, parameter, 0, false};
}

XDBBauteilSanSet::XDBBauteilSanSet(KatalogDatenbank* datenbank, const Tabellenbeschreibung& tabelle)
    : KatalogRecordset(datenbank, tabelle)
{
}

bool XDBBauteilSanSet::HatWarmdach() const
{
    return Beschreibung().Spalten.data() == spaltenWarmdach;
}

void XDBBauteilSanSet::DoFieldExchange(Feldaustausch& fx)
{
    const bool warmdach = HatWarmdach();
    fx.Spalte(ID);
    fx.Spalte(Kategorie);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    if (warmdach)
        fx.Spalte(Warmdach);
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
    if (warmdach)
        fx.Parameter(WarmdachParam);
    fx.Parameter(AussenParam);
    fx.Parameter(InnenParam);
    fx.Parameter(ZwischenParam);
}

SanBauteilZeile XDBBauteilSanSet::GetZeile() const
{
    SanBauteilZeile z;
    z.ID = ID;
    z.Kategorie = Kategorie;
    z.Name = Name.toStdString();
    z.Langtext = Langtext.toStdString();
    if (HatWarmdach())
        z.Warmdach = Warmdach;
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

void XDBBauteilSanSet::SetZeile(const SanBauteilZeile& z)
{
    ID = z.ID;
    Kategorie = z.Kategorie;
    Name = QString::fromStdString(z.Name);
    Langtext = QString::fromStdString(z.Langtext);
    if (HatWarmdach())
        Warmdach = z.Warmdach;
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
