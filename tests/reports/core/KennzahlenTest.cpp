#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "calc/BerechnungsStatus.h"
#include "calc/Kleinhaus.h"
#include "model/DOptionen.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "reports/core/Kennzahlen.h"

// The reference area rounds to the nearest whole m², as the report and the areas view show it.
// Whole m² and m³ as the areas view and the report show them: rounded, not cut.
TEST(Kennzahlen, GeometricFiguresRoundToWholeUnitsAndCompactnessFromTheShownArea) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    double a, v, e;
    int huelle;
    double kompakt;
    int volumen, ebf;
  } faelle[] = {
      {345.9, 500, 150.99, 346, 0.69, 500, 151},  // 346 / 500, two digits below 1
      {345.9, 500, 131.49, 346, 0.69, 500, 131},
      {345.4, 1000.7, 0, 345, 0.34, 1001, 0},  // 0.3447...
      {580.6, 743.6, 0, 581, 0.78, 744, 0},    // not 580 and 743
      {1234.9, 1000, 0, 1235, 1.24, 1000, 0},  // three digits from 1 on
      {999.99, 333.3, 0, 1000, 3.0, 333, 0},   // 3.0003
      {120, 0, 0, 120, 0, 0, 0},               // no heated air volume
      {120, -10, 0, 120, 0, -10, 0},
      {120, nan, nan, 120, 0, 0, 0},  // a damaged document shows zeros
      {1e12, 1e11, 0, std::numeric_limits<int>::max(), 10, std::numeric_limits<int>::max(), 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.a);
    const GeoKennzahlen k = BerechneGeoKennzahlen(f.a, f.v, f.e);
    EXPECT_EQ(k.huellflaeche, f.huelle);
    EXPECT_DOUBLE_EQ(k.kompaktheit, f.kompakt);
    EXPECT_EQ(k.luftvolumen, f.volumen);
    EXPECT_EQ(k.bezugsflaeche, f.ebf);
  }
}

TEST(Kennzahlen, EnvelopeOfTheBuildingSumsItsElements) {
  Haus haus;
  haus.Waende.SetSize(2);
  haus.Waende[0]->Flaeche = 200.5;
  haus.Waende[1]->Flaeche = 100.2;
  haus.Fenster.SetSize(1);
  haus.Fenster[0]->Flaeche = 45.2;
  haus.BeheiztesLuftvolumen = 500;
  haus.Energiebezugsflaeche = 160.4;
  const GeoKennzahlen k = GeoKennzahlenVon(haus);
  EXPECT_EQ(k.huellflaeche, 346);  // 345.9, rounded
  EXPECT_DOUBLE_EQ(k.kompaktheit, 0.69);
  EXPECT_EQ(k.luftvolumen, 500);
  EXPECT_EQ(k.bezugsflaeche, 160);
}

// A middle-terrace house: its party walls to the heated neighbours and a ceiling under a
// heated flat lose no heat and are no part of the envelope, nor of its compactness.
TEST(Kennzahlen, TheEnvelopeLeavesOutWhatBordersHeatedRooms) {
  Haus haus;
  const struct {
    double a;
    int angrenzung;
  } waende[] = {{40, 0}, {40, 0}, {56.7, 1}, {56.7, 1}, {12, 4}};
  for (const auto& w : waende) {
    haus.Waende.SetSize(haus.Waende.GetSize() + 1);
    haus.Waende[haus.Waende.GetSize() - 1]->Flaeche = w.a;
    haus.Waende[haus.Waende.GetSize() - 1]->Angrenzung = w.angrenzung;
  }
  haus.Decken.SetSize(2);
  haus.Decken[0]->Flaeche = 55;  // under a heated flat
  haus.Decken[0]->Angrenzung = DDecke::kBeheizt;
  haus.Decken[1]->Flaeche = 10;  // under an unheated attic
  haus.Decken[1]->Angrenzung = DDecke::kUnbeheizt4K;
  haus.Boeden.SetSize(2);
  haus.Boeden[0]->Flaeche = 50;  // on the ground
  haus.Boeden[0]->Angrenzung = DBoden::kErdreich;
  haus.Boeden[1]->Flaeche = 5;  // over a heated neighbour's room
  haus.Boeden[1]->Angrenzung = DBoden::kBeheizt;
  haus.Flachdaecher.SetSize(1);
  haus.Flachdaecher[0]->Flaeche = 45;
  haus.Fenster.SetSize(1);
  haus.Fenster[0]->Flaeche = 20;
  haus.BeheiztesLuftvolumen = 400;
  EXPECT_DOUBLE_EQ(haus.GetHuellflaeche(), 40 + 40 + 12 + 10 + 50 + 45 + 20);
  EXPECT_DOUBLE_EQ(haus.GetFlaecheGegenBeheizt(), 56.7 + 56.7 + 55 + 5);
  const GeoKennzahlen k = GeoKennzahlenVon(haus);
  EXPECT_EQ(k.huellflaeche, 217);
  EXPECT_DOUBLE_EQ(k.kompaktheit, 0.54);  // 217 / 400
}

TEST(Kennzahlen, EnvelopeFollowsAWindowAndADormerAtOnce) {
  // A generated building: a 100 m² wall, a 50 m² roof face and a 60 m² ceiling, net areas
  // up to date.
  auto flaeche = [](int code, double a, int traeger) {
    Plane p;
    p.Code = code;
    p.Traegercode = p.Ursprungscode = traeger;
    p.SetFlaeche(a);
    return p;
  };
  const int wand = *ElementCode::Make(0, 4, 0, 0, 1);
  const int dach = *ElementCode::Make(0, 9, 0, 0, 1);
  Haus haus;
  haus.Flaechen.SetSize(1);
  haus.Waende.SetSize(1);
  haus.Waende[0]->Ebene = flaeche(wand, 100, -1);
  haus.Steildaecher.SetSize(1);
  haus.Steildaecher[0]->Ebene = flaeche(dach, 50, -1);
  haus.ComputeNettoflaechen();
  EXPECT_EQ(GeoKennzahlenVon(haus).huellflaeche, 150);

  // A 6 m² window in the wall: the wall loses what the window adds.
  haus.Fenster.SetSize(1);
  haus.Fenster[0]->Ebene = flaeche(*ElementCode::Make(0, 54, 1, 0, 1), 6, wand);
  haus.Fenster[0]->Flaeche = 6;
  EXPECT_EQ(GeoKennzahlenVon(haus).huellflaeche, 150);
  // A dormer takes its footprint out of the roof face.
  haus.Gauben.SetSize(1);
  haus.Gauben[0]->Dachflaechencode = dach;
  haus.Gauben[0]->Flaechen[5] = flaeche(-1, 4, -1);
  EXPECT_EQ(GeoKennzahlenVon(haus).huellflaeche, 146);
  // The building itself is left as it was.
  EXPECT_DOUBLE_EQ(haus.Waende[0]->Flaeche, 100);
  EXPECT_DOUBLE_EQ(haus.Steildaecher[0]->Flaeche, 50);
}

TEST(Kennzahlen, FuelNamesAndConsumptionUnits) {
  struct Fall {
    int code;
    const char* name;
    const char* einheit;
  } faelle[] = {{0, "Gas", "m³"},       {1, "Öl", "l"},         {2, "Fester Brennstoff", "kg"},
                {3, "Strom", "kWh"},    {4, "Sonstige", "kWh"}, {5, "Sonstige", "kWh"},
                {6, "Sonstige", "kWh"}, {7, "Sonstige", "kWh"}, {-1, "Sonstige", "kWh"},
                {99, "Sonstige", "kWh"}};
  for (const Fall& f : faelle) {
    const BrennstoffAnzeige b = BrennstoffAnzeigeFuer(f.code);
    EXPECT_EQ(b.name, f.name) << f.code;
    EXPECT_EQ(b.einheit, f.einheit) << f.code;
  }
}

namespace {

Haus HausMitHeizung(int brennstoff, double q, double ebf) {
  Haus haus;
  haus.Energiebezugsflaeche = ebf;
  haus.Heizungen[0]->Brennstoff = brennstoff;
  haus.Ergebnisse[0]->Heizenergiebedarf = q;
  return haus;
}

}  // namespace

TEST(Kennzahlen, HeatingFiguresPerYearAndPerSquareMetre) {
  DOptionen o;
  o.mk_Preis[1] = 0.05;
  const Haus haus = HausMitHeizung(1, 120, 150);
  const HeizKennzahlen k = BerechneHeizKennzahlen(haus, 0, o);
  EXPECT_EQ(k.energietraeger, "Öl");
  EXPECT_DOUBLE_EQ(k.bedarf, 18000);
  EXPECT_DOUBLE_EQ(k.bedarfProFlaeche, 120);
  // Ten kWh per litre of oil.
  EXPECT_DOUBLE_EQ(k.verbrauch, 1800);
  EXPECT_DOUBLE_EQ(k.verbrauchProFlaeche, 12);
  EXPECT_EQ(k.verbrauchEinheit, "l/a");
  EXPECT_EQ(k.verbrauchEinheitProFlaeche, "l/(m²a)");
  EXPECT_DOUBLE_EQ(k.kosten, 900);
  EXPECT_DOUBLE_EQ(k.kostenProFlaeche, 6);

  // Gas: 10.4 kWh per m³, priced by its own code.
  o.mk_Preis[0] = 0.04;
  const HeizKennzahlen g = BerechneHeizKennzahlen(HausMitHeizung(0, 104, 100), 0, o);
  EXPECT_DOUBLE_EQ(g.verbrauch, 1000);
  EXPECT_EQ(g.verbrauchEinheit, "m³/a");
  EXPECT_DOUBLE_EQ(g.kosten, 104 * 0.04 * 100);
}

TEST(Kennzahlen, FuelsWithoutQuantityAreCountedInKilowattHours) {
  DOptionen o;
  for (int code : {4, 5, 6, 7}) {
    SCOPED_TRACE(code);
    o.mk_Preis[static_cast<std::size_t>(code)] = 0.01 * code;
    const HeizKennzahlen k = BerechneHeizKennzahlen(HausMitHeizung(code, 80, 100), 0, o);
    EXPECT_EQ(k.energietraeger, "Sonstige");
    EXPECT_EQ(k.verbrauchEinheit, "kWh/a");
    EXPECT_DOUBLE_EQ(k.verbrauch, 8000);
    EXPECT_DOUBLE_EQ(k.verbrauchProFlaeche, 80);
    EXPECT_DOUBLE_EQ(k.kostenProFlaeche, 80 * 0.01 * code);
  }
  // A code that is no fuel has no price, and reads no price beyond the table.
  for (int code : {-1, 8, 1000}) {
    const HeizKennzahlen k = BerechneHeizKennzahlen(HausMitHeizung(code, 80, 100), 0, o);
    EXPECT_EQ(k.energietraeger, "Sonstige");
    EXPECT_DOUBLE_EQ(k.verbrauch, 8000);
    EXPECT_DOUBLE_EQ(k.kosten, 0);
  }
}

TEST(Kennzahlen, ABuildingWithoutComputedDemandShowsNothingNegative) {
  DOptionen o;
  o.mk_Preis[0] = 0.06;
  // Gains beyond the losses of a building not drawn yet, or no reference area at all.
  for (const auto& [bedarf, flaeche] : {std::pair{-16.6, 100.0}, std::pair{50.0, -1.0}, std::pair{-1.0, 0.0}}) {
    const HeizKennzahlen k = BerechneHeizKennzahlen(HausMitHeizung(0, bedarf, flaeche), 0, o);
    for (double v :
         {k.bedarf, k.bedarfProFlaeche, k.verbrauch, k.verbrauchProFlaeche, k.kosten, k.kostenProFlaeche}) {
      EXPECT_GE(v, 0.0) << bedarf << " " << flaeche;
    }
  }
}

TEST(Kennzahlen, HeatingOfAVariantAndOfAMissingOne) {
  DOptionen o;
  o.mk_Preis[3] = 0.2;
  Haus haus = HausMitHeizung(0, 100, 100);
  haus.Heizungen.SetSize(2);
  haus.Ergebnisse.SetSize(2);
  haus.Heizungen[1]->Brennstoff = DHeizung::kStrom;
  haus.Ergebnisse[1]->Heizenergiebedarf = 40;
  const HeizKennzahlen k = BerechneHeizKennzahlen(haus, 1, o);
  EXPECT_EQ(k.energietraeger, "Strom");
  EXPECT_DOUBLE_EQ(k.verbrauch, 4000);
  EXPECT_DOUBLE_EQ(k.kosten, 800);

  for (int i : {-1, 2, 7}) {
    const HeizKennzahlen leer = BerechneHeizKennzahlen(haus, i, o);
    EXPECT_EQ(leer.energietraeger, "");
    EXPECT_EQ(leer.bedarf, 0);
    EXPECT_EQ(leer.kosten, 0);
  }
  // A result record without its heating (or the other way round) shows nothing either.
  haus.Heizungen.SetSize(1);
  EXPECT_EQ(BerechneHeizKennzahlen(haus, 1, o).energietraeger, "");
}

TEST(Kennzahlen, TemplatesKeepTheirLabelsApartAndInsideThePage) {
  for (const KennzahlVorlage& v : {ObjektVorlage(), GeoKGVorlage(), HeizungVorlage()}) {
    EXPECT_EQ(v.breite, 134);
    for (std::size_t i = 0; i < v.labels.size(); ++i) {
      const Rechteck& r = v.labels[i].platz;
      EXPECT_EQ(r.left, 2);
      EXPECT_EQ(r.Breite(), 130);
      EXPECT_LE(r.bottom, v.hoehe) << v.labels[i].caption;
      if (i > 0) {
        EXPECT_GE(r.top, v.labels[i - 1].platz.bottom) << v.labels[i].caption;
      }
    }
  }
  EXPECT_EQ(ObjektVorlage().hoehe, 82);
  EXPECT_EQ(GeoKGVorlage().hoehe, 66);
  EXPECT_EQ(HeizungVorlage().hoehe, 92);
  EXPECT_EQ(HeizungVorlage().labels[0].platz.Hoehe(), 16);
  EXPECT_EQ(ObjektVorlage().labels[0].platz.Hoehe(), 14);
}

TEST(Kennzahlen, HeatingPageClosesTheGapOfTheHiddenLabel) {
  // Labels 26 pixels high, 29 apart, on a page 150 high.
  const Rechteck co2{3, 61, 211, 87};
  const Rechteck verbrauch{3, 90, 211, 116};
  const Rechteck kosten{3, 119, 211, 145};
  const HeizungOhneCo2 e = HeizungOhneCo2Label(co2, verbrauch, kosten, 150);
  EXPECT_EQ(e.verbrauch, co2);
  EXPECT_EQ(e.kosten, (Rechteck{3, 93, 211, 119}));
  EXPECT_GE(e.kosten.top, e.verbrauch.bottom);
  EXPECT_EQ(e.seitenhoehe, 124);
  EXPECT_LE(e.kosten.bottom, e.seitenhoehe);

  const Rechteck px = DialogPixel({2, 20, 132, 36}, 6, 13);
  EXPECT_EQ(px, (Rechteck{3, 32, 198, 58}));
}

TEST(Kennzahlen, LabelsGetTheHeightTheirCaptionAndValueLinesNeed) {
  // The lines of the panel fonts from 8 pixels (a narrow screen) to 20, of 96 and 120 dpi and
  // a large one.
  for (int schrift : {9, 10, 11, 12, 13, 14, 15, 17, 20, 21, 24, 26}) {
    for (const KennzahlVorlage& v : {ObjektVorlage(), GeoKGVorlage(), HeizungVorlage(), SanKenndatenVorlage()}) {
      const int by = KennzahlZeileneinheit(v.labels[0].platz.Hoehe(), schrift, v.stil);
      EXPECT_GE(by, schrift);
      const Rechteck seite = DialogPixel({0, 0, v.breite, v.hoehe}, 6, by);
      int vorige = 0;
      for (const KennzahlLabel& l : v.labels) {
        SCOPED_TRACE(testing::Message() << schrift << " " << l.caption);
        const Rechteck px = DialogPixel(l.platz, 6, by);
        EXPECT_GE(px.Hoehe(), KennzahlLabelHoehe(schrift, v.stil));
        EXPECT_GE(px.top, vorige);
        EXPECT_LE(px.bottom, seite.bottom);
        vorige = px.bottom;
        // The value line as the label draws it: whole, below the caption line, above the
        // frame's bottom line.
        const WertLabelZeilen z = ValueLabelZeilen(px.Hoehe(), schrift, v.stil);
        EXPECT_GE(z.wertOben, z.captionOben + schrift);
        EXPECT_GE(z.wertUnten + 1 - z.wertOben, schrift);
        EXPECT_LT(z.wertUnten, z.rahmenUnten);
      }
    }
  }
  EXPECT_EQ(KennzahlZeileneinheit(0, 13), 13);
  // The clickable labels of the variant panel need more than the plain ones.
  EXPECT_EQ(SanKenndatenVorlage().stil, kWertKlickbar);
  EXPECT_GT(KennzahlLabelHoehe(11, kWertKlickbar), KennzahlLabelHoehe(11));
}

TEST(Kennzahlen, AFailedBalanceGivesNoHeatingFigures) {
  DOptionen o;
  o.mk_Preis[0] = 0.1;
  Haus haus = HausMitHeizung(0, 120, 100);
  haus.Ergebnisse[0]->Status = BerechnungsStatus::KeineKlimadaten;
  const HeizKennzahlen k = BerechneHeizKennzahlen(haus, 0, o);
  EXPECT_EQ(k.energietraeger, "Gas");
  EXPECT_EQ(k.nichtBerechnet, "nicht berechnet");
  EXPECT_NE(k.grund.find("Die Klimadaten konnten nicht geladen werden."), std::string::npos);
  EXPECT_EQ(k.bedarf, 0);
  EXPECT_EQ(k.kosten, 0);
  haus.Ergebnisse[0]->Status = BerechnungsStatus::Ok;
  // The annual method computes no final energy at all.
  haus.Berechnungsverfahren = Haus::kVerfahrenWsvo;
  const HeizKennzahlen w = BerechneHeizKennzahlen(haus, 0, o);
  EXPECT_EQ(w.nichtBerechnet, "nicht berechnet");
  EXPECT_NE(w.grund.find("WSVO´95"), std::string::npos);
  EXPECT_EQ(w.kosten, 0);
  haus.Berechnungsverfahren = Haus::kVerfahrenSia;
  const HeizKennzahlen g = BerechneHeizKennzahlen(haus, 0, o);
  EXPECT_TRUE(g.nichtBerechnet.empty());
  EXPECT_DOUBLE_EQ(g.bedarf, 12000);
}

// Each state a result record reaches in the program, made the way the program makes it: only
// a computation that succeeded for the building as it is gives figures, a computed 0 among them.
TEST(Kennzahlen, EveryRecordWithoutAResultSaysSoAndAComputedZeroIsAFigure) {
  DOptionen o;
  o.mk_Preis[0] = 0.1;
  const char* kein = "Es liegt kein Ergebnis vor.";
  struct Fall {
    const char* zustand;
    std::function<void(Haus&)> herstellen;
    int variante;
    const char* grund;  // in the reason; null: the figures are shown
  };
  const Fall faelle[] = {
      {"computed", [](Haus& h) { h.ComputeEndenergie(0); }, 0, nullptr},
      // The heating page computes the heat demand alone; its reset final energy is no result.
      {"heat demand alone",
       [](Haus& h) {
         h.ComputeEndenergie(0);
         h.ComputeHeizwaermebedarf();
       },
       0, "noch nicht gerechnet"},
      {"heat demand alone by the monthly method",
       [](Haus& h) {
         h.ComputeEndenergie(0);
         h.ComputeHeizwaermebedarfEnEV();
       },
       0, "noch nicht gerechnet"},
      {"heat demand, then the final energy",
       [](Haus& h) {
         h.ComputeHeizwaermebedarf();
         h.ComputeEndenergie(0);
       },
       0, nullptr},
      {"new project", [](Haus& h) { h.Ergebnisse[0]->Status = BerechnungsStatus::NichtBerechnet; }, 0,
       "noch nicht gerechnet"},
      {"no climate",
       [](Haus& h) {
         h.KlimaGeladen = false;
         h.ComputeEndenergie(0);
       },
       0, "Klimadaten konnten nicht geladen werden"},
      {"no such variant", [](Haus&) {}, 1, "Sanierungsvariante gibt es nicht"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zustand);
    const auto h = Kleinhaus();
    f.herstellen(*h);
    const HeizKennzahlen k = BerechneHeizKennzahlen(*h, f.variante, o);
    if (!f.grund) {
      EXPECT_EQ(k.nichtBerechnet, "");
      EXPECT_EQ(k.grund, "");
      EXPECT_GT(k.bedarf, 1000);
      EXPECT_GT(k.kosten, 100);
      continue;
    }
    EXPECT_EQ(k.nichtBerechnet, "nicht berechnet");
    EXPECT_EQ(k.grund.rfind(kein, 0), 0u) << k.grund;
    EXPECT_NE(k.grund.find(f.grund), std::string::npos) << k.grund;
    EXPECT_EQ(k.bedarf, 0);
    EXPECT_EQ(k.verbrauch, 0);
    EXPECT_EQ(k.kosten, 0);
  }

  // A record read from a document counts as computed, its 0 as well.
  Haus gelesen = HausMitHeizung(0, 0, 100);
  const HeizKennzahlen null = BerechneHeizKennzahlen(gelesen, 0, o);
  EXPECT_EQ(null.nichtBerechnet, "");
  EXPECT_EQ(null.bedarf, 0);
  EXPECT_EQ(null.verbrauchEinheit, "m³/a");

  // Whoever shows record 0 learns that it has lost its final energy.
  const auto h = Kleinhaus();
  struct Zaehler : ErgebnisBeobachter {
    void ErgebnisGeaendert(int v) override { gemeldet += v == 0; }
    int gemeldet = 0;
  } zaehler;
  h->MeldeAn(&zaehler);
  h->ComputeHeizwaermebedarf();
  EXPECT_EQ(zaehler.gemeldet, 1);
}
