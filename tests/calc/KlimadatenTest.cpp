#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/Klimadaten.h"
#include "calc/Postleitzahlen.h"

namespace {

// A climate file of `regions` regions in which every value of region r, row k, month m is
// r*100 + k*10 + m (real rows with ".5" appended).
std::string MakeFile(int regions, char separator = '.') {
  std::ostringstream out;
  for (int r = 1; r <= regions; ++r) {
    for (int k = 1; k <= 8; ++k) {
      for (int m = 0; m < 12; ++m) {
        out << (m ? " " : "") << (r * 100 + k * 10 + m);
        if (k <= 6) out << separator << '5';
      }
      out << '\n';
    }
  }
  return out.str();
}

std::string InstalledFile() {
  std::ifstream in(GetKlimadateiPfad());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Klimadaten, InstalledFileHoldsThirteenRegions) {
  const std::string text = InstalledFile();
  ASSERT_FALSE(text.empty()) << GetKlimadateiPfad();
  for (int r = 1; r <= 13; ++r) {
    Klimadaten k;
    EXPECT_EQ(LeseKlimaregionAusText(text, r, k), KlimaStatus::Ok) << r;
    // Plausible physics: January colder than July, heating days within the month.
    EXPECT_LT(k.Aussentemperatur[0], k.Aussentemperatur[6]);
    for (int m = 0; m < 12; ++m) EXPECT_LE(k.Heiztage[m], 31);
  }
  // The reference climate: January -1.3 °C, July 18.0 °C (read with single precision).
  Klimadaten ref;
  ASSERT_EQ(LeseKlimaregion(GetKlimadateiPfad(), 13, ref), KlimaStatus::Ok);
  EXPECT_EQ(ref.Aussentemperatur[0], static_cast<double>(-1.3f));
  EXPECT_EQ(ref.Aussentemperatur[6], static_cast<double>(18.0f));
  EXPECT_EQ(ref.StrahlungHorizontal[5], static_cast<double>(184.3f));
  EXPECT_EQ(ref.Heizgradtage[0], 660);
  EXPECT_EQ(ref.Heiztage[11], 31);
}

TEST(Klimadaten, ReadsTheRegionsOwnLines) {
  const std::string text = MakeFile(13);
  Klimadaten k;
  ASSERT_EQ(LeseKlimaregionAusText(text, 13, k), KlimaStatus::Ok);
  EXPECT_EQ(k.StrahlungHorizontal[0], 1310.5);
  EXPECT_EQ(k.StrahlungNord[11], 1361.5);
  EXPECT_EQ(k.Aussentemperatur[3], 1363.5);
  EXPECT_EQ(k.Heiztage[0], 1370);
  EXPECT_EQ(k.Heizgradtage[11], 1391);
  ASSERT_EQ(LeseKlimaregionAusText(text, 1, k), KlimaStatus::Ok);
  EXPECT_EQ(k.StrahlungHorizontal[0], 110.5);
}

TEST(Klimadaten, RefusedRegionsAndBrokenFilesLeaveTheDataAlone) {
  Klimadaten before;
  before.Aussentemperatur.fill(7.0);
  struct Case {
    const char* what;
    std::string text;
    int region;
    KlimaStatus status;
  };
  std::string cut = MakeFile(13);
  // Keep 100 lines: region 13 breaks in its fifth row.
  std::size_t pos = 0;
  for (int i = 0; i < 100; ++i) pos = cut.find('\n', pos) + 1;
  cut.resize(pos);
  std::string notANumber = MakeFile(2);
  notANumber.replace(notANumber.find("215.5"), 5, "abc.5");
  const Case cases[] = {
      {"region 0", MakeFile(13), 0, KlimaStatus::UngueltigeRegion},
      {"region 14", MakeFile(13), 14, KlimaStatus::UngueltigeRegion},
      {"file of 100 lines", cut, 13, KlimaStatus::DateiFehler},
      {"region past the end", MakeFile(3), 4, KlimaStatus::DateiFehler},
      {"not a number", notANumber, 2, KlimaStatus::DateiFehler},
      {"empty file", "", 1, KlimaStatus::DateiFehler},
  };
  for (const auto& c : cases) {
    Klimadaten k = before;
    EXPECT_EQ(LeseKlimaregionAusText(c.text, c.region, k), c.status) << c.what;
    EXPECT_EQ(k.Aussentemperatur, before.Aussentemperatur) << c.what;
    EXPECT_EQ(k.StrahlungHorizontal, before.StrahlungHorizontal) << c.what;
  }
  Klimadaten k;
  EXPECT_EQ(LeseKlimaregion("/nonexistent/klima.rdt", 1, k), KlimaStatus::DateiFehlt);
}

TEST(Klimadaten, NumbersReadAlikeInEveryNotation) {
  // A decimal comma reads like a point; "08" is eight, not octal.
  Klimadaten point;
  Klimadaten comma;
  ASSERT_EQ(LeseKlimaregionAusText(MakeFile(1, '.'), 1, point), KlimaStatus::Ok);
  ASSERT_EQ(LeseKlimaregionAusText(MakeFile(1, ','), 1, comma), KlimaStatus::Ok);
  EXPECT_EQ(point.Aussentemperatur, comma.Aussentemperatur);

  std::string text = MakeFile(1);
  text.replace(text.find("170 "), 4, "08 ");
  Klimadaten k;
  ASSERT_EQ(LeseKlimaregionAusText(text, 1, k), KlimaStatus::Ok);
  EXPECT_EQ(k.Heiztage[0], 8);
  EXPECT_EQ(k.Heiztage[1], 171);

  text = MakeFile(1);
  text.replace(text.find("\n160.5") + 1, 5, "-1,3");
  ASSERT_EQ(LeseKlimaregionAusText(text, 1, k), KlimaStatus::Ok);
  EXPECT_EQ(k.Aussentemperatur[0], static_cast<double>(-1.3f));
}

TEST(Klimadaten, OverlongLinesCountTwice) {
  // A line of 250 characters in place of region 1's first two rows: it counts as two lines,
  // so region 2 still starts after eight counted lines.
  std::string text = MakeFile(2);
  std::size_t pos = text.find('\n', text.find('\n') + 1) + 1;
  text = std::string(250, ' ') + "\n" + text.substr(pos);
  Klimadaten k;
  ASSERT_EQ(LeseKlimaregionAusText(text, 2, k), KlimaStatus::Ok);
  EXPECT_EQ(k.StrahlungHorizontal[0], 210.5);
}

TEST(Postleitzahlen, LookupOfTheDialog) {
  Postleitzahlen plz;
  plz.LadeText("570 4\n10 2\n570 9\n99 13\n");
  EXPECT_EQ(plz.GetAnzahl(), 4u);
  struct Case {
    const char* text;
    bool parsed;
    double value;
    int ergebnis;
  };
  const Case cases[] = {
      {"57072", true, 57072, 5},  // first of two pairs with the same prefix wins
      {"5707", true, 5707, 0},    // four characters
      {"5707a", false, 5707, 0},  // not a number as a whole
      {"00099", true, 99, 0},     // below 100
      {"057.2", true, 57.2, 0},   // not integral
      {"01067", true, 1067, 3},   // prefix 10
      {"09999", true, 9999, 14},  // region 13 is found but has no name
      {"12345", true, 12345, 0},  // prefix not in the table
  };
  for (const auto& c : cases) EXPECT_EQ(plz.SucheErgebnis(c.text, c.parsed, c.value), c.ergebnis) << c.text;
}

TEST(Postleitzahlen, InstalledTableAndRegionTexts) {
  Postleitzahlen plz;
  ASSERT_TRUE(plz.Lade(Postleitzahlen::GetDateiPfad()));
  EXPECT_EQ(plz.GetAnzahl(), 990u);
  EXPECT_EQ(plz.SucheRegion(101), 2);   // Berlin
  EXPECT_EQ(plz.SucheRegion(784), 12);  // Konstanz
  EXPECT_EQ(plz.SucheRegion(790), 7);   // Freiburg
  EXPECT_EQ(plz.SucheRegion(9), -1);
  EXPECT_EQ(Postleitzahlen::GetRegionText(5), "Klimaregion 5: Franken / nördl. Baden-Württemberg");
  EXPECT_EQ(Postleitzahlen::GetRegionText(12), "Klimaregion 12: Bodensee");
  EXPECT_EQ(Postleitzahlen::GetRegionText(13), "");
  EXPECT_FALSE(plz.Lade("/nonexistent/plz.rdt"));
}

TEST(Postleitzahlen, ReadingStopsAtTheFirstNonPair) {
  Postleitzahlen plz;
  plz.LadeText("100 1\n101 x\n102 3\n");
  EXPECT_EQ(plz.GetAnzahl(), 1u);
  EXPECT_EQ(plz.SucheRegion(102), -1);
}
