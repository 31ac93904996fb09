/*
 * Builds both number styles from the struct's member defaults.
 */
#include "platform/Zahlenstil.h"

Zahlenstil Zahlenstil::Deutsch() { return Zahlenstil{}; }

Zahlenstil Zahlenstil::Englisch() {
  Zahlenstil s;
  // Both separators swap together: 1.234,50 becomes 1,234.50.
  s.dezimaltrenner = ".";
  s.tausendertrenner = ",";
  return s;
}
