#include "calc/UWert.h"

#include "model/DSchicht.h"
#include "model/DSchichtArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DSchicht Schicht(const std::string& name, double dicke, double lambda) {
  DSchicht s;
  s.Name = name;
  s.Dicke = dicke;
  s.Lambda = lambda;
  return s;
}

UWertErgebnis Rechne(const std::vector<DSchicht>& schichten, int richtung = 1) {
  std::vector<const DSchicht*> zeiger;
  for (const DSchicht& s : schichten) zeiger.push_back(&s);
  return ComputeUWert(zeiger, richtung);
}

}  // namespace

TEST(UWert, VentilatedLayerEndsTheCountButEveryLayerCountsForThickness) {
  // Plaster, ventilated gap, brick: the brick outside the gap adds nothing to R.
  const auto e =
      Rechne({Schicht("Putz", 0.015, 0.87), Schicht("Hinterlüftung", 0.02, 0), Schicht("Ziegel", 0.24, 0.68)});
  EXPECT_DOUBLE_EQ(e.R, 0.25 + 0.015 / 0.87);
  EXPECT_DOUBLE_EQ(e.kWert, 3.742);
  EXPECT_NEAR(e.Dicke, 0.275, 1e-12);
  // The gap is a cavity a fill between the layers can take.
  EXPECT_TRUE(e.LuftschichtGefunden);
  // Without the gap the outer layer counts.
  const auto ohne = Rechne({Schicht("Putz", 0.015, 0.87), Schicht("Klinker", 0.115, 0.96)});
  EXPECT_DOUBLE_EQ(ohne.kWert, 3.311);
  EXPECT_FALSE(ohne.LuftschichtGefunden);
}

TEST(UWert, EmptyBuildUpAndLayersWithoutValues) {
  EXPECT_DOUBLE_EQ(Rechne({}).kWert, 6.061);
  EXPECT_DOUBLE_EQ(Rechne({}).Dicke, 0.0);
  // A layer without lambda or thickness adds no resistance, but its thickness counts.
  const auto e = Rechne({Schicht("Beton", 0.2, 0.0), Schicht("Folie", 0.0, 0.5)});
  EXPECT_DOUBLE_EQ(e.R, 0.165);
  EXPECT_DOUBLE_EQ(e.Dicke, 0.2);
}

TEST(UWert, AirLayerTakesTheResistanceOfItsDirection) {
  struct Fall {
    double dicke;
    int richtung;
    double r;
  };
  const Fall faelle[] = {
      {0.04, 1, 0.155},               // upward: 0.14 + 0.5 * 0.03
      {0.04, 0, 0.14 + 0.75 * 0.03},  // horizontal
      {0.08, 2, 0.21},                // downward
      {0.0, 1, 0.0},                  // no thickness: nothing, not the 1e8 of the air-layer function
  };
  for (const Fall& f : faelle) {
    const auto e = Rechne({Schicht("Luftschicht", f.dicke, 0.0)}, f.richtung);
    EXPECT_NEAR(e.R, 0.165 + f.r, 1e-12) << f.dicke << " " << f.richtung;
    EXPECT_TRUE(e.LuftschichtGefunden);
  }
  // The names are compared whole and with their case.
  const auto e = Rechne({Schicht("luftschicht", 0.04, 0.5)});
  EXPECT_FALSE(e.LuftschichtGefunden);
  EXPECT_NEAR(e.R, 0.165 + 0.08, 1e-12);
}

TEST(UWert, LayerArrayWithEmptySlots) {
  DSchichtArray liste;
  liste.SetSchichtAt(0, Schicht("Putz", 0.015, 0.7));
  liste.SetSchichtAt(2, Schicht("Mauerwerk", 0.3, 0.45));  // slot 1 stays empty
  const auto e = ComputeUWert(liste);
  EXPECT_NEAR(e.R, 0.165 + 0.015 / 0.7 + 0.3 / 0.45, 1e-12);
  EXPECT_NEAR(e.Dicke, 0.315, 1e-12);
}
