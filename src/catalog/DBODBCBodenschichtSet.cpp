/*
 * Describes the floor layer table [Bodenschicht] and exchanges its nine columns and one parameter
 * with the recordset's members. One constant description serves every object of the class and the
 * static Tabelle call.
 */
#include "catalog/DBODBCBodenschichtSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"LfdNr", Feldtyp::Long},
    {"Boden-ID", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Position", Feldtyp::Integer},
    {"Dicke", Feldtyp::Double},
    {"Lambda", Feldtyp::Double},
    {"Mu", Feldtyp::Double},
    {"BitmapPfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"BodenIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCBodenschichtSet", "Bodenschicht", spalten, parameter, 0, true};

}  // namespace

const Tabellenbeschreibung& DBODBCBodenschichtSet::Tabelle()
{
    return tabelle;
}

DBODBCBodenschichtSet::DBODBCBodenschichtSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCBodenschichtSet::DoFieldExchange(Feldaustausch& fx)
{
    // LfdNr comes ahead of the floor's key here, as in spalten; both are int, so the compiler
    // would accept them in the wrong order.
    fx.Spalte(LfdNr);
    fx.Spalte(BodenID);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Position);
    fx.Spalte(Dicke);
    fx.Spalte(Lambda);
    fx.Spalte(Mu);
    fx.Spalte(BitmapPfad);
    fx.Parameter(BodenIDParam);
}
