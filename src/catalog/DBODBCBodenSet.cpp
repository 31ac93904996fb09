/*
 * Describes table [Boden] in constant arrays and connects its ten columns and two parameters to
 * the members of the recordset. The constructor gives the description to the base class, and
 * DoFieldExchange passes the members in the order of the arrays.
 */
#include "catalog/DBODBCBodenSet.h"

namespace {

// The unnamed namespace keeps this name local, so the sibling sources can reuse it.
const Feldbeschreibung spalten[] = {
    {"Boden-ID", Feldtyp::Integer},
    {"Kategorie", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Schichtzahl", Feldtyp::Integer},
    {"Dicke", Feldtyp::Double},
    {"kWert", Feldtyp::Double},
    {"BaujahrAb", Feldtyp::Integer},
    {"BaujahrBis", Feldtyp::Integer},
    {"Bitmappfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"BJParam", Feldtyp::Integer},
    {"BodenIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCBodenSet", "Boden", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCBodenSet::Tabelle()
{
    return tabelle;
}

DBODBCBodenSet::DBODBCBodenSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCBodenSet::DoFieldExchange(Feldaustausch& fx)
{
    // Spalte receives a member but no column name, so these calls must follow the order of
    // spalten.
    fx.Spalte(BodenID);
    fx.Spalte(Kategorie);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Schichtzahl);
    fx.Spalte(Dicke);
    fx.Spalte(kWert);
    fx.Spalte(BaujahrAb);
    fx.Spalte(BaujahrBis);
    fx.Spalte(Bitmappfad);
    fx.Parameter(BJParam);
    fx.Parameter(BodenIDParam);
}
