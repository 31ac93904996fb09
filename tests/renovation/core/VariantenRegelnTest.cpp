// What the variant editor and the variant panel decide without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "ProgSanFixture.h"
#include "calc/BerechnungsStatus.h"
#include "calc/Huelle.h"
#include "model/DOptionen.h"
#include "platform/Zahlen.h"
#include "renovation/core/VariantenRegeln.h"

namespace {

using namespace VariantenRegeln;

const Zahlenstil kDeutsch = Zahlenstil::Deutsch();

DSchicht Schicht(const char* name, double d) {
  DSchicht s;
  s.Name = name;
  s.Dicke = d;
  s.Lambda = 0.8;
  s.Mu = 5;
  return s;
}

SanBauteilZeile Hohlraum(int innen = 0) {
  SanBauteilZeile r;
  r.Name = "Kerndämmung";
  r.Zwischen = 1;
  r.Innen = innen;
  r.Dicke = 0.1;
  r.kWert = 0.4;
  r.Lebensdauer = 50;
  r.Schichten = "Granulat/ 0/ 0,1/ 0,04/ 2,0";
  return r;
}

}  // namespace

TEST(VariantenRegeln, CatalogueMeasureIntoAnElement) {
  auto h = TestHaus();
  h->AddVariante(true, DOptionen());
  DWand& w = *h->Waende[0];
  w.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  w.Schichtaufbau.SetSize(4);
  *w.Schichtaufbau[0] = Schicht("Putz", 0.015);
  *w.Schichtaufbau[1] = Schicht("Luftschicht", 0.04);
  *w.Schichtaufbau[2] = Schicht("Ziegel", 0.24);
  *w.Schichtaufbau[3] = Schicht("Luftschicht", 0.02);
  w.GetMassnahme(1).Tauwassermenge = 0.2;

  // A cavity fill takes the thickness of the air layers, its U-value scaled to it; the place
  // follows the first flag set; the last condensation check stays.
  UebernimmMassnahme(w, 1, Hohlraum(1), 100, 20);
  const DSBauteilOpaque& m = w.GetMassnahme(1);
  EXPECT_EQ(m.Verwendung, DSBauteilOpaque::VerwendungInnen);
  EXPECT_NEAR(m.Dicke, 0.06, 1e-12);
  EXPECT_NEAR(m.kWert, 0.4 * 0.1 / 0.06, 1e-12);
  EXPECT_DOUBLE_EQ(m.Preis, 20 * 100 + 100);
  EXPECT_EQ(m.Schichten, "Granulat/ 0/ 0,1/ 0,04/ 2,0");
  EXPECT_DOUBLE_EQ(m.Tauwassermenge, 0.2);

  // Without air layers there is no cavity: a fill only between the layers is refused and the
  // slot keeps what it held; a row that may also go inside is an added layer there.
  DWand& ohne = *h->Waende[1];
  ohne.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  ohne.Flaeche = 0;
  ohne.Schichtaufbau.SetSize(1);
  *ohne.Schichtaufbau[0] = Schicht("Ziegel", 0.24);
  EXPECT_FALSE(HatHohlraumFuer(ohne, Hohlraum()));
  EXPECT_FALSE(UebernimmMassnahme(ohne, 1, Hohlraum(), 75, 20));
  EXPECT_FALSE(ohne.HatMassnahme(1));
  EXPECT_TRUE(UebernimmMassnahme(ohne, 1, Hohlraum(1), 75, 20));
  EXPECT_EQ(ohne.GetMassnahme(1).Verwendung, DSBauteilOpaque::VerwendungInnen);
  EXPECT_DOUBLE_EQ(ohne.GetMassnahme(1).Dicke, 0.1);
  EXPECT_DOUBLE_EQ(ohne.GetMassnahme(1).kWert, 0.4);
  // An element of area 0 costs the base price.
  EXPECT_DOUBLE_EQ(ohne.GetMassnahme(1).Preis, 75);
  EXPECT_EQ(TextOhneHohlraum({2}),
            "Bauteil Nr. 2 hat in seinem Schichtaufbau keine Luftschicht und keine Hinterlüftung, die eine "
            "Dämmung im Zwischenbereich füllen könnte. Die Maßnahme wird nicht übernommen.");
  EXPECT_EQ(TextOhneHohlraum({1, 3, 4}).substr(0, 57),
            "Die Bauteile Nr. 1, 3 und 4 haben in ihrem Schichtaufbau ");

  // A cold roof's ventilated layer is the space a blown-in fill takes.
  DFlachdach kaltdach;
  kaltdach.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  kaltdach.kWert = 0.6895;
  kaltdach.Flaeche = 80;
  kaltdach.Massnahmen.SetSize(2);
  kaltdach.Schichtaufbau.SetSize(3);
  *kaltdach.Schichtaufbau[0] = Schicht("Stahlbeton", 0.16);
  *kaltdach.Schichtaufbau[1] = Schicht("Hinterlüftung", 0.1);
  *kaltdach.Schichtaufbau[2] = Schicht("Nadelholz", 0.024);
  SanBauteilZeile einblasen = Hohlraum();
  einblasen.Dicke = 0.16;
  einblasen.kWert = 0.25;
  ASSERT_TRUE(UebernimmMassnahme(kaltdach, 1, einblasen, 0, 10));
  EXPECT_DOUBLE_EQ(kaltdach.GetMassnahme(1).Dicke, 0.1);
  EXPECT_DOUBLE_EQ(kaltdach.GetMassnahme(1).kWert, 0.25 * 0.16 / 0.1);
  // The gap's resistance gives way to the fill's: about 0.26 W/m²K where the roof had 0.69.
  EXPECT_NEAR(NeuerUWert(kaltdach, kaltdach.GetMassnahme(1)),
              1 / (1 / 0.6895 - GetLuftschichtWiderstand(0.1, 1) + 1 / 0.4), 1e-3);

  // A kept frame keeps the window's own frame U-value and its frame share.
  DFenster& f = *h->Fenster[0];
  f.Rahmenanteil = 0.3;
  h->DeleteVariante(1);
  h->AddVariante(true, DOptionen());
  const SanFensterZeile z = Verglasung("Zweifach", 1.1, 300);
  UebernimmFensterMassnahme(f, 1, z, 50, 300, false);
  EXPECT_DOUBLE_EQ(f.Massnahmen[1]->kWertRahmen, 2.0);
  EXPECT_DOUBLE_EQ(f.Massnahmen[1]->Rahmenanteil, 0.3);
  EXPECT_DOUBLE_EQ(f.Massnahmen[1]->Preis, 300 * 12 + 50);
  UebernimmFensterMassnahme(f, 1, z, 50, 300, true);
  EXPECT_DOUBLE_EQ(f.Massnahmen[1]->kWertRahmen, 1.5);
}

TEST(VariantenRegeln, UserMeasureLayerTextAndItsMu) {
  const std::string text = BenutzerSchichten("EPS", DSBauteilOpaque::VerwendungAussen, 0.12, 0.3, 1);
  EXPECT_EQ(text, "EPS/ -1/ 0,12/ 0,036/ 1,0");
  EXPECT_DOUBLE_EQ(MuAusSchichten(text, kDeutsch), 1.0);
  EXPECT_EQ(BenutzerSchichten("x", DSBauteilOpaque::VerwendungInnen, 0.05, 0.5, 20).substr(0, 6), "x/ 11/");
  EXPECT_EQ(BenutzerSchichten("x", -1, 0.05, 0.5, 20).substr(0, 5), "x/ 0/");
  // The µ is the number after the last blank, 0 when there is none.
  EXPECT_DOUBLE_EQ(MuAusSchichten("a/ 11/ 0,08/ 0,035/ 1,0;b/ 12/ 0,01/ 0,7/ 10000,0", kDeutsch), 10000.0);
  EXPECT_DOUBLE_EQ(MuAusSchichten("", kDeutsch), 0.0);
  EXPECT_DOUBLE_EQ(MuAusSchichten("a/ b/ kein", kDeutsch), 0.0);

  // The separators of the layer text cannot be part of a name.
  EXPECT_TRUE(PruefeMassnahmenName("Dämmung 10 cm").empty());
  EXPECT_FALSE(PruefeMassnahmenName("Dämmung 1/2").empty());
  EXPECT_FALSE(PruefeMassnahmenName("A;B").empty());
}

TEST(VariantenRegeln, AVariantIsUnchangedOnlyWhenEveryFieldIs) {
  auto h = TestHaus();
  h->Fenster[0]->Rahmenanteil = 0.35;
  h->AddVariante(true, DOptionen());
  // A new variant: only the frame share of its empty window slot differs from slot 0.
  EXPECT_TRUE(VarianteUnveraendert(*h, 1));

  DSBauteilOpaque& m = h->Waende[1]->GetMassnahme(1);
  m.Schichten = "x/ -1/ 0,1/ 0,04/ 1,0";
  EXPECT_FALSE(VarianteUnveraendert(*h, 1)) << "same name and price, other layers";
  m = h->Waende[1]->GetMassnahme(0);
  EXPECT_TRUE(VarianteUnveraendert(*h, 1));
  m.kWert = 0.3;
  EXPECT_FALSE(VarianteUnveraendert(*h, 1));
  m = h->Waende[1]->GetMassnahme(0);

  h->Fenster[0]->Massnahmen[1]->gWert = 0.5;
  EXPECT_FALSE(VarianteUnveraendert(*h, 1));
  *h->Fenster[0]->Massnahmen[1] = *h->Fenster[0]->Massnahmen[0];

  h->Heizungen[1]->Verteilung = "Etagenheizung";
  EXPECT_FALSE(VarianteUnveraendert(*h, 1)) << "same name, price and efficiency, other distribution";
  *h->Heizungen[1] = *h->Heizungen[0];
  EXPECT_TRUE(VarianteUnveraendert(*h, 1));
  EXPECT_FALSE(VarianteUnveraendert(*h, 2));

  // The boiler has losses: its annual efficiency, computed for the variant's building, is the
  // building's, no change of the heating; a typed one (a boiler without losses) is.
  ASSERT_GT(h->Heizungen[1]->Abgasverlust, 0);
  h->Heizungen[1]->Kesselnutzungsgrad = h->Heizungen[0]->Kesselnutzungsgrad + 0.05;
  EXPECT_TRUE(VarianteUnveraendert(*h, 1));
  for (DHeizung* k : {h->Heizungen[0], h->Heizungen[1]}) {
    k->Abgasverlust = k->Strahlungsverlust = k->Bereitschaftsverlust = 0;
  }
  EXPECT_FALSE(VarianteUnveraendert(*h, 1));
}

// An editor's working copy against the document: only variant v counts, every kind of record.
TEST(VariantenRegeln, AVariantIsTheSameInTwoBuildingsWhenEveryRecordOfItIs) {
  auto doc = TestHaus();
  doc->AddVariante(true, DOptionen());
  doc->AddVariante(true, DOptionen());
  const auto kopie = [&] { return std::make_unique<Haus>(*doc); };
  EXPECT_TRUE(VarianteGleich(*kopie(), *doc, 1));
  const std::function<void(Haus&)> aenderungen[] = {
      [](Haus& h) { h.Waende[1]->GetMassnahme(1).Name = "Dämmung"; },
      [](Haus& h) { h.Fenster[0]->Massnahmen[1]->gWert = 0.5; },
      [](Haus& h) { h.Heizungen[1]->Preis += 100; },
      [](Haus& h) { h.Waende.SetSize(h.Waende.GetSize() + 1); },
  };
  for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
    auto k = kopie();
    aenderungen[i](*k);
    EXPECT_FALSE(VarianteGleich(*k, *doc, 1)) << i;
    if (i < 3) {
      EXPECT_TRUE(VarianteGleich(*k, *doc, 2)) << "another variant " << i;
    }
  }
}

// The results page shows each figure as the panel, the side bar and the report do: three
// digits and only the decimals it has, grouped; money to the euro, per m² with its cents.
TEST(VariantenRegeln, FiguresReadAsInEveryOtherView) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    std::string (*text)(double, const Zahlenstil&);
    double x;
    const char* erwartet;
  };
  for (const Fall& f : std::initializer_list<Fall>{{FeldText, 76.19, "76,2"},
                                                   {FeldText, 2961, "2.960"},
                                                   {FeldText, 2.667, "2,67"},
                                                   {FeldText, 0.7895, "0,79"},
                                                   {FeldText, 189800, "190.000"},
                                                   {FeldText, 19850, "19.900"},
                                                   {FeldText, -1234.5, "-1.230"},
                                                   {FeldText, 0.0, "0"},
                                                   {FeldText, nan, "###"},
                                                   {FeldText, inf, "###"},
                                                   {GeldFeldText, 6641.6, "6.642"},
                                                   {GeldFeldText, -19850.4, "-19.850"},
                                                   {GeldFeldText, nan, "###"},
                                                   {GeldProFlaecheFeldText, 8.6, "8,60"},
                                                   {GeldProFlaecheFeldText, 4.787, "4,79"},
                                                   {GeldProFlaecheFeldText, 1234.5, "1.234,50"},
                                                   {GeldProFlaecheFeldText, inf, "###"}}) {
    EXPECT_EQ(f.text(f.x, kDeutsch), f.erwartet) << f.x;
  }
}

TEST(VariantenRegeln, ResultsOfAVariantByMethod) {
  auto h = TestHaus();
  DOptionen o;
  o.SetVorgaben();
  o.mk_Preis[1] = 0.08;
  o.mk_Preis[2] = 0.05;
  h->AddVariante(true, o);
  h->Ergebnisse[0]->Heizenergiebedarf = 200;
  h->Ergebnisse[1]->Heizenergiebedarf = 150;
  h->Heizungen[1]->Brennstoff = DHeizung::kHolz;

  // A variant without costs has no figure per 1000 EUR.
  auto w = BerechneWerte(*h, 1, o);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->proTausend);
  EXPECT_DOUBLE_EQ(w->gespart, 50 * 120);
  // Each heating's fuel has its own price; the saved energy is valued at the new one.
  EXPECT_DOUBLE_EQ(w->kostenGespartQm, 0.08 * 200 - 0.05 * 150);
  h->Ergebnisse[1]->Gesamtkosten = 10000;
  w = BerechneWerte(*h, 1, o);
  ASSERT_TRUE(w->proTausend);
  EXPECT_DOUBLE_EQ(*w->proTausend, 50 * 0.05 * 120 / 10);

  const Kenndaten k = BerechneKenndaten(*h, 1, o);
  EXPECT_DOUBLE_EQ(k.kostenQm, 10000.0 / 120);
  EXPECT_DOUBLE_EQ(k.einsparung, 120 * 50);
  EXPECT_DOUBLE_EQ(k.heizkostenQm, 0.08 * 200 - 0.05 * 150);

  // The WSVO method compares heat demands, per m³ of 0.4 × the air volume.
  h->Berechnungsverfahren = Haus::kVerfahrenWsvo;
  h->Ergebnisse[0]->Heizwaermebedarf = 100;
  h->Ergebnisse[1]->Heizwaermebedarf = 60;
  w = BerechneWerte(*h, 1, o);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->mitKosten);
  EXPECT_DOUBLE_EQ(w->gespartQm, 40 * 120 / (0.4 * 300));
  h->Berechnungsverfahren = 5;
  EXPECT_FALSE(BerechneWerte(*h, 1, o));
}

TEST(VariantenRegeln, HeatDemandInMegajouleWhateverTheMethod) {
  auto h = TestHaus();
  h->Berechnungsverfahren = Haus::kVerfahrenWsvo;
  const double kwh = h->ComputeHeizwaermebedarf();
  ASSERT_GT(kwh, 0);
  EXPECT_DOUBLE_EQ(HeizwaermebedarfMJ(*h), kwh * 3.6);
  h->Berechnungsverfahren = Haus::kVerfahrenEnEV;
  EXPECT_DOUBLE_EQ(HeizwaermebedarfMJ(*h), h->ComputeHeizwaermebedarf());

  // A variant's demand is that of its building after its measures, in either unit: the
  // figure its boiler's annual efficiency is computed for.
  h->AddVariante(true, DOptionen());
  DSBauteilOpaque& m = h->Waende[0]->GetMassnahme(1);
  m.Name = "Dämmung";
  m.kWert = 0.2;
  m.Verwendung = DSBauteilOpaque::VerwendungAussen;
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenWsvo}) {
    h->Berechnungsverfahren = verfahren;
    Haus saniert(*h);
    saniert.ApplyVariante(1);
    const double vorher = HeizwaermebedarfMJ(*h);
    EXPECT_DOUBLE_EQ(HeizwaermebedarfMJ(*h, 1), HeizwaermebedarfMJ(saniert)) << verfahren;
    EXPECT_LT(HeizwaermebedarfMJ(*h, 1), vorher - 1) << verfahren;
  }
}

TEST(VariantenRegeln, TargetTextAndCascade) {
  EXPECT_EQ(ZielText(1, 10000, kDeutsch), "der maximalen Einsparung bei 10.000 EUR Kosten");
  EXPECT_EQ(ZielText(2, 62.5, kDeutsch), "minimaler Kosten bei vorgegebenem Heizenergiebedarf von 62,5 kWh/(m²a)");
  EXPECT_EQ(ZielText(0, 0, kDeutsch), "des maximalen jährlichen Gewinns pro 1.000 EUR Investition");
  EXPECT_EQ(ZielText(7, 0, kDeutsch), "Unbekannt");
}

TEST(VariantenRegeln, TheRoofGroupOpensTheTabOfTheRoofsTheBuildingHas) {
  const struct {
    int flach, steil;
    bool flachdachTab;
  } faelle[] = {{1, 0, true}, {3, 0, true}, {0, 1, false}, {2, 1, false}, {0, 0, false}};
  for (const auto& f : faelle) {
    Haus haus;
    for (int i = 0; i < f.flach; ++i) haus.Flachdaecher.Add(std::make_unique<DFlachdach>());
    for (int i = 0; i < f.steil; ++i) haus.Steildaecher.Add(std::make_unique<DSteildach>());
    EXPECT_EQ(DachAufFlachdach(haus), f.flachdachTab) << f.flach << " flat, " << f.steil << " pitched";
  }
}

TEST(VariantenRegeln, EditorsCascadeInsideTheWorkArea) {
  const struct {
    int ax, ay, aw, ah, ew, eh;
  } faelle[] = {{0, 0, 800, 600, 640, 520},
                {0, 0, 1280, 1024, 720, 640},
                {0, 30, 1280, 994, 1200, 900},
                {1280, 0, 1920, 1050, 720, 640},
                {0, 0, 800, 600, 800, 600}};
  for (const auto& f : faelle) {
    const Platz erster = Kaskade(1, f.ax, f.ay, f.aw, f.ah, f.ew, f.eh);
    // The first editor is centred.
    EXPECT_EQ(erster.x, f.ax + (f.aw - f.ew) / 2) << f.aw;
    EXPECT_EQ(erster.y, f.ay + (f.ah - f.eh) / 2) << f.aw;
    Platz vorher = erster;
    for (int v = 1; v <= 100; ++v) {
      const Platz p = Kaskade(v, f.ax, f.ay, f.aw, f.ah, f.ew, f.eh);
      EXPECT_GE(p.x, f.ax) << v;
      EXPECT_GE(p.y, f.ay) << v;
      EXPECT_LE(p.x + f.ew, f.ax + f.aw) << f.aw << " " << v;
      EXPECT_LE(p.y + f.eh, f.ay + f.ah) << f.ah << " " << v;
      // The next one does not hide the one before, where there is room to step.
      if (v > 1 && f.aw > f.ew) {
        EXPECT_NE(p.x, vorher.x) << v;
      }
      vorher = p;
    }
  }
  // No room: the title bar stays on the area, at its top left.
  const Platz gross = Kaskade(7, 0, 20, 800, 580, 1000, 700);
  EXPECT_EQ(gross.x, 0);
  EXPECT_EQ(gross.y, 20);
}

TEST(VariantenRegeln, EditorsCascadeBelowTheMenuBarWithinTheWorkArea) {
  const Rechteck arbeit{0, 0, 1280, 1024};
  const struct {
    Rechteck fenster;
    int menueUnten;
    Rechteck bereich;
  } faelle[] = {
      // A maximised window: from the menu bar's bottom edge to the window's.
      {{0, 22, 1280, 1024}, 47, {0, 47, 1280, 1024}},
      // A smaller window: its own part only.
      {{100, 80, 900, 700}, 105, {100, 105, 900, 700}},
      // Reaching beyond the work area: cut to it.
      {{-50, 900, 700, 1500}, 925, {0, 925, 700, 1024}},
      // Off the screen, or a window of no height below its menu: the work area.
      {{1400, 0, 2000, 600}, 25, arbeit},
      {{0, 0, 800, 25}, 25, arbeit},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(EditorBereich(f.fenster, f.menueUnten, arbeit), f.bereich) << f.fenster.left << " " << f.fenster.top;
  }
}

TEST(VariantenRegeln, TheListedUValueIsTheElementsWithItsMeasureAsTheCalculationTakesIt) {
  // A wall, a floor and a ceiling of U 1.18 with an insulation layer of U 0.29 or a cavity
  // fill: the pages list what the envelope of the variant holds, 0.233 for the layer.
  Haus h;
  h.Waende.SetSize(1);
  h.Boeden.SetSize(1);
  h.Decken.SetSize(1);
  h.AddVariante(true, DOptionen());
  for (int verwendung : {DSBauteilOpaque::VerwendungAussen, DSBauteilOpaque::VerwendungZwischen}) {
    SCOPED_TRACE(verwendung);
    auto setze = [&](DBauteilOpaque& e) {
      e.kWert = 1.18;
      e.Flaeche = 10;
      DSBauteilOpaque& m = e.GetMassnahme(1);
      m.Name = "Dämmung";
      m.kWert = 0.29;
      m.Dicke = 0.06;
      m.Verwendung = verwendung;
    };
    setze(*h.Waende[0]);
    setze(*h.Boeden[0]);
    setze(*h.Decken[0]);
    HuellenPuffer huelle;
    huelle.Fuelle(h, 1);
    EXPECT_DOUBLE_EQ(NeuerUWert(*h.Waende[0], h.Waende[0]->GetMassnahme(1)),
                     huelle.GetOpak(HuellenArt::Wand)[0].kWert);
    EXPECT_DOUBLE_EQ(NeuerUWert(*h.Boeden[0], h.Boeden[0]->GetMassnahme(1)),
                     huelle.GetOpak(HuellenArt::Boden)[0].kWert);
    EXPECT_DOUBLE_EQ(NeuerUWert(*h.Decken[0], h.Decken[0]->GetMassnahme(1)),
                     huelle.GetOpak(HuellenArt::Decke)[0].kWert);
    if (verwendung == DSBauteilOpaque::VerwendungAussen) {
      EXPECT_NEAR(NeuerUWert(*h.Waende[0], h.Waende[0]->GetMassnahme(1)), 0.233, 0.0005);
    }
  }
  // No measure: the element's own value.
  EXPECT_DOUBLE_EQ(NeuerUWert(*h.Waende[0], h.Waende[0]->GetMassnahme(0)), 1.18);
}

// The window list shows what the envelope of the variant holds: the measure's U-value, and
// for a window without a measure its own, not 0.
TEST(VariantenRegeln, TheListedWindowUValueIsTheWindowsInTheVariant) {
  Haus h;
  h.Fenster.SetSize(2);
  for (int i = 0; i < 2; ++i) {
    DFenster& w = *h.Fenster[i];
    w.Flaeche = 4;
    w.kWertGlas = 2.8;
    w.kWertRahmen = 2.0;
    w.Rahmenanteil = 0.3;
  }
  h.AddVariante(true, DOptionen());
  DSFenster& m = *h.Fenster[0]->Massnahmen[1];
  m.Name = "Wärmeschutzglas";
  m.kWertGlas = 1.1;
  m.kWertRahmen = 1.4;
  m.Rahmenanteil = 0.3;
  HuellenPuffer huelle;
  huelle.Fuelle(h, 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(NeuerFensterUWert(*h.Fenster[i], 1), huelle.GetFenster()[static_cast<std::size_t>(i)].UWert)
        << i;
  }
  EXPECT_NEAR(NeuerFensterUWert(*h.Fenster[0], 1), 1.19, 1e-12);
  EXPECT_NEAR(NeuerFensterUWert(*h.Fenster[1], 1), 2.56, 1e-12);
  // The existing state and a variant the window lacks: its own.
  EXPECT_NEAR(NeuerFensterUWert(*h.Fenster[0], 0), 2.56, 1e-12);
  EXPECT_NEAR(NeuerFensterUWert(*h.Fenster[0], 5), 2.56, 1e-12);
}

TEST(VariantenRegeln, KeyFiguresOfAFailedBalanceKeepTheCostsAndWithholdTheSavings) {
  Haus h;
  h.Energiebezugsflaeche = 100;
  h.AddVariante(true, DOptionen());
  h.Ergebnisse[0]->Heizenergiebedarf = 200;
  h.Ergebnisse[1]->Heizenergiebedarf = 150;
  h.Ergebnisse[1]->Gesamtkosten = 34280;
  for (int v : {0, 1}) {
    h.Ergebnisse[v]->Status = BerechnungsStatus::KeineKlimadaten;
    const Kenndaten k = BerechneKenndaten(h, 1, DOptionen());
    EXPECT_DOUBLE_EQ(k.kosten, 34280);
    EXPECT_EQ(k.einsparung, 0);
    EXPECT_EQ(k.heizkosten, 0);
    EXPECT_EQ(k.nichtBerechnet, "nicht berechnet");
    EXPECT_NE(k.grund.find("Klimadaten"), std::string::npos);
    h.Ergebnisse[v]->Status = BerechnungsStatus::Ok;
  }
  const Kenndaten k = BerechneKenndaten(h, 1, DOptionen());
  EXPECT_DOUBLE_EQ(k.einsparung, 5000);
  EXPECT_TRUE(k.nichtBerechnet.empty());
}

// A price of -5,000 read from a file made a variant cheaper and its yield jump: now neither
// the costs nor the savings are figures, and the reason names the price.
TEST(VariantenRegeln, KeyFiguresOfAVariantWithAnImpossiblePriceAreNone) {
  Haus h;
  h.Energiebezugsflaeche = 100;
  h.Waende.SetSize(1);
  h.Waende[0]->Massnahmen.SetSize(1);
  h.AddVariante(true, DOptionen());
  h.Ergebnisse[0]->Heizenergiebedarf = 200;
  h.Ergebnisse[1]->Heizenergiebedarf = 150;
  h.Ergebnisse[1]->Gesamtkosten = -5000;
  h.Waende[0]->GetMassnahme(1).Name = "WDVS";
  h.Waende[0]->GetMassnahme(1).Preis = -5000;
  const Kenndaten k = BerechneKenndaten(h, 1, DOptionen());
  EXPECT_TRUE(k.ohneKosten);
  EXPECT_EQ(k.kosten, 0);
  EXPECT_EQ(k.einsparung, 0);
  EXPECT_EQ(k.nichtBerechnet, "nicht berechnet");
  EXPECT_NE(k.grund.find("Der Preis ist -5.000 EUR"), std::string::npos) << k.grund;
  h.Waende[0]->GetMassnahme(1).Preis = 5000;
  h.Ergebnisse[1]->Gesamtkosten = 5000;
  EXPECT_FALSE(BerechneKenndaten(h, 1, DOptionen()).ohneKosten);
}

TEST(VariantenRegeln, TheFieldsOfAMeasurePageTakeEffect) {
  // A wall of 40 m² with a catalogue measure of two layers and a base price of 100 EUR.
  const auto katalog = [](DWand& w) {
    DSBauteilOpaque& m = w.GetMassnahme(1);
    m.Name = "WDVS";
    m.Langtext = "aus dem Katalog";
    m.kWert = 0.25;
    m.Dicke = 0.14;
    m.Lebensdauer = 40;
    m.Verwendung = DSBauteilOpaque::VerwendungAussen;
    m.Preisfix = 100;
    m.PreisProQm = 80;
    m.Preis = 80 * 40 + 100;
    m.Schichten = "EPS/ -1/ 0,14/ 0,035/ 20,0;Putz/ -2/ 0,01/ 0,7/ 15,0";
  };
  const auto felder = [](const char* name, double u, double dickeCm = 14, double preis = 80, double mu = 15,
                         int verwendung = DSBauteilOpaque::VerwendungAussen) {
    MassnahmenFelder f;
    f.name = name;
    f.uWert = u;
    f.dickeCm = dickeCm;
    f.flaechenpreis = preis;
    f.mu = mu;
    f.lebensdauer = 40;
    f.verwendung = verwendung;
    return f;
  };
  const struct {
    const char* fall;
    bool massnahme;  // the row has the catalogue measure
    bool sanierbar;
    int variante;
    MassnahmenFelder f;
    bool geaendert;
    bool fehler;
  } faelle[] = {
      {"a name and a U-value make a measure of an empty row", false, true, 1, felder("Eigene", 0.3, 12, 20, 1),
       true, false},
      {"an empty row waits for its name", false, true, 1, felder("", 0.3), false, false},
      {"an empty row waits for its U-value", false, true, 1, felder("Eigene", 0), false, false},
      {"passing through the fields keeps the catalogue layers", true, true, 1, felder("WDVS", 0.25), false, false},
      {"a new area price", true, true, 1, felder("WDVS", 0.25, 14, 90), true, false},
      {"a new place of use", true, true, 1, felder("WDVS", 0.25, 14, 80, 15, DSBauteilOpaque::VerwendungInnen),
       true, false},
      {"a measure keeps its name", true, true, 1, felder("", 0.25), false, true},
      {"a name with the layer separator", true, true, 1, felder("1/2", 0.25), false, true},
      {"a U-value of 0", true, true, 1, felder("WDVS", 0), false, true},
      {"a negative U-value", true, true, 1, felder("WDVS", -0.2), false, true},
      {"a negative thickness", true, true, 1, felder("WDVS", 0.25, -3), false, true},
      {"an element that cannot be renovated", true, false, 1, felder("WDVS", 0.2), false, false},
      {"the existing state", false, true, 0, felder("Eigene", 0.3), false, false},
  };
  for (const auto& c : faelle) {
    auto h = TestHaus();
    h->AddVariante(true, DOptionen());
    DWand& w = *h->Waende[0];
    w.Flaeche = 40;
    if (c.massnahme) katalog(w);
    if (!c.sanierbar)
      w.SanierungMoeglichInnen = w.SanierungMoeglichZwischen = w.SanierungMoeglichAussen =
          DBauteilOpaque::kSanierungNichtMoeglich;
    const DSBauteilOpaque vorher = w.GetMassnahme(c.variante);
    const Felduebernahme r = UebernimmFelder(w, c.variante, c.f, kDeutsch);
    EXPECT_EQ(r.geaendert, c.geaendert) << c.fall;
    EXPECT_EQ(!r.fehler.empty(), c.fehler) << c.fall;
    const DSBauteilOpaque& m = w.GetMassnahme(c.variante);
    if (!c.geaendert) {
      EXPECT_EQ(m.Name, vorher.Name) << c.fall;
      EXPECT_EQ(m.Schichten, vorher.Schichten) << c.fall;
      EXPECT_EQ(m.kWert, vorher.kWert) << c.fall;
      EXPECT_EQ(m.Preis, vorher.Preis) << c.fall;
      continue;
    }
    EXPECT_EQ(m.Name, c.f.name) << c.fall;
    EXPECT_EQ(m.Langtext, BenutzerLangtext()) << c.fall;
    EXPECT_DOUBLE_EQ(m.kWert, c.f.uWert) << c.fall;
    EXPECT_DOUBLE_EQ(m.Dicke, c.f.dickeCm * 0.01) << c.fall;
    EXPECT_EQ(m.Verwendung, c.f.verwendung) << c.fall;
    EXPECT_DOUBLE_EQ(m.Lebensdauer, 40) << c.fall;
    // Priced as a catalogue measure: area price times area plus the measure's base price.
    EXPECT_DOUBLE_EQ(m.PreisProQm, c.f.flaechenpreis) << c.fall;
    EXPECT_DOUBLE_EQ(m.Preis, c.f.flaechenpreis * 40 + vorher.Preisfix) << c.fall;
    // One layer as a stored user measure has it, so the condensation check sees what was typed.
    EXPECT_EQ(m.Schichten, BenutzerSchichten(c.f.name, c.f.verwendung, c.f.dickeCm * 0.01, c.f.uWert, c.f.mu))
        << c.fall;
    EXPECT_DOUBLE_EQ(MuAusSchichten(m.Schichten, kDeutsch), c.f.mu) << c.fall;
  }
}

// A measure begun on an empty row and left unfinished is named at the editor's OK or a save,
// with the field that still lacks its value; a finished one, a row with a measure, an element
// that cannot be renovated and the existing state have nothing to say.
TEST(VariantenRegeln, AnUnfinishedMeasureOfAnEmptyRowSaysWhatIsMissing) {
  const struct {
    const char* fall;
    bool massnahme, sanierbar;
    int variante;
    const char* name;
    double uWert;
    const char* fehler;
    bool nameFehlt;
  } faelle[] = {
      {"a U-value without a name", false, true, 1, "", 0.3, "Bitte Sanierungsmaßnahme benennen!", true},
      {"a name without a U-value", false, true, 1, "Eigene", 0, "Bitte einen U-Wert größer 0 eingeben!", false},
      {"nothing typed", false, true, 1, "", 0, "", false},
      {"both typed", false, true, 1, "Eigene", 0.3, "", false},
      {"a row with a measure", true, true, 1, "", 0.3, "", false},
      {"an element that cannot be renovated", false, false, 1, "", 0.3, "", false},
      {"the existing state", false, true, 0, "", 0.3, "", false},
  };
  for (const auto& c : faelle) {
    auto h = TestHaus();
    h->AddVariante(true, DOptionen());
    DWand& w = *h->Waende[0];
    if (c.massnahme) w.GetMassnahme(1).Name = "WDVS";
    if (!c.sanierbar)
      w.SanierungMoeglichInnen = w.SanierungMoeglichZwischen = w.SanierungMoeglichAussen =
          DBauteilOpaque::kSanierungNichtMoeglich;
    MassnahmenFelder f;
    f.name = c.name;
    f.uWert = c.uWert;
    bool nameFehlt = !c.nameFehlt;
    EXPECT_EQ(AngefangeneMassnahme(w, c.variante, f, &nameFehlt), c.fehler) << c.fall;
    if (*c.fehler) {
      EXPECT_EQ(nameFehlt, c.nameFehlt) << c.fall;
    }
  }
}
