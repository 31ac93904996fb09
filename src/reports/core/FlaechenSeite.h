#pragma once

#include <string>
#include <string_view>

#include "platform/Zahlenstil.h"

class Haus;

// The text of the areas page ("Volumen und Flächen"): volumes, envelope area, the areas of the
// element groups with their mean U-values, and the reference area.
class FlaechenSeite {
 public:
  explicit FlaechenSeite(const Zahlenstil& stil) : stil_(stil) {}

  // The body text of the page for the building. Every page starts with row 0.
  std::string Text(const Haus& haus);

  // One row: the area or volume (unit m² or m³) and, when mit_u_wert, the U-value. A whole
  // number (ganz) is rounded to whole units, not cut to three significant digits.
  void AddZeile(std::string& text, std::string_view name, double wert, bool kubik, bool mitUWert, double uWert,
                bool ganz = false);
  void AddFlaechen(std::string& text, const Haus& haus);

  int Zeilenzaehler() const { return zeilen_; }

 private:
  const Zahlenstil& stil_;
  int zeilen_ = 0;
};

// What the view makes of link addresses and status texts.
namespace FlaechenLink {
// The text after the last "#" of an address; empty without "#".
std::string Anker(std::string_view adresse);
bool HatAnker(std::string_view adresse);
// The status text for the status bar: the close link is named in words.
std::string StatusText(std::string_view text);
}  // namespace FlaechenLink
