/*
 * Tests the Glaser vapour-diffusion diagram by painting it into a recorded drawing and comparing
 * the recorded elements with expected pixels, pens and texts. A small layer table becomes a
 * build-up, the build-up a computed profile, and the profile is handed to the diagram, which
 * paints for screen or printer. The helpers then pick elements out of the drawing by kind, text or
 * brush. Many expectations are recomputed here from the profile's own numbers, so they check the
 * scaling and not the physics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/CSanAufbau.h"
#include "calc/GlaserBerechnung.h"
#include "calc/GlaserKurve.h"
#include "reports/core/GlaserDiagramm.h"

namespace {

// One row of a layer table, filled by position, so the field order matters: thickness in metres,
// thermal conductivity, vapour resistance factor. Thickness times mu gives the sd value that sets
// a layer's width in the diagram, for example 0.02 * 50 = 1.0 m.
struct L {
  const char* name;
  double d, lambda, mu;
};

// Inserting at the current size appends, so the layers keep the table's order, which runs from the
// inside to the outside.
void Bestand(CSanAufbau& aufbau, const std::vector<L>& schichten) {
  DSchichtArray a;
  for (const L& l : schichten) {
    DSchicht s;
    s.Name = l.name;
    s.Dicke = l.d;
    s.Lambda = l.lambda;
    s.Mu = l.mu;
    a.InsertAt(a.GetSize(), s);
  }
  aufbau.SetBestand(a);
}

// Board, insulation, vapour-tight skin: a condensation plane at the skin.
const std::vector<L> kEbene = {{"Platte", 0.02, 2.0, 50}, {"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1.0, 1000}};
// Insulation before the skin: a condensation zone.
const std::vector<L> kZone = {{"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1.0, 1000}};
// Tight inside, open outside: no condensation.
const std::vector<L> kTrocken = {
    {"Putz", 0.015, 0.7, 15}, {"Mauerwerk", 0.24, 0.8, 10}, {"Dämmung", 0.12, 0.04, 1}, {"Putz", 0.01, 0.7, 15}};

// Build-up and computed profile for one test. The layers must be in place and the build-up set
// before ComputeTauwasser runs. The calculation gets the address of aufbau, which is declared
// first and therefore destroyed after g.
struct Fall {
  explicit Fall(const std::vector<L>& schichten) {
    Bestand(aufbau, schichten);
    g.SetAufbau(&aufbau);
    g.ComputeTauwasser();
  }
  CSanAufbau aufbau;
  GlaserBerechnung g;
};

// Returns pointers into z.elemente in recording order. They hold only while the drawing lives and
// gets no further elements. The tests rely on the order, for instance to tell the three polylines
// apart by index.
std::vector<const ZElement*> Alle(const Zeichnung& z, ZElement::Art art) {
  std::vector<const ZElement*> e;
  for (const ZElement& x : z.elemente) {
    if (x.art == art) e.push_back(&x);
  }
  return e;
}

// The text must match as a whole. With duplicates the first one recorded wins, and a text that was
// not drawn gives a null pointer.
const ZElement* TextElement(const Zeichnung& z, const std::string& text) {
  for (const ZElement& x : z.elemente) {
    if (x.art == ZElement::Art::Text && x.text == text) return &x;
  }
  return nullptr;
}

// Rectangles filled with that brush.
std::vector<const ZElement*> Baender(const Zeichnung& z, const Pinsel& p) {
  // The whole brush is compared, colour and hatching. The order of Alle is kept, so a layer's band
  // in the plot comes before its swatch in the legend.
  std::vector<const ZElement*> e;
  for (const ZElement* x : Alle(z, ZElement::Art::Rechteck)) {
    if (x->pinsel == p) e.push_back(x);
  }
  return e;
}

const Rechteck kSchirm{0, 0, 800, 600};

}  // namespace

TEST(GlaserKurve, SamplesEachLayerByItsShareAndClosesAtTheOuterSurface) {
  Fall f(kEbene);
  ComputeSaettigungskurve(f.g, 400);
  // A reference, not a copy: the size check after the second sampling call below must see the
  // vector as that call left it.
  const auto& k = f.g.Saettigungskurve;
  // sd 1.0, 0.1 and 10 of 11.1: 36, 3 and 360 points, then the outer surface.
  int erwartet = 1;
  // The cast cuts each share down to whole points, and max keeps at least one point for a layer
  // too thin to earn one.
  for (double sd : f.g.SdWerte) erwartet += std::max(1, static_cast<int>(400 * sd / f.g.SdGesamt));
  ASSERT_EQ(static_cast<int>(k.size()), erwartet);
  EXPECT_EQ(k.front().x, 0);
  EXPECT_NEAR(k.front().y, f.g.Saettigungsdruecke.front(), 1e-9);
  EXPECT_NEAR(k.back().x, f.g.SdGesamt, 1e-12);
  EXPECT_NEAR(k.back().y, f.g.Saettigungsdruecke.back(), 1e-9);
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (i > 0) {
      EXPECT_GT(k[i].x, k[i - 1].x) << i;
    }
    EXPECT_NEAR(k[i].y, f.g.SaettigungsdruckBei(k[i].x), 1e-6 * k[i].y) << i;
  }
  // A curve already sampled is kept; nothing is sampled without a profile.
  ComputeSaettigungskurve(f.g, 4000);
  // Sampling again with 4000 would have given about ten times as many points, so an unchanged size
  // shows that the first curve stayed.
  EXPECT_EQ(static_cast<int>(k.size()), erwartet);
  GlaserBerechnung leer;
  leer.ComputeTauwasser();
  ComputeSaettigungskurve(leer, 400);
  EXPECT_TRUE(leer.Saettigungskurve.empty());
}

TEST(GlaserDiagramm, LayerBrushesDarkenAndWrapRound) {
  struct Grau {
    int k, v;
  };
  // Each layer is about 19 grey levels darker than the one before. Layer 13 is down to 6, and the
  // next step would reach -13, which in eight bits is 243, so layer 14 is light again.
  for (const Grau& c : {Grau{0, 255}, Grau{1, 236}, Grau{10, 63}, Grau{13, 6}, Grau{14, 243}}) {
    const auto v = static_cast<std::uint8_t>(c.v);
    EXPECT_EQ(GlaserDiagramm::Schichtpinsel(c.k), (Pinsel{Farbe{v, v, v}, Schraffur::Voll})) << c.k;
  }
  // A build-up of 15 layers: one brush each, then the condensation range.
  std::vector<L> schichten(15, L{"Brett", 0.01, 0.13, 50});
  Fall f(schichten);
  GlaserDiagramm d(f.g);
  Zeichnung z;
  d.PaintBildschirm(z, kSchirm, TextMass());
  ASSERT_EQ(d.Fuellungen.size(), 16u);
  EXPECT_EQ(d.Fuellungen[14].farbe, (Farbe{243, 243, 243}));
  EXPECT_EQ(d.Fuellungen[15], GlaserDiagramm::Kondensationspinsel());
  EXPECT_EQ(Baender(z, GlaserDiagramm::Schichtpinsel(13)).size(), 2u);  // band and legend swatch
}

TEST(GlaserDiagramm, LayoutOnScreenAndOnPaper) {
  Fall f(kEbene);
  GlaserDiagramm d(f.g);
  Zeichnung z;
  const TextMass mass;
  d.PaintBildschirm(z, kSchirm, mass);
  EXPECT_EQ(d.Texthoehe, 14);
  EXPECT_EQ(d.Rand, 40);
  EXPECT_EQ(d.Strichlaenge, 8);
  EXPECT_EQ(d.Breite, 600);
  // The legend takes a quarter of the height on screen...
  EXPECT_EQ(d.Legendenhoehe, 150);
  // Legend and three margins come off the height: 600 - 150 - 120 = 330.
  EXPECT_EQ(d.Hoehe, 600 - 150 - 40 - 80);
  // The plot ends at 40 + 330 = 370. One more margin gives 410, and a line of text, 14, separates
  // that from the legend.
  EXPECT_EQ(d.Legende, (Rechteck{40, 410 + 14, 760, 410 + 14 + 150}));
  // ...and a third on paper, moved down by two margins.
  Zeichnung p;
  d.PrintDiagramm(p, {100, 100, 1100, 1600}, true, 10, mass);
  EXPECT_EQ(d.Legendenhoehe, 500);
  EXPECT_EQ(d.Rand, 50);
  EXPECT_EQ(d.Hoehe, 1500 - 500 - 50 - 100);
  EXPECT_EQ(d.Texthoehe, 41);  // 3.6 mm at 10 pixels per mm
  // Here 950 is the plot height of 850 with a margin above and below, and the next 100 are the two
  // extra margins used on paper.
  EXPECT_EQ(d.Legende.top, 100 + 950 + 100 + 41);
}

TEST(GlaserDiagramm, ScalesAndBandsFollowTheProfile) {
  Fall f(kEbene);
  GlaserDiagramm d(f.g);
  Zeichnung z;
  d.PaintBildschirm(z, kSchirm, TextMass());
  const int x0 = 40, y0 = 40, W = 600, H = 330;
  const double sd = f.g.SdGesamt;
  // Maps an sd position to a pixel column, cutting off the fraction. The plot starts 60 pixels
  // inside the margin, so it runs from 100 to 700.
  auto xpx = [&](double x) { return static_cast<int>(x0 + 60 + x * W / sd); };

  // Scale texts: temperatures on the left, pressures on the right, thicknesses below.
  for (const char* t : {"T [°C]", "P [Pa]", "20", "10", "0", "-10", "2500", "1875", "1250", "625",
                        "diffusionsäquivalente Luftschichtdicke [m]"}) {
    EXPECT_NE(TextElement(z, t), nullptr) << t;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%0.2f", 3 * sd / 5);
  std::string komma = text;
  komma[komma.find('.')] = ',';
  const ZElement* tick = TextElement(z, komma);
  ASSERT_NE(tick, nullptr) << komma;
  // The tick at three fifths of 11.1 m reads "6,66" and stands at 100 + 360 = 460.
  EXPECT_EQ(tick->punkte[0].x, x0 + 60 + 3 * W / 5);

  // One band per layer, as wide as its sd, labelled above.
  double x = 0;
  for (int k = 0; k < 3; ++k) {
    const auto b = Baender(z, GlaserDiagramm::Schichtpinsel(k));
    ASSERT_EQ(b.size(), 2u) << k;
    // The left edge is taken before x advances and the right edge after it. The first layer, with
    // sd 1.0 of 11.1, spans 101 to 155, and the second starts at 155, so neighbouring bands share
    // an edge.
    const int l = xpx(x) + 1;
    x += f.g.SdWerte[static_cast<std::size_t>(k)];
    EXPECT_EQ(b[0]->punkte[0], (ZPunkt{l, y0 + 1})) << k;
    EXPECT_EQ(b[0]->punkte[1], (ZPunkt{xpx(x) + 1, y0 + H})) << k;
    const ZElement* nummer = TextElement(z, "(" + std::to_string(k + 1) + ")");
    ASSERT_NE(nummer, nullptr);
  }

  // The condensation plane: a band 5 pixels wide right of A, in the vapour-pressure pen.
  ASSERT_EQ(f.g.Dampfdrucklinie.size(), 3u);
  const auto ebene = Baender(z, GlaserDiagramm::Kondensationspinsel());
  ASSERT_EQ(ebene.size(), 1u);
  const int xa = xpx(f.g.Dampfdrucklinie[1].x);
  EXPECT_EQ(ebene[0]->punkte[0].x, xa);
  EXPECT_EQ(ebene[0]->punkte[1].x, xa + 5);
  EXPECT_EQ(ebene[0]->stift, d.stifte.dampfdruck);

  // The three lines: temperature through the faces, the vapour-pressure line, the curve.
  const auto linien = Alle(z, ZElement::Art::Linienzug);
  ASSERT_EQ(linien.size(), 3u);
  const ZElement& temperatur = *linien[0];
  EXPECT_EQ(temperatur.stift, (Stift{{192, 0, 0}, 2}));
  ASSERT_EQ(temperatur.punkte.size(), 4u);
  // The scale covers 30 degrees from -10 to 20, which is 11 pixels per degree. Pixel rows grow
  // downwards, so 0 °C lies at 370 - 110 = 260.
  EXPECT_EQ(temperatur.punkte[0].y, static_cast<int>(y0 + H - (f.g.Temperaturen[0] + 10) * H / 30));
  EXPECT_EQ(temperatur.punkte[3].x, x0 + 60 + W);
  const ZElement& dampf = *linien[1];
  EXPECT_EQ(dampf.stift, (Stift{{0, 0, 192}, 2}));
  ASSERT_EQ(dampf.punkte.size(), 3u);
  // The factor 0.0004 is 1 / 2500, so 2500 Pa reaches the top of the plot and 1250 Pa lies at 370
  // - 165 = 205.
  EXPECT_EQ(dampf.punkte[0].y, static_cast<int>(y0 + H - f.g.Dampfdrucklinie[0].y * H * 0.0004));
  EXPECT_EQ(linien[2]->stift, (Stift{{0, 192, 0}, 2}));
  EXPECT_EQ(linien[2]->punkte.size(), f.g.Saettigungskurve.size());
}

TEST(GlaserDiagramm, ZoneAndDryBuildUp) {
  {
    Fall f(kZone);
    ASSERT_EQ(f.g.Dampfdrucklinie.size(), 4u);
    GlaserDiagramm d(f.g);
    Zeichnung z;
    d.PaintBildschirm(z, kSchirm, TextMass());
    const auto zone = Baender(z, GlaserDiagramm::Kondensationspinsel());
    ASSERT_EQ(zone.size(), 1u);
    auto xpx = [&](double x) { return static_cast<int>(100 + x * 600 / f.g.SdGesamt); };
    // Unlike the plane with its fixed 5 pixels, a zone is as wide as the distance between its two
    // boundary points.
    EXPECT_EQ(zone[0]->punkte[0].x, xpx(f.g.Dampfdrucklinie[1].x));
    EXPECT_EQ(zone[0]->punkte[1].x, xpx(f.g.Dampfdrucklinie[2].x));
  }
  Fall f(kTrocken);
  GlaserDiagramm d(f.g);
  Zeichnung z;
  d.PaintBildschirm(z, kSchirm, TextMass());
  EXPECT_TRUE(Baender(z, GlaserDiagramm::Kondensationspinsel()).empty());
  // Index 1 is the vapour-pressure line. Without condensation it runs straight from the inner to
  // the outer surface, hence two points.
  EXPECT_EQ(Alle(z, ZElement::Art::Linienzug)[1]->punkte.size(), 2u);
}

TEST(GlaserDiagramm, LegendNamesLayersAndAmounts) {
  Fall f(kEbene);
  GlaserDiagramm d(f.g);
  Zeichnung z;
  d.PaintBildschirm(z, kSchirm, TextMass());
  for (const char* t : {"Platte", "Dämmung", "Sperre", "Kondensation im Winter", "Austrocknung im Sommer",
                        "Sättigungsdampfdruck", "Wasserdampfdruck", "Temperatur"}) {
    EXPECT_NE(TextElement(z, t), nullptr) << t;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%0.3f [kg/m²]", f.g.Tauwasser);
  std::string wert = text;
  wert[wert.find('.')] = ',';
  const ZElement* tauwasser = TextElement(z, wert);
  ASSERT_NE(tauwasser, nullptr) << wert;
  EXPECT_EQ(tauwasser->h, HAusrichtung::Rechts);
  // The value column: c = 40 + (720 - 40) / 2 + 40, right edge at 1.5 c.
  EXPECT_EQ(tauwasser->punkte[0].x, 630);
  // The line samples in their pens.
  const ZElement* temperatur = TextElement(z, "Temperatur");
  bool muster = false;
  // One match is enough: a line in the temperature pen that ends 20 pixels left of its caption.
  for (const ZElement* e : Alle(z, ZElement::Art::Linie)) {
    muster |= e->stift == d.stifte.temperatur && e->punkte[1].x == temperatur->punkte[0].x - 20;
  }
  EXPECT_TRUE(muster);
}

TEST(GlaserDiagramm, PrinterPensLeaveTheScreenPens) {
  Fall f(kEbene);
  GlaserDiagramm d(f.g);
  Zeichnung z;
  d.PaintBildschirm(z, kSchirm, TextMass());
  // Copied before printing, so that the comparison afterwards shows whether PrintDiagramm left the
  // screen pens in place.
  const GlaserDiagramm::Stifte bildschirm = d.stifte;
  // 600 dots per inch are about 23.6 pixels per mm. Widths round to the nearest pixel: 0.6 mm
  // gives 14.2 and so 14, 0.4 mm gives 9.4 and so 9, 0.2 mm gives 4.7 and so 5.
  const double pixelProMm = 600 / 25.4;
  Zeichnung p;
  d.PrintDiagramm(p, {0, 0, 4000, 6000}, false, pixelProMm, TextMass());
  EXPECT_EQ(d.stifte, bildschirm);
  const auto linien = Alle(p, ZElement::Art::Linienzug);
  ASSERT_EQ(linien.size(), 3u);
  // Monochrome: darker and wider lines, 0.6, 0.4 and 0.2 mm.
  EXPECT_EQ(linien[0]->stift, (Stift{{64, 64, 64}, 14}));
  EXPECT_EQ(linien[1]->stift, (Stift{{32, 32, 32}, 9}));
  EXPECT_EQ(linien[2]->stift, (Stift{{0, 0, 0}, 5}));
  const auto farbe = GlaserDiagramm::StifteFuer(GlaserAusgabe::Farbdrucker, pixelProMm);
  EXPECT_EQ(farbe.temperatur, (Stift{{192, 0, 0}, 5}));
  EXPECT_EQ(farbe.achsen, (Stift{{0, 0, 0}, 2}));
}

TEST(GlaserDiagramm, WithoutProfileOnlyScalesAndTheReason) {
  CSanAufbau aufbau;
  Bestand(aufbau, {{"Dämmung", 0.1, 0.0, 1}});
  GlaserBerechnung g;
  g.SetAufbau(&aufbau);
  // A conductivity of 0 leaves the layer without a usable thermal resistance, so the calculation
  // reports failure and the diagram has no profile to draw.
  EXPECT_FALSE(g.ComputeTauwasser());
  GlaserDiagramm d(g);
  Zeichnung z;
  d.PaintBildschirm(z, kSchirm, TextMass());
  EXPECT_TRUE(Alle(z, ZElement::Art::Linienzug).empty());
  EXPECT_NE(TextElement(z, GetGlaserStatusText(GlaserStatus::NichtBerechenbar)), nullptr);
  EXPECT_NE(TextElement(z, "P [Pa]"), nullptr);
  // The layer has a name, but without a profile the legend does not list it.
  EXPECT_EQ(TextElement(z, "Dämmung"), nullptr);
  // A control without extent draws nothing.
  Zeichnung klein;
  d.PaintBildschirm(klein, {0, 0, 0, 0}, TextMass());
  EXPECT_TRUE(klein.elemente.empty());
}
