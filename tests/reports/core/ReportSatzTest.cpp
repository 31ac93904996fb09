#include <gtest/gtest.h>

#include "reports/core/ReportSatz.h"

namespace {

const std::string nbsp = "\xC2\xA0";
const std::string wj = "\xE2\x81\xA0";

TEST(ReportSatz, FiguresStayWithTheirUnitsAndJoinedNamesGetTheirBlank) {
  const struct {
    std::string ein, aus;
  } faelle[] = {
      {"Holzrahmenbau, 14 cm Dämmung", "Holzrahmenbau, 14" + nbsp + "cm Dämmung"},
      {"90 % und 29 kW", "90" + nbsp + "% und 29" + nbsp + "kW"},
      {"1.960 €/a", "1.960" + nbsp + "€/" + wj + "a"},
      {"U-Wert neu [W/(m²K)]", "U-Wert neu [W/" + wj + "(m²K)]"},
      {"kWh/(m²a)", "kWh/" + wj + "(m²a)"},
      {"2-fach Isolierverglasung,Aluminiumrahmen", "2-fach Isolierverglasung, Aluminiumrahmen"},
      {"Glas,Überzug", "Glas, Überzug"},
      // Left alone: decimal commas, a comma with its blank, a blank before a figure, a
      // slash between figures, a slash already joined.
      {"1,41; 2, 5", "1,41; 2, 5"},
      {"Isolierverglasung, Argon", "Isolierverglasung, Argon"},
      {"Variante 1 von 2", "Variante 1" + nbsp + "von 2"},
      {"1987/1994", "1987/1994"},
      {"W/" + wj + "(m²K)", "W/" + wj + "(m²K)"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(ReportSatz::Setze("<td>" + f.ein + "</td>"), "<td>" + f.aus + "</td>") << f.ein;
  }
}

TEST(ReportSatz, TagsAndTheStyleSheetStayAsTheyAre) {
  const std::string kopf =
      "<html><head><style type=\"text/css\">th, td { border: 1px solid #a0a0a0; padding: 2px 6px; }"
      " body { font-family: \"A\",\"B\"; }</style></head>";
  const std::string tag = "<a href=\"zavi:///#x,y/z\" title=\"3 cm\">";
  EXPECT_EQ(ReportSatz::Setze(kopf + tag + "3 cm</a>"), kopf + tag + "3" + nbsp + "cm</a>");
  EXPECT_EQ(ReportSatz::Setze(""), "");
  // A page cut off inside a tag keeps the rest.
  EXPECT_EQ(ReportSatz::Setze("<p>1 m<td class=\"a, b"), "<p>1" + nbsp + "m<td class=\"a, b");
}

}  // namespace
