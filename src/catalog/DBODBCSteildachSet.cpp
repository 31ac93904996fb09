/*
 * Describes the pitched roof table [Steildach] and ties its ten columns and two parameters to the
 * recordset. Tabelle makes the description available without an object, and the constructor gives
 * the same one to the base class.
 */
#include "catalog/DBODBCSteildachSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"Steildach-ID", Feldtyp::Integer},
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
    {"SteildachIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCSteildachSet", "Steildach", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCSteildachSet::Tabelle()
{
    // The reference stays valid after any recordset is gone, because the description has static
    // storage.
    return tabelle;
}

DBODBCSteildachSet::DBODBCSteildachSet(KatalogDatenbank* datenbank)
    : KatalogRecordset(datenbank, tabelle)
{
}

void DBODBCSteildachSet::DoFieldExchange(Feldaustausch& fx)
{
    fx.Spalte(SteildachID);
    fx.Spalte(Kategorie);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Schichtzahl);
    fx.Spalte(Dicke);
    fx.Spalte(kWert);
    // BaujahrAb is the eighth column and BaujahrBis the ninth; as neighbouring ints they could be
    // swapped without a compile error.
    fx.Spalte(BaujahrAb);
    fx.Spalte(BaujahrBis);
    fx.Spalte(Bitmappfad);
    fx.Parameter(BJParam);
    fx.Parameter(SteildachIDParam);
}
