/*
 * Checks how a partial area is classified from its name, area, U-value, layers and window count:
 * untouched, complete, lacking a positive area, or lacking a construction.
 */
#include <gtest/gtest.h>

#include <limits>

#include "elements/core/Teilflaechen.h"
#include "model/DWand.h"

TEST(Teilflaechen, ATouchedPartialAreaNeedsAnAreaAboveZeroAndAConstruction) {
  using Z = Teilflaechen::Zustand;
  // The area is judged before the construction, so a name alone, which lacks both, reports the
  // area. Layers don't replace a U-value. NaN must count as not positive, though a plain test for
  // <= 0 would let it through, since every ordered comparison with NaN is false.
  const struct {
    const char* name;
    const char* bezeichnung;
    double flaeche;
    double u;
    bool schicht;
    int fenster;
    Z erwartet;
  } faelle[] = {
      {"untouched", "", 0, 0, false, 0, Z::Leer},
      {"complete", "Fachwerk", 4, 1.2, false, 0, Z::Vollstaendig},
      {"only a name", "Fachwerk", 0, 0, false, 0, Z::FlaecheNichtPositiv},
      {"negative area", "", -5, 0, false, 0, Z::FlaecheNichtPositiv},
      {"construction without area", "", 0, 1.2, false, 0, Z::FlaecheNichtPositiv},
      {"a window, nothing else", "", 0, 0, false, 1, Z::FlaecheNichtPositiv},
      {"area, no U-value", "", 4, 0, false, 0, Z::OhneKonstruktion},
      {"layers, no U-value", "", 4, 0, true, 0, Z::OhneKonstruktion},
      {"no number", "", std::numeric_limits<double>::quiet_NaN(), 1.2, false, 0, Z::FlaecheNichtPositiv},
  };
  for (const auto& f : faelle) {
    DWand w;
    w.Name = f.bezeichnung;
    w.Flaeche = f.flaeche;
    w.kWert = f.u;
    if (f.schicht) w.Schichtaufbau.SetSize(1);
    EXPECT_EQ(Teilflaechen::Pruefe(w, f.fenster), f.erwartet) << f.name;
  }
  EXPECT_NE(Teilflaechen::TextFlaecheNichtPositiv(3).find("Nr. 3"), std::string::npos);
  EXPECT_NE(Teilflaechen::TextOhneKonstruktion(12).find("Nr. 12"), std::string::npos);
}
