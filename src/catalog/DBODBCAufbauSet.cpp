/*
 * Assembles the column and parameter lists of the construction and layer tables call by call, so
 * tables that differ only in names, key, [Warmdach] or the type of [Mu] share one layout. The
 * order of these calls has to match the Austausch methods of the header, which pass their fields
 * without names.
 */
#include "catalog/DBODBCAufbauSet.h"

Tabellenbau Konstruktionstabelle(const char* klasse, const char* tabelle, const char* schluessel,
                                 const char* schluesselParameter, bool warmdach) {
  Tabellenbau t(klasse, tabelle, false);
  t.Spalte(schluessel, Feldtyp::Integer)
      .Spalte("Kategorie", Feldtyp::Integer)
      .Spalte("Name", Feldtyp::Text)
      .Spalte("Langtext", Feldtyp::Text);
  // Falls between Langtext and Schichtzahl, where Austausch passes its optional field: eleven
  // columns with it, ten without.
  if (warmdach) t.Spalte("Warmdach", Feldtyp::Bool);
  t.Spalte("Schichtzahl", Feldtyp::Integer)
      .Spalte("Dicke", Feldtyp::Double)
      .Spalte("kWert", Feldtyp::Double)
      .Spalte("BaujahrAb", Feldtyp::Integer)
      .Spalte("BaujahrBis", Feldtyp::Integer)
      .Spalte("Bitmappfad", Feldtyp::Text)
      .Parameter("BJParam")
      .Parameter(schluesselParameter);
  return t;
}

Tabellenbau Schichttabelle(const char* klasse, const char* tabelle, const char* schluessel,
                           const char* schluesselParameter, Feldtyp mu) {
  Tabellenbau t(klasse, tabelle, true);
  t.Spalte("LfdNr", Feldtyp::Long)
      .Spalte(schluessel, Feldtyp::Integer)
      .Spalte("Name", Feldtyp::Text)
      .Spalte("Langtext", Feldtyp::Text)
      .Spalte("Position", Feldtyp::Integer)
      .Spalte("Dicke", Feldtyp::Double)
      .Spalte("Lambda", Feldtyp::Double)
      .Spalte("Mu", mu)
      .Spalte("BitmapPfad", Feldtyp::Text)
      .Parameter(schluesselParameter);
  return t;
}
