/*
 * Checks the heat-demand calculation of the building model against figures worked out by hand,
 * first its helper functions, then the monthly, SIA and WSVO methods. The builders below make a
 * building with a flat climate and append elements to its lists. A test then sets
 * Berechnungsverfahren where it needs another method, calls ComputeHeizwaermebedarf and reads
 * three outputs: the returned demand, the record Ergebnisse[0] and the monthly arrays. Record and
 * arrays hold values per m² of reference area, while the return value is for the whole building,
 * so area and unit factors link them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "calc/BerechnungsStatus.h"
#include "calc/Waermebedarf.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

namespace {

// A building with a flat climate: every month the same outdoor temperature, heating days
// equal to the month length, degree days (20 - theta) per day, no radiation.
std::unique_ptr<Haus> Gebaeude(double aussen = 0, double flaeche = 100) {
  // Volume 0 switches off ventilation losses and volume-based internal gains, so a test with one
  // element sees that element's loss alone. The region must not be 0, since SIA then reports
  // missing climate data.
  auto h = std::make_unique<Haus>();
  h->Klimaregion = 13;
  h->Energiebezugsflaeche = flaeche;
  h->BeheiztesLuftvolumen = 0;
  h->Innentemperatur = 20;
  for (std::size_t m = 0; m < 12; ++m) {
    h->Aussentemperatur[m] = aussen;
    h->Heiztage[m] = h->Monatstage[m];
    // Degree days are stored apart from the temperatures, and SIA reads both. A test that changes
    // one month's temperature for SIA must therefore set that month's degree days too. At -2 °C
    // January gets 22 · 31 = 682.
    h->Heizgradtage[m] = (20 - aussen) * h->Monatstage[m];
    h->StrahlungHorizontal[m] = h->StrahlungSued[m] = h->StrahlungWest[m] = 0;
    h->StrahlungOst[m] = h->StrahlungNord[m] = 0;
  }
  return h;
}

// Grows the list by one and fills the new last element, relying on SetSize to create it. The
// boundary code is written just for element types that have an Angrenzung, so one helper serves
// roofs without such a code as well. The type T has to be named by the caller because it can't be
// deduced.
template <class T, class Liste>
T& Neu(Liste& liste, double u, double a, int code = 0) {
  liste.SetSize(liste.GetSize() + 1);
  T& e = *liste[liste.GetSize() - 1];
  e.kWert = u;
  e.Flaeche = a;
  if constexpr (requires { e.Angrenzung; }) e.Angrenzung = code;
  return e;
}

// Appends a window whose U-value the methods mix from glass and frame by the frame share: with
// 1.1, 1.5 and 30 % frame, 0.7 · 1.1 + 0.3 · 1.5 = 1.22 W/m²K. The defaults give a vertical window
// facing south.
DFenster& NeuFenster(Haus& h, double a, double ug, double g, double fr, double uf, int orientierung = 4,
                     int neigung = 0) {
  h.Fenster.SetSize(h.Fenster.GetSize() + 1);
  DFenster& f = *h.Fenster[h.Fenster.GetSize() - 1];
  f.Flaeche = a;
  f.kWertGlas = ug;
  f.gWert = g;
  f.Rahmenanteil = fr;
  f.kWertRahmen = uf;
  f.Orientierung = orientierung;
  f.Neigung = neigung;
  return f;
}

double Jahr(const Monatswerte& w) {
  double s = 0;
  for (double v : w) s += v;
  return s;
}

}  // namespace

// The argument of the SIA function is the ratio of gains to losses. From 2.4685 on the result is
// its reciprocal, so the utilised gains equal the losses: a ratio of 4 gives 0.25. The EnEV
// function takes gains, losses and the exponent separately, which lets it see the sign of the
// losses.
TEST(Ausnutzung, BothMethodsAtTheirEdges) {
  EXPECT_DOUBLE_EQ(GetAusnutzungSia(0), 1.0);
  EXPECT_DOUBLE_EQ(GetAusnutzungSia(2.4685), 1 / 2.4685);
  EXPECT_NEAR(GetAusnutzungSia(2.4685 - 1e-9), 1 / 2.4685, 1e-4);  // the branches meet
  EXPECT_NEAR(GetAusnutzungSia(1.0), 1.21 / (1 + 0.2) - 0.21, 1e-12);
  EXPECT_DOUBLE_EQ(GetAusnutzungSia(4), 0.25);

  // The exponent is 1 plus the time constant over 16, here 3.5. With gains equal to losses the
  // general formula is 0/0, so the limit a / (a + 1) = 3.5 / 4.5 = 0.778 has to be returned, and
  // values close by must run into it smoothly.
  const double a = 1 + 40.0 / 16;
  EXPECT_DOUBLE_EQ(GetAusnutzungEnEV(5, 5, a), a / (a + 1));
  EXPECT_NEAR(GetAusnutzungEnEV(5 + 1e-6, 5, a), a / (a + 1), 1e-6);
  EXPECT_NEAR(GetAusnutzungEnEV(1, 2, a), (1 - std::pow(0.5, a)) / (1 - std::pow(0.5, a + 1)), 1e-12);
  EXPECT_NEAR(GetAusnutzungEnEV(3, 1, a), (1 - std::pow(3, a)) / (1 - std::pow(3, a + 1)), 1e-12);
  EXPECT_DOUBLE_EQ(GetAusnutzungEnEV(0, 1, a), 1.0);
  // A month that loses nothing, or gains back, utilises nothing; huge ratios stay finite.
  EXPECT_EQ(GetAusnutzungEnEV(3, 0, a), 0);
  EXPECT_EQ(GetAusnutzungEnEV(3, -2, a), 0);
  // A ratio of 1e9 raised to the 2000th power overflows to infinity, and the plain formula would
  // give infinity over infinity, a NaN. The expected value is the reciprocal of the ratio.
  EXPECT_NEAR(GetAusnutzungEnEV(1e6, 1e-3, 2000), 1e-9, 1e-15);
  EXPECT_DOUBLE_EQ(GetAusnutzungEnEV(1e-3, 1e6, 2000), 1.0);
}

TEST(Fensterstrahlung, ByOrientationAndInclination) {
  auto h = Gebaeude();
  h->StrahlungNord[0] = 10;
  h->StrahlungOst[0] = 20;
  h->StrahlungWest[0] = 30;
  h->StrahlungSued[0] = 40;
  h->StrahlungHorizontal[0] = 50;
  // Codes run clockwise from north in steps of 45°. The diagonal directions take the geometric
  // mean of their two neighbours: north-east is sqrt(10 · 20) = 14.1.
  const double erwartet[8] = {10, std::sqrt(200.0),  20, std::sqrt(800.0),
                              40, std::sqrt(1200.0), 30, std::sqrt(300.0)};
  DFenster f;
  for (int o = 0; o < 8; ++o) {
    f.Orientierung = o;
    f.Neigung = DFenster::kSenkrecht;
    EXPECT_NEAR(GetFensterstrahlung(*h, f, 0), erwartet[o], 1e-12) << o;
    f.Neigung = DFenster::kGeneigt;
    // An inclined window takes the geometric mean of its vertical value and the horizontal one:
    // for south sqrt(40 · 50) = 44.7. The horizontal case below ignores the orientation.
    EXPECT_NEAR(GetFensterstrahlung(*h, f, 0), std::sqrt(erwartet[o] * 50), 1e-12) << o;
    f.Neigung = DFenster::kWaagerecht;
    EXPECT_EQ(GetFensterstrahlung(*h, f, 0), 50) << o;
  }
  // The loop leaves the window horizontal, where the orientation has no effect. It must be
  // vertical again for the out-of-range code to matter.
  f.Neigung = DFenster::kSenkrecht;
  f.Orientierung = 12;  // a damaged document: counts as north
  EXPECT_EQ(GetFensterstrahlung(*h, f, 0), 10);
}

// --- monthly method -------------------------------------------------------------------

TEST(EnEV, TemperatureCorrectionFactors) {
  enum Art { Wand, Boden, Decke, Flachdach, Steildach };
  struct Fall {
    Art art;
    int code;
    double u;
    bool keller;
    double faktor;
  };
  // The capped rows follow from the minimum loss: for a wall with U = 1.25 the lower factor 0.4
  // would give 0.5 W/m²K, below 0.6, so the factor becomes 0.6 / 1.25 = 0.48. At U = 3 the factor
  // 0.4 gives 1.2 W/m²K and stands.
  const Fall faelle[] = {
      {Wand, 0, 0.5, false, 1.0},
      {Wand, 1, 0.5, false, 0.0},
      {Wand, 4, 0.5, false, 0.5},
      {Wand, 6, 0.5, false, 0.5},
      {Wand, 9, 0.5, false, 1.0},
      {Boden, 0, 0.5, false, 0.9},
      {Boden, 1, 0.5, false, 0.0},
      {Boden, 3, 0.5, false, 0.65},
      {Decke, 0, 0.5, false, 0.0},
      {Decke, 4, 0.5, false, 0.8},
      {Flachdach, 0, 0.5, false, 1},
      {Steildach, 0, 0.5, false, 1},
      // Against the ground: the higher factor above 1/U = 1 m²K/W, the lower one at or below
      // it, but never less loss than at 1/U = 1 (wall 0.6, floor 0.5, floor of a heated
      // basement 0.4 W/m²K).
      {Wand, 2, 0.5, false, 0.6},
      {Wand, 2, 1.0, false, 0.6},
      {Wand, 2, 1.25, false, 0.48},
      {Wand, 2, 3.0, false, 0.4},
      {Wand, 2, 3.0, true, 0.4},
      {Boden, 2, 0.5, false, 0.5},
      {Boden, 2, 1.0, false, 0.5},
      {Boden, 2, 2.0, false, 0.4},
      {Boden, 2, 0.5, true, 0.4},
      {Boden, 2, 1.25, true, 0.32},
      {Boden, 2, 2.0, true, 0.25},
  };
  for (const Fall& f : faelle) {
    auto h = Gebaeude();
    h->KellerBeheizt = f.keller;
    const double a = 10;
    std::vector<double>* reihe = nullptr;
    const Monatswerte* monat = nullptr;
    // The reference is taken before the calculation and read after it, so the calculation has to
    // fill this record in place and not replace it.
    DBedarf& b = *h->Ergebnisse[0];
    switch (f.art) {
      case Wand:
        Neu<DWand>(h->Waende, f.u, a, f.code);
        reihe = &b.VerlusteJeWand;
        monat = &h->VerlusteWand;
        break;
      case Boden:
        Neu<DBoden>(h->Boeden, f.u, a, f.code);
        reihe = &b.VerlusteJeBoden;
        monat = &h->VerlusteBoden;
        break;
      case Decke:
        Neu<DDecke>(h->Decken, f.u, a, f.code);
        reihe = &b.VerlusteJeDecke;
        monat = &h->VerlusteDecke;
        break;
      case Flachdach:
        Neu<DFlachdach>(h->Flachdaecher, f.u, a, f.code);
        reihe = &b.VerlusteJeFlachdach;
        monat = &h->VerlusteFlachdach;
        break;
      case Steildach:
        Neu<DSteildach>(h->Steildaecher, f.u, a);
        reihe = &b.VerlusteJeSteildach;
        monat = &h->VerlusteSteildach;
        break;
    }
    BerechnungsStatus st;
    const double q = h->ComputeHeizwaermebedarf(&st);
    EXPECT_EQ(st, BerechnungsStatus::Ok);
    // 20 K over 8760 h, per m² of 100 m² reference area, in kWh.
    const double jahr = f.faktor * f.u * a * 20 * 8760 / 1000 / 100;
    ASSERT_EQ(reihe->size(), 1u);
    EXPECT_NEAR((*reihe)[0], jahr, 1e-12) << f.art << " " << f.code << " " << f.u;
    // Index 1 is February, hence 28 days. For the first row this is 0.5 · 10 · 20 · 672 / 1000 /
    // 100 = 0.672 kWh/m².
    EXPECT_NEAR((*monat)[1], f.faktor * f.u * a * 20 * 28 * 24 / 1000 / 100, 1e-12);
    EXPECT_NEAR(b.Heizwaermebedarf, jahr, 1e-12);
    // The return value is in MJ for the whole building, the record in kWh per m²: 8.76 kWh/m² of
    // the first row become 100 · 3.6 · 8.76 = 3153.6 MJ.
    EXPECT_NEAR(q, 100 * 3.6 * jahr, 1e-9);
  }
}

TEST(EnEV, InternalAndSolarGains) {
  auto h = Gebaeude();
  h->BeheiztesLuftvolumen = 250;
  NeuFenster(*h, 2, 1.1, 0.6, 0.3, 1.4, 4);
  h->StrahlungSued[0] = 40;
  h->ComputeHeizwaermebedarf();
  // 2 m², g 0.6, 30 % frame, 40 kWh/m²: 0.7 · 0.6 · 2 · 40 · 0.81 / 100.
  EXPECT_NEAR(h->GewinneSolar[0], 0.27216, 1e-12);
  EXPECT_EQ(h->GewinneSolar[1], 0);
  EXPECT_NEAR(h->Ergebnisse[0]->SolareGewinneJeFenster[0], 0.27216, 1e-12);
  // Residential use gives 1.6 W per m³ around the clock: 31 · 1.6 · 250 · 24 / 1000 / 100 = 2.976
  // kWh/m² in January. An office building takes 1.92 W, giving 3.571.
  EXPECT_NEAR(h->GewinneIntern[0], 31 * 1.6 * 250 * 24 / 1000.0 / 100, 1e-12);
  EXPECT_NEAR(h->GewinneIntern[1] / h->GewinneIntern[0], 28.0 / 31, 1e-12);
  h->Gebaeudetyp = Haus::kVerwaltungsgebaeude;
  h->ComputeHeizwaermebedarf();
  EXPECT_NEAR(h->GewinneIntern[0], 31 * 1.92 * 250 * 24 / 1000.0 / 100, 1e-12);
  // This method has one lump sum of internal gains and books it under electricity, leaving the
  // share of persons at 0. The monthly array holds the gains before utilisation.
  EXPECT_DOUBLE_EQ(h->Ergebnisse[0]->InterneGewinneStrom, Jahr(h->GewinneIntern));
  EXPECT_EQ(h->Ergebnisse[0]->InterneGewinnePersonen, 0);
}

// One element of each kind and a window facing each way, worked through by hand: specific
// losses, thermal-bridge allowance, time constant, and the month-by-month utilisation,
// including a month warmer than inside.
TEST(EnEV, SmallBuildingWorkedThrough) {
  auto h = Gebaeude();
  // July at 25 °C is warmer than the 19 °C inside, so its losses turn negative. They still enter
  // the annual sums with their sign, while the utilisation of that month is 0.
  const double aussen[12] = {-2, -1, 3, 8, 12, 16, 25, 17, 14, 9, 4, 0};
  for (std::size_t m = 0; m < 12; ++m) {
    h->Aussentemperatur[m] = aussen[m];
    h->StrahlungSued[m] = 10.0 + m;
    h->StrahlungNord[m] = 2.0 + m;
    h->StrahlungOst[m] = 5.0 + m;
    h->StrahlungWest[m] = 6.0 + m;
    h->StrahlungHorizontal[m] = 8.0 + 2 * m;
  }
  h->Innentemperatur = 19;
  h->Energiebezugsflaeche = 120;
  h->BeheiztesLuftvolumen = 300;
  h->Luftwechsel = 0.7;
  Neu<DWand>(h->Waende, 1.2, 80, 0);
  Neu<DFlachdach>(h->Flachdaecher, 0.5, 20);
  Neu<DSteildach>(h->Steildaecher, 0.8, 40);
  Neu<DDecke>(h->Decken, 0.9, 30, 1);
  Neu<DBoden>(h->Boeden, 0.7, 60, 2);
  for (int o = 0; o < 8; ++o) NeuFenster(*h, 1.5, 1.1, 0.6, 0.3, 1.5, o);
  // Inclination 2 is horizontal: this window takes the horizontal radiation although its
  // orientation says south.
  NeuFenster(*h, 1.0, 1.3, 0.5, 0.2, 1.8, 4, 2);

  BerechnungsStatus st;
  const double q = h->ComputeHeizwaermebedarf(&st);
  ASSERT_EQ(st, BerechnungsStatus::Ok);
  const DBedarf& b = *h->Ergebnisse[0];

  // Specific losses, W/K.
  const double hWand = 1.2 * 80, hFlach = 0.5 * 20, hSteil = 0.8 * 40, hDecke = 0.8 * 0.9 * 30;
  const double hBoden = 0.5 * 0.7 * 60;  // ground, 1/U above 1, basement not heated
  const double uw = 0.7 * 1.1 + 0.3 * 1.5, uh = 0.8 * 1.3 + 0.2 * 1.8;
  const double hFenster = 8 * 1.5 * uw + uh;
  const double flaechen = 80 + 20 + 40 + 30 + 60 + 8 * 1.5 + 1.0;
  // The thermal-bridge allowance of 0.1 W/K per m² covers every element area, 243 m² here, so it
  // adds 24.3 to 196.64 and gives 220.94 W/K. It enters the time constant but not the monthly
  // losses checked below.
  const double hT = hWand + hFlach + hSteil + hDecke + hBoden + hFenster + 0.1 * flaechen;
  const double hV = 0.34 * 0.7 * 300;
  // The storage capacity is 50 Wh/K per m³ of heated volume. 15000 / (220.94 + 71.4) is a time
  // constant of 51.3 h, so the exponent is about 4.21. It is one value for the whole year.
  const double a = 1 + 50 * 300 / (hT + hV) / 16;

  double waende = 0, lueftung = 0, intern = 0, solar = 0, internN = 0, solarN = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    // Turns W/K into kWh per m² of reference area for the month. In July it is -6 · 31 · 24 / 1000
    // / 120 = -0.0372.
    const double k = (19 - aussen[m]) * h->Monatstage[m] * 24 / 1000.0 / 120;
    EXPECT_NEAR(h->VerlusteWand[m], k * hWand, 1e-9) << m;
    EXPECT_NEAR(h->VerlusteBoden[m], k * hBoden, 1e-9) << m;
    EXPECT_NEAR(h->VerlusteFenster[m], k * hFenster, 1e-9) << m;
    EXPECT_NEAR(h->VerlusteLueftung[m], k * hV, 1e-9) << m;
    const double s = h->StrahlungSued[m], n = h->StrahlungNord[m], o = h->StrahlungOst[m];
    const double w = h->StrahlungWest[m];
    const double strahlung =
        s + n + o + w + std::sqrt(n * o) + std::sqrt(o * s) + std::sqrt(w * s) + std::sqrt(n * w);
    const double gs = (0.7 * 0.6 * 1.5 * strahlung + 0.8 * 0.5 * 1.0 * h->StrahlungHorizontal[m]) * 0.81 / 120;
    const double gi = h->Monatstage[m] * 1.6 * 300 * 24 / 1000.0 / 120;
    EXPECT_NEAR(h->GewinneSolar[m], gs, 1e-9) << m;
    EXPECT_NEAR(h->GewinneIntern[m], gi, 1e-9) << m;
    const double verluste = k * (hWand + hFlach + hSteil + hDecke + hBoden + hFenster + hV);
    double eta = 0;
    // Without this guard a negative ratio would be raised to a fractional power, which is NaN.
    if (verluste > 0) {
      const double gamma = (gs + gi) / verluste;
      eta = (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
    }
    if (aussen[m] > 19) {
      EXPECT_EQ(eta, 0);
    }
    waende += k * hWand;
    lueftung += k * hV;
    intern += gi;
    solar += gs;
    internN += eta * gi;
    solarN += eta * gs;
  }
  EXPECT_NEAR(b.VerlusteWand, waende, 1e-9);
  EXPECT_NEAR(b.VerlusteJeWand[0], waende, 1e-9);
  EXPECT_NEAR(b.Lueftungsverluste, lueftung, 1e-9);
  EXPECT_NEAR(b.InterneGewinneStrom, intern, 1e-9);
  EXPECT_NEAR(b.SolareGewinne, solar, 1e-9);
  EXPECT_NEAR(b.InterneGewinneStromNutzbar, internN, 1e-9);
  EXPECT_NEAR(b.SolareGewinneNutzbar, solarN, 1e-9);
  // The demand in the record is the sum of the annual losses alone. The usable gains stand in
  // their own fields and are not deducted from it here, so changing the utilisation does not move
  // this figure.
  EXPECT_NEAR(b.Heizwaermebedarf,
              b.VerlusteWand + b.VerlusteFlachdach + b.VerlusteSteildach + b.VerlusteDecke + b.VerlusteBoden +
                  b.VerlusteFenster + b.Lueftungsverluste,
              1e-12);
  EXPECT_NEAR(q, 120 * 3.6 * b.Heizwaermebedarf, 1e-9);
  // This method fills the usable solar gains as a building total. The list per window is sized to
  // the nine windows but stays 0.
  EXPECT_TRUE(b.SolareGewinneNutzbarJeFenster == std::vector<double>(9, 0.0));
  EXPECT_EQ(b.InterneGewinnePersonenNutzbar, 0);
  EXPECT_EQ(h->Innentemperatur, 19);  // this method keeps the inside temperature
}

TEST(EnEV, NoReferenceAreaOrNoLossesGiveAStatusAndNoNaN) {
  auto h = Gebaeude(0, 0);
  Neu<DWand>(h->Waende, 1, 10);
  h->BeheiztesLuftvolumen = 100;
  BerechnungsStatus st;
  EXPECT_EQ(h->ComputeHeizwaermebedarf(&st), 0);
  EXPECT_EQ(st, BerechnungsStatus::KeineBezugsflaeche);
  EXPECT_EQ(h->Ergebnisse[0]->Heizwaermebedarf, 0);
  // The lists per element keep one entry for each element even without a result, so callers can
  // still index them by element.
  EXPECT_EQ(h->Ergebnisse[0]->VerlusteJeWand, std::vector<double>{0.0});
  EXPECT_EQ(Jahr(h->GewinneIntern), 0);

  auto leer = Gebaeude();
  leer->BeheiztesLuftvolumen = 0;
  leer->StrahlungSued.fill(30);
  // A window of area 0 adds neither transmission nor thermal-bridge allowance. With no air volume
  // either, the total loss coefficient is 0 and the time constant would divide by it.
  NeuFenster(*leer, 0, 1, 0.6, 0.3, 1);
  EXPECT_EQ(leer->ComputeHeizwaermebedarf(&st), 0);
  EXPECT_EQ(st, BerechnungsStatus::KeinVerlustkoeffizient);
  EXPECT_EQ(leer->Ergebnisse[0]->SolareGewinneNutzbar, 0);
  EXPECT_FALSE(GetBerechnungsStatusText(st).empty());
}

TEST(Heizwaermebedarf, NonFiniteInputGivesAStatusAndAZeroRecord) {
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia, Haus::kVerfahrenWsvo}) {
    auto h = Gebaeude(0);
    h->Berechnungsverfahren = verfahren;
    Neu<DWand>(h->Waende, std::nan(""), 10);
    // The second wall is sound. Its entry must still be 0, because one bad value voids the whole
    // record and not just the element that carries it.
    Neu<DWand>(h->Waende, 1, 10);
    BerechnungsStatus st;
    EXPECT_EQ(h->ComputeHeizwaermebedarf(&st), 0) << verfahren;
    EXPECT_EQ(st, BerechnungsStatus::UngueltigeWerte) << verfahren;
    const DBedarf& b = *h->Ergebnisse[0];
    EXPECT_EQ(b.Heizwaermebedarf, 0);
    EXPECT_EQ(b.VerlusteJeWand, (std::vector<double>{0, 0}));
    EXPECT_TRUE(IstEndlich(b));
    for (double v : h->VerlusteWand) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(Heizwaermebedarf, UnknownMethodZeroesTheRecord) {
  auto h = Gebaeude();
  Neu<DWand>(h->Waende, 1, 10);
  NeuFenster(*h, 2, 1, 0.5, 0.3, 1);
  DBedarf& b = *h->Ergebnisse[0];
  // Old figures and lists of the wrong length stand in for an earlier run. After the call the
  // numbers must be 0 and each list as long as the building's element list, so three wall entries
  // shrink to one.
  b.Heizwaermebedarf = 7;
  b.Heizenergiebedarf = 3;
  b.VerlusteJeWand = {1, 2, 3};
  b.SolareGewinneNutzbarJeFenster = {5};
  h->Berechnungsverfahren = 3;
  BerechnungsStatus st;
  EXPECT_EQ(h->ComputeHeizwaermebedarf(&st), 0);
  EXPECT_EQ(st, BerechnungsStatus::UnbekanntesVerfahren);
  EXPECT_EQ(b.Heizwaermebedarf, 0);
  EXPECT_EQ(b.Heizenergiebedarf, 0);
  EXPECT_EQ(b.VerlusteJeWand, std::vector<double>{0.0});
  EXPECT_EQ(b.VerlusteJeFenster, std::vector<double>{0.0});
  EXPECT_EQ(b.SolareGewinneNutzbarJeFenster, std::vector<double>{0.0});
  EXPECT_TRUE(b.VerlusteJeBoden.empty());
}

// --- SIA 380/1 ----------------------------------------------------------------------

TEST(Sia, EmptyBuildingHasOnlyGrossInternalGains) {
  auto h = Gebaeude(0);
  h->Innentemperatur = 19;
  BerechnungsStatus st;
  h->Berechnungsverfahren = Haus::kVerfahrenSia;
  EXPECT_EQ(h->ComputeHeizwaermebedarf(&st), 0);
  EXPECT_EQ(st, BerechnungsStatus::Ok);
  EXPECT_EQ(h->Innentemperatur, 19);  // computed with 20 °C, the building keeps its own
  const DBedarf& b = *h->Ergebnisse[0];
  // 365 heating days: electricity 80 MJ/m²·0.7, persons 2 · 12 h · 0.288 MJ per day.
  EXPECT_NEAR(b.InterneGewinneStrom, 80 * 0.7 / 3.6, 1e-9);
  EXPECT_NEAR(b.InterneGewinnePersonen, 2 * 12 * 0.288 * 365 / 3.6 / 100, 1e-9);
  EXPECT_EQ(b.InterneGewinneStromNutzbar, 0);
  EXPECT_EQ(b.InterneGewinnePersonenNutzbar, 0);
  EXPECT_EQ(Jahr(h->GewinneIntern), 0);
  EXPECT_EQ(b.Heizwaermebedarf, 0);
}

TEST(Sia, ElementsByTheirTemperatureReduction) {
  auto h = Gebaeude(0);
  h->Berechnungsverfahren = Haus::kVerfahrenSia;
  h->Aussentemperatur[6] = 19;  // a warm July: no loss through reduced elements
  // One kelvin over 31 days. Unreduced elements compute from these degree days, reduced ones from
  // the outdoor temperature, so both have to describe the same July.
  h->Heizgradtage[6] = 31;
  Neu<DWand>(h->Waende, 1.0, 10, 0);
  Neu<DWand>(h->Waende, 1.0, 10, 1);
  Neu<DWand>(h->Waende, 1.0, 10, 2);
  Neu<DBoden>(h->Boeden, 1.0, 10, 2);
  Neu<DDecke>(h->Decken, 1.0, 10, 0);
  Neu<DDecke>(h->Decken, 1.0, 10, 4);
  Neu<DSteildach>(h->Steildaecher, 1.0, 10);
  BerechnungsStatus st;
  const double q = h->ComputeHeizwaermebedarf(&st);
  const DBedarf& b = *h->Ergebnisse[0];
  const double f = 1 / 360.0;  // MJ to kWh per m² of 100 m²
  // One watt over a day is 86400 J, or 0.0864 MJ. Ten m² at U = 1 therefore lose 0.864 MJ per
  // kelvin and day.
  const double ua = 10 * 0.0864;
  double gradtage = 0, wand = 0, boden = 0, decke = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    const double d = h->Monatstage[m], dT = 20 - h->Aussentemperatur[m];
    gradtage += h->Heizgradtage[m];
    // The reduction lowers the temperature difference by 2 K for this wall, 4 K for the floor and
    // 8 K for the ceiling. The cut at 0 applies month by month: the wall sums 334 · 18 = 6012
    // kelvin days, and July's -31 is not offset against them.
    wand += std::max(0.0, (dT - 2) * d);
    boden += std::max(0.0, (dT - 4) * d);
    decke += std::max(0.0, (dT - 8) * d);
  }
  EXPECT_NEAR(b.VerlusteJeWand[0], f * ua * gradtage, 1e-9);
  EXPECT_EQ(b.VerlusteJeWand[1], 0);
  EXPECT_NEAR(b.VerlusteJeWand[2], f * ua * wand, 1e-9);
  EXPECT_NEAR(b.VerlusteJeBoden[0], f * ua * boden, 1e-9);
  EXPECT_EQ(b.VerlusteJeDecke[0], 0);
  EXPECT_NEAR(b.VerlusteJeDecke[1], f * ua * decke, 1e-9);
  EXPECT_NEAR(b.VerlusteJeSteildach[0], f * ua * gradtage, 1e-9);
  // July: the reduced floor (20 - 19 - 4 < 0) books nothing, never a negative loss.
  EXPECT_NEAR(h->VerlusteBoden[6], 0, 1e-15);
  EXPECT_NEAR(h->VerlusteWand[6], f * ua * 31, 1e-12);  // the full wall only (degree days)
  EXPECT_NEAR(b.VerlusteWand, b.VerlusteJeWand[0] + b.VerlusteJeWand[2], 1e-12);
  EXPECT_NEAR(q, b.Heizwaermebedarf / f, 1e-6);
}

TEST(Sia, WindowGainsConvertTheRadiationToMJ) {
  auto h = Gebaeude(0);
  h->Berechnungsverfahren = Haus::kVerfahrenSia;
  // Persons and electricity are set to 0 so that the utilisation depends on the solar gains alone.
  h->Personen = 0;
  h->Stromverbrauch = 0;
  h->BeheiztesLuftvolumen = 200;
  h->Luftwechsel = 0.5;
  DFenster& fenster = NeuFenster(*h, 2, 1.1, 0.6, 0.3, 1.5, 4);
  fenster.Reduktionsfaktor = 0.7;
  h->StrahlungSued[0] = 40;  // kWh/m² in January
  h->Heiztage[0] = 20;       // of 31 days
  BerechnungsStatus st;
  const double q = h->ComputeHeizwaermebedarf(&st);
  const DBedarf& b = *h->Ergebnisse[0];
  const double f = 1 / 360.0, r = 20.0 / 31;
  // The share of heating days r = 20 / 31 counts twice, directly and within 0.4 · r + 0.6 = 0.858.
  // The result is about 39.8 MJ.
  const double qs = 0.7 * 40 * 3.6 * r * 0.7 * 0.6 * 2 * (0.4 * r + 0.6) * 0.85;  // MJ
  EXPECT_NEAR(b.SolareGewinneJeFenster[0], f * qs, 1e-12);
  const double uw = 0.7 * 1.1 + 0.3 * 1.5;
  // Losses cover all 31 days through the degree days, while the gains were cut to the heating
  // days. Transmission gives 130.7 MJ and ventilation 1870.4, so the ratio is about 0.02.
  const double verlust = uw * 2 * 20 * 31 * 0.0864 + 20 * 31 * 200 * 0.5 * 0.030168;
  EXPECT_NEAR(h->VerlusteLueftung[0], f * 20 * 31 * 200 * 0.5 * 0.030168, 1e-12);
  const double eta = GetAusnutzungSia(qs / verlust);
  EXPECT_NEAR(b.SolareGewinneNutzbarJeFenster[0], f * eta * qs, 1e-12);
  // In SIA the monthly array holds the utilised gains, whereas the monthly method stores the gross
  // ones there.
  EXPECT_NEAR(h->GewinneSolar[0], f * eta * qs, 1e-12);
  EXPECT_NEAR(b.SolareGewinneNutzbar, f * eta * qs, 1e-12);
  EXPECT_NEAR(q * f, b.Heizwaermebedarf, 1e-9);
}

TEST(Sia, WithoutClimateOrReferenceArea) {
  auto h = Gebaeude(0);
  h->Berechnungsverfahren = Haus::kVerfahrenSia;
  Neu<DWand>(h->Waende, 1, 10);
  // A marker value, to show below that a run without climate data stops before it writes the
  // monthly arrays, though it does zero the record.
  h->VerlusteWand.fill(42);
  h->Klimaregion = 0;
  BerechnungsStatus st;
  EXPECT_EQ(h->ComputeHeizwaermebedarf(&st), 0);
  EXPECT_EQ(st, BerechnungsStatus::KeineKlimadatenSia);
  EXPECT_EQ(GetBerechnungsStatusText(st),
            "Die Datei KLIMA.RDT konnte nicht geöffnet werden. \n  Wärmebedarfsberechnung \n "
            "nach SIA nicht möglich.");
  EXPECT_EQ(h->Ergebnisse[0]->VerlusteJeWand, std::vector<double>{0.0});
  EXPECT_EQ(h->VerlusteWand[3], 42);  // the monthly arrays stay as they were

  h->Klimaregion = 13;
  h->Energiebezugsflaeche = 0;
  const double q = h->ComputeHeizwaermebedarf(&st);
  EXPECT_EQ(st, BerechnungsStatus::KeineBezugsflaeche);
  // The missing area prevents only the figures per m². The return value needs no area and stays at
  // 6307.2 MJ, unlike the monthly method, which returns 0 in this case.
  EXPECT_NEAR(q, 10 * 20 * 365 * 0.0864, 1e-9);  // the annual losses in MJ are still given
  EXPECT_EQ(h->Ergebnisse[0]->Heizwaermebedarf, 0);
  EXPECT_EQ(h->Ergebnisse[0]->VerlusteJeWand, std::vector<double>{0.0});
}

// --- WSVO'95 ------------------------------------------------------------------------

TEST(Wsvo, AnnualBalanceWorkedThrough) {
  auto h = Gebaeude(0, 150);
  h->Berechnungsverfahren = Haus::kVerfahrenWsvo;
  h->Innentemperatur = 19;
  h->BeheiztesLuftvolumen = 400;
  // A marker again: WSVO is an annual balance and must leave the monthly results of another method
  // alone.
  h->VerlusteWand.fill(5);
  Neu<DFlachdach>(h->Flachdaecher, 0.5, 20);
  Neu<DDecke>(h->Decken, 0.6, 30, 0);
  Neu<DDecke>(h->Decken, 0.6, 30, 2);
  Neu<DWand>(h->Waende, 1.0, 100, 0);
  Neu<DWand>(h->Waende, 1.0, 20, 1);
  Neu<DWand>(h->Waende, 1.0, 20, 2);
  Neu<DBoden>(h->Boeden, 0.8, 60, 5);
  NeuFenster(*h, 2, 1.1, 0.6, 0.3, 1.5, 4);     // south: 400
  NeuFenster(*h, 2, 1.1, 0.6, 0.3, 1.5, 7);     // north-west: 160
  NeuFenster(*h, 2, 1.1, 0.6, 0.3, 1.5, 3);     // south-east: 275
  NeuFenster(*h, 1, 1.1, 0.6, 0.4, 1.5, 0, 2);  // horizontal: 275, 40 % frame still counts
  NeuFenster(*h, 1, 1.1, 0.6, 0.45, 1.5, 4);    // more than 40 % frame: no gain
  BerechnungsStatus st;
  const double q = h->ComputeHeizwaermebedarf(&st);
  ASSERT_EQ(st, BerechnungsStatus::Ok);
  const DBedarf& b = *h->Ergebnisse[0];
  const double f = 1 / 150.0;
  const double uw = 0.7 * 1.1 + 0.3 * 1.5, uw40 = 0.6 * 1.1 + 0.4 * 1.5, uw45 = 0.55 * 1.1 + 0.45 * 1.5;
  // The sum of U · A with reduction factors is 166.26 W/K. The ceiling with code 0 and the wall
  // with code 1 are missing from it because they border heated rooms.
  const double s = 0.8 * 0.5 * 20 + 0.8 * 0.6 * 30 + 100 + 0.5 * 20 + 0.5 * 0.8 * 60 + 6 * uw + uw40 + uw45;
  EXPECT_NEAR(b.VerlusteJeDecke[0], 0, 1e-12);
  EXPECT_NEAR(b.VerlusteJeDecke[1], f * 84 * 0.8 * 0.6 * 30, 1e-12);
  EXPECT_EQ(b.VerlusteJeWand[1], 0);
  EXPECT_NEAR(b.VerlusteJeWand[2], f * 84 * 10, 1e-12);
  EXPECT_NEAR(b.VerlusteJeBoden[0], f * 84 * 24, 1e-12);
  const double solar = 0.46 * 0.6 * (2 * 400 + 2 * 160 + 2 * 275 + 1 * 275);
  EXPECT_NEAR(b.SolareGewinne, f * solar, 1e-12);
  EXPECT_EQ(b.SolareGewinneJeFenster[4], 0);
  // There is no utilisation factor in this method, so usable and gross solar gains are the same
  // number.
  EXPECT_EQ(b.SolareGewinneNutzbar, b.SolareGewinne);
  EXPECT_NEAR(b.Lueftungsverluste, f * 22.85 * 400, 1e-12);
  EXPECT_NEAR(b.InterneGewinneStrom, f * 10 * 400, 1e-12);
  // The factor 0.9 scales the losses in the balance, not the loss fields in the record: 0.9 ·
  // (13965.84 + 9140) - 4000 - 536.82 = 16258.4. The return value is the record times the area,
  // without the factor 3.6 that the other two methods apply.
  const double bedarf = 0.9 * (84 * s + 22.85 * 400) - 10 * 400 - solar;
  EXPECT_NEAR(q, bedarf, 1e-9);
  EXPECT_NEAR(b.Heizwaermebedarf, f * bedarf, 1e-12);
  EXPECT_EQ(h->Innentemperatur, 19);
  EXPECT_EQ(h->VerlusteWand[0], 5);  // the monthly arrays are not touched
  h->Gebaeudetyp = Haus::kVerwaltungsgebaeude;
  h->ComputeHeizwaermebedarf();
  EXPECT_NEAR(b.InterneGewinneStrom, f * 12.5 * 400, 1e-12);
}

// --- every method -------------------------------------------------------------------

// A ceiling, wall or floor against heated rooms loses nothing in any method: the building's
// losses and its norm heat load are those of the building without it. (Its area still counts
// in the monthly method's time constant, as every element's does.)
TEST(Heizwaermebedarf, ASurfaceAgainstHeatedRoomsLosesNothingInEveryMethod) {
  enum Art { Decke, Wand, Boden };
  const struct {
    Art art;
    int code;
  } flaechen[] = {{Decke, 0}, {Wand, 1}, {Boden, 1}};
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia, Haus::kVerfahrenWsvo}) {
    for (const auto& f : flaechen) {
      auto h = Gebaeude(-2);
      h->KlimaGeladen = true;
      h->Berechnungsverfahren = verfahren;
      h->BeheiztesLuftvolumen = 250;
      Neu<DWand>(h->Waende, 1.0, 80);
      // The building is computed first without the extra surface and then again after it is added,
      // so both results come from the same object and differ by that surface alone.
      const double ohne = h->ComputeHeizwaermebedarf();
      const double lastOhne = h->ComputeNormwaermebedarf(0);
      switch (f.art) {
        case Decke: Neu<DDecke>(h->Decken, 0.9, 60, f.code); break;
        case Wand: Neu<DWand>(h->Waende, 1.4, 30, f.code); break;
        case Boden: Neu<DBoden>(h->Boeden, 1.1, 60, f.code); break;
      }
      BerechnungsStatus st;
      // Exact equality is meant: the surface must add a true 0. In the monthly method the extra
      // area does shift the time constant, but the demand does not depend on the utilisation
      // there.
      EXPECT_EQ(h->ComputeHeizwaermebedarf(&st), ohne) << verfahren << " " << f.art;
      EXPECT_EQ(st, BerechnungsStatus::Ok);
      const DBedarf& b = *h->Ergebnisse[0];
      EXPECT_EQ(b.VerlusteDecke + b.VerlusteBoden, 0) << verfahren << " " << f.art;
      EXPECT_EQ(h->ComputeNormwaermebedarf(0), lastOhne) << f.art;
    }
  }
}
