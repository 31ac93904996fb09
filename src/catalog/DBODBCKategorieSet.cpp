/*
 * Describes the two columns of table [Kategorie] and exchanges them with the recordset; the empty
 * braces in the description mean that it has no parameters.
 */
#include "catalog/DBODBCKategorieSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"Kennummer", Feldtyp::Byte},
    {"Bezeichnung", Feldtyp::Text},
};
const Tabellenbeschreibung tabelle{"DBODBCKategorieSet", "Kategorie", spalten, {}, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCKategorieSet::Tabelle() { return tabelle; }

DBODBCKategorieSet::DBODBCKategorieSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, tabelle) {}

void DBODBCKategorieSet::DoFieldExchange(Feldaustausch& fx) {
  // An unsigned char member for the Feldtyp::Byte column.
  fx.Spalte(Kennummer);
  fx.Spalte(Bezeichnung);
}
