/*
 * Ties the fields of a wall layer to the nine columns of table [Wandschicht]. The exchange matches
 * fields to columns by position, so DoFieldExchange must pass them in the order of the column
 * list.
 */
#include "catalog/DBODBCWandschichtSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"LfdNr", Feldtyp::Long},
    {"Wand-ID", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Position", Feldtyp::Integer},
    {"Dicke", Feldtyp::Double},
    {"Lambda", Feldtyp::Double},
    {"Mu", Feldtyp::Double},
    {"BitmapPfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"WandIDParam", Feldtyp::Integer},
};
// Column 0, LfdNr, is the key and is assigned automatically, so Update leaves it out of its
// statements.
const Tabellenbeschreibung tabelle{"DBODBCWandschichtSet", "Wandschicht", spalten, parameter, 0, true};

}  // namespace

const Tabellenbeschreibung& DBODBCWandschichtSet::Tabelle()
{
    return tabelle;
}

DBODBCWandschichtSet::DBODBCWandschichtSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCWandschichtSet::DoFieldExchange(Feldaustausch& fx)
{
    fx.Spalte(LfdNr);
    fx.Spalte(WandID);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Position);
    fx.Spalte(Dicke);
    fx.Spalte(Lambda);
    fx.Spalte(Mu);
    fx.Spalte(BitmapPfad);
    fx.Parameter(WandIDParam);
}
