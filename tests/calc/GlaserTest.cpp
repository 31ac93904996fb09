/*
 * Checks the condensation calculation for layered building elements, and the placing of renovation
 * layers into an existing build-up. A test fills a CSanAufbau from inside to outside, hands its
 * address to a GlaserBerechnung and calls ComputeTauwasser, then reads temperatures,
 * vapour-pressure line and amounts from it. The calculation refers to the build-up and does not
 * keep a state of its own, so later changes to the build-up count at the next call. The return
 * value only says whether there is condensation; false also comes back when nothing could be
 * computed, so GetStatus has to be read with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/CSanAufbau.h"
#include "calc/GlaserBerechnung.h"
#include "platform/Zahlen.h"

namespace {

struct L {
  const char* name;
  double d, lambda, mu;
};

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

std::vector<std::string> Namen(const DSchichtArray& a) {
  std::vector<std::string> n;
  for (const DSchicht* s : a) n.push_back(s->Name);
  return n;
}

// The piecewise straight vapour-pressure line at x.
double Linie(const std::vector<Punkt2D>& l, double x) {
  // Finds the segment holding x and interpolates: from (0, 1200) to (0.12, 300), x = 0.06 gives t
  // = 0.5 and 750. A segment of zero width takes its right end, which avoids a division by zero.
  // The last segment also serves an x that rounding has put just past the end. The line must have
  // at least one point.
  for (std::size_t i = 1; i < l.size(); ++i) {
    if (x <= l[i].x || i + 1 == l.size()) {
      const double t = l[i].x > l[i - 1].x ? (x - l[i - 1].x) / (l[i].x - l[i - 1].x) : 1.0;
      return l[i - 1].y + t * (l[i].y - l[i - 1].y);
    }
  }
  return l.back().y;
}

// Between A and B the vapour pressure is the saturation pressure itself, so only the two
// straight segments are checked.
void ErwarteLinieUnterKurve(const GlaserBerechnung& g) {
  const auto& l = g.Dampfdrucklinie;
  for (int i = 0; i <= 2000; ++i) {
    const double x = g.SdGesamt * i / 2000.0;
    // Four points mean start, A, B and end. With three points there is a single contact point, and
    // the whole line is checked.
    if (l.size() == 4 && x > l[1].x && x < l[2].x) continue;
    EXPECT_LE(Linie(g.Dampfdrucklinie, x), g.SaettigungsdruckBei(x) + 1e-6) << "x = " << x;
  }
}

}  // namespace

TEST(Glaser, SaettigungsdruckNachTabelle) {
  const std::vector<std::pair<double, double>> tabelle = {
      {20, 2340}, {12, 1403}, {10, 1228}, {0, 611}, {-10, 260}};
  for (const auto& [theta, p] : tabelle) {
    EXPECT_NEAR(GetSaettigungsdruck(theta), p, 0.003 * p) << theta;
  }
}

TEST(Glaser, BewertungDerMengen) {
  struct Fall {
    double wt, es, ergebnis;
  };
  // The cases fix three outcomes: 0 if everything evaporates, the remainder if it does not (0.3 -
  // 0.1 = 0.2), and the negated condensate if that is too much, whatever evaporates. 0.35 is still
  // accepted, 0.36 is not.
  for (const Fall& f : {Fall{0.2, 0.5, 0}, Fall{0.5, 0.6, -0.5}, Fall{0.3, 0.1, 0.2}, Fall{0.35, 0.1, 0.25},
                        Fall{0.36, 1.0, -0.36}}) {
    EXPECT_NEAR(GlaserBerechnung::Bewertung(f.wt, f.es), f.ergebnis, 1e-12) << f.wt << " " << f.es;
  }
}

TEST(Glaser, ResistanceSdAndProfileOfOneLayer) {
  CSanAufbau a;
  Bestand(a, {{"Dämmung", 0.12, 0.04, 1}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  g.ComputeTauwasser();
  ASSERT_EQ(g.GetStatus(), GlaserStatus::Berechnet);
  ASSERT_EQ(g.SdWerte.size(), 1u);
  EXPECT_DOUBLE_EQ(g.SdWerte[0], 0.12);
  EXPECT_DOUBLE_EQ(g.SdGesamt, 0.12);
  // 30 K between 20 inside and -10 outside, divided by the surface resistances 0.125 and 0.04 and
  // the layer's 0.12/0.04 = 3. That is about 9.48 W/m², so the inner face has 18.8 °C and the
  // outer -9.6 °C; the outer surface resistance takes up the rest.
  const double q = 30.0 / (0.125 + 0.04 + 3.0);
  EXPECT_NEAR(g.Waermestrom, q, 1e-12);
  ASSERT_EQ(g.Temperaturen.size(), 2u);
  EXPECT_NEAR(g.Temperaturen[0], 20 - q / 8, 1e-12);
  EXPECT_NEAR(g.Temperaturen[1], 20 - q / 8 - 3 * q, 1e-12);
  EXPECT_NEAR(g.Temperaturen[1] - q / 25, -10, 1e-12);
  EXPECT_NEAR(g.Saettigungsdruecke[1], GetSaettigungsdruck(g.Temperaturen[1]), 1e-9);
}

TEST(Glaser, AirLayerCountsWithItsOwnResistance) {
  CSanAufbau a;
  // An air layer may have conductivity 0, since its resistance of 0.155 comes from
  // GetLuftschichtWiderstand and not from thickness over conductivity. The masonry adds 0.24/0.8 =
  // 0.3.
  Bestand(a, {{"Mauerwerk", 0.24, 0.8, 10}, {"Luftschicht", 0.04, 0, 1}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  g.ComputeTauwasser();
  ASSERT_EQ(g.GetStatus(), GlaserStatus::Berechnet);
  EXPECT_NEAR(GetLuftschichtWiderstand(0.04, 1), 0.155, 1e-12);
  EXPECT_NEAR(g.Waermestrom, 30.0 / (0.165 + 0.3 + 0.155), 1e-12);
  // Only the exact name marks an air layer: the lower-case one needs its conductivity.
  Bestand(a, {{"Mauerwerk", 0.24, 0.8, 10}, {"luftschicht", 0.04, 0, 1}});
  EXPECT_FALSE(g.ComputeTauwasser());
  EXPECT_EQ(g.GetStatus(), GlaserStatus::NichtBerechenbar);
}

TEST(Glaser, StraightLineBelowCurveMeansNoCondensation) {
  CSanAufbau a;
  Bestand(a, {{"Putz", 0.015, 0.7, 15},
              {"Mauerwerk", 0.24, 0.8, 10},
              {"Dämmung", 0.12, 0.04, 1},
              {"Putz", 0.01, 0.7, 15}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  // False together with Berechnet means computed and dry. The line is then one straight segment
  // between 50 % of the saturation pressure at the inner face and 80 % at the outer one.
  EXPECT_FALSE(g.ComputeTauwasser());
  EXPECT_EQ(g.GetStatus(), GlaserStatus::Berechnet);
  EXPECT_EQ(g.Ergebnis, 0);
  EXPECT_EQ(g.ErsteKondensationsschicht, -1);
  ASSERT_EQ(g.Dampfdrucklinie.size(), 2u);
  EXPECT_NEAR(g.Dampfdrucklinie[0].y, 0.5 * g.Saettigungsdruecke.front(), 1e-9);
  EXPECT_NEAR(g.Dampfdrucklinie[1].x, g.SdGesamt, 1e-12);
  EXPECT_NEAR(g.Dampfdrucklinie[1].y, 0.8 * g.Saettigungsdruecke.back(), 1e-9);
  ErwarteLinieUnterKurve(g);
}

// Inner board with vapour resistance, insulation, vapour-tight outer skin: the line touches
// the saturation curve only at the face between insulation and skin, so the amounts follow
// in closed form from the face values.
TEST(Glaser, CondensationPlaneInClosedForm) {
  CSanAufbau a;
  Bestand(a, {{"Platte", 0.02, 2.0, 50}, {"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1.0, 1000}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  ASSERT_TRUE(g.ComputeTauwasser());

  const double r = 0.125 + 0.04 + 0.01 + 2.5 + 0.01;
  const double q = 30 / r;
  const double t0 = 20 - q * 0.125;
  const double t2 = t0 - q * (0.01 + 2.5);
  const double t3 = t2 - q * 0.01;
  const double pi = 0.5 * GetSaettigungsdruck(t0);
  const double pe = 0.8 * GetSaettigungsdruck(t3);
  const double pc = GetSaettigungsdruck(t2);
  // Diffusion resistance is thickness times mu: 0.02 × 50 + 0.1 × 1 = 1.1 inside the plane and
  // 0.01 × 1000 = 10 outside it. Condensate is what flows in from inside minus what leaves
  // outwards. Evaporation adds both directions, because the plane dries to both sides.
  const double innen = 1.0 + 0.1, aussen = 10.0;
  const double wt = std::fabs((pi - pc) / (1.5e6 * innen) - (pc - pe) / (1.5e6 * aussen)) * 1440;
  const double es = (420.6 / (1.5e6 * aussen) + 420.6 / (1.5e6 * innen)) * 2160;

  ASSERT_EQ(g.Dampfdrucklinie.size(), 3u);
  EXPECT_NEAR(g.Dampfdrucklinie[1].x, innen, 1e-9);
  EXPECT_NEAR(g.Dampfdrucklinie[1].y, pc, 1e-6);
  // The index names the layer on the inner side of the condensation plane, here the insulation; -1
  // means there is none.
  EXPECT_EQ(g.ErsteKondensationsschicht, 1);
  EXPECT_NEAR(g.Tauwasser, wt, 1e-9);
  EXPECT_NEAR(g.Verdunstung, es, 1e-9);
  EXPECT_NEAR(g.Ergebnis, GlaserBerechnung::Bewertung(wt, es), 1e-9);
  ErwarteLinieUnterKurve(g);
}

// Insulation without inner vapour resistance before a tight skin: the line from the inside
// meets the curve tangentially within the insulation and runs on it up to the skin.
TEST(Glaser, CondensationZoneTouchesCurveTangentially) {
  CSanAufbau a;
  Bestand(a, {{"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1.0, 1000}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  ASSERT_TRUE(g.ComputeTauwasser());
  ASSERT_EQ(g.GetStatus(), GlaserStatus::Berechnet);
  ErwarteLinieUnterKurve(g);
  const auto& l = g.Dampfdrucklinie;
  ASSERT_GE(l.size(), 3u);
  ASSERT_EQ(l.size(), 4u);
  // A lies inside the insulation, and the first segment meets the curve there with the
  // curve's own slope; B is the face to the skin.
  const double xa = l[1].x, h = 1e-7;
  ASSERT_GT(xa, 0.01);
  ASSERT_LT(xa, 0.1 - 1e-4);
  // Slope of the curve by a central difference around A. This needs A to lie well inside the
  // insulation, as asserted above, because the curve has a kink at the face to the skin.
  const double steigung = (g.SaettigungsdruckBei(xa + h) - g.SaettigungsdruckBei(xa - h)) / (2 * h);
  EXPECT_NEAR((l[1].y - l[0].y) / xa, steigung, 1e-4 * std::fabs(steigung));
  EXPECT_NEAR(l[1].y, g.SaettigungsdruckBei(xa), 1e-6);
  EXPECT_NEAR(l[2].x, 0.1, 1e-12);
  EXPECT_NEAR(l[2].y, g.Saettigungsdruecke[1], 1e-9);
  EXPECT_GT(g.Tauwasser, 0);
  EXPECT_NEAR(g.Ergebnis, GlaserBerechnung::Bewertung(g.Tauwasser, g.Verdunstung), 1e-12);
}

TEST(Glaser, BuildUpsThatCannotBeComputed) {
  struct Fall {
    const char* was;
    std::vector<L> aufbau;
    GlaserStatus status;
  };
  const Fall faelle[] = {
      {"keine Schichten", {}, GlaserStatus::KeinAufbau},
      {"Leitfähigkeit 0", {{"Putz", 0.02, 0, 10}}, GlaserStatus::NichtBerechenbar},
      {"kein Diffusionswiderstand", {{"Dämmung", 0.1, 0.04, 0}}, GlaserStatus::NichtBerechenbar},
      {"negative Dicke", {{"Putz", -0.02, 0.7, 10}}, GlaserStatus::NichtBerechenbar},
      {"NaN", {{"Putz", 0.02, std::nan(""), 10}}, GlaserStatus::NichtBerechenbar},
  };
  for (const Fall& f : faelle) {
    CSanAufbau a;
    Bestand(a, f.aufbau);
    GlaserBerechnung g;
    g.SetAufbau(&a);
    // A failed call must also leave result and line empty, so that nothing can be drawn or rated
    // from it.
    EXPECT_FALSE(g.ComputeTauwasser()) << f.was;
    EXPECT_EQ(g.GetStatus(), f.status) << f.was;
    EXPECT_EQ(g.Ergebnis, 0) << f.was;
    EXPECT_TRUE(g.Dampfdrucklinie.empty()) << f.was;
    EXPECT_FALSE(GetGlaserStatusText(f.status).empty());
  }
  GlaserBerechnung ohne;
  EXPECT_FALSE(ohne.ComputeTauwasser());
  EXPECT_EQ(ohne.GetStatus(), GlaserStatus::KeinAufbau);
}

// A changed build-up with the same number of layers is computed anew.
TEST(Glaser, EveryCallRecomputes) {
  CSanAufbau a;
  Bestand(a, {{"Platte", 0.02, 2.0, 50}, {"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1.0, 1000}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  ASSERT_TRUE(g.ComputeTauwasser());
  const double vorher = g.Tauwasser;
  // Only the outer layer changes, its diffusion resistance from 10 to 0.1, while the number of
  // layers stays three. A cache keyed on that number would return the old amount here.
  Bestand(a, {{"Platte", 0.02, 2.0, 50}, {"Dämmung", 0.1, 0.04, 1}, {"Putz", 0.01, 1.0, 10}});
  g.ComputeTauwasser();
  EXPECT_NE(g.Tauwasser, vorher);
  Bestand(a, {{"Platte", 0.02, 2.0, 50}, {"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1.0, 1000}});
  EXPECT_TRUE(g.ComputeTauwasser());
  EXPECT_DOUBLE_EQ(g.Tauwasser, vorher);
}

TEST(SanAufbau, MeasureLayersGoWhereTheirCodesSay) {
  struct Fall {
    std::vector<std::pair<const char*, int>> massnahme;
    std::vector<std::string> ergebnis;
  };
  // The codes, as the cases show them: 1, 2 and so on go before the outermost existing layer, each
  // further inside than the last; -1, -2 go outside it, moving outwards; 9, 8 go behind the
  // innermost layer, moving outwards; 11, 12 go in front of it, moving inwards. The code decides,
  // not the place in the list. A sequence ends at its first gap, so 13 without 12 is dropped, and
  // 0 places nothing.
  const std::vector<Fall> faelle = {
      {{}, {"i", "m", "a"}},
      {{{"X1", 1}}, {"i", "m", "X1", "a"}},
      {{{"X1", 1}, {"X2", 2}}, {"i", "m", "X2", "X1", "a"}},
      {{{"X2", 2}}, {"i", "m", "a"}},  // the sequence starts at 1
      {{{"A1", -1}, {"A2", -2}}, {"i", "m", "a", "A1", "A2"}},
      {{{"A2", -2}, {"A1", -1}}, {"i", "m", "a", "A1", "A2"}},
      {{{"Z9", 9}, {"Z8", 8}}, {"i", "Z9", "Z8", "m", "a"}},
      {{{"Z8", 8}}, {"i", "m", "a"}},
      {{{"I11", 11}, {"I12", 12}}, {"I12", "I11", "i", "m", "a"}},
      {{{"F", 0}}, {"i", "m", "a"}},
      {{{"I11", 11}, {"A1", -1}, {"X1", 1}, {"F", 0}}, {"I11", "i", "m", "X1", "a", "A1"}},
      {{{"I11", 11}, {"I13", 13}}, {"I11", "i", "m", "a"}},
  };
  for (const Fall& f : faelle) {
    CSanAufbau a;
    Bestand(a, {{"i", 0.01, 1, 1}, {"m", 0.2, 1, 1}, {"a", 0.01, 1, 1}});
    std::vector<SanSchicht> m;
    for (const auto& [name, code] : f.massnahme) m.push_back({name, code, 0.1, 0.04, 1});
    a.InsertSchichten(m);
    EXPECT_EQ(Namen(a.GetSchichten()), f.ergebnis);
    // Inserting builds a separate list; the existing build-up keeps its three layers and can serve
    // as the start for the next measure.
    EXPECT_EQ(a.GetBestand().GetSize(), 3);
  }
}

TEST(SanAufbau, EachInsertStartsFromTheExistingBuildUp) {
  CSanAufbau a;
  Bestand(a, {{"i", 0.01, 1, 1}, {"a", 0.01, 1, 1}});
  a.InsertSchichten({{"A1", -1, 0.1, 0.04, 1}});
  a.InsertSchichten({{"I11", 11, 0.05, 0.035, 20}});
  EXPECT_EQ(Namen(a.GetSchichten()), (std::vector<std::string>{"I11", "i", "a"}));
  const DSchicht& neu = *a.GetSchichten()[0];
  EXPECT_EQ(neu.Dicke, 0.05);
  EXPECT_EQ(neu.Lambda, 0.035);
  EXPECT_EQ(neu.Mu, 20);
}

TEST(Glaser, MeasureTextIsPlacedIntoTheBuildUp) {
  CSanAufbau a;
  Bestand(a, {{"Mauerwerk", 0.24, 0.8, 10}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  // Layers are separated by semicolons, their fields by slashes: name, place code, thickness,
  // conductivity and mu, with decimal commas. Parsing also inserts them, so no InsertSchichten is
  // needed. With a single existing layer, code 1 puts the insulation in front of it.
  ASSERT_TRUE(g.ParseSanSchichten("Dämmung/1/0,12/0,04/1;Putz/-1/0,01/0,7/15"));
  ASSERT_EQ(g.Massnahmenschichten.size(), 2u);
  EXPECT_EQ(g.Massnahmenschichten[0].Lage, 1);
  EXPECT_EQ(g.Massnahmenschichten[0].Dicke, 0.12);
  EXPECT_EQ(g.Massnahmenschichten[1].Lage, -1);
  EXPECT_EQ(g.Massnahmenschichten[1].Dicke, 0.01);
  EXPECT_EQ(Namen(a.GetSchichten()), (std::vector<std::string>{"Dämmung", "Mauerwerk", "Putz"}));
  g.ComputeTauwasser();
  EXPECT_EQ(g.GetStatus(), GlaserStatus::Berechnet);
  EXPECT_NEAR(g.SdGesamt, 2.4 + 0.12 + 0.15, 1e-12);
}

TEST(Glaser, MalformedMeasureTextCannotBeComputed) {
  CSanAufbau a;
  Bestand(a, {{"Mauerwerk", 0.24, 0.8, 10}});
  GlaserBerechnung g;
  g.SetAufbau(&a);
  // A missing field, a thickness that is no number and a bare name. The parse fault is remembered,
  // so ComputeTauwasser refuses as well and does not silently compute the build-up without the
  // measure.
  for (const char* text : {"Dämmung/0/0,12/0,04", "Dämmung/11/x/0,04/1", "Dämmung"}) {
    EXPECT_FALSE(g.ParseSanSchichten(text)) << text;
    EXPECT_FALSE(g.ComputeTauwasser()) << text;
    EXPECT_EQ(g.GetStatus(), GlaserStatus::UngueltigeSchichten) << text;
    EXPECT_EQ(g.Ergebnis, 0);
  }
  // The next good text clears the fault.
  EXPECT_TRUE(g.ParseSanSchichten("Dämmung/11/0,06/0,035/1"));
  g.ComputeTauwasser();
  EXPECT_EQ(g.GetStatus(), GlaserStatus::Berechnet);
  EXPECT_EQ(Namen(a.GetSchichten()), (std::vector<std::string>{"Dämmung", "Mauerwerk"}));
}

// Build-ups of every shape: whatever the tangent search finds, the line meets the curve at A
// and B and never rises above it, and the amounts follow from A and B.
TEST(Glaser, VapourLineNeverCrossesTheCurve) {
  const std::vector<std::vector<L>> aufbauten = {
      {{"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1.0, 1000}},
      {{"Gips", 0.0125, 0.25, 8}, {"Dämmung", 0.16, 0.04, 1}, {"OSB", 0.015, 0.13, 200}, {"Putz", 0.02, 0.7, 15}},
      // a layer without diffusion resistance makes the curve jump down
      {{"Putz", 0.015, 0.7, 15},
       {"Matte", 0.06, 0.04, 0},
       {"Mauerwerk", 0.24, 0.8, 10},
       {"Blech", 0.002, 50, 100000}},
      {{"Beton", 0.18, 2.1, 80},
       {"Luftschicht", 0.03, 0, 1},
       {"Dämmung", 0.08, 0.035, 1},
       {"Bahn", 0.003, 0.2, 20000}},
      {{"Holz", 0.02, 0.13, 40}, {"Dämmung", 0.2, 0.04, 1}, {"Holz", 0.02, 0.13, 40}},
  };
  for (std::size_t i = 0; i < aufbauten.size(); ++i) {
    CSanAufbau a;
    Bestand(a, aufbauten[i]);
    GlaserBerechnung g;
    g.SetAufbau(&a);
    const bool tau = g.ComputeTauwasser();
    ASSERT_EQ(g.GetStatus(), GlaserStatus::Berechnet) << i;
    ErwarteLinieUnterKurve(g);
    const auto& l = g.Dampfdrucklinie;
    if (!tau) {
      EXPECT_EQ(l.size(), 2u) << i;
      continue;
    }
    ASSERT_GE(l.size(), 3u) << i;
    const Punkt2D& pa = l[1];
    // With three points this is the same point as pa, with four it is B. The formula below
    // therefore covers both the single plane and the zone: inflow up to A minus outflow from B.
    const Punkt2D& pb = l[l.size() - 2];
    EXPECT_NEAR(pa.y, g.SaettigungsdruckBei(pa.x), 1e-6 * pa.y) << i;
    EXPECT_NEAR(pb.y, g.SaettigungsdruckBei(pb.x), 1e-6 * pb.y) << i;
    const double wt =
        std::fabs((l[0].y - pa.y) / (1.5e6 * pa.x) - (pb.y - l.back().y) / (1.5e6 * (g.SdGesamt - pb.x))) * 1440;
    EXPECT_NEAR(g.Tauwasser, wt, 1e-12) << i;
    EXPECT_GT(g.Tauwasser, 0) << i;
  }
}
