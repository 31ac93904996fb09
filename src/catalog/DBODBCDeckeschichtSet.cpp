/*
 * Describes the ceiling layer table [Deckeschicht] and passes nine column members and the key
 * parameter to the field exchange in the order of the description.
 */
#include "catalog/DBODBCDeckeschichtSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"LfdNr", Feldtyp::Long},
    {"Decke-ID", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Position", Feldtyp::Integer},
    {"Dicke", Feldtyp::Double},
    {"Lambda", Feldtyp::Double},
    {"Mu", Feldtyp::Double},
    {"BitmapPfad", Feldtyp::Text},
};
const Feldbeschreibung parameter[] = {
    {"DeckeIDParam", Feldtyp::Integer},
};
// Built from the two arrays above, so they have to be declared first.
const Tabellenbeschreibung tabelle{"DBODBCDeckeschichtSet", "Deckeschicht", spalten, parameter, 0, true};

}  // namespace

const Tabellenbeschreibung& DBODBCDeckeschichtSet::Tabelle()
{
    return tabelle;
}

DBODBCDeckeschichtSet::DBODBCDeckeschichtSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCDeckeschichtSet::DoFieldExchange(Feldaustausch& fx)
{
    fx.Spalte(LfdNr);
    fx.Spalte(DeckeID);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Position);
    // Dicke, Lambda and Mu are three doubles in a row, the sixth to eighth columns; a swap among
    // them would still compile.
    fx.Spalte(Dicke);
    fx.Spalte(Lambda);
    fx.Spalte(Mu);
    fx.Spalte(BitmapPfad);
    fx.Parameter(DeckeIDParam);
}
