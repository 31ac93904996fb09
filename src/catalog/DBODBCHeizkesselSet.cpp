/*
 * Describes the boiler table [Heizkessel] and connects its thirteen columns and three parameters
 * to the recordset. The constructor passes the description to the base class, and DoFieldExchange
 * walks through the members in the same order.
 */
#include "catalog/DBODBCHeizkesselSet.h"

namespace {

const Feldbeschreibung spalten[] = {
    {"HeizungID", Feldtyp::Integer},
    {"Kategorie", Feldtyp::Integer},
    {"Name", Feldtyp::Text},
    {"Langtext", Feldtyp::Text},
    {"Kesselleistung", Feldtyp::Double},
    {"Abgasverlust", Feldtyp::Double},
    {"Strahlungsverlust", Feldtyp::Double},
    {"Bereitschaftsverlust", Feldtyp::Double},
    {"Kesselnutzungsgrad", Feldtyp::Double},
    {"Brennstoff", Feldtyp::Integer},
    {"BaujahrAb", Feldtyp::Integer},
    {"BaujahrBis", Feldtyp::Integer},
    {"Bitmappfad", Feldtyp::Text},
};
// BrennstoffParam stands before BJParam, so BJParam is second here and not first as in the
// construction tables.
const Feldbeschreibung parameter[] = {
    {"BrennstoffParam", Feldtyp::Integer},
    {"BJParam", Feldtyp::Integer},
    {"HeizungIDParam", Feldtyp::Integer},
};
const Tabellenbeschreibung tabelle{"DBODBCHeizkesselSet", "Heizkessel", spalten, parameter, 0, false};

}  // namespace

const Tabellenbeschreibung& DBODBCHeizkesselSet::Tabelle() { return tabelle; }

DBODBCHeizkesselSet::DBODBCHeizkesselSet(KatalogDatenbank* datenbank) : KatalogRecordset(datenbank, tabelle) {}

void DBODBCHeizkesselSet::DoFieldExchange(Feldaustausch& fx) {
  fx.Spalte(HeizungID);
  fx.Spalte(Kategorie);
  fx.Spalte(Name);
  fx.Spalte(Langtext);
  // The fifth to ninth columns are all doubles, so their order is the only thing that keeps
  // output, losses and efficiency apart.
  fx.Spalte(Kesselleistung);
  fx.Spalte(Abgasverlust);
  fx.Spalte(Strahlungsverlust);
  fx.Spalte(Bereitschaftsverlust);
  fx.Spalte(Kesselnutzungsgrad);
  fx.Spalte(Brennstoff);
  fx.Spalte(BaujahrAb);
  fx.Spalte(BaujahrBis);
  fx.Spalte(Bitmappfad);
  // All three parameters are int, so the compiler cannot notice a changed order.
  fx.Parameter(BrennstoffParam);
  fx.Parameter(BJParam);
  fx.Parameter(HeizungIDParam);
}
