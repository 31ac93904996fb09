/*
 * Matches typed keys against a fixed table of words and applies the display switches behind most
 * of them. Taste gathers keys until the whole buffer equals one word, empties it and returns the
 * meaning. Wende takes such a meaning and changes the flags passed to it, so it needs no key state
 * of its own.
 */
#include "graphics/core/C3DTasten.h"

#include <utility>

#include "graphics/core/C3DSzene.h"

namespace {

// In the order they are compared: the defaults before the animation, both of six letters.
const std::pair<const char*, C3DTasten::Wort> kWoerter[] = {
    {"QXVZUL", C3DTasten::Wort::Standard},         {"QXVLIMORT", C3DTasten::Wort::Kanten},
    {"QXVSIHT", C3DTasten::Wort::Nordpfeil},       {"QXVPELUKA", C3DTasten::Wort::Normalen},
    {"QXVTIRAM", C3DTasten::Wort::Boeden},         {"QXVGOLUF", C3DTasten::Wort::Decken},
    {"QXVMERIDOS", C3DTasten::Wort::Flaechen},     {"QXVSTAUNI", C3DTasten::Wort::KellerBeheizt},
    {"QXVWOPI", C3DTasten::Wort::DachraumBeheizt}, {"HMBLOTZ", C3DTasten::Wort::GLFehler},
    {"PELIKO", C3DTasten::Wort::Animation},
};

}  // namespace

void C3DTasten::Leere() {
  m_puffer.clear();
  m_zahl = 0;
}

C3DTasten::Wort C3DTasten::Taste(char buchstabe) {
  // A full buffer would otherwise refuse every later key until Pause.
  if (m_zahl >= kMaxTasten) Leere();
  ++m_zahl;
  if (buchstabe >= 'A' && buchstabe <= 'Z') m_puffer.push_back(buchstabe);
  for (const auto& [wort, bedeutung] : kWoerter) {
    const std::string w(wort);
    // The key count must equal the word's length too: PELIKO with one non-letter key in between
    // gives 7 keys but 6 letters, so it does not match.
    if (static_cast<int>(w.size()) == m_zahl && w == m_puffer) {
      Leere();
      return bedeutung;
    }
  }
  return Wort::Keins;
}

bool C3DTasten::Wende(Wort wort, Anzeige3D& a, bool& glFehler) {
  switch (wort) {
    // Assigns fixed values instead of toggling, so the result is the same whatever was switched
    // before; the animation value stays as it is.
    case Wort::Standard:
      a.normalen = false;
      a.kanten = a.nordpfeil = a.flaechen = a.boeden = a.decken = true;
      glFehler = false;
      return true;
    case Wort::Kanten: a.kanten = !a.kanten; return true;
    case Wort::Nordpfeil: a.nordpfeil = !a.nordpfeil; return true;
    case Wort::Normalen: a.normalen = !a.normalen; return true;
    case Wort::Boeden: a.boeden = !a.boeden; return true;
    case Wort::Decken: a.decken = !a.decken; return true;
    case Wort::Flaechen: a.flaechen = !a.flaechen; return true;
    case Wort::GLFehler: glFehler = !glFehler; return true;
    default: return false;
  }
}
