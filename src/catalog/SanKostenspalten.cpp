/*
 * Appends the closing cost columns to a table being built and exchanges their fields with the
 * recordset. Both lists must keep the same order, because a field meets its column by position,
 * not by name.
 */
#include "catalog/SanKostenspalten.h"

void SanKostenspalten::Spalten(Tabellenbau& t) {
  t.Spalte("Lebensdauer", Feldtyp::Double)
      .Spalte("Sowiesokostenfix", Feldtyp::Double)
      .Spalte("Sowiesokosten", Feldtyp::Double)
      .Spalte("Zusatzkostenfix", Feldtyp::Double)
      .Spalte("Zusatzkosten", Feldtyp::Double)
      .Spalte("KEA", Feldtyp::Double)
      .Spalte("CO2", Feldtyp::Double)
      .Spalte("Bitmappfad", Feldtyp::Text);
}

void SanKostenspalten::Austausch(Feldaustausch& fx) {
  fx.Spalte(Lebensdauer);
  fx.Spalte(Sowiesokostenfix);
  fx.Spalte(Sowiesokosten);
  fx.Spalte(Zusatzkostenfix);
  fx.Spalte(Zusatzkosten);
  fx.Spalte(KEA);
  fx.Spalte(CO2);
  fx.Spalte(Bitmappfad);
}
