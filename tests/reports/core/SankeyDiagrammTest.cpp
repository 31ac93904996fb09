#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ErgebnisHaus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "reports/core/BilanzGrafik.h"
#include "reports/core/SankeyDiagramm.h"

namespace {

using Art = ZElement::Art;

std::vector<const ZElement*> Alle(const Zeichnung& z, Art art) {
  std::vector<const ZElement*> v;
  for (const ZElement& e : z.elemente) {
    if (e.art == art) v.push_back(&e);
  }
  return v;
}

const ZElement* TextMit(const Zeichnung& z, const std::string& text) {
  for (const ZElement& e : z.elemente) {
    if (e.art == Art::Text && e.text == text) return &e;
  }
  return nullptr;
}

SankeyWerte Werte(double qH, double qS, double qI, double qV) {
  DBedarf b;
  b.Heizenergiebedarf = qH;
  b.SolareGewinneNutzbar = qS;
  b.InterneGewinneStromNutzbar = qI / 2;
  b.InterneGewinnePersonenNutzbar = qI / 2;
  b.VerlusteFlachdach = 4;
  b.VerlusteSteildach = 16;
  b.VerlusteDecke = 10;
  b.VerlusteWand = 40;
  b.VerlusteFenster = 25;
  b.Lueftungsverluste = 30;
  b.VerlusteBoden = 5;
  b.VerlusteImHeizungssystem = qV;
  return SankeyWerte::Aus(b);
}

// The three polygons of a figure drawn alone.
std::vector<std::vector<ZPunkt>> Baender(const SankeyFlaeche& f, const SankeyWerte& w, bool drucken = false) {
  Zeichnung z;
  DrawSankeyBaender(z, f, w, drucken);
  std::vector<std::vector<ZPunkt>> p;
  for (const ZElement* e : Alle(z, Art::Polygon)) p.push_back(e->punkte);
  return p;
}

const SankeyFlaeche kSchirm{0, 0, 800, 600};

}  // namespace

TEST(Sankey, SharesOfBothSides) {
  const SankeyWerte w = Werte(100, 18, 14, 12);
  EXPECT_DOUBLE_EQ(w.ein, 132);
  EXPECT_DOUBLE_EQ(w.aus, 142);
  EXPECT_DOUBLE_EQ(w.sD, 30.0 / 142);
  EXPECT_NEAR(w.sH + w.sS + w.sI, 1, 1e-12);
  EXPECT_NEAR(w.sD + w.sW + w.sF + w.sL + w.sB + w.sV, 1, 1e-12);
  // Gains of the heating system: the losses are shared over the sum without them.
  const SankeyWerte g = Werte(100, 18, 14, -12);
  EXPECT_DOUBLE_EQ(g.aus, 130);
  EXPECT_DOUBLE_EQ(g.sV, -12.0 / 130);
  // A side without flows has no shares rather than undefined ones.
  const SankeyWerte leer = SankeyWerte::Aus(DBedarf());
  for (double s : {leer.sH, leer.sS, leer.sI, leer.sD, leer.sW, leer.sF, leer.sL, leer.sB, leer.sV}) {
    EXPECT_EQ(s, 0);
  }
  const auto p = Baender(kSchirm, leer);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[2].size(), 40u);
}

TEST(Sankey, BandsAndTheirColours) {
  Zeichnung z;
  DrawSankeyBaender(z, kSchirm, Werte(40, 40, 40, 12), false);
  const auto p = Alle(z, Art::Polygon);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0]->pinsel, (Pinsel{{128, 128, 128}, Schraffur::Voll}));
  // The grey block spans 0.292 to 0.669 of the width and 0.259 to 0.835 of the height.
  const SankeyFlaeche& f = kSchirm;
  const int l = f.X(0.292), r = f.X(0.669), o = f.Y(0.259), u = f.Y(0.835);
  EXPECT_EQ(p[0]->punkte, (std::vector<ZPunkt>{{l, o}, {r, o}, {r, u}, {l, u}}));
  EXPECT_EQ(p[1]->pinsel.farbe, (Farbe{255, 0, 0}));
  EXPECT_EQ(p[2]->pinsel.farbe, (Farbe{0, 0, 255}));
  for (const ZElement* e : p) EXPECT_EQ(e->stift, (Stift{{0, 0, 0}, 1}));
  // Equal supply shares: three red bands of equal thickness (a - Y(0.777), b - a, e - d), each
  // a third of the full band, 0.119058 of the height.
  const auto& rot = p[1]->punkte;
  ASSERT_EQ(rot.size(), 17u);
  EXPECT_EQ(rot.front(), rot.back());
  const int unten = f.Y(0.777);
  const int t = unten - rot[0].y;
  EXPECT_EQ(t, unten - static_cast<int>(unten - f.hoehe * 0.119058 / 3));
  EXPECT_EQ(rot[0].y - rot[1].y, t);
  EXPECT_EQ(rot[6].y - rot[7].y, t);
  EXPECT_EQ(rot[5].y - rot[6].y, t);
  EXPECT_EQ(rot[9].y - rot[10].y, t);
  // On paper the bands are hatched.
  Zeichnung seite;
  DrawSankeyBaender(seite, {100, -400, 1850, -1500}, Werte(40, 40, 40, 12), true);
  EXPECT_NE(Alle(seite, Art::Polygon)[1]->pinsel.schraffur, Schraffur::Voll);
  EXPECT_NE(Alle(seite, Art::Polygon)[2]->pinsel.schraffur, Schraffur::Voll);
}

TEST(Sankey, HeatingSystemBranch) {
  // Without losses of its own the branch folds into the point where the bands part.
  const int x508 = kSchirm.X(0.508), y455 = kSchirm.Y(0.455);
  for (double qV : {0.0, -8.0}) {
    const auto blau = Baender(kSchirm, Werte(100, 18, 14, qV))[2];
    ASSERT_EQ(blau.size(), 40u);
    for (int i = 34; i <= 38; ++i) EXPECT_EQ(blau[static_cast<std::size_t>(i)], (ZPunkt{x508, y455})) << qV;
    EXPECT_EQ(blau.front(), blau.back());
  }
  const SankeyWerte w = Werte(100, 18, 14, 12);
  const auto blau = Baender(kSchirm, w)[2];
  // The branch stands left of the roof band's inner edge at X(0.615), 0.03 of the width off,
  // and rises 0.232 of the height to an arrow tip 0.02 of it higher.
  const double H = kSchirm.hoehe, W = kSchirm.breite;
  const double tD = w.sD * 0.119058 * H, tV = w.sV * 0.119058 * H;
  const int x615 = kSchirm.X(0.615);
  const int xv = static_cast<int>(x615 - 2 * tD - 2 * tV - 0.03 * W);
  const int xa = static_cast<int>(x615 - 2 * tD - 0.03 * W);
  const int yv = static_cast<int>(y455 - 0.232 * H);
  EXPECT_EQ(blau[34], (ZPunkt{xv, y455}));
  EXPECT_EQ(blau[35], (ZPunkt{xv, yv}));
  EXPECT_EQ(blau[36], (ZPunkt{xv + static_cast<int>(tV), yv - static_cast<int>(0.02 * H)}));
  EXPECT_EQ(blau[37], (ZPunkt{xa, yv}));
  EXPECT_EQ(blau[38], (ZPunkt{xa, y455}));
}

// On the page y grows upwards: the figure is the screen's mirrored, its x offsets unchanged.
TEST(Sankey, PageKeepsTheShapeOfTheScreen) {
  const SankeyWerte w = Werte(100, 18, 14, 12);
  const auto schirm = Baender({0, 0, 1850, 1500}, w);
  const auto seite = Baender({0, 0, 1850, -1500}, w);
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(schirm[i].size(), seite[i].size());
    for (std::size_t j = 0; j < schirm[i].size(); ++j) {
      EXPECT_EQ(schirm[i][j].x, seite[i][j].x) << i << " " << j;
      EXPECT_NEAR(schirm[i][j].y, -seite[i][j].y, 1) << i << " " << j;
    }
  }
}

TEST(Sankey, PanelDrawsFromPhase19AndScalesWithItsHeight) {
  Haus h;
  SetzeBilanz(Ergebnis(h, 0), 1);
  SetzeBilanz(Ergebnis(h, 2), 0.5);
  Zeichnung z;
  h.Phase = Eingabephase::kProjekt2;
  DrawSankeyPanel(z, {0, 0, 400, 300}, &h, 0);
  EXPECT_TRUE(z.elemente.empty());
  h.Phase = Eingabephase::kErgebnis;
  DrawSankeyPanel(z, {0, 0, 0, 0}, &h, 0);
  DrawSankeyPanel(z, {0, 0, 400, 300}, nullptr, 0);
  DrawSankeyPanel(z, {0, 0, 400, 300}, &h, 3);
  EXPECT_TRUE(z.elemente.empty());

  DrawSankeyPanel(z, {0, 0, 400, 300}, &h, 2);
  EXPECT_EQ(Alle(z, Art::Polygon).size(), 3u);
  // The supply heading starts at 0.054 of the width on the baseline at 0.08 of the height; the
  // loss labels start at 0.785, "Boden" at 0.85 of the height.
  const SankeyFlaeche f{0, 0, 400, 300};
  const ZElement* kopf = TextMit(z, "ENERGIEZUFUHR");
  ASSERT_NE(kopf, nullptr);
  EXPECT_EQ(kopf->punkte[0], (ZPunkt{f.X(0.054), f.Y(0.08)}));
  // Headings are 0.06 of the height, labels 0.05.
  EXPECT_EQ(kopf->schrift, (Schrift{-static_cast<int>(0.06 * f.hoehe), 0, 700, true}));
  const ZElement* rechts = TextMit(z, "WÄRMEVERLUSTE");
  ASSERT_NE(rechts, nullptr);
  EXPECT_EQ(rechts->h, HAusrichtung::Rechts);
  EXPECT_EQ(TextMit(z, "Boden")->punkte[0], (ZPunkt{f.X(0.785), f.Y(0.85)}));
  EXPECT_EQ(TextMit(z, "Boden")->schrift.hoehe, -static_cast<int>(0.05 * f.hoehe));
  EXPECT_NE(TextMit(z, "Heizungsverluste"), nullptr);
  EXPECT_EQ(TextMit(z, "ENERGIEZUFUHR*"), nullptr);

  Zeichnung gross;
  DrawSankeyPanel(gross, {0, 0, 400, 600}, &h, 2);
  EXPECT_EQ(TextMit(gross, "Boden")->schrift.hoehe, -static_cast<int>(0.05 * 600));
  EXPECT_EQ(TextMit(gross, "Boden")->punkte[0].y, (SankeyFlaeche{0, 0, 400, 600}.Y(0.85)));
  // Without heating-system losses the panel names none and keeps its plain headings.
  Ergebnis(h, 2).VerlusteImHeizungssystem = -5;
  Zeichnung gewinn;
  DrawSankeyPanel(gewinn, {0, 0, 400, 300}, &h, 2);
  EXPECT_EQ(TextMit(gewinn, "Heizungsverluste"), nullptr);
  EXPECT_NE(TextMit(gewinn, "ENERGIEZUFUHR"), nullptr);
  EXPECT_EQ(TextMit(gewinn, "*Anmerkung:"), nullptr);
}

TEST(Sankey, DialogBoxesValuesAndPageTitle) {
  auto h = Rechenhaus();
  h->Phase = Eingabephase::kErgebnis;
  BilanzGrafik g(h.get(), 0, BilanzGrafik::kSankey);
  // The dialog brings the figures up to date when it opens; drawing only reads them.
  g.ComputeVarianten();
  g.SetBildschirm({0, 0, 1185, 700});
  Zeichnung z;
  DrawSankeyDialog(g, z, Zahlenstil::Deutsch());
  const DBedarf& b = *h->Ergebnisse[0];
  ASSERT_GT(b.VerlusteImHeizungssystem, 0);
  // Ten flows, eight shares and the two of the heating system, each a box of four lines.
  EXPECT_EQ(Alle(z, Art::Linie).size(), 20u * 4);
  EXPECT_EQ(Alle(z, Art::Polygon).size(), 3u);
  // The figures in the form of every view: three digits, those it has.
  const std::string wert = WertText(b.Heizenergiebedarf, Zahlenstil::Deutsch()) + " kWh/(m²a)";
  const ZElement* heizung = TextMit(z, wert);
  ASSERT_NE(heizung, nullptr) << wert;
  EXPECT_EQ(heizung->h, HAusrichtung::Mitte);
  EXPECT_EQ(heizung->v, VAusrichtung::Unten);
  const int x1 = static_cast<int>(185 + 0.054 * 1000), x2 = static_cast<int>(185 + 0.231 * 1000);
  EXPECT_EQ(heizung->punkte[0], (ZPunkt{(x1 + x2) / 2, static_cast<int>(static_cast<int>(0.697 * 700) - 3.5)}));
  EXPECT_EQ(heizung->schrift, (Schrift{-21, -10, 300}));
  EXPECT_NE(TextMit(z, "Energiebezugsfläche : 120 m²"), nullptr);
  EXPECT_NE(TextMit(z, "Heizungsverluste"), nullptr);
  EXPECT_NE(TextMit(z, "Heizenergiebedarf"), nullptr);
  EXPECT_EQ(TextMit(z, "Jährliche Bilanz für den Bestand"), nullptr);

  // On the page: the title of the variant, above the diagram.
  g.SetSeite();
  Zeichnung seite;
  DrawSankeyDialog(g, seite, Zahlenstil::Deutsch());
  const ZElement* titel = TextMit(seite, "Jährliche Bilanz für den Bestand");
  ASSERT_NE(titel, nullptr);
  EXPECT_EQ(titel->punkte[0], (ZPunkt{100 + 1850 / 2, -300}));
  EXPECT_EQ(titel->schrift.hoehe, 90);
  // The energy-balance chart draws it in the number style the dialog gives it.
  const Zahlenstil englisch = Zahlenstil::Englisch();
  g.stil = &englisch;
  Zeichnung ueber;
  g.Zeichne(ueber);
  EXPECT_NE(TextMit(ueber, "Energiebezugsfläche : 120 m²"), nullptr);
}

namespace {

// Capitals of a bold heading are wider than the average character the base estimate uses.
class BreiteGrossbuchstaben : public TextMass {
 public:
  int Hoehe(const Schrift& s) const override { return std::abs(s.hoehe) * 115 / 100; }
  int Breite(const std::string& text, const Schrift& s) const override {
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if ((c & 0xC0) == 0x80) continue;
      const bool gross = (c >= 'A' && c <= 'Z') || c == 0xC3;  // "Ä" starts with 0xC3
      if (s.breite != 0) {
        w += std::abs(s.breite) * (gross ? 1.4 : 1.0);
      } else {
        w += std::abs(s.hoehe) * (gross ? 0.78 : 0.55);
      }
    }
    return static_cast<int>(w);
  }
};

Rechteck KopfPlatz(const ZElement& e, const TextMass& m) {
  const int w = m.Breite(e.text, e.schrift), h = m.Hoehe(e.schrift);
  const int x = e.punkte[0].x, y = e.punkte[0].y;
  const int l = e.h == HAusrichtung::Links ? x : e.h == HAusrichtung::Rechts ? x - w : x - w / 2;
  return {l, y - h * 4 / 5, l + w, y + h - h * 4 / 5};
}

// The rectangles of the headings drawn; none covers another, all stay inside the width.
void PruefeKoepfe(const Zeichnung& z, const TextMass& m, int breite, std::size_t anzahl) {
  std::vector<Rechteck> r;
  for (const ZElement& e : z.elemente) {
    if (e.art != Art::Text) continue;
    if (e.text.find("ENERGIEZUFUHR") != std::string::npos || e.text.find("WÄRMEVERLUSTE") != std::string::npos ||
        e.text == "Heizungsverluste") {
      r.push_back(KopfPlatz(e, m));
      EXPECT_GE(r.back().left, 0) << e.text;
      EXPECT_LE(r.back().right, breite) << e.text;
    }
  }
  ASSERT_EQ(r.size(), anzahl);
  for (std::size_t i = 0; i < r.size(); ++i) {
    for (std::size_t j = i + 1; j < r.size(); ++j) {
      const bool schneiden =
          r[i].left < r[j].right && r[j].left < r[i].right && r[i].top < r[j].bottom && r[j].top < r[i].bottom;
      EXPECT_FALSE(schneiden) << i << " " << j;
    }
  }
}

}  // namespace

TEST(Sankey, HeadingsNeverCoverEachOtherAtAnySize) {
  const BreiteGrossbuchstaben mass;
  const TextMass schaetzung;
  Haus h;
  h.Phase = Eingabephase::kErgebnis;
  SetzeBilanz(Ergebnis(h, 0), 1);  // heating-system losses: three headings
  Haus ohne = h;
  Ergebnis(ohne, 0).VerlusteImHeizungssystem = 0;
  const int groessen[][2] = {{160, 120},  {250, 180},   {400, 300}, {620, 400}, {800, 600},
                             {1185, 700}, {1280, 1024}, {300, 700}, {1600, 300}};
  for (const TextMass* m : {static_cast<const TextMass*>(&mass), &schaetzung}) {
    for (const auto& [w, hoehe] : groessen) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hoehe));
      for (Haus* haus : {&h, &ohne}) {
        const std::size_t n = haus == &h ? 3 : 2;
        Zeichnung panel;
        DrawSankeyPanel(panel, {0, 0, w, hoehe}, haus, 0, *m);
        PruefeKoepfe(panel, *m, w, n);
        BilanzGrafik g(haus, 0, BilanzGrafik::kSankey);
        g.SetBildschirm({0, 0, w + 200, hoehe});
        Zeichnung dialog;
        DrawSankeyDialog(g, dialog, Zahlenstil::Deutsch(), *m);
        PruefeKoepfe(dialog, *m, g.diagramm.right, n);
      }
    }
  }
}

TEST(Sankey, TheDialogsLabelsStayOverTheirBoxesClearOfTheBands) {
  // "Heizenergiebedarf" ran into the red band's tip; every label now ends over its value box.
  const BreiteGrossbuchstaben mass;
  const TextMass schaetzung;
  Haus h;
  h.Phase = Eingabephase::kErgebnis;
  SetzeBilanz(Ergebnis(h, 0), 1);
  const std::vector<std::string> links{"Intern", "Solar", "Heizenergiebedarf"};
  const std::vector<std::string> rechts{"Dach und Decke", "Wand", "Fenster", "Lüftung", "Boden"};
  const int groessen[][2] = {{250, 180}, {620, 400}, {800, 600}, {1185, 700}, {300, 700}, {1600, 300}};
  for (const TextMass* m : {static_cast<const TextMass*>(&mass), &schaetzung}) {
    for (const auto& [w, hoehe] : groessen) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hoehe));
      BilanzGrafik g(&h, 0, BilanzGrafik::kSankey);
      g.SetBildschirm({0, 0, w + 200, hoehe});
      Zeichnung dialog;
      DrawSankeyDialog(g, dialog, Zahlenstil::Deutsch(), *m);
      const SankeyFlaeche f{static_cast<double>(g.diagramm.left), static_cast<double>(g.diagramm.top),
                            static_cast<double>(g.diagrammBreite), static_cast<double>(g.diagrammHoehe)};
      int gefunden = 0;
      for (const ZElement& e : dialog.elemente) {
        if (e.art != Art::Text) continue;
        const bool l = std::find(links.begin(), links.end(), e.text) != links.end();
        const bool r = std::find(rechts.begin(), rechts.end(), e.text) != rechts.end();
        if (!l && !r) continue;
        ++gefunden;
        const int ende = e.punkte[0].x + m->Breite(e.text, e.schrift);
        EXPECT_LE(ende, f.X(l ? 0.231 : 0.969)) << e.text;
      }
      EXPECT_EQ(gefunden, 8);
    }
  }
}

// The roof's flow of both diagrams carries the top-floor ceilings too: its name says so, so that
// "Dach" means the roofs alone wherever it stands (the demand panel shows "Dach 0 / Decke 11,5"
// on a building whose only top is a ceiling), and the walls are "Wand" as in the legend.
TEST(Sankey, TheRoofFlowIsNamedWithTheCeilingsItCarries) {
  Haus h;
  h.Phase = Eingabephase::kErgebnis;
  SetzeBilanz(Ergebnis(h, 0), 1);
  Zeichnung panel;
  DrawSankeyPanel(panel, {0, 0, 400, 300}, &h, 0);
  BilanzGrafik g(&h, 0, BilanzGrafik::kSankey);
  g.SetBildschirm({0, 0, 1185, 700});
  Zeichnung dialog;
  DrawSankeyDialog(g, dialog, Zahlenstil::Deutsch());
  BilanzGrafik balken(&h, 0, BilanzGrafik::kJahresbalken);
  balken.SetBildschirm({0, 0, 1185, 700});
  Zeichnung jahr;
  balken.Zeichne(jahr);
  for (const Zeichnung* z : {&panel, &dialog, &jahr}) {
    EXPECT_EQ(TextMit(*z, "Dach"), nullptr);
    EXPECT_EQ(TextMit(*z, "Wände"), nullptr);
  }
  EXPECT_NE(TextMit(panel, "Dach und"), nullptr);
  EXPECT_NE(TextMit(panel, "Decke"), nullptr);
  EXPECT_NE(TextMit(panel, "Wand"), nullptr);
  EXPECT_NE(TextMit(dialog, "Dach und Decke"), nullptr);
  EXPECT_NE(TextMit(jahr, "Dach und Decke"), nullptr);
}

// The dialog's figures read as in every other view: the reference area in whole m² ("131 m²",
// not "131,2 m²"), the flows to three digits with the decimals they have, in the user's style.
TEST(Sankey, TheDialogsFiguresTakeTheFormOfEveryView) {
  Haus h;
  h.Phase = Eingabephase::kErgebnis;
  h.Energiebezugsflaeche = 131.2;
  DBedarf& b = Ergebnis(h, 0);
  SetzeBilanz(b, 1);
  b.Heizenergiebedarf = 76.19;
  BilanzGrafik g(&h, 0, BilanzGrafik::kSankey);
  g.SetBildschirm({0, 0, 1185, 700});
  for (const Zahlenstil& stil : {Zahlenstil::Deutsch(), Zahlenstil::Englisch()}) {
    Zeichnung z;
    DrawSankeyDialog(g, z, stil);
    EXPECT_NE(TextMit(z, "Energiebezugsfläche : 131 m²"), nullptr);
    EXPECT_NE(TextMit(z, stil.dezimaltrenner == "," ? "76,2 kWh/(m²a)" : "76.2 kWh/(m²a)"), nullptr);
  }
}
