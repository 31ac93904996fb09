#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "calc/Postleitzahlen.h"
#include "model/Klimadaten.h"

namespace {

// The value of region r, row k (1-8), month m in the files below: r*100 + k*10 + m for the
// radiation rows and the degree days, 2r + m for the temperatures and r + m for the heating
// days, all inside what a climate can be (real rows with ".5" appended).
int Wert(int r, int k, int m) {
  if (k == 6) return 2 * r + m;
  if (k == 7) return r + m;
  return r * 100 + k * 10 + m;
}

std::string MakeFile(int regions, char separator = '.') {
  std::ostringstream out;
  for (int r = 1; r <= regions; ++r) {
    for (int k = 1; k <= 8; ++k) {
      for (int m = 0; m < 12; ++m) {
        out << (m ? " " : "") << Wert(r, k, m);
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
  EXPECT_EQ(k.Aussentemperatur[3], 29.5);
  EXPECT_EQ(k.Heiztage[0], 13);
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
  text.replace(text.find("\n1 2 ") + 1, 2, "08 ");
  Klimadaten k;
  ASSERT_EQ(LeseKlimaregionAusText(text, 1, k), KlimaStatus::Ok);
  EXPECT_EQ(k.Heiztage[0], 8);
  EXPECT_EQ(k.Heiztage[1], 2);

  text = MakeFile(1);
  text.replace(text.find("\n2.5") + 1, 3, "-1,3");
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

// The one list of region names: the regions, the reference climate behind them, nothing around.
TEST(Klimadaten, RegionNames) {
  const std::pair<int, const char*> faelle[] = {
      {1, "Nord-/Ostsee"},
      {6, "Nördl. Oberrheingraben"},
      {12, "Bodensee"},
      {13, "Klimadaten nach DIN 4108-6"},
      {0, ""},
      {14, ""},
      {-1, ""},
  };
  for (const auto& [region, name] : faelle) EXPECT_STREQ(KlimaregionName(region), name) << region;
}

TEST(Postleitzahlen, ReadingStopsAtTheFirstNonPair) {
  Postleitzahlen plz;
  plz.LadeText("100 1\n101 x\n102 3\n");
  EXPECT_EQ(plz.GetAnzahl(), 1u);
  EXPECT_EQ(plz.SucheRegion(102), -1);
}

TEST(Klimadaten, RowsEndWithTheirLineAndValuesStayPhysical) {
  struct Case {
    const char* what;
    int zeile;  // row of region 2 (1-8) whose month m is replaced
    int monat;
    const char* wert;  // the new text of that value
    KlimaStatus status;
    const char* feld;  // field named in the message
  };
  const Case cases[] = {
      {"huge radiation", 1, 3, "3e38", KlimaStatus::Unplausibel, "Strahlung horizontal, April"},
      {"negative radiation", 5, 0, "-4.5", KlimaStatus::Unplausibel, "Strahlung Nord, Januar"},
      {"temperature no climate has", 6, 11, "1363.5", KlimaStatus::Unplausibel, "Außentemperatur, Dezember"},
      {"negative degree days", 8, 6, "-296", KlimaStatus::Unplausibel, "Heizgradtage, Juli"},
      {"1e10 heating days", 7, 2, "10000000000", KlimaStatus::Unplausibel, "Heiztage, März"},
      {"30 heating days in February", 7, 1, "30", KlimaStatus::Unplausibel, "Heiztage, Februar"},
      {"a value with letters", 3, 4, "23x", KlimaStatus::DateiFehler, "Strahlung West, Mai"},
  };
  for (const auto& c : cases) {
    std::istringstream in(MakeFile(3));
    std::string line;
    std::string text;
    for (int n = 1; std::getline(in, line); ++n) {
      if (n == 8 + c.zeile) {
        std::istringstream werte(line);
        std::string w;
        std::string neu;
        for (int m = 0; werte >> w; ++m) neu += (m ? " " : "") + (m == c.monat ? std::string(c.wert) : w);
        line = neu;
      }
      text += line + '\n';
    }
    Klimadaten k;
    KlimaFehler f;
    EXPECT_EQ(LeseKlimaregionAusText(text, 2, k, &f), c.status) << c.what;
    EXPECT_EQ(f.zeile, 8 + c.zeile) << c.what;
    EXPECT_EQ(f.feld, c.feld) << c.what;
    EXPECT_EQ(k.StrahlungHorizontal[0], 0) << c.what;  // nothing of the region was taken
    // Region 1 before it and region 3 after it read as before.
    EXPECT_EQ(LeseKlimaregionAusText(text, 1, k), KlimaStatus::Ok) << c.what;
    EXPECT_EQ(LeseKlimaregionAusText(text, 3, k), KlimaStatus::Ok) << c.what;
  }

  // A file cut inside its last number: "391" would read as "3" without the line end.
  std::string cut = MakeFile(1);
  cut.resize(cut.size() - 3);
  Klimadaten k;
  KlimaFehler f;
  EXPECT_EQ(LeseKlimaregionAusText(cut, 1, k, &f), KlimaStatus::DateiFehler);
  EXPECT_EQ(f.zeile, 8);
  EXPECT_EQ(f.Meldung(),
            "Die Klimadatei , Zeile 8 (Heizgradtage): die Zeile endet nicht mit einem "
            "Zeilenende (Datei abgeschnitten?).");
  // A row whose values run on into the next line, or a line with a thirteenth value.
  std::string kurz = MakeFile(1);
  kurz.replace(kurz.find(" 111.5"), 1, "\n");
  EXPECT_EQ(LeseKlimaregionAusText(kurz, 1, k, &f), KlimaStatus::DateiFehler);
  EXPECT_EQ(f.grund, "die Zeile hat nur 1 von 12 Werten");
  std::string lang = MakeFile(1);
  lang.insert(lang.find('\n'), " 5.5");
  EXPECT_EQ(LeseKlimaregionAusText(lang, 1, k, &f), KlimaStatus::DateiFehler);
  EXPECT_EQ(f.grund, "die Zeile hat mehr als 12 Werte");
  // Windows line ends are line ends.
  std::string crlf;
  for (char c : MakeFile(1)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(LeseKlimaregionAusText(crlf, 1, k), KlimaStatus::Ok);
}

TEST(Klimadaten, TheFileIsReadOncePerStateAndNoSpecialFileIsRead) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zavi-klima-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string pfad = (dir / "klima.rdt").string();
  const auto schreibe = [&](const std::string& text) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
    // Old enough to be trusted: a file changed just now is always read anew.
    const fs::file_time_type alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(pfad, alt);
  };
  schreibe(MakeFile(13));
  const auto erster = KlimadateiText(pfad);
  ASSERT_TRUE(erster);
  EXPECT_EQ(KlimadateiText(pfad), erster);  // shared, not read again
  Klimadaten k;
  ASSERT_EQ(LeseKlimaregion(pfad, 13, k), KlimaStatus::Ok);
  EXPECT_EQ(k.StrahlungHorizontal[0], 1310.5);

  // Changed on disk (even with the old time stamp back): read anew.
  schreibe(MakeFile(12));
  const auto zweiter = KlimadateiText(pfad);
  ASSERT_TRUE(zweiter);
  EXPECT_NE(*zweiter, *erster);
  KlimaFehler f;
  EXPECT_EQ(LeseKlimaregion(pfad, 13, k, &f), KlimaStatus::DateiFehler);
  EXPECT_EQ(f.datei, pfad);

  // A FIFO is refused without blocking, a folder without reading.
  const std::string fifo = (dir / "fifo.rdt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(LeseKlimaregion(fifo, 1, k, &f), KlimaStatus::DateiFehlt);
  EXPECT_EQ(LeseKlimaregion(dir.string(), 1, k, &f), KlimaStatus::DateiFehlt);
  EXPECT_EQ(f.Meldung(), "Die Klimadatei " + dir.string() + ": das ist keine Datei.");
  fs::remove_all(dir);
}

// Every building read loads its region: a region is read once per file state and shared, a
// refused one with its reason, and a changed or just written file is read anew.
TEST(Klimadaten, EachRegionIsReadOncePerFileStateWithItsOwnResult) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zavi-klimaregion-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string pfad = (dir / "klima.rdt").string();
  const auto schreibe = [&](const std::string& text, bool alt) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
    if (alt) fs::last_write_time(pfad, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // Region 5 holds a temperature no climate has.
  std::string text = MakeFile(13);
  std::size_t pos = 0;
  for (int zeile = 1; zeile < 8 * 4 + 6; ++zeile) pos = text.find('\n', pos) + 1;
  const std::string wert = std::to_string(Wert(5, 6, 0)) + ".5 ";
  ASSERT_EQ(text.compare(pos, wert.size(), wert), 0);
  text.replace(pos, wert.size(), "99.5 ");
  schreibe(text, true);
  Klimadaten erwartet;
  ASSERT_EQ(LeseKlimaregionAusText(text, 13, erwartet), KlimaStatus::Ok);

  const auto erste = KlimaregionGeteilt(pfad, 13);
  EXPECT_EQ(KlimaregionGeteilt(pfad, 13), erste);  // shared, not read again
  ASSERT_EQ(erste->status, KlimaStatus::Ok);
  EXPECT_EQ(erste->daten.Heizgradtage, erwartet.Heizgradtage);
  EXPECT_NE(KlimaregionGeteilt(pfad, 12), erste);
  EXPECT_EQ(KlimaregionGeteilt(pfad, 12)->daten.StrahlungSued[3], Wert(12, 2, 3) + 0.5);

  // A refused region is refused the same way each time and leaves the data alone.
  for (int mal = 0; mal < 2; ++mal) {
    Klimadaten k = erwartet;
    KlimaFehler f;
    EXPECT_EQ(LeseKlimaregion(pfad, 5, k, &f), KlimaStatus::Unplausibel);
    EXPECT_EQ(k.Aussentemperatur, erwartet.Aussentemperatur);
    EXPECT_EQ(f.datei, pfad);
    EXPECT_EQ(f.zeile, 8 * 4 + 6);
    EXPECT_EQ(f.feld, "Außentemperatur, Januar");
  }
  // Regions outside 1-13 and missing files are never shared results.
  EXPECT_EQ(KlimaregionGeteilt(pfad, 14)->status, KlimaStatus::UngueltigeRegion);
  EXPECT_EQ(KlimaregionGeteilt(pfad, 14)->fehler.Meldung(),
            "Die Klimadatei " + pfad + ": es gibt keine Klimaregion 14.");
  EXPECT_EQ(KlimaregionGeteilt((dir / "fehlt.rdt").string(), 1)->status, KlimaStatus::DateiFehlt);

  // Changed on disk: the regions are read anew.
  schreibe(MakeFile(13, ','), true);
  const auto zweite = KlimaregionGeteilt(pfad, 5);
  EXPECT_EQ(zweite->status, KlimaStatus::Ok);
  EXPECT_EQ(zweite->daten.Aussentemperatur[0], Wert(5, 6, 0) + 0.5);
  EXPECT_NE(KlimaregionGeteilt(pfad, 13), erste);

  // A file written just now may change again unseen: it is read anew every time.
  schreibe(text, false);
  const auto frisch = KlimaregionGeteilt(pfad, 13);
  EXPECT_NE(KlimaregionGeteilt(pfad, 13), frisch);
  EXPECT_EQ(KlimaregionGeteilt(pfad, 5)->status, KlimaStatus::Unplausibel);
  fs::remove_all(dir);
}
