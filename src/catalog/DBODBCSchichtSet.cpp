/*
 * Describes the material table [Schicht] and exchanges its seven columns and one parameter with
 * the recordset, in the order of the two arrays.
 */
#include "catalog/DBODBCSchichtSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"LfdNr", Feldtyp::Long},      {"Kategorie", Feldtyp::Byte}, {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},   {"Lambda", Feldtyp::Double},  {"Mu", Feldtyp::Double},
    {"Bitmappfad", Feldtyp::Text},
};
// Of type Byte like the Kategorie column, and KatParam is an unsigned char to match.
const Feldbeschreibung parameter[] = {
    {"KatParam", Feldtyp::Byte},
};
const Tabellenbeschreibung tabelle{"DBODBCSchichtSet", "Schicht", spalten, parameter, 0, true};

}  // namespace

const Tabellenbeschreibung& DBODBCSchichtSet::Tabelle() { return tabelle; }

DBODBCSchichtSet::DBODBCSchichtSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, tabelle) {}

void DBODBCSchichtSet::DoFieldExchange(Feldaustausch& fx) {
  fx.Spalte(LfdNr);
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  // Lambda precedes Mu in spalten too; both are doubles.
  fx.Spalte(Lambda);
  fx.Spalte(Mu);
  fx.Spalte(Bitmappfad);
  fx.Parameter(KatParam);
}
