/*
 * Describes the flat roof table [Flachdach] and exchanges its eleven columns and two parameters
 * with the recordset. It has one column more than the floor, ceiling, wall and pitched roof
 * tables, and that column shifts the position of those after it.
 */
#include "catalog/DBODBCFlachdachSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"Flachdach-ID", Feldtyp::Integer},
    {"Kategorie", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Warmdach", Feldtyp::Bool},
    {"Schichtzahl", Feldtyp::Integer},
    {"Dicke", Feldtyp::Double},
    {"kWert", Feldtyp::Double},
    {"BaujahrAb", Feldtyp::Integer},
    {"BaujahrBis", Feldtyp::Integer},
    {"Bitmappfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"BJParam", Feldtyp::Integer},
    {"FlachdachIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCFlachdachSet", "Flachdach", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCFlachdachSet::Tabelle()
{
    return tabelle;
}

DBODBCFlachdachSet::DBODBCFlachdachSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCFlachdachSet::DoFieldExchange(Feldaustausch& fx)
{
    fx.Spalte(FlachdachID);
    fx.Spalte(Kategorie);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    // Fifth in both lists, which makes Schichtzahl the sixth column here instead of the fifth. The
    // member is an int although the column is described as Feldtyp::Bool.
    fx.Spalte(Warmdach);
    fx.Spalte(Schichtzahl);
    fx.Spalte(Dicke);
    fx.Spalte(kWert);
    fx.Spalte(BaujahrAb);
    fx.Spalte(BaujahrBis);
    fx.Spalte(Bitmappfad);
    fx.Parameter(BJParam);
    fx.Parameter(FlachdachIDParam);
}
