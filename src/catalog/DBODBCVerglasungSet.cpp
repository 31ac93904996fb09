/*
 * Describes the glazing table [Verglasung] and exchanges its seven columns with the recordset,
 * without parameters.
 */
#include "catalog/DBODBCVerglasungSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"VerglasungID", Feldtyp::Long}, {"Kategorie", Feldtyp::Double}, {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},     {"k-Wert", Feldtyp::Double},    {"g-Wert", Feldtyp::Double},
    {"Bitmappfad", Feldtyp::Text},
};
const Tabellenbeschreibung tabelle{"DBODBCVerglasungSet", "Verglasung", spalten, {}, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCVerglasungSet::Tabelle() { return tabelle; }

DBODBCVerglasungSet::DBODBCVerglasungSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, tabelle) {}

void DBODBCVerglasungSet::DoFieldExchange(Feldaustausch& fx) {
  fx.Spalte(VerglasungID);
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  // kWert goes to column k-Wert and gWert to g-Wert by position, fifth and sixth; both are
  // doubles, so a swap would compile.
  fx.Spalte(kWert);
  fx.Spalte(gWert);
  fx.Spalte(Bitmappfad);
}
