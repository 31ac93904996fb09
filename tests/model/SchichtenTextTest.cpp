/*
 * Pins the slash-and-semicolon text of layer lists in both directions. The two formatters are held
 * to exact strings, ParseSchichtenText to SanSchicht values built by Lage, and the last test sends
 * formatted text back through the parser. Each layer is written as Name, Lage, Dicke, Lambda and
 * Mu, with a decimal comma.
 */
#include "model/SchichtenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SanSchicht Lage(const std::string& name, int lage, double d, double l, double mu) {
  SanSchicht s;
  s.Name = name;
  s.Lage = lage;
  s.Dicke = d;
  s.Lambda = l;
  s.Mu = mu;
  return s;
}

}  // namespace

TEST(SchichtenText, OneInsideLayerAsTheMeasureWriterStoresIt) {
  // The fourth argument is not stored as given: the Lambda in the text is 0.06 × 0.5 = 0.03, which
  // the parser then reads back.
  const std::string text = FormatMassnahmeSchicht("Dämmung", 11, 0.06, 0.5, 1.0);
  EXPECT_EQ(text, "Dämmung/ 11/ 0,06/ 0,03/ 1,0");
  std::vector<SanSchicht> s;
  ASSERT_TRUE(ParseSchichtenText("Dämmung/ 11/ 0,06/ 0,03/ 1,0", s));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0], Lage("Dämmung", 11, 0.06, 0.03, 1.0));
}

TEST(SchichtenText, TwoOutsideLayersKeepTheBlankOfTheSecondName) {
  std::vector<SanSchicht> s;
  // Blanks before numbers are skipped, but the one after the semicolon belongs to the next name.
  ASSERT_TRUE(ParseSchichtenText("A/ -1/ 0,01/ 0,7/ 15; B/ -2/ 0,1/ 0,04/ 1", s));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0], Lage("A", -1, 0.01, 0.7, 15));
  EXPECT_EQ(s[1], Lage(" B", -2, 0.1, 0.04, 1));
}

TEST(SchichtenText, ReadsCommaAndPointAlikeAndACommaInANameBecomesAPoint) {
  struct Fall {
    const char* text;
    SanSchicht erwartet;
  };
  // A trailing semicolon adds no empty layer, and a number may end in its comma: "0," reads as 0.
  const Fall faelle[] = {
      {"Dämmung/1/0,12/0,04/1", Lage("Dämmung", 1, 0.12, 0.04, 1)},
      {"Dämmung/1/0.12/0.04/1", Lage("Dämmung", 1, 0.12, 0.04, 1)},
      {"Putz, mineralisch/ -1/ 0,01/ 0,7/ 15;", Lage("Putz. mineralisch", -1, 0.01, 0.7, 15)},
      {"Fuge/ 0/ 0,/ 0,/ 1,0", Lage("Fuge", 0, 0.0, 0.0, 1.0)},
  };
  for (const Fall& f : faelle) {
    std::vector<SanSchicht> s;
    EXPECT_TRUE(ParseSchichtenText(f.text, s)) << f.text;
    ASSERT_EQ(s.size(), 1u) << f.text;
    EXPECT_EQ(s[0], f.erwartet) << f.text;
  }
  // Starts non-empty to prove that parsing an empty text succeeds and still clears the vector.
  std::vector<SanSchicht> leer{Lage("x", 1, 1, 1, 1)};
  EXPECT_TRUE(ParseSchichtenText("", leer));
  EXPECT_TRUE(leer.empty());
}

TEST(SchichtenText, MalformedTextIsReportedWithWhatCouldBeRead) {
  const char* faelle[] = {
      "Dämmung/ 11/ 0,06",              // fields missing
      "Dämmung/ elf/ 0,06/ 0,03/ 1",    // position code not a number
      "Dämmung/ 11/ 0,06/ 0,03/ 1/ 2",  // a sixth field
      "Dämmung/ 11/ 6cm/ 0,03/ 1",      // number with trailing text
  };
  for (const char* text : faelle) {
    std::vector<SanSchicht> s;
    EXPECT_FALSE(ParseSchichtenText(text, s)) << text;
    ASSERT_EQ(s.size(), 1u) << text;
    EXPECT_EQ(s[0].Name, "Dämmung");
  }
  // Fields before the break keep their values; the missing Mu stays 0.
  std::vector<SanSchicht> s;
  EXPECT_FALSE(ParseSchichtenText("Dämmung/ 11/ 0,06", s));
  EXPECT_EQ(s[0].Lage, 11);
  EXPECT_DOUBLE_EQ(s[0].Dicke, 0.06);
  EXPECT_DOUBLE_EQ(s[0].Mu, 0.0);
}

TEST(SchichtenText, NamesCannotBreakTheFieldsAndTheTextRoundTrips) {
  // In the first name, slash and semicolon become hyphens and the comma a point, so that layer
  // differs from its source after the round trip.
  const std::vector<SanSchicht> schichten{
      Lage("EPS 035/040; grau, neu", -1, 0.16, 0.035, 100),
      Lage("Putz", -2, 0.015, 0.87, 15),
      Lage("Holz", 12, 0.024, 0.13, 40.5),
  };
  const std::string text = FormatSchichtenText(schichten);
  EXPECT_EQ(
      text,
      "EPS 035-040- grau. neu/ -1/ 0,16/ 0,035/ 100,0;Putz/ -2/ 0,015/ 0,87/ 15,0;Holz/ 12/ 0,024/ 0,13/ 40,50");
  std::vector<SanSchicht> gelesen;
  ASSERT_TRUE(ParseSchichtenText(text, gelesen));
  ASSERT_EQ(gelesen.size(), 3u);
  EXPECT_EQ(gelesen[0].Name, "EPS 035-040- grau. neu");
  EXPECT_EQ(gelesen[1], Lage("Putz", -2, 0.015, 0.87, 15));
  EXPECT_EQ(gelesen[2], Lage("Holz", 12, 0.024, 0.13, 40.5));
}
