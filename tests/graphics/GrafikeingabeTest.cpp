#include <gtest/gtest.h>

#include <cmath>

#include "graphics/core/Grafikeingabe.h"
#include "platform/Zahlenstil.h"

using namespace Grafikeingabe;

TEST(Grafikeingabe, NorthAngleAsThePanelShowsIt) {
  const struct {
    double winkel;
    const char* text;
  } faelle[] = {{90, "0"},    {180, "270"},   {30, "60"},  {90.5, "359"},
                {90.4, "0"},  {91, "359"},    {0, "90"},   {45.6, "44"},  // a stored angle beyond one turn
                {900, "270"}, {810.6, "359"}, {-270, "0"}, {-1000, "10"}};
  for (const auto& f : faelle) {
    EXPECT_EQ(NordwinkelText(f.winkel, Zahlenstil::Deutsch()), f.text) << f.winkel;
  }
  // Whatever the document holds, the bearing lies within one turn.
  for (double w = -2000; w <= 2000; w += 7.3) {
    const double v = NordwinkelAnzeige(w);
    EXPECT_GE(v, 0) << w;
    EXPECT_LT(v, 360) << w;
  }
  EXPECT_EQ(NordwinkelAnzeige(std::nan("")), 0);
}
