#pragma once

#include <string>

// The user's number style, held as a value and passed to every helper that writes or reads a
// number the user sees. Files, XML and SQL never use it: they always have a decimal point.
struct Zahlenstil {
  // Separator of the decimals, as FormatZahl writes it and ParseWindowZahl accepts it.
  std::string dezimaltrenner = ",";
  // Separator of the digit groups (FormatZahlLocale only); empty for none.
  std::string tausendertrenner = ".";
  // Size of a digit group (3 for both common styles); 0 for no grouping.
  int gruppengroesse = 3;
  // Decimals that FormatZahlLocale writes by default.
  int nachkommastellen = 2;
  // Leading zero before the separator for values below 1 (0,5 instead of ,5).
  bool fuehrendeNull = true;
  // Sign before the number (-1,5). Styles with other negative forms are not in use.
  std::string minus = "-";

  static Zahlenstil Deutsch();
  static Zahlenstil Englisch();
};
