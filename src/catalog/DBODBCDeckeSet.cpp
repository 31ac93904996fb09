/*
 * Describes the ceiling table [Decke] and links it to the recordset. The same description reaches
 * the base class through the constructor and other callers through Tabelle, while DoFieldExchange
 * hands over the ten column members and then the two parameters.
 */
#include "catalog/DBODBCDeckeSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"Decke-ID", Feldtyp::Integer},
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
// Both entries have the same type, so only their order tells them apart; the Parameter calls below
// repeat it.
const Feldbeschreibung parameter[] = {
    {"BJParam", Feldtyp::Integer},
    {"DeckeIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCDeckeSet", "Decke", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCDeckeSet::Tabelle()
{
    return tabelle;
}

DBODBCDeckeSet::DBODBCDeckeSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCDeckeSet::DoFieldExchange(Feldaustausch& fx)
{
    // A column added to spalten needs a call at the same place in this sequence.
    fx.Spalte(DeckeID);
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
    fx.Parameter(DeckeIDParam);
}
