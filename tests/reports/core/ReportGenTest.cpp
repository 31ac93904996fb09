/*
 * Runs the report generator on a house built by hand and compares its output with worked figures
 * or with the calculation functions themselves. The usual path is WriteReport, which saves
 * Report.xml in a temporary output folder, then WriteReportVars, which saves the chosen variant
 * and parts in ReportVars.xml and runs the style sheet into the generator's stream. Saved
 * documents are questioned by XPath, pages are searched as plain text. The order counts: without a
 * report written by the same generator the transform leaves the page empty. Templates come from
 * the installed report folder, or from a temporary one where a test needs its own.
 */
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/CXmlArchiveException.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/XmlError.h"
#include "model/Zone.h"
#include "platform/ProgrammVerzeichnis.h"
#include "platform/Zahlen.h"
#include "reports/core/CReportGen.h"
#include "reports/core/Einsparungen.h"
#include "reports/core/Kennzahlen.h"
#include "reports/core/SanDetailSeite.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary folder, deleted with all its content when the
// object goes out of scope. An instance owns its directory, so hand it on by reference: the
// destructor of a copy would delete the folder while the first object still uses it.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "zavi-report-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the writable buffer of a named string, not
    // a temporary path.
    m_path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // The overload with an error code does not throw on file system errors; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  fs::path operator/(const std::string& name) const { return m_path / name; }
  std::string Str() const { return m_path.string(); }

 private:
  fs::path m_path;
};

// Binary mode hands the bytes over unchanged, which the byte-for-byte comparison of the copied
// style sheet relies on. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// next line of a test reads it.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string InstallierterReportOrdner() { return GetProgrammVerzeichnis() + "/Report"; }

// An XML file parsed for XPath questions.
class Xml {
 public:
  // Without an encoding given, the parser takes the one the document declares, and NONET keeps it
  // from fetching anything over the network. A file that is missing or not well-formed leaves a
  // null document, which Ok() reports.
  explicit Xml(const fs::path& p) : m_doc(xmlReadFile(p.c_str(), nullptr, XML_PARSE_NONET)) {}
  // For a document that belongs to the generator: it is not freed here, and the generator has to
  // outlive this object.
  explicit Xml(xmlDocPtr borrowed) : m_doc(borrowed), m_owned(false) {}
  ~Xml() {
    if (m_doc && m_owned) xmlFreeDoc(m_doc);
  }
  bool Ok() const { return m_doc != nullptr; }

  // Wrapping the expression in string() gives the text of the first match in document order, or an
  // empty string if nothing matches. A missing element and an empty one therefore look alike;
  // where the difference matters, ask Count or Kinder as well.
  std::string S(const std::string& expr) const {
    xmlXPathContextPtr ctx = xmlXPathNewContext(m_doc);
    xmlXPathObjectPtr r =
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("string(" + expr + ")").c_str()), ctx);
    std::string out;
    // The text belongs to the XPath result, so it is copied before that is freed.
    if (r && r->stringval) out = reinterpret_cast<const char*>(r->stringval);
    xmlXPathFreeObject(r);
    xmlXPathFreeContext(ctx);
    return out;
  }
  // stod throws on empty text, so a path that matches nothing ends the test instead of passing as
  // 0. It also reads the decimal sign of the current C locale, which must therefore be one with a
  // point.
  double N(const std::string& expr) const { return std::stod(S(expr)); }
  int Count(const std::string& expr) const { return static_cast<int>(N("count(" + expr + ")")); }
  // Names of the child elements, in order.
  std::string Kinder(const std::string& expr) const {
    std::string out;
    // The expression has to select a single element. With two parents the count would add up the
    // children of both, while the indexed path below takes the i-th child of each parent and S
    // keeps the first of those.
    const int n = Count(expr + "/*");
    for (int i = 1; i <= n; ++i) {
      if (i > 1) out += ' ';
      out += S("name(" + expr + "/*[" + std::to_string(i) + "])");
    }
    return out;
  }

 private:
  xmlDocPtr m_doc;
  bool m_owned = true;
};

// A small building: two walls, a flat roof, a ceiling, a window and the existing heating, and
// three variants with measures, heatings and balances set by hand.
struct Gebaeude {
  Haus haus;
  DOptionen optionen;

  // The order of the steps matters: elements and the existing heating come first, then the
  // variants, then the measures, heatings and balances, which are reached through the variant's
  // index. Index 0 stands for the existing state, 1 to 3 for the variants.
  Gebaeude() {
    haus.Beschreibung = "Einfamilienhaus";
    haus.Strasse = "Lindenweg 3";
    haus.Ort = "Köln";
    // The line break has to survive into the document, the control character 0x01 has to vanish.
    haus.Kommentar = "Zeile 1\r\nZeile\x01 2";
    haus.Baujahr = 1962;
    // Zeroed first, so that the three months set below alone make up the yearly sum: 600.4 + 500.2
    // + 2456 = 3556.6, shown as 3560.
    haus.Heizgradtage.fill(0);
    haus.Heizgradtage[0] = 600.4;
    haus.Heizgradtage[1] = 500.2;
    haus.Heizgradtage[11] = 2456.0;
    haus.Klimaregion = 5;
    haus.BeheiztesLuftvolumen = 1234.5;
    haus.Energiebezugsflaeche = 150;
    // Index 0 is the price that gas takes and index 1 that of oil, so variant 2 can be told from
    // the others by its fuel costs.
    optionen.mk_Preis.fill(0);
    optionen.mk_Preis[0] = 0.06;
    optionen.mk_Preis[1] = 0.07;

    auto wand = std::make_unique<DWand>();
    wand->Name = "Außenwand";
    wand->Position = "W-EG-1";
    wand->Flaeche = 12.3456;
    wand->kWert = 0.34567;
    haus.Waende.Add(std::move(wand));
    auto wand2 = std::make_unique<DWand>();
    wand2->Name = "Giebelwand";
    wand2->Flaeche = 20;
    // A wall without a U-value: no renovated U-value can be worked out for it, and the report has
    // to show 0.
    wand2->kWert = 0;
    haus.Waende.Add(std::move(wand2));
    auto dach = std::make_unique<DFlachdach>();
    dach->Name = "Flachdach";
    dach->Flaeche = 40;
    dach->kWert = 1.2;
    haus.Flachdaecher.Add(std::move(dach));
    auto decke = std::make_unique<DDecke>();
    decke->Name = "Kellerdecke";
    decke->Flaeche = 60;
    decke->kWert = 1.0;
    haus.Decken.Add(std::move(decke));
    auto fenster = std::make_unique<DFenster>();
    fenster->Verglasung = "Isolierglas";
    fenster->Rahmen = "Holz";
    fenster->Flaeche = 2.5;
    // Glass and frame are weighted by area: 0.7 * 2.8 + 0.3 * 1.5 = 2.41. The measure below, with
    // glass of 1.1 and the same frame, gives 0.7 * 1.1 + 0.45 = 1.22.
    fenster->kWertGlas = 2.8;
    fenster->Rahmenanteil = 0.3;
    fenster->kWertRahmen = 1.5;
    haus.Fenster.Add(std::move(fenster));

    DHeizung& h0 = *haus.Heizungen[0];
    h0.Name = "Gaskessel";
    h0.Brennstoff = DHeizung::kGas;
    h0.Leistung = 20;
    // The two efficiencies multiply to 0.76, unlike the 0.8 that follows from the balance below.
    // The report has to show 80, which proves that it goes by the balance.
    h0.Kesselnutzungsgrad = 0.8;
    h0.Verteilungsnutzungsgrad = 0.95;

    // Has to come after the existing heating is filled in: the tests count on variants 1 and 3
    // repeating its name, though nothing below sets it for them.
    for (int i = 0; i < 3; ++i) haus.AddVariante(true, optionen);

    // Variant 1: wall outside, roof cavity fill, ceiling cavity fill of thickness 0, window.
    Opak(*haus.Waende[0], 1, "WDVS 12 cm", "Wärmedämmverbundsystem", 1234.5, 0.3, 0.12, 1);
    Opak(*haus.Waende[1], 1, "WDVS 12 cm", "Wärmedämmverbundsystem", 2000, 0.3, 0.12, 1);
    Opak(*haus.Flachdaecher[0], 1, "Einblasdämmung", "Hohlraum gefüllt", 800, 0.5, 0.06, 2);
    Opak(*haus.Decken[0], 1, "Flocken", "Ohne Dicke", 100, 0.5, 0, 2);
    DSFenster& mf = *haus.Fenster[0]->Massnahmen[1];
    mf.Name = "Wärmeschutzglas";
    mf.Langtext = "Zweifach";
    mf.Preis = 600;
    mf.Lebensdauer = 30;
    mf.kWertGlas = 1.1;
    mf.Rahmenanteil = 0.3;
    mf.kWertRahmen = 1.5;
    // Variant 3: the same name in another group.
    Opak(*haus.Flachdaecher[0], 3, "WDVS 12 cm", "anderer Text", 500, 0.3, 0.12, 1);

    // Variant 1 keeps the heating; variant 2 replaces it; variant 3 repeats the name at a price.
    DHeizung& h2 = *haus.Heizungen[2];
    h2.Name = "Brennwertkessel";
    h2.Langtext = "Öl-Brennwert";
    h2.Brennstoff = DHeizung::kOel;
    h2.Preis = 5000;
    h2.Lebensdauer = 20;
    // A single heater is reported by its own efficiency instead of the overall one, which gives
    // this entry different child elements from the existing boiler.
    h2.Einzelheizung = DHeizung::kEinzelheizung;
    h2.Wirkungsgrad = 0.987654;
    // A cent is enough to have the repeated heating listed, though its price then rounds to 0.
    haus.Heizungen[3]->Preis = 0.01;
    haus.Heizungen[3]->Lebensdauer = 20;

    DBedarf& b = *haus.Ergebnisse[0];
    // 200 of fuel energy is 160 of heat plus 40 lost in the heating system. These are values per
    // square metre; the yearly totals multiply them by the 150 of reference area.
    b.Heizenergiebedarf = 200;
    b.Heizwaermebedarf = 160;
    b.VerlusteImHeizungssystem = 40;
    b.Lueftungsverluste = 30;
    b.InterneGewinneStrom = 10;
    b.InterneGewinnePersonen = 5;
    b.InterneGewinneStromNutzbar = 8;
    b.InterneGewinnePersonenNutzbar = 4;
    b.SolareGewinne = 20;
    b.SolareGewinneNutzbar = 15;
    b.VerlusteFlachdach = 12;
    b.VerlusteSteildach = 3;
    b.VerlusteDecke = 7;
    b.VerlusteWand = 50;
    b.VerlusteBoden = 9;
    b.VerlusteFenster = 11;
    // Copies the values, not the pointer, so the changes to variants 1 and 2 below leave the
    // existing balance alone. Variant 3 stays equal to it.
    for (int i = 1; i <= 3; ++i) *haus.Ergebnisse[i] = b;
    DBedarf& v1 = *haus.Ergebnisse[1];
    v1.Heizenergiebedarf = 150;
    v1.VerlusteWand = 30;
    v1.VerlusteFlachdach = 8.1234;
    v1.VerlusteImHeizungssystem = 41;
    haus.Ergebnisse[2]->VerlusteWand = 49;
  }

  // Fills the measure of variant j on one opaque element. Use 1 adds the layer's resistance to the
  // element; use 2 fills a cavity, and there the thickness d counts as well, so a 0 makes the
  // renovated U-value 0. Price, U-value and thickness are neighbouring doubles that the compiler
  // would not catch if swapped.
  static void Opak(DBauteilOpaque& e, int j, const char* name, const char* text, double preis, double u, double d,
                   int verwendung) {
    DSBauteilOpaque& m = e.GetMassnahme(j);
    m.Name = name;
    m.Langtext = text;
    m.Preis = preis;
    m.Lebensdauer = 30;
    m.kWert = u;
    m.Dicke = d;
    m.Verwendung = verwendung;
  }
};

// Gives each test its own output folder. The path used is a subfolder "Daten" that does not exist
// yet, so the generator has to create it, and the installed templates are read from another place
// than the output is written to.
class ReportGenTest : public ::testing::Test {
 protected:
  TempDir ausgabe;
  std::string reportOrdner = InstallierterReportOrdner();

  std::unique_ptr<CReportGen> Generator(const std::string& version = "ZAVI Version Nr.: 2.1") {
    return std::make_unique<CReportGen>(reportOrdner, (ausgabe / "Daten").string(), version);
  }
  fs::path Datei(const char* name) const { return ausgabe / "Daten" / name; }
};

// Returns the page the last transform left in the stream, without the terminating byte. It expects
// the stream at its start and puts it back there, so a test may call it repeatedly and get the
// same text.
std::string Html(CReportGen& gen) {
  CMemStream& s = *gen.GetStream();
  EXPECT_EQ(s.GetPosition(), 0u);
  std::string out(s.GetSize(), '\0');
  std::uint32_t n = 0;
  // Reading an empty stream fails by contract, so it is skipped, and n stays 0 to give an empty
  // page.
  if (s.GetSize() > 0) s.Read(out.data(), s.GetSize(), &n);
  out.resize(n);
  s.Seek(0, CMemStream::Anfang);
  // The stream ends in its terminating byte.
  if (!out.empty() && out.back() == '\0') out.pop_back();
  return out;
}

}  // namespace

TEST_F(ReportGenTest, DocumentHoldsEverySectionInItsOrderWithItsRounding) {
  Gebaeude g;
  auto gen = Generator();
  gen->WriteReport(&g.haus, &g.optionen);

  const std::string text = ReadFile(Datei("Report.xml"));
  // Opened on its own, the document finds its style sheet beside it.
  EXPECT_NE(text.find("<?xml-stylesheet type=\"text/xsl\" href=\"Report.xsl\"?>"), std::string::npos);
  EXPECT_EQ(ReadFile(Datei("Report.xsl")), ReadFile(fs::path(reportOrdner) / "Report.xsl"));
  // The report goes to the output folder alone; the installed folder must stay as it is.
  EXPECT_FALSE(fs::exists(fs::path(reportOrdner) / "Report.xml"));
  Xml x(Datei("Report.xml"));
  ASSERT_TRUE(x.Ok());
  // The attribute takes just the program name from the full text "ZAVI Version Nr.: 2.1".
  EXPECT_EQ(x.S("/VavizuVozuzi/@Version"), "ZAVI");
  EXPECT_EQ(x.Kinder("/VavizuVozuzi"), "ProjektDaten Grundlagen Bauteile Bestand Sanierungsvarianten Legenden");

  const std::string p = "/VavizuVozuzi/ProjektDaten/";
  EXPECT_EQ(
      x.Kinder("/VavizuVozuzi/ProjektDaten"),
      "Beschreibung Strasse Ort Kommentar Baujahr Heizgradtage Klimaregion "
      "BeheiztesGebaeudebruttovolumen BeheiztesLuftvolumen Energiebezugsflaeche Huellflaeche Kompaktheitsgrad");
  EXPECT_EQ(x.S(p + "Ort"), "Köln");
  EXPECT_EQ(x.S(p + "Kommentar"), "Zeile 1\r\nZeile 2");  // the control character is dropped
  EXPECT_EQ(x.S(p + "Baujahr"), "1962");
  // 3556.6 rounded to three significant digits.
  EXPECT_EQ(x.S(p + "Heizgradtage"), "3560");
  EXPECT_EQ(x.S(p + "Klimaregion"), "Franken / nördl. Baden-Württemberg");
  // The gross volume the air volume was taken from: 1234.5 / 0.76. Whole m³, as the side bar
  // and the areas view show them.
  EXPECT_EQ(x.S(p + "BeheiztesGebaeudebruttovolumen"), "1624");
  EXPECT_EQ(x.S(p + "BeheiztesLuftvolumen"), "1235");
  EXPECT_EQ(x.S(p + "Energiebezugsflaeche"), "150");

  EXPECT_EQ(x.Kinder("/VavizuVozuzi/Bauteile"),
            "Waende Flachdaecher Steildaecher Decken Boeden Fenster Heizungen");
  const std::string w = "/VavizuVozuzi/Bauteile/Waende/Wand[1]";
  EXPECT_EQ(x.S(w + "/@Nummer"), "1");
  EXPECT_EQ(x.Kinder(w), "Name Position Flaeche kWert Sanierung");
  // Areas keep their full value, whereas U-values are cut to three significant digits: 0.34567
  // becomes 0.346.
  EXPECT_EQ(x.S(w + "/Flaeche"), "12.3456");
  EXPECT_EQ(x.S(w + "/kWert"), "0.346");
  EXPECT_EQ(x.S(w + "/Position"), "W-EG-1");
  // Variants 2 and 3 hold no measure for this wall and leave no entry.
  EXPECT_EQ(x.Count(w + "/Sanierung"), 1);
  EXPECT_EQ(x.S(w + "/Sanierung/@VarianteNr"), "1");
  EXPECT_EQ(x.Kinder(w + "/Sanierung"), "Preis Name kWert");
  // Money to the euro, as the views show it.
  EXPECT_EQ(x.S(w + "/Sanierung/Preis"), "1235");
  // 1 / (1/0.34567 + 1/0.3)
  EXPECT_EQ(x.S(w + "/Sanierung/kWert"), "0.161");
  // An element without U-value gets 0 in every measure; so does a cavity fill without thickness.
  EXPECT_EQ(x.S("/VavizuVozuzi/Bauteile/Waende/Wand[2]/@Nummer"), "2");
  EXPECT_EQ(x.S("/VavizuVozuzi/Bauteile/Waende/Wand[2]/Sanierung/kWert"), "0");
  EXPECT_EQ(x.S("/VavizuVozuzi/Bauteile/Decken/Decke/Sanierung/kWert"), "0");
  // Cavity fill: 1 / (1/1.2 - 0.16 + 1/0.5); then variant 3 in ascending order.
  const std::string d = "/VavizuVozuzi/Bauteile/Flachdaecher/Flachdach";
  // With figures: 0.833 - 0.16 + 2 = 2.673, and its inverse is 0.374.
  EXPECT_EQ(x.S(d + "/Sanierung[1]/kWert"), "0.374");
  EXPECT_EQ(x.S(d + "/Sanierung[2]/@VarianteNr"), "3");
  EXPECT_EQ(x.Count("/VavizuVozuzi/Bauteile/Steildaecher/*"), 0);

  const std::string f = "/VavizuVozuzi/Bauteile/Fenster/Fenster";
  EXPECT_EQ(x.S(f + "/Name"), "Isolierglas, Holz");
  EXPECT_EQ(x.S(f + "/Flaeche"), "2.5");
  EXPECT_EQ(x.S(f + "/kWert"), "2.41");
  EXPECT_EQ(x.S(f + "/Sanierung/kWert"), "1.22");
  EXPECT_EQ(x.S(f + "/Sanierung/Preis"), "600");

  // Variant 1 repeats the existing heating at no price: not listed; 0.01 is a price.
  const std::string h = "/VavizuVozuzi/Bauteile/Heizungen/Heizung";
  // The existing heating, the replacement in variant 2 and the priced repeat in variant 3.
  EXPECT_EQ(x.Count(h), 3);
  EXPECT_EQ(x.S(h + "[1]/@VarianteNr"), "0");
  EXPECT_EQ(x.Kinder(h + "[1]"), "Name Leistung Gesamtnutzungsgrad");
  // Boiler and distribution on the losses before gains as the balance has them: 160 of the
  // 160 + 40 of fuel energy, whatever efficiencies the record itself holds.
  EXPECT_EQ(x.S(h + "[1]/Gesamtnutzungsgrad"), "80");
  EXPECT_EQ(x.S(h + "[2]/@VarianteNr"), "2");
  EXPECT_EQ(x.Kinder(h + "[2]"), "Name Wirkungsgrad Preis");
  // 0.987654 as a percentage with three significant digits.
  EXPECT_EQ(x.S(h + "[2]/Wirkungsgrad"), "98.8");
  EXPECT_EQ(x.S(h + "[3]/@VarianteNr"), "3");
  // Listed, as it costs something, though less than a euro.
  EXPECT_EQ(x.S(h + "[3]/Preis"), "0");

  const std::string b = "/VavizuVozuzi/Bestand";
  EXPECT_EQ(x.Kinder(b),
            "InterneGewinne InterneGewinneNutzbar SolareGewinne SolareGewinneNutzbar "
            "Heizenergiebedarf Heizwaermebedarf VerlusteImHeizungssystem Lueftungsverluste "
            "Waermeverluste Brennstoffbedarf Brennstoffkosten");
  EXPECT_EQ(x.Kinder(b + "/Waermeverluste"), "Dach Decke Wand Boden Fenster");
  // People and electricity together, 10 + 5; the roof loss below likewise joins flat and pitched
  // roof, 12 + 3.
  EXPECT_EQ(x.S(b + "/InterneGewinne"), "15");
  EXPECT_EQ(x.S(b + "/Waermeverluste/Dach"), "15");
  // 200 per square metre times 150 square metres is 30000; at 0.06 that costs 1800 a year, or 12
  // per square metre.
  EXPECT_EQ(x.S(b + "/Brennstoffbedarf/ProA"), "30000");
  EXPECT_EQ(x.S(b + "/Brennstoffbedarf/ProQmA"), "200");
  EXPECT_EQ(x.S(b + "/Brennstoffkosten/ProA"), "1800");
  EXPECT_EQ(x.S(b + "/Brennstoffkosten/ProQmA"), "12");

  const std::string v = "/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante";
  EXPECT_EQ(x.Count(v), 3);
  EXPECT_EQ(x.S(v + "[1]/@VarianteNr"), "1");
  EXPECT_EQ(x.Kinder(v + "[1]"),
            "InterneGewinne InterneGewinneNutzbar SolareGewinne SolareGewinneNutzbar "
            "Heizenergiebedarf Heizwaermebedarf VerlusteImHeizungssystem Lueftungsverluste "
            "Waermeverluste Brennstoffbedarf Brennstoffkosten Gesamtkosten "
            "Energieeinsparungen Heizkosteneinsparungen");
  EXPECT_EQ(x.Kinder(v + "[1]/Energieeinsparungen"),
            "Daecher Decken Waende Boeden Fenster Heizung Wechselwirkungen");
  // The costs are recomputed: every measure of variant 1 (the heating is kept).
  EXPECT_EQ(x.S(v + "[1]/Gesamtkosten"), "4735");
  // 150 * 150 * 0.06, from the balance of variant 1.
  EXPECT_EQ(x.S(v + "[1]/Brennstoffkosten/ProA"), "1350");
  // Variant 1 changes several groups: each part is what that group's measures alone save, to
  // three digits in energy and to the euro in money.
  const Einsparungen::Aufteilung energie = Einsparungen::Energie(g.haus, 1);
  const Einsparungen::Aufteilung geld = Einsparungen::Heizkosten(g.haus, &g.optionen, 1);
  // Makes sure there is a sizeable wall saving, so that the comparisons below do not just match
  // one zero with another.
  ASSERT_GT(std::fabs(energie.gruppen[Einsparungen::Wand]), 1000);
  EXPECT_EQ(std::stod(x.S(v + "[1]/Energieeinsparungen/Waende")),
            RoundSignificant(energie.gruppen[Einsparungen::Wand], 3));
  EXPECT_EQ(std::stod(x.S(v + "[1]/Energieeinsparungen/Daecher")),
            RoundSignificant(energie.gruppen[Einsparungen::Dach], 3));
  // Variant 1 keeps the heating: its heating losses shift, but the heating saves nothing.
  EXPECT_EQ(x.S(v + "[1]/Energieeinsparungen/Heizung"), "0");
  EXPECT_EQ(std::stod(x.S(v + "[1]/Heizkosteneinsparungen/Waende")), std::round(geld.gruppen[Einsparungen::Wand]));
  // Variant 2 has no wall measure: its walls save nothing, whatever the fuel.
  EXPECT_EQ(x.S(v + "[2]/Heizkosteneinsparungen/Waende"), "0");
  // Same demand as the existing building but burning oil: 200 * 0.07.
  EXPECT_EQ(x.S(v + "[2]/Brennstoffkosten/ProQmA"), "14");
  EXPECT_EQ(x.S(v + "[2]/Gesamtkosten"), "5000");
}

// A figure a consultant hands out never rests on an impossible value: a storey of -2 m leaves
// every balance empty, a price of -5,000 that of its own variant.
// A terraced house: walls of one name and U-value, two of them against the neighbours. The
// tables say what each element borders where that is not outside air, and the project gives
// the envelope without the party walls, with its compactness, as the side bar does.
TEST_F(ReportGenTest, ElementsNameWhatTheyBorderAndTheProjectItsEnvelope) {
  Gebaeude g;
  Haus& h = g.haus;
  // The walls of the shared building go, so that the four below have the positions 1 to 4 in the
  // document, with the party walls at 2 and 4.
  h.Waende.RemoveAll();
  for (const int angrenzung : {DWand::kAussenluft, DWand::kBeheizt, DWand::kAussenluft, DWand::kBeheizt}) {
    auto w = std::make_unique<DWand>();
    w->Name = "Außenwand";
    w->Flaeche = 30;
    w->kWert = 1.4;
    w->Angrenzung = angrenzung;
    h.Waende.Add(std::move(w));
  }
  struct Fall {
    int boden, decke;
    const char* bodenText;
    const char* deckeText;
  };
  // The different kinds of unheated neighbour all read "gegen unbeheizt". The last row sets a
  // floor over outside air, which gets no text at all.
  for (const Fall& f : {Fall{DBoden::kErdreich, DDecke::kUnbeheizt4K, "gegen Erdreich", "gegen unbeheizt"},
                        Fall{DBoden::kUnbeheizt8K, DDecke::kBeheizt, "gegen unbeheizt", "gegen beheizt"},
                        Fall{DBoden::kAussenluft, DDecke::kUnbeheizt2K, "", "gegen unbeheizt"}}) {
    SCOPED_TRACE(f.bodenText);
    // The floor is replaced in each pass, so the document never holds more than one; the ceiling
    // stays and just changes what it borders.
    h.Boeden.RemoveAll();
    auto b = std::make_unique<DBoden>();
    b->Name = "Boden";
    b->Flaeche = 50;
    b->Angrenzung = f.boden;
    h.Boeden.Add(std::move(b));
    h.Decken[0]->Angrenzung = f.decke;
    auto gen = Generator();
    gen->WriteReport(&h, &g.optionen);
    Xml x(Datei("Report.xml"));
    ASSERT_TRUE(x.Ok());
    const std::string w = "/VavizuVozuzi/Bauteile/Waende/Wand";
    EXPECT_EQ(x.Count(w + "/Angrenzung"), 2);
    // Counted, because the text of a missing element could not be told from that of an empty one.
    EXPECT_EQ(x.Count(w + "[1]/Angrenzung"), 0);
    EXPECT_EQ(x.S(w + "[2]/Angrenzung"), "gegen beheizt");
    EXPECT_EQ(x.S(w + "[4]/Angrenzung"), "gegen beheizt");
    EXPECT_EQ(x.S("/VavizuVozuzi/Bauteile/Boeden/Boden/Angrenzung"), f.bodenText);
    EXPECT_EQ(x.S("/VavizuVozuzi/Bauteile/Decken/Decke/Angrenzung"), f.deckeText);
    EXPECT_EQ(x.Count("/VavizuVozuzi/Bauteile/Flachdaecher/Flachdach/Angrenzung"), 0);

    const GeoKennzahlen geo = GeoKennzahlenVon(h);
    // Two outside walls, floor, ceiling, flat roof and window, without the party walls.
    EXPECT_LT(geo.huellflaeche, GanzeZahl(h.GetHuellflaeche() + h.GetFlaecheGegenBeheizt()));
    const std::string p = "/VavizuVozuzi/ProjektDaten/";
    EXPECT_EQ(x.N(p + "Huellflaeche"), geo.huellflaeche);
    EXPECT_DOUBLE_EQ(x.N(p + "Kompaktheitsgrad"), geo.kompaktheit);

    const std::vector<std::string> teile = {"Gebaeude", "Waende", "Daecher", "Boeden"};
    gen->WriteReportVars(0, &teile);
    const std::string html = Html(*gen);
    EXPECT_NE(html.find("<th>Angrenzung</th>"), std::string::npos);
    EXPECT_NE(html.find("<td>gegen beheizt</td>"), std::string::npos);
    EXPECT_NE(html.find("Hüllfläche des beheizten Gebäudevolumens"), std::string::npos);
    EXPECT_NE(html.find("Kompaktheitsgrad"), std::string::npos);
    // A table whose elements all border outside air has no such column.
    const std::size_t dach = html.find("<h3>Flachdächer</h3>");
    ASSERT_NE(dach, std::string::npos);
    // The search is confined to the text between this heading and the end of its table. Over the
    // whole page it would hit the column of the wall table.
    EXPECT_EQ(html.substr(dach, html.find("</table>", dach) - dach).find("Angrenzung"), std::string::npos);
  }
}

// Figures that rest on a roof the building generator could not fit keep their values, and the
// page says so whatever parts are chosen, above the balance too.
TEST_F(ReportGenTest, ARoofThatDidNotFitIsSaidAboveTheFigures) {
  Gebaeude g;
  // The same house with the flag set and then cleared, so the notice has to follow the current
  // state and must not stay behind.
  for (const bool fehlerhaft : {true, false}) {
    SCOPED_TRACE(fehlerhaft);
    g.haus.DachFehlerhaft = fehlerhaft;
    auto gen = Generator();
    gen->WriteReport(&g.haus, &g.optionen);
    Xml x(Datei("Report.xml"));
    ASSERT_TRUE(x.Ok());
    EXPECT_EQ(x.Count("/VavizuVozuzi/Grundlagen/Vorbehalt"), fehlerhaft ? 1 : 0);
    // The flag adds a reservation but does not blank the figure, unlike an impossible input value.
    EXPECT_EQ(x.S("/VavizuVozuzi/Bestand/Heizenergiebedarf"), "200");
    for (const std::vector<std::string>& teile :
         {std::vector<std::string>{"Projektdaten"}, std::vector<std::string>{"Energiebedarf"}}) {
      gen->WriteReportVars(1, &teile);
      const std::string html = Html(*gen);
      const std::size_t achtung = html.find("Das Dach konnte nicht ohne Schnittpunkte mit den Wänden");
      EXPECT_EQ(achtung != std::string::npos, fehlerhaft) << teile[0];
      // With the balance chosen the notice must appear twice. The second search starts ten bytes
      // after the first hit, so it has to find another occurrence, and that one has to stand
      // before the first mention of the energy demand.
      if (teile[0] == "Energiebedarf" && fehlerhaft) {
        EXPECT_NE(html.find("Das Dach konnte nicht", achtung + 10), std::string::npos);
        EXPECT_LT(html.find("Das Dach konnte nicht", achtung + 10), html.find("Heizenergiebedarf"));
      }
    }
  }
}

TEST_F(ReportGenTest, FiguresRestingOnAnImpossibleValueAreLeftEmpty) {
  const std::string b = "/VavizuVozuzi/Bestand";
  const std::string v = "/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante";
  {
    Gebaeude g;
    // One bad price takes out the whole of variant 1, its energy figures included, while the
    // existing building keeps its 200 and variant 2 its 5000.
    g.haus.Waende[0]->GetMassnahme(1).Preis = -5000;
    auto gen = Generator();
    gen->WriteReport(&g.haus, &g.optionen);
    Xml x(Datei("Report.xml"));
    EXPECT_EQ(x.S(b + "/Heizenergiebedarf"), "200");
    EXPECT_EQ(x.S(v + "[1]/Heizenergiebedarf"), "");
    EXPECT_EQ(x.S(v + "[1]/Gesamtkosten"), "");
    EXPECT_EQ(x.S(v + "[1]/Energieeinsparungen/Waende"), "");
    EXPECT_EQ(x.S(v + "[1]/Brennstoffkosten/ProA"), "");
    EXPECT_EQ(x.S(v + "[2]/Gesamtkosten"), "5000");
  }
  {
    Gebaeude g;
    // Set in the zone as well as in the house, so the two records agree on the impossible height.
    // It affects the geometry, and with it the existing building and all variants.
    g.haus.Zonen[0]->Vollgeschosshoehe = g.haus.Vollgeschosshoehe = -2;
    auto gen = Generator();
    gen->WriteReport(&g.haus, &g.optionen);
    Xml x(Datei("Report.xml"));
    // The structure stays for the template; the figures are gone.
    EXPECT_EQ(x.Kinder(b + "/Waermeverluste"), "Dach Decke Wand Boden Fenster");
    for (const std::string& pfad :
         {b + "/Heizenergiebedarf", b + "/Waermeverluste/Wand", b + "/Brennstoffkosten/ProA",
          v + "[2]/Gesamtkosten", v + "[3]/Heizwaermebedarf"}) {
      // An absent path would also give an empty text; the child names checked above show that the
      // elements under the heat losses are still there.
      EXPECT_EQ(x.S(pfad), "") << pfad;
    }
  }
}

TEST_F(ReportGenTest, LegendKeepsTheFirstGroupAndOutlivesTheReport) {
  Gebaeude g;
  auto gen = Generator();
  gen->WriteReport(&g.haus, &g.optionen);
  {
    Xml x(Datei("Report.xml"));
    const std::string l = "/VavizuVozuzi/Legenden/Legende";
    // Variant 1 brings four names, as its two walls share one, variant 2 brings the new boiler,
    // and variant 3 the repeated boiler that has a price. Its roof measure reuses a known name and
    // adds nothing.
    EXPECT_EQ(x.Count(l), 6);
    EXPECT_EQ(x.Count(l + "[Name='WDVS 12 cm']"), 1);
    // The name was entered for the walls first, so the roof measure of variant 3, with its other
    // text, changes neither group nor description.
    EXPECT_EQ(x.S(l + "[Name='WDVS 12 cm']/Bauteilgruppe"), "Wand");
    EXPECT_EQ(x.S(l + "[Name='WDVS 12 cm']/Langtext"), "Wärmedämmverbundsystem");
    EXPECT_EQ(x.S(l + "[Name='Brennwertkessel']/Bauteilgruppe"), "Heizung");
    EXPECT_EQ(x.S(l + "[Name='Wärmeschutzglas']/Bauteilgruppe"), "Fenster");
    EXPECT_EQ(x.Kinder(l + "[1]"), "Bauteilgruppe Name Langtext");
    // The document lists the legend in the generator's order.
    const auto legende = gen->GetLegenden();
    ASSERT_EQ(legende.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(x.S(l + "[" + std::to_string(i + 1) + "]/Name"), legende[static_cast<std::size_t>(i)].Name);
    }
  }

  // A building without variants: nothing of its own, but the earlier legend stays.
  Haus leer;
  // Same generator, other house: the legend gathers over the generator's lifetime and is not
  // emptied by a new report.
  gen->WriteReport(&leer, nullptr);
  Xml x(Datei("Report.xml"));
  EXPECT_EQ(x.Count("/VavizuVozuzi/Sanierungsvarianten/*"), 0);
  EXPECT_EQ(x.Count("//Sanierung"), 0);
  EXPECT_EQ(x.Count("/VavizuVozuzi/Bauteile/Heizungen/Heizung"), 1);
  EXPECT_EQ(x.Count("/VavizuVozuzi/Bauteile/Heizungen/Heizung/Preis"), 0);
  EXPECT_EQ(x.Count("/VavizuVozuzi/Legenden/Legende"), 6);
  // The prices given before are still used.
  EXPECT_EQ(x.S("/VavizuVozuzi/Bestand/Brennstoffkosten/ProA"), "0");

  // A fresh generator starts with an empty legend.
  auto neu = Generator();
  neu->WriteReport(&leer, &g.optionen);
  Xml y(Datei("Report.xml"));
  EXPECT_EQ(y.Count("/VavizuVozuzi/Legenden/*"), 0);
}

TEST(CReportGenLegende, BucketsAndChainsGiveTheOrder) {
  // "A" 65 and "R" 82 share bucket 14, "B" 66 is 15; bytes above 127 count negative.
  EXPECT_EQ(CReportGen::GetLegendenBucket("A"), 14);
  // The bucket is the remainder by 17: 65 = 3 * 17 + 14, 82 = 4 * 17 + 14, 66 = 3 * 17 + 15.
  EXPECT_EQ(CReportGen::GetLegendenBucket("R"), 14);
  EXPECT_EQ(CReportGen::GetLegendenBucket("B"), 15);
  EXPECT_EQ(CReportGen::GetLegendenBucket(""), 0);
  // "Ä" counts as one byte, C4, and not as the two of its UTF-8 form; read as signed that is -60.
  // The sum -60 * 33 + 65 = -1915 becomes 4294965381 in unsigned 32 bits, whose remainder by 17 is
  // 7. A signed remainder would give a negative bucket.
  EXPECT_EQ(CReportGen::GetLegendenBucket("\xC3\x84"
                                          "A"),
            7);  // "ÄA": -60 * 33 + 65

  TempDir t;
  CReportGen gen(t.Str(), t.Str(), "");
  gen.AddLegende("Wand", "B", "b");
  gen.AddLegende("Wand", "A", "a");
  gen.AddLegende("Boden", "R", "r");
  gen.AddLegende("Decke", "A", "anders");
  const auto l = gen.GetLegenden();
  // The second "A" is ignored, although its group and text differ: the name alone is the key.
  ASSERT_EQ(l.size(), 3u);
  // "R" was added after "A" but comes out first, as a new entry goes to the head of its bucket's
  // chain. "B" was added first of all and is last, because bucket 15 follows 14. The order of the
  // legend in the report depends on this.
  EXPECT_EQ(l[0].Name, "R");
  EXPECT_EQ(l[1].Name, "A");
  EXPECT_EQ(l[1].Bauteilgruppe, "Wand");
  EXPECT_EQ(l[1].Langtext, "a");
  EXPECT_EQ(l[2].Name, "B");
}

TEST(CReportGenWerte, RenovatedUValue) {
  struct Fall {
    double u, um, d;
    int verwendung;
    double erwartet;
  };
  // The resistance of a 6 cm air layer, which the filling of a cavity removes; it is taken from
  // the program's own function to keep the tolerance of 1e-12.
  const double r6 = GetLuftschichtWiderstand(0.06, 1);
  // Uses 1 and 0 add up resistances: 1/0.5 + 1/0.25 = 6, so the U-value is 1/6. With use 2 the air
  // layer is taken off before the filling is added. A U-value of 0 on either side gives 0 instead
  // of a division by zero. In the last row the element resists just 1/10, less than the air layer,
  // and the answer is 0 again.
  const Fall faelle[] = {
      {0.5, 0.25, 0.1, 1, 1 / (2.0 + 4.0)},
      {0.5, 0.25, 0.1, 0, 1 / (2.0 + 4.0)},
      {0, 0.25, 0.1, 1, 0},
      {0.5, 0, 0.1, 1, 0},
      {1.2, 0.5, 0.06, 2, 1 / (1 / 1.2 - r6 + 2.0)},
      {1.2, 0.5, 0, 2, 0},
      {0, 0.5, 0.06, 2, 0},
      // The air layer would resist more than the whole element.
      {10, 50, 0.06, 2, 0},
  };
  for (const Fall& f : faelle) {
    DSBauteilOpaque m;
    m.kWert = f.um;
    m.Dicke = f.d;
    m.Verwendung = f.verwendung;
    EXPECT_NEAR(CReportGen::GetSanierterUWert(f.u, m), f.erwartet, 1e-12)
        << f.u << " " << f.um << " " << f.d << " " << f.verwendung;
  }
}

TEST(CReportGenWerte, ValueBuilders) {
  EXPECT_EQ(XmlText(CReportGen::VariantFromDouble(0.34567, 1)), "0.346");
  EXPECT_EQ(XmlText(CReportGen::VariantFromDouble(12.3456, 0)), "12.3456");
  // With 1 as second argument the value is rounded to three significant digits, also before the
  // decimal point; with 0, as in the line above, it stays as it is.
  EXPECT_EQ(XmlText(CReportGen::VariantFromDouble(1234.5, 1)), "1230");
  // Neither NaN nor infinity may reach the document as text, so they turn into an empty value.
  EXPECT_TRUE(IsLeer(CReportGen::VariantFromDouble(std::numeric_limits<double>::quiet_NaN(), 1)));
  EXPECT_TRUE(IsLeer(CReportGen::VariantFromDouble(std::numeric_limits<double>::infinity(), 0)));
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(CReportGen::VariantFromInt(7)));
  // The literal is split because a hex escape takes in every hex digit that follows: "\x02c" would
  // be one character, a comma. The tab is kept, the control character dropped.
  EXPECT_EQ(XmlText(CReportGen::VariantFromString("a\tb\x02"
                                                  "c")),
            "a\tbc");
  // Numbers outside the table, on both sides, give an empty name and no access beyond its ends.
  EXPECT_EQ(CReportGen::GetKlimaregionName(0), "");
  EXPECT_EQ(CReportGen::GetKlimaregionName(13), "Klimadaten nach DIN 4108-6");
  EXPECT_EQ(CReportGen::GetKlimaregionName(14), "");
  EXPECT_EQ(CReportGen::GetKlimaregionName(-1), "");
  EXPECT_EQ(CReportGen::DateiUrl("/opt/zavi/Report"), "file:///opt/zavi/Report");
  // Escaping works on bytes: the blank becomes %20 and the umlaut the two escapes of its UTF-8
  // form. In the drive path below, a third slash is put before the letter and the backslashes
  // stay.
  EXPECT_EQ(CReportGen::DateiUrl("/home/a b/Ä"), "file:///home/a%20b/%C3%84");
  EXPECT_EQ(CReportGen::DateiUrl("C:\\ZAVI\\Report"), "file:///C:\\ZAVI\\Report");
}

// Texts from the user and from the program's surroundings: markup, entity and CDATA ends, a
// control character and a byte that is no UTF-8 give valid documents and come out literally.
TEST_F(ReportGenTest, HostileTextsGiveValidDocumentsAndShowLiterally) {
  Gebaeude g;
  // Carries text that would open a tag, an entity, the end of a CDATA section, a control character
  // and a byte that cannot occur in UTF-8. The last two are dropped, the rest must come back
  // unchanged.
  g.haus.Beschreibung = "Haus <b>&amp; \"X\" ]]> Ende\x01\xff!";
  g.haus.Waende[0]->Name = "</Name><Name>";
  // The version text is stored in a CDATA section, which an unsplit "]]>" would end too early.
  auto gen = Generator("ZAVI ]]> Ö");
  gen->WriteReport(&g.haus, &g.optionen);
  Xml x(Datei("Report.xml"));
  ASSERT_TRUE(x.Ok());
  const std::string literal = "Haus <b>&amp; \"X\" ]]> Ende!";
  EXPECT_EQ(x.S("/VavizuVozuzi/ProjektDaten/Beschreibung"), literal);
  EXPECT_EQ(x.S("/VavizuVozuzi/Bauteile/Waende/Wand[1]/Name"), "</Name><Name>");

  // The third key holds a quote and a tag end and is written into an attribute, where both need
  // escaping.
  const std::vector<std::string> details = {"Projektdaten", "Waende", "\"]]><x/>"};
  gen->WriteReportVars(0, &details);
  Xml vars(Datei("ReportVars.xml"));
  ASSERT_TRUE(vars.Ok());
  // The umlaut is stored as an HTML entity inside CDATA, so the XML parser hands on the six
  // characters of "&Ouml;" and does not resolve them.
  EXPECT_EQ(vars.S("/ReportVars/Header"), "ZAVI ]]> &Ouml;");
  EXPECT_EQ(vars.S("/ReportVars/Details/Detail[3]/@name"), "\"]]><x/>");
  const std::string html = Html(*gen);
  // The user typed "&amp;" as plain text, so the page needs "&amp;amp;" for a browser to show it
  // as typed.
  EXPECT_NE(html.find("Haus &lt;b&gt;&amp;amp; \"X\" ]]&gt; Ende!"), std::string::npos) << html;
  EXPECT_NE(html.find("&lt;/Name&gt;&lt;Name&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST(CReportGenWerte, TextsKeepOnlyWhatXmlHolds) {
  struct Fall {
    std::string ein, aus;
  };
  // Row by row: tab, line feed and carriage return are the control characters XML allows. Valid
  // sequences of two, three and four bytes pass. A stray FF and a lead byte with nothing after it
  // are dropped, as are the overlong form C0 AF and the surrogate ED A0 80. U+FFFE and U+FFFF are
  // well-formed UTF-8 but not XML characters, so they go too.
  for (const Fall& f : std::vector<Fall>{{"a\tb\nc\rd", "a\tb\nc\rd"},
                                         {"\x01\x08\x0b\x1f", ""},
                                         {"Gr\xc3\xbc\xc3\x9f"
                                          "e \xe2\x82\xac \xf0\x9f\x8f\xa0",
                                          "Gr\xc3\xbc\xc3\x9f"
                                          "e \xe2\x82\xac \xf0\x9f\x8f\xa0"},
                                         {"x\xffy\xc3", "xy"},
                                         {"\xc0\xaf\xed\xa0\x80z", "z"},
                                         {"\xef\xbf\xbe\xef\xbf\xbf.", "."}}) {
    EXPECT_EQ(XmlText(CReportGen::VariantFromString(f.ein)), f.aus) << f.ein;
  }
}

TEST_F(ReportGenTest, DecimalPointInEveryLocale) {
  const char* alt = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because the next setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string vorher = alt ? alt : "C";
  // The name of the locale differs between systems, so two are tried. If both fail the locale is
  // unchanged, and the skip needs no restoring.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE")) {
    GTEST_SKIP() << "no German locale";
  }
  Gebaeude g;
  auto gen = Generator();
  gen->WriteReport(&g.haus, &g.optionen);
  // Put back before the document is examined, so that the tests that follow, and their number
  // parsing, run in the locale they expect.
  std::setlocale(LC_NUMERIC, vorher.c_str());
  Xml x(Datei("Report.xml"));
  // A conversion that follows the locale would have written "12,3456".
  EXPECT_EQ(x.S("/VavizuVozuzi/Bauteile/Waende/Wand[1]/Flaeche"), "12.3456");
}

TEST_F(ReportGenTest, FailedSaveRaisesWithTheDocumentComplete) {
  Gebaeude g;
  // The output folder cannot be made: a file stands in its place.
  WriteFile(ausgabe / "Daten", "x");
  auto gen = Generator();
  EXPECT_THROW(gen->WriteReport(&g.haus, &g.optionen), XmlError);
  // Borrowed from the generator, which still owns it. Legend and variants are complete although
  // the call threw, so the document was built in full before the attempt to save it.
  Xml x(gen->GetDokument().GetDocument());
  EXPECT_EQ(x.Count("/VavizuVozuzi/Legenden/Legende"), 6);
  EXPECT_EQ(x.Count("/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante"), 3);
}

TEST_F(ReportGenTest, VariablesFileCarriesTheChoices) {
  Gebaeude g;
  auto gen = Generator("\xC3\x96KO Version Nr.: 2.1");  // "ÖKO ..."
  gen->WriteReport(&g.haus, &g.optionen);

  // -1 keeps the variant of the previous call; a new generator has none yet and starts with 0, the
  // existing building.
  gen->WriteReportVars(-1, nullptr);
  {
    const std::string text = ReadFile(Datei("ReportVars.xml"));
    EXPECT_NE(text.find("<Header><![CDATA[&Ouml;KO Version Nr.: 2.1]]></Header>"), std::string::npos) << text;
    EXPECT_NE(text.find("<DocPath><![CDATA[file://"), std::string::npos);
    Xml x(Datei("ReportVars.xml"));
    // The template's own children come first.
    EXPECT_EQ(x.Kinder("/ReportVars"), "Titel Header DocPath DataPath SanVarNr Details");
    EXPECT_EQ(x.S("/ReportVars/DocPath"), CReportGen::DateiUrl(reportOrdner));
    EXPECT_EQ(x.S("/ReportVars/DataPath"), CReportGen::DateiUrl((ausgabe / "Daten").string()));
    EXPECT_EQ(x.S("/ReportVars/SanVarNr"), "0");
    EXPECT_EQ(x.Count("/ReportVars/Details/*"), 0);
  }

  const std::vector<std::string> leer;
  gen->WriteReportVars(2, &leer);
  EXPECT_EQ(gen->GetVariante(), 2);
  EXPECT_EQ(Xml(Datei("ReportVars.xml")).Count("/ReportVars/Details/*"), 0);

  const std::vector<std::string> keys = {"Waende", "Legende"};
  gen->WriteReportVars(-1, &keys);
  Xml x(Datei("ReportVars.xml"));
  EXPECT_EQ(x.S("/ReportVars/SanVarNr"), "2");
  EXPECT_EQ(x.Count("/ReportVars/Details/Detail"), 2);
  EXPECT_EQ(x.S("/ReportVars/Details/Detail[1]/@name"), "Waende");
  EXPECT_EQ(x.S("/ReportVars/Details/Detail[2]/@name"), "Legende");
  // The key stands in the attribute alone; the elements have neither children nor text.
  EXPECT_EQ(x.Count("/ReportVars/Details/Detail/node()"), 0);
  // The template in the installed folder is read but never written beside.
  EXPECT_FALSE(fs::exists(fs::path(reportOrdner) / "ReportVars.xml"));
  // The header reaches the page with its entity intact.
  EXPECT_NE(Html(*gen).find("&Ouml;KO Version Nr.: 2.1"), std::string::npos);
}

TEST_F(ReportGenTest, StyleSheetReadsTheOutputFolderAndNothingElse) {
  TempDir fremd;
  // The file really exists, so an empty page in the cases below means that reading was refused and
  // not that nothing was there.
  WriteFile(fremd / "geheim.xml", "<g>GEHEIM</g>");
  Gebaeude g;
  // A page of the text the style sheet reads; a read that is refused stops the transform.
  const auto seite = [&](const std::string& select, bool bericht) {
    // Each call gets its own template folder and a new generator, while all calls share one output
    // folder.
    TempDir vorlagen;
    WriteFile(vorlagen / "ancillary.xml", "<ReportVars/>");
    // The brackets tell two outcomes apart: "[]" means the transform ran and found nothing, an
    // empty page means that it was stopped.
    WriteFile(vorlagen / "Report.xsl", R"X(<xsl:stylesheet version="1.0"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
      <xsl:output method="text"/>
      <xsl:template match="/">[<xsl:value-of select=")X" +
                                           select + R"X("/>]</xsl:template>
    </xsl:stylesheet>)X");
    CReportGen gen(vorlagen.Str(), (ausgabe / "Daten").string(), "V");
    EXPECT_TRUE(gen.HasStylesheet());
    if (bericht) gen.WriteReport(&g.haus, &g.optionen);
    gen.WriteReportVars(4, nullptr);
    return Html(gen);
  };
  // The second argument of document() sets the base for relative names: here the report document,
  // so the name is looked up in the output folder.
  EXPECT_EQ(seite("document('ReportVars.xml', /)/ReportVars/SanVarNr", true), "[4]");
  EXPECT_EQ(seite("document('Report.xml', /)/VavizuVozuzi/ProjektDaten/Ort", true), "[Köln]");
  EXPECT_EQ(seite("document('" + (fremd / "geheim.xml").string() + "')/g", true), "");
  const std::string name = fs::path(fremd.Str()).filename().string();
  // Two steps up from the output folder lead to the system's temporary folder, where the other
  // directory lies beside this one. The two cases after it write the dots as %2e, the second of
  // them relative to the style sheet.
  EXPECT_EQ(seite("document('../../" + name + "/geheim.xml', /)/g", true), "");
  EXPECT_EQ(seite("document('%2e%2e/%2e%2e/" + name + "/geheim.xml', /)/g", true), "");
  EXPECT_EQ(seite("document('%2e%2e/%2e%2e/" + name + "/geheim.xml')/g", true), "");
  // Escapes are decoded once: this names folders "%2e%2e" inside, which do not exist.
  EXPECT_EQ(seite("document('%252e%252e/%252e%252e/" + name + "/geheim.xml', /)/g", true), "[]");
  // Before the first report there is no data document to stand beside.
  EXPECT_EQ(seite("document('ReportVars.xml', /)/ReportVars/SanVarNr", false), "");
}

TEST_F(ReportGenTest, TransformShowsTheChosenParts) {
  Gebaeude g;
  auto gen = Generator();
  ASSERT_TRUE(gen->HasStylesheet());
  gen->WriteReport(&g.haus, &g.optionen);

  // The full list of parts, so that one page passes through every section asked for here and a
  // missing figure in any of them shows up.
  const std::vector<std::string> alles = {"Projektdaten",
                                          "Klima",
                                          "Gebaeude",
                                          "Waende",
                                          "Daecher",
                                          "Decken",
                                          "Boeden",
                                          "Fenster",
                                          "Heizungen",
                                          "Waermeverluste",
                                          "Gewinne",
                                          "Energiebedarf",
                                          "Brennstoffkosten",
                                          "Massnahmen",
                                          "Kosten",
                                          "Energieeinsparungen",
                                          "Heizkosteneinsparungen",
                                          "Variantenvergleich",
                                          "Legende"};
  gen->WriteReportVars(1, &alles);
  std::string html = Html(*gen);
  ASSERT_FALSE(html.empty());
  EXPECT_NE(html.find("<html"), std::string::npos);
  EXPECT_NE(html.find("ZAVI Version Nr.: 2.1"), std::string::npos);  // read from ReportVars.xml
  EXPECT_NE(html.find("Sanierungsvariante 1"), std::string::npos);
  EXPECT_NE(html.find("Köln"), std::string::npos);
  EXPECT_NE(html.find("Franken / nördl. Baden-Württemberg"), std::string::npos);
  EXPECT_NE(html.find("Außenwand"), std::string::npos);
  EXPECT_NE(html.find("12,35"), std::string::npos);  // area in German notation
  EXPECT_NE(html.find("0,346"), std::string::npos);  // U-value
  EXPECT_NE(html.find("1.235"), std::string::npos);  // volume with grouping
  EXPECT_NE(html.find("WDVS 12 cm"), std::string::npos);
  EXPECT_NE(html.find("4.735"), std::string::npos);                   // investment of variant 1
  EXPECT_NE(html.find("Wärmedämmverbundsystem"), std::string::npos);  // legend
  EXPECT_NE(html.find("Variantenvergleich"), std::string::npos);
  // XSLT prints "NaN" when it formats text that is no number, so this would reveal a figure the
  // style sheet failed to find.
  EXPECT_EQ(html.find("NaN"), std::string::npos);

  // Only the project data; the variant is kept.
  const std::vector<std::string> projekt = {"Projektdaten"};
  gen->WriteReportVars(-1, &projekt);
  html = Html(*gen);
  EXPECT_NE(html.find("Köln"), std::string::npos);
  EXPECT_NE(html.find("Sanierungsvariante 1"), std::string::npos);
  EXPECT_EQ(html.find("Außenwand"), std::string::npos);
  EXPECT_EQ(html.find("Energiebilanz"), std::string::npos);
  // Degree days are part of the climate section, which was not chosen; the climate region, in
  // contrast, is named on every page.
  EXPECT_EQ(html.find("Heizgradtage"), std::string::npos);

  // The existing building: its balance alone, no measures.
  const std::vector<std::string> bilanz = {"Energiebedarf", "Massnahmen"};
  // Variant 0 has no measures, so that part answers with a sentence instead of a table, while the
  // balance shows the 200 * 150 = 30000 of the existing state.
  gen->WriteReportVars(0, &bilanz);
  html = Html(*gen);
  EXPECT_NE(html.find("Bestehendes Gebäude"), std::string::npos);
  EXPECT_NE(html.find("Heizenergiebedarf"), std::string::npos);
  EXPECT_NE(html.find("30.000"), std::string::npos);
  EXPECT_EQ(html.find("WDVS 12 cm"), std::string::npos);
  EXPECT_NE(html.find("Keine Sanierungsvariante gewählt."), std::string::npos);
}

// Whatever parts are chosen, the page names what its figures rest on: the method, the climate
// region, the price of the existing fuel and, where the variant shown burns another, of that
// one, and the day it was made.
TEST_F(ReportGenTest, ThePageNamesItsMethodClimatePricesAndDate) {
  const std::time_t jetzt = std::time(nullptr);
  const std::string heute = CReportGen::GetDatumText(jetzt);
  struct Fall {
    int verfahren;
    const char* name;
  };
  // The three known methods by number; any other, such as 3 below, has an empty name.
  for (const Fall& f : {Fall{0, "Monatsbilanzverfahren (EnEV)"}, Fall{1, "SIA 380/1"}, Fall{2, "WSVO´95"}}) {
    SCOPED_TRACE(f.name);
    Gebaeude g;
    g.haus.Berechnungsverfahren = f.verfahren;
    auto gen = Generator();
    gen->WriteReport(&g.haus, &g.optionen);
    Xml x(Datei("Report.xml"));
    ASSERT_TRUE(x.Ok());
    const std::string b = "/VavizuVozuzi/Grundlagen/";
    EXPECT_EQ(x.S(b + "Berechnungsverfahren"), f.name);
    EXPECT_EQ(x.S(b + "Klimaregion"), "Franken / nördl. Baden-Württemberg");
    EXPECT_EQ(x.S(b + "Erstellt"), heute);
    // One price for the existing building and one for each of the three variants, even where the
    // fuel is the same.
    EXPECT_EQ(x.Count(b + "Energiepreise/Energiepreis"), 4);
    EXPECT_EQ(x.S(b + "Energiepreise/Energiepreis[@VarianteNr = 2]/Brennstoff"), "Heizöl");
    EXPECT_EQ(x.N(b + "Energiepreise/Energiepreis[@VarianteNr = 2]/Preis"), 0.07);

    const std::vector<std::string> projekt = {"Projektdaten"};
    gen->WriteReportVars(1, &projekt);
    std::string html = Html(*gen);
    EXPECT_NE(html.find(f.name), std::string::npos);
    EXPECT_NE(html.find("Franken / nördl. Baden-Württemberg"), std::string::npos);
    EXPECT_NE(html.find("Erstellt am"), std::string::npos);
    EXPECT_NE(html.find(heute), std::string::npos);
    EXPECT_NE(html.find("Energiepreis Gas"), std::string::npos);
    EXPECT_NE(html.find("0,06 €/kWh"), std::string::npos);
    // Variant 1 burns the existing gas: one price; variant 2 oil: both.
    EXPECT_EQ(html.find("Heizöl"), std::string::npos);
    // Changes the variant without handing over a new list of parts; the prices have to appear
    // regardless of that choice.
    gen->WriteReportVars(2, nullptr);
    html = Html(*gen);
    EXPECT_NE(html.find("Energiepreis Heizöl"), std::string::npos);
    EXPECT_NE(html.find("0,07 €/kWh"), std::string::npos);
    EXPECT_NE(html.find("Energiepreis Gas"), std::string::npos);
  }
  EXPECT_EQ(CReportGen::GetVerfahrenName(3), "");
  // A fixed day reads day, month and year.
  std::tm t{};
  // tm counts years from 1900 and months from 0, so this is January. Noon keeps the day the same
  // even if mktime shifts the time by an hour.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 12;
  EXPECT_EQ(CReportGen::GetDatumText(std::mktime(&t)), "05.01.2026");
}

// The savings tables name the element groups as the detail view does, in its order.
TEST_F(ReportGenTest, SavingsRowsCarryTheDetailViewsGroupNames) {
  Gebaeude g;
  auto gen = Generator();
  gen->WriteReport(&g.haus, &g.optionen);
  const std::vector<std::string> teile = {"Energieeinsparungen"};
  gen->WriteReportVars(1, &teile);
  const std::string html = Html(*gen);
  // The opening bracket of the unit belongs to the table's heading, so the search starts there and
  // not at an earlier mention of the word.
  std::size_t ab = html.find("Energieeinsparungen [");
  ASSERT_NE(ab, std::string::npos);
  // Each search starts from the previous hit, so a row that exists but stands too early is not
  // found. That checks the order along with the names.
  for (int gruppe = 0; gruppe < SanDetail::kGruppen; ++gruppe) {
    const std::string zeile = std::string("<th>") + SanDetail::GruppenName(gruppe) + "</th>";
    const std::size_t hier = html.find(zeile, ab);
    ASSERT_NE(hier, std::string::npos) << zeile;
    ab = hier;
  }
  EXPECT_EQ(html.find("Dächer"), std::string::npos);
}

TEST_F(ReportGenTest, BrokenTemplatesAndMissingStyleSheet) {
  TempDir vorlagen;
  Gebaeude g;
  // No style sheet: no message, and every transform leaves the stream empty.
  WriteFile(vorlagen / "ancillary.xml", "<Andere><x/></Andere>");
  CReportGen gen(vorlagen.Str(), (ausgabe / "Daten").string(), "V");
  EXPECT_FALSE(gen.HasStylesheet());
  gen.WriteReport(&g.haus, &g.optionen);
  // Stale content, put there to show that a transform without a style sheet empties the stream
  // instead of leaving the old page.
  gen.GetStream()->Write("alt", 3);
  // Without the root "ReportVars" the template is saved as it stands.
  gen.WriteReportVars(1, nullptr);
  EXPECT_EQ(gen.GetStream()->GetSize(), 0u);
  Xml x(Datei("ReportVars.xml"));
  EXPECT_EQ(x.Kinder("/Andere"), "x");

  // With a style sheet, a broken or missing template raises and the page stays.
  fs::copy_file(fs::path(InstallierterReportOrdner()) / "Report.xsl", vorlagen / "Report.xsl");
  CReportGen mit(vorlagen.Str(), (ausgabe / "Daten").string(), "V");
  mit.WriteReport(&g.haus, &g.optionen);
  const std::vector<std::string> keys = {"Projektdaten"};
  // A minimal valid template, to get a good page that the failures below can be compared with.
  WriteFile(vorlagen / "ancillary.xml", "<ReportVars/>");
  mit.WriteReportVars(1, &keys);
  const std::string seite = Html(mit);
  ASSERT_NE(seite.find("Köln"), std::string::npos);
  // The root is never closed, so the template cannot be parsed. The exception has to come before
  // the stream is touched: the page must still equal the one kept above.
  WriteFile(vorlagen / "ancillary.xml", "<ReportVars>");
  EXPECT_THROW(mit.WriteReportVars(1, &keys), CXmlArchiveException);
  EXPECT_EQ(Html(mit), seite);
  fs::remove(vorlagen / "ancillary.xml");
  EXPECT_THROW(mit.WriteReportVars(1, &keys), CXmlArchiveException);
  EXPECT_EQ(Html(mit), seite);
}

TEST_F(ReportGenTest, EveryPresetDetailShowsSomething) {
  // The detail keys of the installed presets are the ones the installed style sheet knows.
  Xml vorgaben(fs::path(reportOrdner) / "ReportVorgaben.xml");
  ASSERT_TRUE(vorgaben.Ok());
  const std::string d = "/VavizuVozuziVorgaben/Vorgaben/Vorgabe/Detail";
  const int n = vorgaben.Count(d);
  // Guards the loop below, which would pass without checking anything if the path matched nothing.
  ASSERT_GT(n, 10);
  EXPECT_EQ(vorgaben.Count("/VavizuVozuziVorgaben/Voreinstellungen/Voreinstellung"), 4);

  Gebaeude g;
  auto gen = Generator();
  gen->WriteReport(&g.haus, &g.optionen);
  const std::vector<std::string> keine;
  gen->WriteReportVars(1, &keine);
  // The page without any part serves as the yardstick: a key the style sheet does not know would
  // produce this same page.
  const std::string leer = Html(*gen);
  EXPECT_NE(leer.find("Keine Berichtsteile gewählt."), std::string::npos);
  for (int i = 1; i <= n; ++i) {
    // The parentheses number the details across the whole document. Without them the index would
    // count anew within each preset.
    const std::vector<std::string> key = {vorgaben.S("(" + d + ")[" + std::to_string(i) + "]")};
    // -1 keeps variant 1 from the call above, so parts that need a variant have something to show.
    gen->WriteReportVars(-1, &key);
    const std::string html = Html(*gen);
    EXPECT_NE(html, leer) << key[0];
    EXPECT_EQ(html.find("Keine Berichtsteile gewählt."), std::string::npos) << key[0];
  }
}

TEST_F(ReportGenTest, OutputFolderWithBlanksAndUmlauts) {
  Gebaeude g;
  // The folder name has to survive the way into a file URL and back, with its blanks as %20 and
  // the umlaut as two escaped bytes, or the style sheet could not open the files saved there.
  CReportGen gen(reportOrdner, (ausgabe / "Meine Daten ä").string(), "V");
  gen.WriteReport(&g.haus, &g.optionen);
  const std::vector<std::string> keys = {"Projektdaten"};
  gen.WriteReportVars(1, &keys);
  EXPECT_TRUE(fs::exists(ausgabe / "Meine Daten ä" / "ReportVars.xml"));
  EXPECT_NE(Html(gen).find("Köln"), std::string::npos);
}
