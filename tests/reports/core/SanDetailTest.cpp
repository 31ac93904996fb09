#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ErgebnisHaus.h"
#include "calc/BerechnungsStatus.h"
#include "platform/Zahlen.h"
#include "reports/core/Einsparungen.h"
#include "reports/core/ErgebnisSeite.h"
#include "reports/core/ReportVorgaben.h"
#include "reports/core/SanDetailSeite.h"

namespace {

using Art = ZElement::Art;

// A computed building with one wall, one flat roof and one window, and three variants: the
// first renews the window and the heating, the second changes nothing, the third renews only
// the window as the first does.
struct Detailhaus {
  Detailhaus() : h(*Rechenhaus()) {
    h.Flachdaecher.SetSize(1);
    h.Flachdaecher[0]->kWert = 0.8;
    h.Flachdaecher[0]->Flaeche = 50;
    for (int i = 0; i < 3; ++i) h.AddVariante(true, o);
    DWand& w = *h.Waende[0];
    w.SanierungErforderlichInnen = DBauteilOpaque::kSanierungErforderlich;
    w.SanierungErforderlichAussen = DBauteilOpaque::kSanierungErforderlich;
    w.SowiesoKostenInnen = 300;
    w.SowiesoKostenAussen = 700;
    for (int v : {1, 3}) {
      DSFenster& f = *h.Fenster[0]->Massnahmen[v];
      f.Name = "Glas";
      f.Preis = 2500;
      f.kWertGlas = 1.1;
      f.gWert = 0.6;
      f.kWertRahmen = 1.4;
      f.Rahmenanteil = 0.3;
    }
    h.Fenster[0]->SanierungErforderlich = DFenster::kSanierungErforderlich;
    h.Fenster[0]->SowiesoKosten = 90;
    h.Heizungen[1]->Name = "Brennwert";
    h.Heizungen[1]->Preis = 6000;
    h.Heizungen[1]->Verteilungsnutzungsgrad = 0.98;
    // The existing heating must be renewed; variants 2 and 3 keep it as it is.
    for (int v : {0, 2, 3}) h.Heizungen[v]->SanierungErforderlich = DHeizung::kSanierungErforderlich;
    o.mk_AlteHeizung = 1500;
    o.mk_Preis[0] = 0.1;
    for (int v = 0; v <= 3; ++v) h.ComputeEndenergie(v);
  }
  Haus h;
  DOptionen o;
};

}  // namespace

TEST(SanDetail, CostsSavingsAndTheirTableRows) {
  Detailhaus d;
  const Haus& h = d.h;
  // A measure costs its price; without one an element costs what it must have anyway.
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 1, 2), 1000);  // wall: both own costs
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 1, 3), 2500);  // window: the measure only
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 2, 3), 90);
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 1, 5), 6000);  // a new heating
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 2, 5), 1500);  // the old one, to be renewed
  d.h.Heizungen[0]->SanierungErforderlich = DHeizung::kSanierungNichtErforderlich;
  d.h.Heizungen[2]->SanierungErforderlich = DHeizung::kSanierungNichtErforderlich;
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 2, 5), 0);
  // Variant 1 leaves the roofs as they are: they save nothing, though their losses fell.
  EXPECT_DOUBLE_EQ(SanDetail::Energieeinsparung(h, 1, 0), 0);
  EXPECT_DOUBLE_EQ(SanDetail::Heizkosteneinsparung(h, d.o, 1, 0), 0);
  // The new window saves what it saves alone, in variant 3.
  const double fenster = Einsparungen::Energie(h, 3).gesamt;
  ASSERT_GT(fenster, 100);
  EXPECT_NEAR(SanDetail::Energieeinsparung(h, 1, 3), fenster, 1e-9 * fenster);
  EXPECT_NEAR(SanDetail::Heizkosteneinsparung(h, d.o, 1, 3), 0.1 * fenster, 1e-9 * fenster);
  // KEA and CO2 have no figures; a variant the building lacks has none either.
  for (int k : {1, 2}) EXPECT_EQ(SanDetail::Gruppenwert(h, d.o, k, 1, 2), 0) << k;
  EXPECT_EQ(SanDetail::Gruppenwert(h, d.o, 0, 4, 2), 0);
  EXPECT_EQ(SanDetail::Gruppenwert(h, d.o, 0, 0, 2), 0);

  SanDetail::Werte w{};
  const std::string text = SanDetail::Text(h, d.o, 0, 1, Zahlenstil::Deutsch(), w);
  EXPECT_NE(text.find("<td class=\"pageTitle\">Sanierungskosten</td>"), std::string::npos);
  EXPECT_NE(text.find("Variante 1</td>"), std::string::npos);
  EXPECT_NE(text.find("<tr class=\"evenLine\"><td class=\"dataRef\" style=\"color : #0000f0\">"),
            std::string::npos);
  EXPECT_NE(text.find("<a href=\"#3\">Fenster</a></td><td class=\"dataValue\">2.500</td>"), std::string::npos);
  // 1000 + 2500 + 6000 = 9500 in all.
  EXPECT_NE(text.find("<td class=\"sumValue\">9.500</td>"), std::string::npos);
  EXPECT_EQ(w[6], 9500);
  EXPECT_EQ(w[3], 2500);
  EXPECT_TRUE(SanDetail::Text(h, d.o, 5, 1, Zahlenstil::Deutsch(), w).empty());
}

// A stored flag other than "not required" (a foreign file's value) counts the costs due anyway,
// as the variant costs of the building count them.
TEST(SanDetail, AForeignRequiredCodeCountsAsTheBuildingCountsIt) {
  Detailhaus d;
  Haus& h = d.h;
  h.Waende[0]->SanierungErforderlichInnen = 2;
  h.Waende[0]->SanierungErforderlichAussen = -1;
  h.Fenster[0]->SanierungErforderlich = 7;
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 2, 2), 1000);
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 2, 3), 90);
  h.Waende[0]->SanierungErforderlichAussen = DBauteilOpaque::kSanierungNichtErforderlich;
  h.Fenster[0]->SanierungErforderlich = DFenster::kSanierungNichtErforderlich;
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 2, 2), 300);
  EXPECT_DOUBLE_EQ(SanDetail::Investition(h, d.o, 2, 3), 0);
}

TEST(SanDetail, MoneyToTheEuroEnergyToThreeDigits) {
  Detailhaus d;
  // 34,280 EUR of windows and heating: money keeps every euro, not three digits (34.300).
  d.h.Fenster[0]->Massnahmen[1]->Preis = 28279.6;
  SanDetail::Werte w{};
  std::string text = SanDetail::Text(d.h, d.o, 0, 1, Zahlenstil::Deutsch(), w);
  EXPECT_NE(text.find("<td class=\"sumValue\">35.280</td>"), std::string::npos) << text;
  EXPECT_NE(text.find(">Fenster</a></td><td class=\"dataValue\">28.280</td>"), std::string::npos);
  EXPECT_EQ(w[6], 35280);
  // Savings of money likewise; savings of energy keep their three digits.
  d.o.mk_Preis[0] = 0.0712345;
  const double fenster = Einsparungen::Energie(d.h, 3).gesamt;
  text = SanDetail::Text(d.h, d.o, 4, 1, Zahlenstil::Deutsch(), w);
  const std::string geld = std::to_string(std::lround(0.0712345 * fenster));
  EXPECT_NE(text.find(">Fenster</a></td><td class=\"dataValue\">" + geld + "</td>"), std::string::npos) << text;
  text = SanDetail::Text(d.h, d.o, 3, 1, Zahlenstil::Deutsch(), w);
  EXPECT_EQ(w[3], RoundSignificant(fenster, 3));
  EXPECT_NE(text.find(">Fenster</a></td><td class=\"dataValue\">" +
                      ErgebnisSeite::WertText(RoundSignificant(fenster, 3), Zahlenstil::Deutsch()) + "</td>"),
            std::string::npos)
      << text;

  struct Fall {
    double wert;
    const char* text;
  };
  for (const Fall& f : {Fall{34280.4, "34.280"}, Fall{0.5, "1"}, Fall{-1234.5, "-1.235"}, Fall{-0.2, "0"},
                        Fall{999.99, "1.000"}}) {
    EXPECT_EQ(ErgebnisSeite::GeldText(f.wert, Zahlenstil::Deutsch()), f.text) << f.wert;
  }
}

// The saving's rows are the report's: its parts rounded as shown and the interaction share that
// the rounded total leaves of them, so that the rows as shown add up to "Gesamt".
TEST(SanDetail, SavingsRowsAreTheReportsAndAddUpToTheTotal) {
  Detailhaus d;
  const Einsparungen::Aufteilung a = Einsparungen::Energie(d.h, 1);
  const auto gerundet = [](double x) { return RoundSignificant(x, 3); };
  const double fenster = gerundet(a.gruppen[Einsparungen::Fenster]);
  const double heizung = gerundet(a.gruppen[Einsparungen::Heizung]);
  const double gesamt = gerundet(a.gesamt);
  ASSERT_GT(fenster, 100);
  ASSERT_GT(heizung, 100);
  SanDetail::Werte w{};
  const std::string text = SanDetail::Text(d.h, d.o, 3, 1, Zahlenstil::Deutsch(), w);
  const auto zeile = [&](const char* name, double x) {
    return std::string(name) + "</a></td><td class=\"dataValue\">" +
           ErgebnisSeite::WertText(x, Zahlenstil::Deutsch()) + "</td>";
  };
  EXPECT_NE(text.find(zeile(">Fenster", fenster)), std::string::npos) << text;
  EXPECT_NE(text.find(zeile(">Heizung", heizung)), std::string::npos) << text;
  // What the rounded total leaves of the rounded parts, not the unrounded share rounded.
  const double wechsel = gesamt - fenster - heizung;
  EXPECT_NE(text.find("Wechselwirkungen</td><td class=\"dataValue\">" +
                      ErgebnisSeite::ZahlText(wechsel, Zahlenstil::Deutsch()) + "</td>"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("<td class=\"sumValue\">" + ErgebnisSeite::WertText(gesamt, Zahlenstil::Deutsch()) + "</td>"),
      std::string::npos)
      << text;
  const Einsparungen::Aufteilung report = Einsparungen::Gerundet(a, false);
  EXPECT_DOUBLE_EQ(report.wechselwirkung, wechsel);
  EXPECT_EQ(w[3], fenster);
  EXPECT_EQ(w[6], gesamt);
}

TEST(SanDetail, SavingsOfAFailedBalanceNameTheReason) {
  Detailhaus d;
  // Costs need no balance; the savings compare two of them, both must have been computed.
  for (int v : {0, 1}) {
    Detailhaus f;
    f.h.Ergebnisse[v]->Status = BerechnungsStatus::KeineKlimadaten;
    SanDetail::Werte w{};
    for (int k : {3, 4}) {
      const std::string text = SanDetail::Text(f.h, f.o, k, 1, Zahlenstil::Deutsch(), w);
      EXPECT_NE(text.find("Es liegt kein Ergebnis vor. Die Klimadaten konnten nicht geladen werden."),
                std::string::npos)
          << text;
      EXPECT_EQ(text.find("sumValue"), std::string::npos);
      EXPECT_EQ(w[6], 0);
    }
    EXPECT_NE(SanDetail::Text(f.h, f.o, 0, 1, Zahlenstil::Deutsch(), w).find("sumValue"), std::string::npos);
  }
}

TEST(SanDetail, LinksPageThroughTheVariantsAndOpenTheEditorTabs) {
  using L = SanDetail::Link::Art;
  struct Fall {
    const char* anker;
    int variante, anzahl;
    L art;
    int neu, tab;
  };
  for (const Fall& f :
       {Fall{"next", 3, 3, L::Neu, 1, 0}, Fall{"prev", 1, 3, L::Neu, 3, 0}, Fall{"next", 1, 1, L::Neu, 1, 0},
        Fall{"prev", 1, 1, L::Neu, 1, 0}, Fall{"next", 1, 0, L::Nichts, 0, 0},
        Fall{"close", 2, 3, L::Schliessen, 0, 0}, Fall{"0", 2, 3, L::Editor, 2, 1},
        Fall{"3", 2, 3, L::Editor, 2, 5}, Fall{"4", 2, 3, L::Editor, 2, 4}, Fall{"5", 2, 3, L::Editor, 2, 6},
        Fall{"9", 2, 3, L::Nichts, 0, 0}, Fall{"xy", 2, 3, L::Nichts, 0, 0}}) {
    const SanDetail::Link l = SanDetail::FolgeLink(f.anker, f.variante, f.anzahl);
    EXPECT_EQ(l.art, f.art) << f.anker << f.variante;
    if (f.art == L::Neu || f.art == L::Editor) {
      EXPECT_EQ(l.variante, f.neu) << f.anker;
    }
    if (f.art == L::Editor) {
      EXPECT_EQ(l.tab, f.tab) << f.anker;
    }
  }
}

TEST(SanDetail, ChartBarsTicksAndAnEmptyTotal) {
  SanDetail::Werte w{100, 0, 300, 0, 830, 0, 1230};
  Zeichnung z;
  SanDetail::Diagramm(z, 720, 400, w, "EUR", 16, Zahlenstil::Deutsch());
  int rechtecke = 0;
  bool gesamt = false;
  for (const ZElement& e : z.elemente) {
    if (e.art == Art::Rechteck) {
      ++rechtecke;
      for (const ZPunkt& p : e.punkte) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 720);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 400);
      }
    }
    if (e.art == Art::Text && e.text == "1.230") gesamt = true;
  }
  // Three groups with a value, each once in the total and once on its own.
  EXPECT_EQ(rechtecke, 6);
  EXPECT_TRUE(gesamt);

  // Nothing to scale by: axes and names, no bars and no numbers.
  for (double t : {0.0, -50.0, std::nan("")}) {
    Zeichnung leer;
    SanDetail::Werte nichts{0, 0, 0, 0, 0, 0, t};
    SanDetail::Diagramm(leer, 720, 400, nichts, "kWh", 16, Zahlenstil::Deutsch());
    for (const ZElement& e : leer.elemente) {
      EXPECT_NE(e.art, Art::Rechteck) << t;
      if (e.art == Art::Text) {
        EXPECT_EQ(e.text.find_first_of("0123456789"), std::string::npos) << e.text;
      }
    }
    EXPECT_FALSE(leer.elemente.empty());
  }
  // A window too small for the plot draws nothing.
  Zeichnung klein;
  SanDetail::Diagramm(klein, 50, 30, w, "EUR", 16, Zahlenstil::Deutsch());
  EXPECT_TRUE(klein.elemente.empty());
}

// The total's bar stacks the groups and the interaction share, which the groups leave of the
// total: above the zero line when it adds, below when it takes away. Every bar lies inside
// the chart, also a group that saves more than the total.
TEST(SanDetail, TheTotalsBarShowsTheInteractionShareAndEveryBarFits) {
  const Farbe grau = SanDetail::WechselwirkungFarbe();
  struct Fall {
    const char* name;
    SanDetail::Werte w;
    int balken;      // rectangles drawn
    bool unterNull;  // the interaction share hangs below the zero line
  } faelle[] = {
      {"glazing only, saving more than the total", {0, 0, 0, 6180, 0, 0, 5480}, 3, true},
      {"the interaction adds", {1000, 0, 2000, 0, 0, 0, 3500}, 5, false},
      {"nothing to interact", {100, 0, 300, 0, 830, 0, 1230}, 6, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeichnung z;
    SanDetail::Diagramm(z, 720, 400, f.w, "kWh/a", 16, Zahlenstil::Deutsch());
    int balken = 0, grauOben = -1, grauUnten = -1, oberkante = 400;
    for (const ZElement& e : z.elemente) {
      if (e.art != Art::Rechteck) continue;
      ++balken;
      for (const ZPunkt& p : e.punkte) {
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 400);
        oberkante = std::min(oberkante, p.y);
      }
      if (e.pinsel.farbe == grau) {
        grauOben = std::min(e.punkte[0].y, e.punkte[1].y);
        grauUnten = std::max(e.punkte[0].y, e.punkte[1].y);
      }
    }
    EXPECT_EQ(balken, f.balken);
    // The highest bar reaches the top of the plot, none above it.
    EXPECT_LE(oberkante, 10 + 25 + 1);
    if (f.balken == 6) {
      EXPECT_EQ(grauOben, -1);
      continue;
    }
    ASSERT_GE(grauOben, 0) << "no segment for the interaction";
    // The zero line: where the group bars stand.
    int null = -1;
    for (const ZElement& e : z.elemente) {
      if (e.art == Art::Rechteck && e.pinsel.farbe != grau) null = std::max(e.punkte[0].y, e.punkte[1].y);
    }
    if (f.unterNull) {
      EXPECT_EQ(grauOben, null);
      EXPECT_GT(grauUnten, null);
    } else {
      EXPECT_LT(grauUnten, null);
    }
  }
}

namespace {

// Glyphs wider than the estimate: what a broad face gives.
class BreiteSchrift : public TextMass {
 public:
  int Breite(const std::string& text, const Schrift& s) const override { return 2 * TextMass::Breite(text, s); }
};

bool Ueberlappen(const Rechteck& a, const Rechteck& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// The names under the bars never print over each other nor over the scale, and stay inside
// the chart, nor do the scale's labels print over each other or the unit: from a wide pane down to the narrow one of an 800 x 600 screen they shrink to the
// smallest readable font, then are shortened, the full name kept for the tool tip.
TEST(SanDetail, NamesUnderTheBarsNeverOverlap) {
  const std::vector<std::string> voll = {"Gesamt", "Dach", "Decke", "Wand", "Fenster", "Boden", "Heizung"};
  const TextMass schaetzung;
  const BreiteSchrift breit;
  const SanDetail::Werte w{12346, 3457, 0, 2441, 0, 0, 18243};
  struct Fall {
    int breite, h;
    const TextMass* mass;
    bool ganz;  // every name in full in the chart's own font
  } faelle[] = {
      {1600, 24, &schaetzung, true}, {1000, 18, &schaetzung, true}, {640, 16, &schaetzung, true},
      {420, 18, &schaetzung, false}, {300, 18, &schaetzung, false}, {250, 18, &schaetzung, false},
      {180, 12, &schaetzung, false}, {300, 12, &breit, false},      {640, 24, &breit, false},
      {130, 18, &breit, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + " / " + std::to_string(f.h));
    const int hoehe = 300;
    Zeichnung z;
    SanDetail::Diagramm(z, f.breite, hoehe, w, "EUR", f.h, Zahlenstil::Deutsch(), *f.mass);
    std::vector<Rechteck> namen, andere;
    std::vector<std::string> texte;
    for (const ZElement& e : z.elemente) {
      if (e.art != Art::Text) continue;
      const int tw = f.mass->Breite(e.text, e.schrift);
      const int x = e.h == HAusrichtung::Mitte    ? e.punkte[0].x - tw / 2
                    : e.h == HAusrichtung::Rechts ? e.punkte[0].x - tw
                                                  : e.punkte[0].x;
      const int y = e.punkte[0].y;
      const Rechteck r{x, y, x + tw, y + std::max(-e.schrift.hoehe, f.mass->Hoehe(e.schrift))};
      const bool name = e.text != "EUR" && e.text.find_first_of("0123456789") == std::string::npos;
      if (!name) {
        andere.push_back(r);
        continue;
      }
      namen.push_back(r);
      texte.push_back(e.text);
      EXPECT_GE(-e.schrift.hoehe, std::min(f.h, kMindestSchriftHoehe)) << e.text;
      if (f.ganz) {
        EXPECT_EQ(-e.schrift.hoehe, f.h) << e.text;
      }
    }
    for (std::size_t i = 0; i < namen.size(); ++i) {
      const Rechteck& a = namen[i];
      EXPECT_TRUE(a.left >= 0 && a.right <= f.breite && a.top >= 0 && a.bottom <= hoehe) << texte[i];
      for (std::size_t j = i + 1; j < namen.size(); ++j)
        EXPECT_FALSE(Ueberlappen(a, namen[j])) << texte[i] << texte[j];
      for (const Rechteck& b : andere) EXPECT_FALSE(Ueberlappen(a, b)) << texte[i];
    }
    // Nor do the unit, the total and the ticks' labels beside the axis.
    for (std::size_t i = 0; i < andere.size(); ++i) {
      EXPECT_TRUE(andere[i].top >= 0 && andere[i].bottom <= hoehe) << i;
      for (std::size_t j = i + 1; j < andere.size(); ++j)
        EXPECT_FALSE(Ueberlappen(andere[i], andere[j])) << i << j;
    }

    // Each name in its place, in full or shortened with a full stop; the layout keeps the
    // full name of a shortened one for the tool tip.
    const SanDetail::BalkenNamen layout = SanDetail::NamenLayout(f.breite, hoehe, f.h, *f.mass);
    ASSERT_EQ(layout.namen.size(), voll.size());
    std::size_t t = 0;
    for (std::size_t k = 0; k < voll.size(); ++k) {
      const SanDetail::BalkenName& n = layout.namen[k];
      EXPECT_EQ(n.name, voll[k]);
      EXPECT_EQ(n.gekuerzt, n.text != voll[k]);
      if (f.ganz) {
        EXPECT_FALSE(n.gekuerzt) << n.name;
      }
      if (n.gekuerzt && !n.text.empty()) {
        EXPECT_EQ(n.text.back(), '.');
        EXPECT_EQ(voll[k].rfind(n.text.substr(0, n.text.size() - 1), 0), 0u) << n.text;
      }
      if (n.text.empty()) continue;
      ASSERT_LT(t, texte.size());
      EXPECT_EQ(texte[t++], n.text);
    }
    EXPECT_EQ(t, texte.size());
  }
  // The narrow pane of an 800 x 600 screen shortens the longer names but keeps them legible.
  const SanDetail::BalkenNamen eng = SanDetail::NamenLayout(250, 300, 18, schaetzung);
  EXPECT_EQ(-eng.schrift.hoehe, kMindestSchriftHoehe);
  EXPECT_GT(eng.namen[4].text.size(), 2u) << eng.namen[4].text;
  EXPECT_TRUE(eng.namen[4].gekuerzt);
}

TEST(ReportVorgaben, SectionsDetailsAndPresetsWithTheirFallbacks) {
  const std::filesystem::path pfad = std::filesystem::temp_directory_path() / "zavi-vorgaben-test.xml";
  std::ofstream(pfad) << R"(<?xml version="1.0" encoding="UTF-8"?>
<VavizuVozuziVorgaben>
  <Vorgaben>
    <Vorgabe name="Projekt"><Detail name="Daten">P1</Detail><Detail name="KEA-Werte">K</Detail></Vorgabe>
    <Vorgabe name="Umwelt"><Detail name="CO2">C</Detail><Detail name="Bilanz">U1</Detail></Vorgabe>
  </Vorgaben>
  <Voreinstellungen>
    <Voreinstellung name="Nur KEA"><Vorgabe name="Projekt"><Detail name="KEA-Werte"/></Vorgabe></Voreinstellung>
    <Voreinstellung name="Gezielt"><Vorgabe name="Umwelt"><Detail name="Bilanz"/></Vorgabe><Vorgabe name="Fehlt"/></Voreinstellung>
  </Voreinstellungen>
</VavizuVozuziVorgaben>)";
  ReportVorgaben v;
  ASSERT_TRUE(v.Lade(pfad.string()));
  ASSERT_EQ(v.abschnitte.size(), 2u);
  // No KEA or CO2 details: the report has no such figures.
  ASSERT_EQ(v.abschnitte[0].details.size(), 1u);
  EXPECT_EQ(v.abschnitte[0].details[0].schluessel, "P1");
  ASSERT_EQ(v.abschnitte[1].details.size(), 1u);
  EXPECT_EQ(v.abschnitte[1].details[0].name, "Bilanz");
  ASSERT_EQ(v.voreinstellungen.size(), 2u);
  // A preset naming only details that do not exist checks its section's details all.
  using E = ReportVorgaben::Eintrag;
  EXPECT_EQ(v.voreinstellungen[0].eintraege, (std::vector<E>{{0, -1}, {0, 0}}));
  // An unknown section adds nothing.
  EXPECT_EQ(v.voreinstellungen[1].eintraege, (std::vector<E>{{1, -1}, {1, 0}}));

  // A file that cannot be read: false, a reason, nothing half-built beyond what was read.
  std::ofstream(pfad) << "<VavizuVozuziVorgaben><Vorgaben><Vorgabe name=\"A\"/></Vorgaben>";
  std::string fehler;
  EXPECT_FALSE(v.Lade(pfad.string(), &fehler));
  EXPECT_FALSE(fehler.empty());
  std::ofstream(pfad) << "<VavizuVozuziVorgaben><Vorgaben><Vorgabe name=\"A\"/></Vorgaben></VavizuVozuziVorgaben>";
  EXPECT_FALSE(v.Lade(pfad.string(), &fehler));
  EXPECT_EQ(v.abschnitte.size(), 1u);
  EXPECT_FALSE(v.Lade((pfad.string() + ".fehlt"), &fehler));
  std::filesystem::remove(pfad);
}
