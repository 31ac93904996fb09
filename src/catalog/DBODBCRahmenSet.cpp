/*
 * Describes the window frame table [Rahmen] and exchanges its six columns with the recordset,
 * without parameters.
 */
#include "catalog/DBODBCRahmenSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"RahmenID", Feldtyp::Long}, {"Kategorie", Feldtyp::Double}, {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text}, {"k-Wert", Feldtyp::Double},    {"Bitmappfad", Feldtyp::Text},
};
const Tabellenbeschreibung tabelle{"DBODBCRahmenSet", "Rahmen", spalten, {}, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCRahmenSet::Tabelle() { return tabelle; }

DBODBCRahmenSet::DBODBCRahmenSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, tabelle) {}

void DBODBCRahmenSet::DoFieldExchange(Feldaustausch& fx) {
  fx.Spalte(RahmenID);
  // A double here, as the column is described, whereas the boiler table has an integer Kategorie.
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  // Fills the place of column k-Wert, whose hyphen cannot appear in a C++ name.
  fx.Spalte(kWert);
  fx.Spalte(Bitmappfad);
}
