/*
 * Builds small houses, renders the balance page and the areas page from them and compares the
 * resulting HTML row by row, along with number formatting, escaping and the texts shown for links.
 * Page text goes through two parsers: Abschnitte cuts a balance page at its spacer rows, and
 * Zeilen turns a text into Zeile records that compare as whole vectors, so wording, order,
 * rounding and striping are checked together. Balance tests either put chosen figures into a
 * variant's record with SetzeBilanz or run ComputeEndenergie first, because the page shows what
 * the record holds. The areas tests need no computation and work from the element lists and drawn
 * roofs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ErgebnisHaus.h"
#include "model/Dach.h"
#include "reports/core/BedarfSeite.h"
#include "reports/core/ErgebnisSeite.h"
#include "reports/core/FlaechenSeite.h"

namespace {

// Each style fixes both separators: 1230 reads "1.230" in German and "1,230" in English, and the
// decimal sign is swapped likewise.
const Zahlenstil kDeutsch = Zahlenstil::Deutsch();
const Zahlenstil kEnglisch = Zahlenstil::Englisch();

// One parsed table row. uWert is empty when the row has no third cell, "-" when that cell is the
// blank one, and otherwise the cell's text. The defaulted comparison covers all four strings, so
// one EXPECT_EQ on vectors also checks order and row count.
struct Zeile {
  std::string klasse, name, wert, uWert;
  bool operator==(const Zeile&) const = default;
};
// GoogleTest finds this overload through the argument's namespace and uses it to print rows
// readably when a comparison fails, so it has to stay in the same namespace as Zeile.
void PrintTo(const Zeile& z, std::ostream* os) {
  *os << "{" << z.klasse << ", " << z.name << ", " << z.wert << ", " << z.uWert << "}";
}

// The data rows of a page, in order; the U-value column of the areas page is "-" when the row
// has the empty cell.
std::vector<Zeile> Zeilen(const std::string& text) {
  // Groups: 1 the row's class, 2 the name, 3 the value, 4 the class of the optional third cell, 5
  // its text. A row with any other shape, such as one with markup inside a cell or a colspan, is
  // skipped without an error; tests therefore compare complete lists or counts. Being static, the
  // pattern is compiled once.
  static const std::regex muster(
      "<tr class=\"(\\w+)\"><td class=\"dataName\">([^<]*)</td><td class=\"dataValue\">([^<]*)"
      "</td>(?:<td class=\"(dataValue|dataName)\">([^<]*)</td>)?</tr>");
  std::vector<Zeile> zeilen;
  // The default-constructed iterator e marks the end. The matches point into text, so their parts
  // are copied into strings when the row is stored.
  for (std::sregex_iterator i(text.begin(), text.end(), muster), e; i != e; ++i) {
    const std::smatch& m = *i;
    std::string u;
    // A third cell of class dataName is expected to be blank and becomes "-". If it holds anything
    // else, the text gets a leading "?", so that it cannot equal an expected value and the
    // comparison fails visibly. A dataValue cell is taken as it stands.
    if (m[4].matched) u = m[4] == "dataName" ? (m[5] == "&nbsp;" ? "-" : "?" + m[5].str()) : m[5].str();
    zeilen.push_back({m[1], m[2], m[3], u});
  }
  return zeilen;
}

// Returns one piece more than there are spacer rows: two spacers give three pieces, and a text
// without any comes back whole as a single piece. Callers assert the size before they index into
// the result.
std::vector<std::string> Abschnitte(const std::string& text) {
  // The page splits into its three sections at the spacer rows.
  std::vector<std::string> teile;
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = text.find("<tr><td colspan=\"2\">&nbsp;</td></tr>", start);
    teile.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    // Going on one character past the match is enough to avoid finding the same spacer again. The
    // next piece then begins with the rest of that spacer, which does no harm because Zeilen only
    // matches rows that carry a class.
    start = p + 1;
  }
  return teile;
}

}  // namespace

TEST(ErgebnisSeite, ValueTextRoundsToThreeDigitsInTheUsersStyle) {
  struct Fall {
    double wert;
    const char* deutsch;
    const char* englisch;
  } faelle[] = {
      // Only the digits the figure has, as the report shows it: 32.36 reads "32,4", not "32,40".
      {1234.5, "1.230", "1,230"},
      {0, "0", "0"},
      {98.76, "98,8", "98.8"},
      {32.36, "32,4", "32.4"},
      {0.012345, "0,01", "0.01"},
      {-12.34, "-12,3", "-12.3"},
      {1e7 + 7, "10.000.000", "10,000,000"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(ErgebnisSeite::WertText(f.wert, kDeutsch), f.deutsch) << f.wert;
    EXPECT_EQ(ErgebnisSeite::WertText(f.wert, kEnglisch), f.englisch) << f.wert;
  }
  // What is no number is shown as it is rather than as an empty cell.
  EXPECT_EQ(ErgebnisSeite::WertText(NAN, kDeutsch), "nan");
  // Rows count from 0, so the first row of a page is an even line.
  EXPECT_EQ(ErgebnisSeite::ZeilenKlasse(0), std::string("evenLine"));
  EXPECT_EQ(ErgebnisSeite::ZeilenKlasse(3), std::string("oddLine"));
}

TEST(ErgebnisSeite, PageCarriesTheStyleSheetAndTheBody) {
  const std::string seite = ErgebnisSeite::Html("<p>x</p>");
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test: nothing may come before the document type.
  EXPECT_EQ(seite.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", 0), 0u);
  EXPECT_NE(seite.find(".oddLine .dataValue { background: #E8E8E8; }"), std::string::npos);
  EXPECT_NE(seite.find("<body><p>x</p></body>"), std::string::npos);
  EXPECT_EQ(ErgebnisSeite::HtmlText("A & B <i>\"x\"</i>"), "A &amp; B &lt;i&gt;&quot;x&quot;&lt;/i&gt;");
}

// Two records are filled at different scales, variant 0 at 1 and variant 2 at 10. A page that read
// the wrong record would show a tenth of the expected figures.
TEST(BedarfSeite, EnEVAndSiaRowsFromTheVariantsRecord) {
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    Haus h;
    h.Berechnungsverfahren = verfahren;
    SetzeBilanz(Ergebnis(h, 0), 1);
    SetzeBilanz(Ergebnis(h, 2), 10);
    const std::string text = BedarfSeite(h, 2, kDeutsch).Text();
    EXPECT_NE(text.find("<th class=\"pageSubTitle\">Variante 2</th>"), std::string::npos);
    const std::vector<std::string> teile = Abschnitte(text);
    ASSERT_EQ(teile.size(), 3u);
    // The second row is not the record's Heizwaermebedarf of 1300 but that figure less the usable
    // gains: 1300 - 140 - 180 = 980. The six loss rows below the heating system's also add up to
    // 1300.
    EXPECT_EQ(Zeilen(teile[0]), (std::vector<Zeile>{{"evenLine", "Heizenergiebedarf", "1.000", ""},
                                                    {"oddLine", "Heizwärmebedarf", "980", ""}}));
    // These are the usable gains: (9 + 5) × 10 = 140 for electricity and persons, and 18 × 10 =
    // 180 for the sun. The gross figures would give 170 and 200.
    EXPECT_EQ(Zeilen(teile[1]), (std::vector<Zeile>{{"evenLine", "Nutzbare interne Gewinne", "140", ""},
                                                    {"oddLine", "Nutzbare solare Gewinne", "180", ""}}));
    // Flat and pitched roof share one row: (4 + 16) × 10 = 200.
    EXPECT_EQ(Zeilen(teile[2]), (std::vector<Zeile>{{"evenLine", "Verluste im Heizungssystem", "120", ""},
                                                    {"oddLine", "Lüftungsverluste", "300", ""},
                                                    {"evenLine", "Wärmeverluste Dach", "200", ""},
                                                    {"oddLine", "Wärmeverluste Decke", "70", ""},
                                                    {"evenLine", "Wärmeverluste Wand", "400", ""},
                                                    {"oddLine", "Wärmeverluste Boden", "80", ""},
                                                    {"evenLine", "Wärmeverluste Fenster", "250", ""}}));
  }
}

TEST(BedarfSeite, EachMethodNamesItselfUnderTheTable) {
  struct Fall {
    int verfahren;
    const char* fussnote;
  };
  // The numbers stand here literally, so the footnotes are tied to the stored values of the method
  // and not just to the constants' names. The value 3 has no footnote.
  for (const Fall& f : {Fall{0,
                             "<p>Nach der Energieeinsparverordnung (EnEV) ohne Ber&uuml;cksichtigung "
                             "der Warmwasseranlage.</p>"},
                        Fall{1, "<p>Nach SIA 380/1 ohne Ber&uuml;cksichtigung der Warmwasseranlage.</p>"},
                        Fall{2,
                             "<p>Nach der W&auml;rmeschutzverordnung (WSVO&acute;95) ohne "
                             "Ber&uuml;cksichtigung der Heizungs- und Warmwasseranlage.</p>"},
                        Fall{3, ""}}) {
    Haus h;
    h.Berechnungsverfahren = f.verfahren;
    SetzeBilanz(Ergebnis(h, 0), 1);
    const std::string text = BedarfSeite(h, 0, kDeutsch).Text();
    const std::size_t ende = text.find("</table>");
    ASSERT_NE(ende, std::string::npos);
    // The 8 is the length of "</table>". The whole remainder is compared, so nothing else may
    // follow the table, and for method 3 the text has to end right there.
    EXPECT_EQ(text.substr(ende + 8), f.fussnote) << f.verfahren;
  }
}

TEST(BedarfSeite, WsvoRowsAddUpToTheHeatDemand) {
  // Computed by the method itself: the losses less the reduction row less the gains are the
  // demand row.
  auto h = Rechenhaus();
  h->Berechnungsverfahren = Haus::kVerfahrenWsvo;
  // The page reads the stored record, so the computation has to run before the text is built.
  h->ComputeEndenergie(0);
  // English style because the figures are turned back into numbers: once the grouping commas are
  // erased, std::stod can read the decimal point. A German "1.230" would be read as 1.23.
  const std::string text = BedarfSeite(*h, 0, Zahlenstil::Englisch()).Text();
  const std::vector<std::string> teile = Abschnitte(text);
  ASSERT_EQ(teile.size(), 3u);
  // Adds the signed values of a section. The reduction row is printed as a negative number, so the
  // sum of the loss section already has it taken off.
  auto summe = [](const std::string& teil) {
    double s = 0;
    for (const Zeile& z : Zeilen(teil)) {
      std::string w = z.wert;
      std::erase(w, ',');
      s += std::stod(w);
    }
    return s;
  };
  const double bedarf = summe(teile[0]);
  // Without this bound a page full of zeros would pass the balance check below, since 0 - 0 equals
  // 0.
  EXPECT_GT(bedarf, 10);
  // Each row is rounded to three digits.
  EXPECT_NEAR(summe(teile[2]) - summe(teile[1]), bedarf, 0.01 * bedarf);
  ASSERT_EQ(Zeilen(teile[2]).size(), 7u);
  EXPECT_EQ(Zeilen(teile[2])[6].name, "Abminderung der Wärmeverluste (Faktor 0,9)");
}

TEST(BedarfSeite, AFailedCalculationShowsItsReasonInsteadOfZeros) {
  // No climate file: the calculation leaves zeros and its status in the record.
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    auto h = Rechenhaus();
    h->Berechnungsverfahren = verfahren;
    // The monthly climate values stay filled in; the flag alone makes the calculation fail. That
    // is why setting it back further down is enough to get figures again.
    h->KlimaGeladen = false;
    NeueFenster(*h);
    // Both the existing building and the variant added by NeueFenster have to show the reason, as
    // each has a record of its own.
    for (int v : {0, 1}) {
      h->ComputeEndenergie(v);
      const std::string text = BedarfSeite(*h, v, kDeutsch).Text();
      EXPECT_TRUE(Zeilen(text).empty()) << text;
      EXPECT_EQ(text.find(">0<"), std::string::npos);  // no cell of zeros
      EXPECT_NE(text.find("Es liegt kein Ergebnis vor. "), std::string::npos) << text;
      EXPECT_NE(
          text.find(verfahren == Haus::kVerfahrenSia ? "nach SIA nicht möglich." : "Klimadaten konnten nicht"),
          std::string::npos)
          << text;
    }
    // Once the climate is there, the same page shows the figures again.
    h->KlimaGeladen = true;
    // The record still carries the failed status, so setting the flag does not change the page
    // until the variant is computed again.
    h->ComputeEndenergie(0);
    const std::string text = BedarfSeite(*h, 0, kDeutsch).Text();
    // Two demand rows, two gain rows and seven loss rows make 11.
    EXPECT_EQ(Zeilen(text).size(), 11u);
    EXPECT_EQ(text.find("kein Ergebnis"), std::string::npos);
  }
}

// Under this method the page takes Heizwaermebedarf as it is, 130, and shows gross gains: 20 for
// the sun and 11 + 6 = 17 for the internal ones, instead of the usable 18 and 14. The chosen
// figures do not balance (130 - 13 - 37 is 80), so only the rows' sources and order are checked
// here.
TEST(BedarfSeite, WsvoRowsAndTheirOwnGrouping) {
  Haus h;
  h.Berechnungsverfahren = Haus::kVerfahrenWsvo;
  SetzeBilanz(Ergebnis(h, 0), 1);
  const std::string text = BedarfSeite(h, 0, kDeutsch).Text();
  EXPECT_NE(text.find("<th class=\"pageSubTitle\">Bestand</th>"), std::string::npos);
  const std::vector<std::string> teile = Abschnitte(text);
  ASSERT_EQ(teile.size(), 3u);
  // The one demand row is row 0: an even line.
  EXPECT_EQ(Zeilen(teile[0]), (std::vector<Zeile>{{"evenLine", "Heizwärmebedarf", "130", ""}}));
  EXPECT_EQ(Zeilen(teile[1]), (std::vector<Zeile>{{"evenLine", "Nutzbare solare Wärmegewinne", "20", ""},
                                                  {"oddLine", "Nutzbare interne Wärmegewinne", "17", ""}}));
  // The last row is a tenth of the losses above it with a minus sign: 8 + 20 + 7 + 25 + 40 + 30 =
  // 130, hence -13.
  EXPECT_EQ(Zeilen(teile[2]),
            (std::vector<Zeile>{{"evenLine", "Transmissionswärmeverluste Boden", "8", ""},
                                // The roofs and the ceilings apart, as under the other methods.
                                {"oddLine", "Transmissionswärmeverluste Dach", "20", ""},
                                {"evenLine", "Transmissionswärmeverluste Decke", "7", ""},
                                {"oddLine", "Transmissionswärmeverluste Fenster", "25", ""},
                                {"evenLine", "Transmissionswärmeverluste Wand", "40", ""},
                                {"oddLine", "Lüftungswärmeverluste", "30", ""},
                                {"evenLine", "Abminderung der Wärmeverluste (Faktor 0,9)", "-13", ""}}));
}

// Neither an unknown method nor a variant number without a result may break the page: the frame
// with its column headings stays and just the data rows are missing.
TEST(BedarfSeite, UnknownMethodOrMissingVariantGivesEmptySections) {
  Haus h;
  SetzeBilanz(Ergebnis(h, 0), 1);
  h.Berechnungsverfahren = 7;
  std::string text = BedarfSeite(h, 0, kDeutsch).Text();
  EXPECT_TRUE(Zeilen(text).empty());
  EXPECT_NE(text.find("<td class=\"headerRef\">Verlustpfad</td>"), std::string::npos);
  h.Berechnungsverfahren = Haus::kVerfahrenEnEV;
  // One number above the only variant filled here and one below zero, so both ends of the index
  // range are covered.
  for (int variante : {1, -1}) {
    text = BedarfSeite(h, variante, kDeutsch).Text();
    EXPECT_TRUE(Zeilen(text).empty()) << variante;
  }
}

namespace {

// Areas and U-values are chosen so that the means can be worked out by hand. Two windows share a
// direction and two walls the same neighbour, so these rows need an area-weighted mean; six of the
// eight directions stay empty.
Haus FlaechenHaus() {
  Haus h;
  h.Beschreibung = "Haus <Müller> & Söhne";
  h.BeheiztesLuftvolumen = 400;
  h.Energiebezugsflaeche = 150;
  h.Fenster.SetSize(3);
  const struct {
    double a, ug, uf, f;
    // The orientation as stored: 4 ends up in the south row and 0 in the north row.
    int o;
  } fenster[] = {{4, 1.0, 2.0, 0.25, 4}, {2, 2.0, 2.0, 0.5, 4}, {3, 3.0, 1.0, 0.0, 0}};
  for (int i = 0; i < 3; ++i) {
    DFenster& f = *h.Fenster[i];
    f.Flaeche = fenster[i].a;
    f.kWertGlas = fenster[i].ug;
    f.kWertRahmen = fenster[i].uf;
    f.Rahmenanteil = fenster[i].f;
    f.Orientierung = fenster[i].o;
  }
  // Walls against outside air, heated space, ground and an unheated space.
  const struct {
    double a, u;
    // The stored neighbour code: 0 outside air, 1 heated, 2 ground, 4 unheated. The wall with code
    // 1 is the one that must drop out of the envelope.
    int angrenzung;
  } waende[] = {{50, 1.0, 0}, {30, 0.5, 0}, {20, 1.5, 1}, {10, 0.8, 2}, {5, 0.6, 4}};
  h.Waende.SetSize(5);
  for (int i = 0; i < 5; ++i) {
    h.Waende[i]->Flaeche = waende[i].a;
    h.Waende[i]->kWert = waende[i].u;
    h.Waende[i]->Angrenzung = waende[i].angrenzung;
  }
  h.Decken.SetSize(1);
  h.Decken[0]->Flaeche = 60;
  h.Decken[0]->kWert = 0.9;
  h.Decken[0]->Angrenzung = DDecke::kBeheizt;  // under heated rooms
  h.Boeden.SetSize(2);
  h.Boeden[0]->Flaeche = 40;
  h.Boeden[0]->kWert = 1.0;
  h.Boeden[1]->Flaeche = 20;
  h.Boeden[1]->kWert = 0.4;
  return h;
}

}  // namespace

// The floors' mean is weighted by area as well: (40 × 1.0 + 20 × 0.4) / 60 = 0.8, where a plain
// mean would give 0.7. The envelope is 9 m² of windows, 95 m² of walls and 60 m² of floors, 164 m²
// in all.
TEST(FlaechenSeite, RowsSumsAndMeanUValues) {
  const Haus h = FlaechenHaus();
  FlaechenSeite seite(kDeutsch);
  const std::string text = seite.Text(h);
  // Windows: U = 0.75 × 1 + 0.25 × 2 = 1.25 and 2.0 in the south, 3.0 in the north.
  // South: 6 m², (5 + 4) / 6 = 1.5; all: 9 m², (5 + 4 + 9) / 9 = 2.
  // Walls: outside 80 m² at (50 + 15) / 80; all 115 m² at (50 + 15 + 30 + 8 + 3) / 115. The
  // envelope leaves out the 20 m² wall and the 60 m² ceiling against heated rooms.
  // The gross volume is the one the air volume was taken from: 400 / 0.76.
  const std::vector<Zeile> erwartet = {
      {"evenLine", "beheiztes Bruttovolumen:", "526&nbsp;m³", "-"},
      {"oddLine", "beheiztes Luftvolumen:", "400&nbsp;m³", "-"},
      {"evenLine", "Hüllfläche des beheizten Gebäudevolumens:", "164&nbsp;m²", "-"},
      {"oddLine", "Flächen gegen beheizt, außerhalb der Hülle:", "80&nbsp;m²", "-"},
      {"evenLine", "Fensterfläche Nord:", "3&nbsp;m²", "3"},
      {"oddLine", "Fensterfläche Nordost:", "0&nbsp;m²", "-"},
      {"evenLine", "Fensterfläche Ost:", "0&nbsp;m²", "-"},
      {"oddLine", "Fensterfläche Südost:", "0&nbsp;m²", "-"},
      {"evenLine", "Fensterfläche Süd:", "6&nbsp;m²", "1,5"},
      {"oddLine", "Fensterfläche Südwest:", "0&nbsp;m²", "-"},
      {"evenLine", "Fensterfläche West:", "0&nbsp;m²", "-"},
      {"oddLine", "Fensterfläche Nordwest:", "0&nbsp;m²", "-"},
      {"evenLine", "Gesamtfläche Fenster", "9&nbsp;m²", "2"},
      {"oddLine", "Wandfläche gegen unbeheizt:", "5&nbsp;m²", "0,6"},
      {"evenLine", "Wandfläche gegen beheizt:", "20&nbsp;m²", "1,5"},
      {"oddLine", "Wandfläche gegen Außenluft:", "80&nbsp;m²", "0,81"},
      {"evenLine", "Wandfläche gegen Erdreich:", "10&nbsp;m²", "0,8"},
      {"oddLine", "Gesamtfläche Wand:", "115&nbsp;m²", "0,92"},
      {"evenLine", "Gesamtfläche Decke:", "60&nbsp;m²", "0,9"},
      {"oddLine", "Gesamtfläche Steildach:", "0&nbsp;m²", "-"},
      {"evenLine", "Gesamtfläche Flachdach:", "0&nbsp;m²", "-"},
      {"oddLine", "Gesamtfläche Boden:", "60&nbsp;m²", "0,8"},
      {"evenLine", "Energiebezugsfläche:", "150&nbsp;m²", "-"},
  };
  // The walls' rows add up to their total (5 + 20 + 80 + 10 = 115), and the totals of the groups
  // to the envelope and what borders heated rooms: 9 + 115 + 60 + 60 = 164 + 80.
  EXPECT_EQ(Zeilen(text), erwartet);
  EXPECT_NE(text.find("<th class=\"pageSubTitle\" colspan=\"2\">Haus &lt;Müller&gt; &amp; Söhne</th>"),
            std::string::npos);
  EXPECT_NE(text.find("<a href=\"#close\">Schließen</a>"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 8), "</table>");
  // A rebuilt page starts with an even row again.
  EXPECT_EQ(seite.Zeilenzaehler(), 23);
  // The first text left the counter at 23, an odd number. If it were carried over, the second text
  // would begin with an odd line and each row's class would be swapped.
  EXPECT_EQ(Zeilen(seite.Text(h)), erwartet);
}

// With no area there is nothing to divide by, so the U-value cell has to be the blank one and not
// a 0 or "nan". All 23 rows still appear, each with its unit.
TEST(FlaechenSeite, BuildingWithoutElements) {
  Haus h;
  FlaechenSeite seite(kEnglisch);
  const std::vector<Zeile> zeilen = Zeilen(seite.Text(h));
  ASSERT_EQ(zeilen.size(), 23u);
  for (const Zeile& z : zeilen) {
    EXPECT_TRUE(z.wert == "0&nbsp;m²" || z.wert == "0&nbsp;m³") << z.name << ": " << z.wert;
    EXPECT_EQ(z.uWert, "-") << z.name;
  }
}

namespace {

// A finished roof over a base of 10 m x 6 m, 4 m high; pult drags its ridge onto an edge (a
// mono-pitch roof).
std::unique_ptr<CDach> Dach(int typ, bool beheizt, bool pult = false) {
  // The order matters: the size, height and ridge point are set before the body is built from
  // them, and the 2D faces are built last. With 3 m from eaves to ridge and 4 m of height a gable
  // slope has a slant of 5 m, so the two slopes measure 2 × 10 × 5 = 100 m².
  auto d = std::make_unique<CDach>(typ);
  d->Ausdehnung = Punkt2D(10, 6);
  d->Dachhoehe = 4;
  d->Beheizt = beheizt;
  d->GetPunktzahl();
  d->InitKanten();
  d->Punkte[0] = Punkt2D(2, 3);
  d->BuildDachkoerper();
  if (pult) {
    // Points 4 and 5 take over the positions of points 0 and 3. This is done once the body exists
    // and before the faces are built, so the faces follow the moved ridge: one slope spans all 6 m
    // and measures 10 × √52, about 72.1 m².
    d->Punkte[4] = d->Punkte[0];
    d->Punkte[5] = d->Punkte[3];
  }
  d->SetFirstvektoren(false);
  d->BuildFlaechen2D();
  return d;
}

// The page's sentence on the pitched roof, empty without one.
std::string Hinweis(const std::string& text) {
  // The sentence sits in a single cell across three columns, a shape Zeilen does not match, so it
  // never turns up among the data rows.
  static const std::regex muster("<td class=\"dataName\" colspan=\"3\">([^<]*)</td>");
  std::smatch m;
  return std::regex_search(text, m, muster) ? m[1].str() : std::string();
}

}  // namespace

TEST(FlaechenSeite, APitchedRoofOverAnUnheatedRoofSpaceLiesOutsideTheEnvelope) {
  // Each case combines the building's roof form, the drawn roof, its own heated flag, the
  // building's flag for the roof space and an entered roof element of 30 m². The sentence appears
  // when the building has a pitched roof form and the roof space is unheated; it names an area
  // only if a roof is drawn, and begins with "Weitere" when the row already shows heated roof
  // faces.
  const struct {
    const char* was;
    int dachform;
    int typ;  // 0: no roof drawn
    bool beheizt, pult, element;
    bool raumBeheizt;
    const char* steildach;
    const char* hinweis;
  } faelle[] = {
      // The mono-pitch roof's slope: 10 m x the hypotenuse of 6 m and 4 m; its high side is a wall.
      {"mono-pitch over an unheated roof space", Haus::kSteildachform, CDach::Satteldach, false, true, false, 0,
       "außerhalb der Hülle",
       "Das Steildach (72,1&nbsp;m²) liegt außerhalb der Hülle: Der Dachraum ist unbeheizt, die oberste "
       "Geschossdecke bildet die Hülle."},
      {"gable", Haus::kSteildachform, CDach::Satteldach, false, false, false, 0, "außerhalb der Hülle",
       "Das Steildach (100&nbsp;m²) liegt außerhalb der Hülle: Der Dachraum ist unbeheizt, die oberste "
       "Geschossdecke bildet die Hülle."},
      // Two triangles of 10 m under a slant of 5 m, two of 6 m under one of the root of 41 m².
      {"tent", Haus::kSteildachform, CDach::Zeltdach, false, false, false, 0, "außerhalb der Hülle",
       "Das Steildach (88,4&nbsp;m²) liegt außerhalb der Hülle: Der Dachraum ist unbeheizt, die oberste "
       "Geschossdecke bildet die Hülle."},
      {"an unheated roof beside heated roof faces", Haus::kSteildachform, CDach::Satteldach, false, false, true, 1,
       "30&nbsp;m²",
       "Weitere 100&nbsp;m² Steildach liegen außerhalb der Hülle: Der Dachraum darunter ist unbeheizt, dort bildet "
       "die oberste Geschossdecke die Hülle."},
      {"no roof drawn yet", Haus::kSteildachform, 0, false, false, false, 0, "außerhalb der Hülle",
       "Das Steildach liegt außerhalb der Hülle: Der Dachraum ist unbeheizt, die oberste Geschossdecke bildet "
       "die Hülle."},
      {"heated roof space", Haus::kSteildachform, CDach::Satteldach, true, false, true, 1, "30&nbsp;m²", ""},
      {"flat-roofed building", Haus::kFlachdachform, CDach::Satteldach, false, false, false, 0, "0&nbsp;m²", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Haus h;
    h.Dachform = f.dachform;
    // Set apart from the drawn roof's own flag, because the two may differ: in the fourth case the
    // building's roof space counts as heated while the drawn roof is not, and the sentence still
    // has to appear.
    h.DachraumBeheizt = f.raumBeheizt ? Haus::kDachraumBeheizt : Haus::kDachraumUnbeheizt;
    if (f.typ != 0) h.Daecher.Add(Dach(f.typ, f.beheizt, f.pult));
    if (f.element) {
      h.Steildaecher.SetSize(1);
      h.Steildaecher[0]->Flaeche = 30;
      h.Steildaecher[0]->kWert = 0.5;
    }
    FlaechenSeite seite(kDeutsch);
    const std::string text = seite.Text(h);
    const std::vector<Zeile> zeilen = Zeilen(text);
    const auto steildach = std::find_if(zeilen.begin(), zeilen.end(),
                                        [](const Zeile& z) { return z.name == "Gesamtfläche Steildach:"; });
    // This has to be an ASSERT, as the iterator is dereferenced right after it.
    ASSERT_NE(steildach, zeilen.end());
    EXPECT_EQ(steildach->wert, f.steildach);
    EXPECT_EQ(Hinweis(text), f.hinweis);
    // The rows keep alternating after the sentence.
    EXPECT_EQ(zeilen.back().klasse, std::string(seite.Zeilenzaehler() % 2 == 0 ? "oddLine" : "evenLine"));
  }
}

// The anchor is what follows the last "#", so "a#b#next" gives "next". Without a "#" it is empty,
// and HatAnker reports that there is none.
TEST(FlaechenLink, AnchorsAndStatusText) {
  EXPECT_EQ(FlaechenLink::Anker("about:blank#close"), "close");
  EXPECT_EQ(FlaechenLink::Anker("a#b#next"), "next");
  EXPECT_FALSE(FlaechenLink::HatAnker("about:blank"));
  EXPECT_EQ(FlaechenLink::Anker("about:blank"), "");
  EXPECT_EQ(FlaechenLink::StatusText("about:blank#close"), "Ansicht schließen");
  // Only after the first character: a bare "#close" and other texts pass unchanged.
  EXPECT_EQ(FlaechenLink::StatusText("#close"), "#close");
  EXPECT_EQ(FlaechenLink::StatusText("Fertig"), "Fertig");
  EXPECT_EQ(FlaechenLink::StatusText(""), "");
}

// Unlike StatusText, LinkText also translates a bare "#close". A numeric anchor gets the text for
// a group of building elements, and an unknown or empty anchor on one of the program's own
// addresses gives an empty text, so the raw address is not shown. A web address passes through
// whole, even with a "#" in it.
TEST(ErgebnisSeite, LinksOfOurPagesSayWhatTheyDoNotTheirAnchor) {
  struct Fall {
    const char* adresse;
    const char* text;
  };
  for (const Fall& f :
       {Fall{"zavi:///#report", "Die Energiebilanz des Bestands anzeigen"},
        Fall{"zavi:///#flaechen", "Volumen und Flächen anzeigen"},
        Fall{"zavi:///#new", "Ein neues Projekt anlegen"}, Fall{"#close", "Ansicht schließen"},
        Fall{"#next", "Nächste Variante"}, Fall{"#3", "Die Bauteilgruppe im Varianten-Editor öffnen"},
        Fall{"#unbekannt", ""}, Fall{"zavi:///#", ""},
        Fall{"https://example.org/hilfe#teil", "https://example.org/hilfe#teil"}, Fall{"", ""}}) {
    EXPECT_EQ(ErgebnisSeite::LinkText(f.adresse), f.text) << f.adresse;
  }
}
