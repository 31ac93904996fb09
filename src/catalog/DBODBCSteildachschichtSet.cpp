/*
 * Describes the pitched roof layer table [Steildachschicht] and exchanges its nine columns and one
 * parameter with the recordset, in the order in which the arrays list them.
 */
#include "catalog/DBODBCSteildachschichtSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"LfdNr", Feldtyp::Long},
    {"Steildach-ID", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Position", Feldtyp::Integer},
    {"Dicke", Feldtyp::Double},
    {"Lambda", Feldtyp::Double},
    {"Mu", Feldtyp::Double},
    {"BitmapPfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"SteildachIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCSteildachschichtSet", "Steildachschicht", spalten, parameter, 0, true};

}  // namespace

const Tabellenbeschreibung& DBODBCSteildachschichtSet::Tabelle()
{
    return tabelle;
}

DBODBCSteildachschichtSet::DBODBCSteildachschichtSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCSteildachschichtSet::DoFieldExchange(Feldaustausch& fx)
{
    fx.Spalte(LfdNr);
    // The roof's key is the second column, after LfdNr; in the roof table itself it comes first.
    fx.Spalte(SteildachID);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Position);
    fx.Spalte(Dicke);
    fx.Spalte(Lambda);
    fx.Spalte(Mu);
    fx.Spalte(BitmapPfad);
    // The only parameter; the construction table has BJParam before it.
    fx.Parameter(SteildachIDParam);
}
