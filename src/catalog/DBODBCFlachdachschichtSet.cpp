/*
 * Describes the flat roof layer table [Flachdachschicht] and exchanges its nine columns and one
 * parameter with the recordset. The column order is that of the other layer tables, but the type
 * of [Mu] differs.
 */
#include "catalog/DBODBCFlachdachschichtSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"LfdNr", Feldtyp::Long},
    {"Flachdach-ID", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Position", Feldtyp::Integer},
    {"Dicke", Feldtyp::Double},
    {"Lambda", Feldtyp::Double},
    {"Mu", Feldtyp::Long},
    {"BitmapPfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"FlachdachIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCFlachdachschichtSet", "Flachdachschicht", spalten, parameter, 0, true};

}  // namespace

const Tabellenbeschreibung& DBODBCFlachdachschichtSet::Tabelle()
{
    return tabelle;
}

DBODBCFlachdachschichtSet::DBODBCFlachdachschichtSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCFlachdachschichtSet::DoFieldExchange(Feldaustausch& fx)
{
    fx.Spalte(LfdNr);
    fx.Spalte(FlachdachID);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Position);
    fx.Spalte(Dicke);
    fx.Spalte(Lambda);
    // An int member, in step with Feldtyp::Long in spalten; the type in the description and the
    // type of the member have to change together.
    fx.Spalte(Mu);
    fx.Spalte(BitmapPfad);
    fx.Parameter(FlachdachIDParam);
}
