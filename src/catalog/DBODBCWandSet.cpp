/*
 * Describes the wall table [Wand] and connects its ten columns and two parameters to the
 * recordset. The base class gets the description at construction, and DoFieldExchange supplies the
 * members that belong to it.
 */
#include "catalog/DBODBCWandSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"Wand-ID", Feldtyp::Integer},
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
    {"WandIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCWandSet", "Wand", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCWandSet::Tabelle()
{
    return tabelle;
}

DBODBCWandSet::DBODBCWandSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCWandSet::DoFieldExchange(Feldaustausch& fx)
{
    // The calls must keep the order of spalten because they carry no column names.
    fx.Spalte(WandID);
    fx.Spalte(Kategorie);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Schichtzahl);
    fx.Spalte(Dicke);
    fx.Spalte(kWert);
    fx.Spalte(BaujahrAb);
    fx.Spalte(BaujahrBis);
    fx.Spalte(Bitmappfad);
    // BJParam goes first, then the key parameter, as in the parameter array; both are int.
    fx.Parameter(BJParam);
    fx.Parameter(WandIDParam);
}
