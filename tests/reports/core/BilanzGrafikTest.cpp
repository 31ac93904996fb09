#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ErgebnisHaus.h"
#include "calc/BerechnungsStatus.h"
#include "model/Phase.h"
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

}  // namespace

TEST(BilanzGrafik, AxisTopValue) {
  const std::pair<double, long> faelle[] = {{123.4, 150}, {173, 200}, {47, 50},   {43, 45},  {3.7, 5},
                                            {8.6, 10},    {45, 45},   {150, 150}, {9.5, 10}, {0.7, 1},
                                            {0.3, 1},     {0, 1},     {-20, 1},   {NAN, 1},  {INFINITY, 1}};
  for (auto [m, l] : faelle) EXPECT_EQ(AchsenHoechstwert(m), l) << m;
}

TEST(BilanzGrafik, MinimumSize) {
  using Groesse = std::optional<std::pair<int, int>>;
  EXPECT_EQ(BilanzMindestgroesse(700, 500, 700, 500), (Groesse{{820, 640}}));
  EXPECT_EQ(BilanzMindestgroesse(900, 500, 900, 500), (Groesse{{900, 640}}));
  EXPECT_EQ(BilanzMindestgroesse(700, 650, 708, 680), (Groesse{{820, 680}}));
  EXPECT_EQ(BilanzMindestgroesse(800, 600, 800, 600), Groesse{});
}

TEST(BilanzGrafik, ModesVariantsAndTitles) {
  Haus ohne;
  BilanzGrafik g(&ohne, 0, BilanzGrafik::kJahresbalken);
  EXPECT_EQ(g.modus, BilanzGrafik::kIstZustand);
  EXPECT_FALSE(g.VariantenWaehlbar());
  EXPECT_FALSE(g.VarianteSichtbar());
  EXPECT_TRUE(g.ArtenSichtbar());
  EXPECT_EQ(g.Titel(), "Ist-Zustand");
  g.OnZustand(BilanzGrafik::kSanierung);
  EXPECT_EQ(g.modus, BilanzGrafik::kIstZustand) << "no variant to show";

  Haus h;
  for (int i = 0; i < 3; ++i) h.AddVariante(true, DOptionen());
  BilanzGrafik v(&h, 3, BilanzGrafik::kJahresbalken);
  EXPECT_EQ(v.modus, BilanzGrafik::kSanierung);
  EXPECT_EQ(v.hoechsteVariante, 3);
  EXPECT_TRUE(v.VarianteSichtbar());
  EXPECT_EQ(v.Titel(), "Sanierungsvariante 3");
  v.OnVariante(true);
  EXPECT_EQ(v.variante, 3);
  for (int erwartet : {2, 1, 1}) {
    v.OnVariante(false);
    EXPECT_EQ(v.variante, erwartet);
  }
  v.SetArt(BilanzGrafik::kMonatsbalken);
  v.OnZustand(BilanzGrafik::kVergleich);
  EXPECT_EQ(v.art, BilanzGrafik::kJahresbalken);
  EXPECT_FALSE(v.ArtenSichtbar());
  EXPECT_EQ(v.Titel(), "Vergleich zwischen Bestand und Sanierungsvariante 1");
  v.OnZustand(BilanzGrafik::kSanierung);
  EXPECT_TRUE(v.ArtenSichtbar());
  EXPECT_EQ(v.art, BilanzGrafik::kJahresbalken);
  v.SetArt(BilanzGrafik::kSankey);
  v.OnZustand(BilanzGrafik::kIstZustand);
  EXPECT_EQ(v.variante, 0);
  EXPECT_EQ(v.art, BilanzGrafik::kSankey) << "the kind stays";
  EXPECT_EQ(v.GezeigteVariante(), 0);
  // From the existing building both variant modes start at variant 1.
  v.OnZustand(BilanzGrafik::kVergleich);
  EXPECT_EQ(v.variante, 1);

  // A variant beyond the last is shown as the last.
  BilanzGrafik zuViel(&h, 7, BilanzGrafik::kSankey);
  EXPECT_EQ(zuViel.variante, 3);
  EXPECT_TRUE(zuViel.VariantenWaehlbar());
}

TEST(BilanzGrafik, StackedColumnSegments) {
  Haus h;
  SetzeBilanz(Ergebnis(h, 0), 1);
  BilanzGrafik g(&h, 0, BilanzGrafik::kJahresbalken);
  g.SetBildschirm({0, 0, 1000, 600});
  Zeichnung z;
  g.DrawBalken(z, BilanzGrafik::Seite::Verluste, 10, 500, 40, 0, 2.0, 0);
  // Roof 27, wall 40, windows 25, floors 8, heating 12, ventilation 30, at 2 units each.
  const std::pair<int, int> verluste[] = {{500, 446}, {446, 366}, {366, 316}, {316, 300}, {300, 276}, {276, 216}};
  std::vector<const ZElement*> r = Alle(z, Art::Rechteck);
  ASSERT_EQ(r.size(), 6u);
  const Farbe farben[] = {{0, 255, 0}, {255, 255, 255}, {255, 255, 0}, {125, 125, 125}, {255, 0, 0}, {0, 0, 255}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r[i]->punkte[0], (ZPunkt{10, verluste[i].first})) << i;
    EXPECT_EQ(r[i]->punkte[1], (ZPunkt{50, verluste[i].second})) << i;
    EXPECT_EQ(r[i]->pinsel, (Pinsel{farben[i], Schraffur::Voll})) << i;
  }

  // Printed, the gains are hatched where the table says; negative heating losses drop the red
  // segment.
  Ergebnis(h, 0).VerlusteImHeizungssystem = -3;
  g.SetSeite();
  Zeichnung p;
  g.DrawBalken(p, BilanzGrafik::Seite::Verluste, 0, -1806, 10, 0, -1.5, 0);
  EXPECT_EQ(Alle(p, Art::Rechteck).size(), 5u);
  EXPECT_EQ(Alle(p, Art::Rechteck)[0]->pinsel.schraffur, Schraffur::DiagonalKreuz);
  EXPECT_EQ(Alle(p, Art::Rechteck)[4]->pinsel.farbe, (Farbe{0, 0, 255}));
  Zeichnung q;
  g.DrawBalken(q, BilanzGrafik::Seite::Gewinne, 0, -1806, 10, 0, -1.5, 0);
  r = Alle(q, Art::Rechteck);
  ASSERT_EQ(r.size(), 3u);
  // Internal 14, solar 18, final energy 100; upwards on paper.
  EXPECT_EQ(r[0]->punkte[1].y, -1806 + 21);
  EXPECT_EQ(r[0]->pinsel, (Pinsel{{0, 128, 128}, Schraffur::Voll}));
  EXPECT_EQ(r[1]->pinsel, (Pinsel{{255, 128, 0}, Schraffur::Diagonal}));
  EXPECT_EQ(r[2]->pinsel, (Pinsel{{128, 0, 0}, Schraffur::Kreuz}));
  EXPECT_EQ(r[2]->punkte[1].y, -1806 + 21 + 27 + 150);
  // A variant without a record draws nothing.
  Zeichnung leer;
  g.DrawBalken(leer, BilanzGrafik::Seite::Gewinne, 0, 0, 10, 5, 1, 0);
  EXPECT_TRUE(leer.elemente.empty());
}

TEST(BilanzGrafik, PrintedYearlyPage) {
  auto h = Rechenhaus();
  h->Beschreibung = "Musterhaus";
  NeueFenster(*h);
  BilanzGrafik g(h.get(), 1, BilanzGrafik::kJahresbalken);
  // The dialog brings the figures up to date when it opens; drawing only reads them.
  g.ComputeVarianten();
  g.SetSeite();
  Zeichnung z;
  g.DrawSeitenkopf(z, "18.12.2026");
  g.Zeichne(z);
  g.DrawSeitenfuss(z, "ZAVI Version Nr.: 2.1");

  const std::vector<const ZElement*> linien = Alle(z, Art::Linie);
  ASSERT_FALSE(linien.empty());
  EXPECT_EQ(linien.front()->punkte[0], (ZPunkt{0, -150}));
  EXPECT_EQ(linien.front()->punkte[1], (ZPunkt{2100, -150}));
  EXPECT_EQ(linien.back()->punkte[0], (ZPunkt{0, -2650}));
  const ZElement* version = TextMit(z, "ZAVI Version Nr.: 2.1");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->punkte[0], (ZPunkt{1050, -2670}));
  EXPECT_EQ(version->h, HAusrichtung::Mitte);
  EXPECT_TRUE(version->schrift.kursiv);
  ASSERT_TRUE(TextMit(z, "Musterhaus"));
  EXPECT_EQ(TextMit(z, "Musterhaus")->punkte[0], (ZPunkt{300, 0}));
  EXPECT_EQ(TextMit(z, "18.12.2026")->punkte[0], (ZPunkt{1700, 0}));
  EXPECT_EQ(TextMit(z, "Seite 1")->punkte[0], (ZPunkt{1800, -70}));

  const ZElement* titel = TextMit(z, "Jährliche Bilanz für die Sanierung Nr.1");
  ASSERT_TRUE(titel);
  EXPECT_EQ(titel->punkte[0], (ZPunkt{1025, -300}));
  EXPECT_TRUE(titel->schrift.unterstrichen);
  EXPECT_EQ(titel->schrift.gewicht, 700);
  // The columns rise from the baseline (upwards on paper); the legend boxes lie below it,
  // under their headings at -1840.
  for (const ZElement* r : Alle(z, Art::Rechteck)) {
    if (r->punkte[0].y <= -1894) continue;
    EXPECT_GE(r->punkte[0].y, -1806);
    EXPECT_GE(r->punkte[1].y, -1806);
  }
  EXPECT_EQ(Alle(z, Art::Rechteck)[0]->punkte[0].y, -1806);
  EXPECT_EQ(TextMit(z, "Verluste :")->punkte[0], (ZPunkt{197, -1840}));
  EXPECT_EQ(TextMit(z, "Gewinne :")->punkte[0], (ZPunkt{100 + 558, -1840}));
  EXPECT_EQ(TextMit(z, "Verluste :")->schrift, (Schrift{-45, -20, 400}));

  // The axis labels follow the largest value of all records, computed anew by the chart.
  double m = 0;
  for (const DBedarf* b : h->Ergebnisse) {
    m = std::max({m,
                  b->VerlusteFenster + b->VerlusteBoden + b->VerlusteWand + b->VerlusteDecke +
                      b->VerlusteSteildach + b->VerlusteFlachdach + b->Lueftungsverluste +
                      b->VerlusteImHeizungssystem,
                  b->SolareGewinneNutzbar + b->InterneGewinneStromNutzbar + b->InterneGewinnePersonenNutzbar +
                      b->Heizenergiebedarf});
  }
  ASSERT_GT(m, 10);
  const long l = AchsenHoechstwert(m);
  ASSERT_TRUE(TextMit(z, std::to_string(l)));
  EXPECT_EQ(TextMit(z, std::to_string(l))->h, HAusrichtung::Rechts);
  EXPECT_EQ(TextMit(z, std::to_string(l))->punkte[0].y, -641);
  EXPECT_TRUE(TextMit(z, std::to_string(l / 2)));
  EXPECT_FALSE(TextMit(z, "Anmerkung:"));
}

TEST(BilanzGrafik, ComparisonOnScreenWithCondensingNote) {
  auto h = Rechenhaus();
  NeueFenster(*h);
  // A condensing boiler in the variant: efficiency above 1 gives negative system losses.
  DHeizung& k = *h->Heizungen[1];
  k.Verteilungsnutzungsgrad = 1.0;
  k.Kesselnutzungsgrad = 1.08;
  BilanzGrafik g(h.get(), 1, BilanzGrafik::kJahresbalken);
  // The dialog brings the figures up to date when it opens; drawing only reads them.
  g.ComputeVarianten();
  g.OnZustand(BilanzGrafik::kVergleich);
  g.SetBildschirm({0, 0, 1000, 600});
  Zeichnung z;
  g.Zeichne(z);
  ASSERT_LT(h->Ergebnisse[1]->VerlusteImHeizungssystem, 0);
  ASSERT_GT(h->Ergebnisse[0]->VerlusteImHeizungssystem, 0);
  EXPECT_FALSE(TextMit(z, "Jährliche Bilanz für die Sanierung Nr.1")) << "no title on screen";
  // Four columns: existing losses with its red segment, then the variant's without one.
  const std::vector<const ZElement*> r = Alle(z, Art::Rechteck);
  ASSERT_EQ(r.size(), 6u + 3u + 5u + 3u + 9u);
  const int left = 185;
  const double w = 815;
  EXPECT_EQ(r[0]->punkte[0].x, Trunc(left + 0.1654 * w));
  EXPECT_EQ(r[0]->punkte[1].x, Trunc(left + 0.3038 * w));
  EXPECT_EQ(r[6]->punkte[0].x, Trunc(left + 0.3385 * w));
  EXPECT_EQ(r[9]->punkte[0].x, Trunc(left + 0.5846 * w));
  EXPECT_EQ(r[14]->punkte[0].x, Trunc(left + 0.7615 * w));
  EXPECT_EQ(r[4]->pinsel.farbe, (Farbe{255, 0, 0}));
  EXPECT_NE(r[13]->pinsel.farbe, (Farbe{255, 0, 0}));
  ASSERT_TRUE(TextMit(z, "Bestand"));
  EXPECT_EQ(TextMit(z, "Bestand")->punkte[0], (ZPunkt{185 + 254, 18}));
  EXPECT_EQ(TextMit(z, "Sanierung 1")->punkte[0], (ZPunkt{185 + 626, 18}));
  ASSERT_TRUE(TextMit(z, "Anmerkung:"));
  EXPECT_EQ(TextMit(z, "Die Differenz zwischen Gewinnsumme und")->punkte[0], (ZPunkt{185 + 214, 60}));
  // Screen fonts scale with the diagram; the legend's are small and fixed.
  EXPECT_EQ(TextMit(z, "Bestand")->schrift, (Schrift{-18, -8, 400}));
  EXPECT_EQ(TextMit(z, "Lüftung")->schrift, (Schrift{-10, -4, 400}));
  EXPECT_EQ(TextMit(z, "Lüftung")->punkte[0], (ZPunkt{44, 310}));

  // Kind 3 in the comparison draws nothing; Sankey draws its diagram.
  g.art = BilanzGrafik::kMonatsbalken;
  Zeichnung nichts;
  g.Zeichne(nichts);
  EXPECT_TRUE(nichts.elemente.empty());
  g.OnZustand(BilanzGrafik::kSanierung);
  g.SetArt(BilanzGrafik::kSankey);
  g.Zeichne(nichts);
  EXPECT_FALSE(nichts.elemente.empty());
}

TEST(BilanzGrafik, MonthlyColumnsOfTheVariantShown) {
  auto h = Rechenhaus();
  NeueFenster(*h);
  BilanzGrafik g(h.get(), 1, BilanzGrafik::kMonatsbalken);
  // The dialog brings the figures up to date when it opens; drawing only reads them.
  g.ComputeVarianten();
  g.SetBildschirm({0, 0, 1185, 600});
  Zeichnung z;
  g.Zeichne(z);
  EXPECT_EQ(g.monatlich, 0);
  // The monthly values are the variant's: better glazing loses less than the building's own.
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_LT(g.monatsbilanz.fenster[m], h->VerlusteFenster[m]) << m;
  }
  EXPECT_GT(g.monatsbilanz.fenster[0], 0);
  // Heating energy and system losses per month follow the yearly ratio of the variant: final
  // energy over heat demand.
  const DBedarf& b = *h->Ergebnisse[1];
  const double u = b.Heizenergiebedarf / (b.Heizenergiebedarf - b.VerlusteImHeizungssystem);
  const auto& mb = g.monatsbilanz;
  const double g0 = mb.wand[0] + mb.decke[0] + mb.boden[0] + mb.fenster[0] + mb.steildach[0] + mb.flachdach[0] +
                    mb.lueftung[0] - mb.solar[0] - mb.intern[0];
  EXPECT_NEAR(g.monatsHeizenergie[0], u * g0, 1e-9);
  EXPECT_NEAR(g.monatsSystemverluste[0], u * g0 - g0, 1e-9);

  // Diagram 1000 × 600 from x 185: zero line at 60 + 240 = 300, slot 22, columns 45 wide.
  const int x0 = 185 + 92;
  const int slot = (185 + 937 - x0) / 37;
  ASSERT_EQ(slot, 22);
  const ZElement* jan = TextMit(z, "JAN");
  ASSERT_TRUE(jan);
  EXPECT_EQ(jan->punkte[0], (ZPunkt{x0 + 2 * slot, 60}));
  EXPECT_EQ(TextMit(z, "MÄR")->punkte[0].x, x0 + 8 * slot);
  // Each month: six loss segments going down, three gain segments going up, at one x.
  const std::vector<const ZElement*> r = Alle(z, Art::Rechteck);
  ASSERT_EQ(r.size(), 12u * 9u + 9u);
  for (int m = 0; m < 12; ++m) {
    for (int i = 0; i < 9; ++i) {
      const ZElement& s = *r[static_cast<std::size_t>(9 * m + i)];
      EXPECT_EQ(s.punkte[0].x, x0 + (3 * m + 1) * slot) << m;
      EXPECT_EQ(s.punkte[1].x - s.punkte[0].x, 2 * (1122 - x0) / 37) << m;
      if (i == 0 || i == 6) {
        EXPECT_EQ(s.punkte[0].y, 300) << m << " " << i;
      }
      if (i < 6) {
        EXPECT_GE(s.punkte[1].y, s.punkte[0].y - 1) << "losses below, month " << m;
      }
    }
  }
  // January loses more than it gains from the sun: its heating column rises above the line.
  EXPECT_LT(r[8]->punkte[1].y, r[8]->punkte[0].y);
  EXPECT_LT(r[8]->punkte[0].y, 300);
  EXPECT_TRUE(TextMit(z, "kWh/m²"));
}

// Painting only reads: the result records stay as they were, whatever is drawn.
// Each month's heating energy is that month's share of the yearly figure the panel and the
// report show: under both monthly methods the twelve add up to it, and every month's gains
// (those the heating could use) and heating energy make up its losses.
TEST(BilanzGrafik, TheMonthsHeatingEnergyAddsUpToTheYears) {
  for (const int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    for (const int variante : {0, 1}) {
      SCOPED_TRACE(std::to_string(verfahren) + " " + std::to_string(variante));
      auto h = Rechenhaus();
      h->Berechnungsverfahren = verfahren;
      NeueFenster(*h);
      BilanzGrafik g(h.get(), variante, BilanzGrafik::kMonatsbalken);
      g.ComputeVarianten();
      g.SetBildschirm({0, 0, 1185, 600});
      Zeichnung z;
      g.Zeichne(z);
      const DBedarf& b = *h->Ergebnisse[variante];
      ASSERT_GT(b.Heizenergiebedarf, 0);
      double summe = 0;
      const auto& mb = g.monatsbilanz;
      for (std::size_t m = 0; m < 12; ++m) {
        summe += g.monatsHeizenergie[m];
        const double verluste = mb.wand[m] + mb.decke[m] + mb.boden[m] + mb.fenster[m] + mb.steildach[m] +
                                mb.flachdach[m] + mb.lueftung[m] + g.monatsSystemverluste[m];
        EXPECT_NEAR(mb.intern[m] + mb.solar[m] + g.monatsHeizenergie[m], verluste, 1e-9) << m;
      }
      EXPECT_NEAR(summe, b.Heizenergiebedarf, 1e-9 * b.Heizenergiebedarf);
    }
  }
}

// A summer warmer than the rooms loses nothing: those months draw no heating, and the months
// that do need heat share the year's final energy among them, under both monthly methods.
TEST(BilanzGrafik, AWarmMonthDrawsNoHeatingAndTheRestStillAddUpToTheYear) {
  for (const int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    SCOPED_TRACE(verfahren);
    auto h = Rechenhaus();
    h->Berechnungsverfahren = verfahren;
    h->Aussentemperatur[6] = h->Innentemperatur + 3;
    h->Aussentemperatur[7] = h->Innentemperatur;
    for (const std::size_t m : {6u, 7u}) h->Heizgradtage[m] = h->Heiztage[m] = 0;
    BilanzGrafik g(h.get(), 0, BilanzGrafik::kMonatsbalken);
    g.ComputeVarianten();
    g.SetBildschirm({0, 0, 1185, 600});
    Zeichnung z;
    g.Zeichne(z);
    const DBedarf& b = *h->Ergebnisse[0];
    ASSERT_GT(b.Heizenergiebedarf, 0);
    double summe = 0;
    for (std::size_t m = 0; m < 12; ++m) {
      EXPECT_GE(g.monatsHeizenergie[m], 0) << m;
      EXPECT_GE(g.monatsSystemverluste[m], 0) << m;
      summe += g.monatsHeizenergie[m];
    }
    EXPECT_EQ(g.monatsHeizenergie[6], 0);
    EXPECT_EQ(g.monatsHeizenergie[7], 0);
    EXPECT_GT(g.monatsHeizenergie[0], 0);
    EXPECT_NEAR(summe, b.Heizenergiebedarf, 1e-9 * b.Heizenergiebedarf);
    // July's heating column (the ninth segment of its pair) has no height.
    const std::vector<const ZElement*> r = Alle(z, Art::Rechteck);
    ASSERT_GE(r.size(), 12u * 9u);
    EXPECT_EQ(r[9 * 6 + 8]->punkte[1].y, r[9 * 6 + 8]->punkte[0].y);
  }
}

// A summer month warmer than the rooms books negative losses (a building in a warm valley):
// no loss is drawn above the axis or below zero, July and August show no columns at all, and
// the months' columns still add up to the year's, losses to losses and gains to gains.
TEST(BilanzGrafik, AMonthWarmerThanTheRoomsDrawsNoNegativeLoss) {
  auto h = Rechenhaus();
  h->Berechnungsverfahren = Haus::kVerfahrenEnEV;
  h->Aussentemperatur[6] = h->Innentemperatur + 1.5;
  h->Aussentemperatur[7] = h->Innentemperatur;
  for (const std::size_t m : {6u, 7u}) h->Heizgradtage[m] = h->Heiztage[m] = 0;
  BilanzGrafik g(h.get(), 0, BilanzGrafik::kMonatsbalken);
  g.ComputeVarianten();
  ASSERT_LT(h->VerlusteWand[6], 0) << "the fixture books a negative loss in July";
  g.SetBildschirm({0, 0, 1185, 600});
  Zeichnung z;
  g.Zeichne(z);
  const DBedarf& b = *h->Ergebnisse[0];
  ASSERT_GT(b.VerlusteImHeizungssystem, 0);

  // Nine segments a month: six losses from the zero line at 300 down, three gains up.
  const std::vector<const ZElement*> r = Alle(z, Art::Rechteck);
  ASSERT_EQ(r.size(), 12u * 9u + 9u);
  double verlustPixel = 0, gewinnPixel = 0;
  for (int m = 0; m < 12; ++m) {
    for (int i = 0; i < 9; ++i) {
      const ZElement& s = *r[static_cast<std::size_t>(9 * m + i)];
      const int hoehe = s.punkte[1].y - s.punkte[0].y;
      if (i < 6) {
        EXPECT_GE(s.punkte[0].y, 300) << "loss above the axis in month " << m;
        EXPECT_GE(hoehe, 0) << "loss drawn upwards in month " << m << ", segment " << i;
        verlustPixel += hoehe;
      } else {
        EXPECT_LE(s.punkte[0].y, 300) << m;
        EXPECT_LE(hoehe, 0) << m;
        gewinnPixel -= hoehe;
      }
      if (m == 6 || m == 7) {
        EXPECT_EQ(hoehe, 0) << "month " << m << ", segment " << i;
      }
    }
  }
  // Each segment loses less than a pixel to truncation.
  EXPECT_NEAR(verlustPixel, gewinnPixel, 12 * 9);

  const auto& mb = g.monatsbilanz;
  double verluste = 0, gewinne = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    for (const double v : {mb.wand[m], mb.decke[m], mb.boden[m], mb.fenster[m], mb.steildach[m], mb.flachdach[m],
                           mb.lueftung[m], g.monatsSystemverluste[m]}) {
      EXPECT_GE(v, 0) << m;
      verluste += v;
    }
    gewinne += mb.intern[m] + mb.solar[m] + g.monatsHeizenergie[m];
  }
  const double jahrGewinne = b.InterneGewinneStromNutzbar + b.InterneGewinnePersonenNutzbar +
                             b.SolareGewinneNutzbar + b.Heizenergiebedarf;
  const double jahrVerluste = b.VerlusteWand + b.VerlusteDecke + b.VerlusteBoden + b.VerlusteFenster +
                              b.VerlusteSteildach + b.VerlusteFlachdach + b.Lueftungsverluste +
                              b.VerlusteImHeizungssystem;
  EXPECT_NEAR(gewinne, jahrGewinne, 1e-9 * jahrGewinne);
  EXPECT_NEAR(verluste, jahrVerluste, 1e-9 * jahrVerluste);
}

TEST(BilanzGrafik, DrawingWritesNothingIntoTheBuilding) {
  auto h = Rechenhaus();
  NeueFenster(*h);
  h->Phase = Eingabephase::kErgebnis;
  SetzeBilanz(Ergebnis(*h, 0), 1);
  SetzeBilanz(Ergebnis(*h, 1), 0.5);
  const DBedarf vorher0 = *h->Ergebnisse[0];
  const DBedarf vorher1 = *h->Ergebnisse[1];
  for (int art : {BilanzGrafik::kSankey, BilanzGrafik::kJahresbalken, BilanzGrafik::kMonatsbalken}) {
    BilanzGrafik g(h.get(), 1, art);
    g.SetBildschirm({0, 0, 1000, 600});
    Zeichnung z;
    g.Zeichne(z);
    EXPECT_EQ(h->Ergebnisse[0]->Heizenergiebedarf, vorher0.Heizenergiebedarf) << art;
    EXPECT_EQ(h->Ergebnisse[1]->Heizenergiebedarf, vorher1.Heizenergiebedarf) << art;
    EXPECT_EQ(h->Ergebnisse[1]->VerlusteFenster, vorher1.VerlusteFenster) << art;
  }
}

TEST(BilanzGrafik, EveryChartOfAFailedBalanceNamesTheReasonInstead) {
  // No climate: every kind of chart, on screen and on the page, and the side-bar Sankey show
  // the reason and no bars or bands.
  auto h = Rechenhaus();
  h->Phase = Eingabephase::kErgebnis;
  h->KlimaGeladen = false;
  NeueFenster(*h);
  const int faelle[][2] = {{1, BilanzGrafik::kSankey},
                           {1, BilanzGrafik::kJahresbalken},
                           {1, BilanzGrafik::kMonatsbalken},
                           {0, BilanzGrafik::kJahresbalken}};
  for (const auto& [v, art] : faelle) {
    for (bool seite : {false, true}) {
      SCOPED_TRACE(std::to_string(v) + "/" + std::to_string(art) + (seite ? " Seite" : ""));
      BilanzGrafik g(h.get(), v, art);
      g.ComputeVarianten();
      if (seite) {
        g.SetSeite();
      } else {
        g.SetBildschirm({0, 0, 1000, 600});
      }
      Zeichnung z;
      g.Zeichne(z);
      EXPECT_TRUE(Alle(z, Art::Polygon).empty());
      EXPECT_TRUE(Alle(z, Art::Rechteck).empty());
      std::string text;
      for (const ZElement* e : Alle(z, Art::Text)) {
        text += e->text + " ";
        // Inside the diagram: on the page y runs upwards.
        const int oben = std::min(g.diagramm.top, g.diagramm.bottom),
                  unten = std::max(g.diagramm.top, g.diagramm.bottom);
        EXPECT_GT(e->punkte[0].y, oben);
        EXPECT_LT(e->punkte[0].y, unten);
      }
      EXPECT_EQ(text,
                "Es liegt kein Ergebnis vor. Die Klimadaten konnten nicht geladen werden. "
                "Wärmebedarfsberechnung nicht möglich. ");
    }
  }
  // The variant compared with an existing building that has its figures is no better.
  h->KlimaGeladen = true;
  h->ComputeEndenergie(0);
  h->Ergebnisse[1]->Status = BerechnungsStatus::UngueltigeWerte;
  BilanzGrafik g(h.get(), 1, BilanzGrafik::kJahresbalken);
  g.OnZustand(BilanzGrafik::kVergleich);
  g.SetBildschirm({0, 0, 1000, 600});
  Zeichnung z;
  g.Zeichne(z);
  EXPECT_TRUE(Alle(z, Art::Rechteck).empty());
  h->Ergebnisse[1]->Status = BerechnungsStatus::Ok;
  Zeichnung mit;
  g.Zeichne(mit);
  EXPECT_FALSE(Alle(mit, Art::Rechteck).empty());

  h->Ergebnisse[1]->Status = BerechnungsStatus::KeineKlimadaten;
  Zeichnung panel;
  DrawSankeyPanel(panel, {0, 0, 300, 200}, h.get(), 1);
  EXPECT_TRUE(Alle(panel, Art::Polygon).empty());
  ASSERT_FALSE(Alle(panel, Art::Text).empty());
  for (const ZElement* e : Alle(panel, Art::Text)) EXPECT_LE(e->text.size(), 34u) << e->text;
}

TEST(BilanzGrafik, NoticeBreaksAtSpaces) {
  EXPECT_EQ(Umbruch("ab cd ef", 5), (std::vector<std::string>{"ab cd", "ef"}));
  EXPECT_EQ(Umbruch("Wärmebedarf ä", 13), (std::vector<std::string>{"Wärmebedarf ä"}));
  EXPECT_EQ(Umbruch("lang", 2), (std::vector<std::string>{"lang"}));
  EXPECT_TRUE(Umbruch("", 5).empty());
}
