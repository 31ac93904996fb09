/*
 * Checks the yearly final energy and the norm heat load of a building against energy balances and
 * values worked out by hand. Most tests build one small house with Gebaeude, set what the case
 * needs, call a calculation for a variant index and, for the energy, read the record in Ergebnisse
 * under the same index. Index 0 is the existing building; a variant's index is valid once
 * AddVariante has created it. A refused or failed call returns 0, so the status, handed out
 * through an optional pointer, is what tells it from a real zero.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

namespace {

// A small building in the reference climate as loaded by the constructor, with a central
// boiler that has no losses of its own.
std::unique_ptr<Haus> Gebaeude(int verfahren) {
  auto h = std::make_unique<Haus>();
  h->Klimaregion = 13;
  for (std::size_t m = 0; m < 12; ++m) {
    // Indices 4 to 8 are mild months at 15, the other seven are at 0. Against 20 indoors a mild
    // month of 31 days has 5 × 31 = 155 degree days and a cold one 20 × 31 = 620.
    h->Aussentemperatur[m] = m < 4 || m > 8 ? 0 : 15;
    h->Heiztage[m] = h->Monatstage[m];
    h->Heizgradtage[m] = (20 - h->Aussentemperatur[m]) * h->Monatstage[m];
    h->StrahlungSued[m] = 30;
    h->StrahlungHorizontal[m] = 40;
    h->StrahlungNord[m] = h->StrahlungOst[m] = h->StrahlungWest[m] = 15;
  }
  h->Berechnungsverfahren = verfahren;
  h->Energiebezugsflaeche = 120;
  h->BeheiztesLuftvolumen = 300;
  h->Waende.SetSize(2);
  h->Waende[0]->kWert = 1.2;
  h->Waende[0]->Flaeche = 100;
  h->Waende[1]->kWert = 0.9;
  h->Waende[1]->Flaeche = 40;
  h->Waende[1]->Angrenzung = DWand::kUnbeheizt8K;
  h->Fenster.SetSize(1);
  DFenster& f = *h->Fenster[0];
  f.Flaeche = 12;
  f.kWertGlas = 2.8;
  f.gWert = 0.75;
  f.kWertRahmen = 2.0;
  f.Orientierung = DFenster::kSued;
  DHeizung& k = *h->Heizungen[0];
  k.Einzelheizung = DHeizung::kZentralheizung;
  k.Leistung = 20;
  k.Kesselnutzungsgrad = 1.0;
  k.Verteilungsnutzungsgrad = 1.0;
  return h;
}

// Sums the utilised gains of a record. For the two methods tested with it, Heizwaermebedarf holds
// the losses before gains, so the net demand is Heizwaermebedarf minus this sum.
double Gewinne(const DBedarf& b) {
  return b.SolareGewinneNutzbar + b.InterneGewinneStromNutzbar + b.InterneGewinnePersonenNutzbar;
}

}  // namespace

// With both efficiencies at 1.0 the heating system loses nothing, so the final energy has to
// shrink to losses minus utilised gains. The stored figure is compared exactly because it must be
// the very number returned.
TEST(Endenergie, LosslessBoilerLeavesTheNetDemand) {
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    auto h = Gebaeude(verfahren);
    BerechnungsStatus st;
    const double e = h->ComputeEndenergie(0, &st);
    ASSERT_EQ(st, BerechnungsStatus::Ok);
    const DBedarf& b = *h->Ergebnisse[0];
    EXPECT_GT(b.Heizwaermebedarf, 0);
    EXPECT_GT(Gewinne(b), 0);
    EXPECT_NEAR(b.VerlusteImHeizungssystem, 0, 1e-12) << verfahren;
    EXPECT_NEAR(e, b.Heizwaermebedarf - Gewinne(b), 1e-9) << verfahren;
    EXPECT_EQ(b.Heizenergiebedarf, e);
  }
}

// A boiler with losses: the record balances final energy plus utilised gains against the
// losses plus the heating system's losses, and the boiler ran on the losses before gains.
TEST(Endenergie, BoilerRunsOnTheLossesBeforeGains) {
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    auto h = Gebaeude(verfahren);
    DHeizung& k = *h->Heizungen[0];
    k.Verteilungsnutzungsgrad = 0.9;
    k.Abgasverlust = 0.08;
    k.Strahlungsverlust = 0.02;
    k.Bereitschaftsverlust = 0.01;
    const double q = Haus(*h).ComputeHeizwaermebedarf();
    const double e = h->ComputeEndenergie(0);
    const DBedarf& b = *h->Ergebnisse[0];
    // After the run, k holds the fuel energy of the existing building. The probe has the same loss
    // settings but is run on q, the losses before gains; a boiler run on the demand after gains
    // would give another figure.
    DHeizung probe = k;
    probe.ComputeKesselnutzungsgrad(q);
    EXPECT_NEAR(k.Brennstoffenergie, probe.Brennstoffenergie, 1e-9);
    // Turns MJ for the whole house into kWh per m²: 3.6 MJ are 1 kWh and the area is 120 m², so
    // 432 MJ make 1 kWh/m².
    const double f = 1 / (3.6 * 120);
    EXPECT_NEAR(b.VerlusteImHeizungssystem, f * (probe.Brennstoffenergie - q), 1e-9);
    EXPECT_GT(b.VerlusteImHeizungssystem, 0);
    EXPECT_NEAR(e + Gewinne(b), b.Heizwaermebedarf + b.VerlusteImHeizungssystem, 1e-9);
  }
}

// This method stops at the heat demand and returns 0 with status Ok, so a zero alone is no sign of
// failure. Its demand is divided by the 120 m² only, without the 3.6 that the other two methods
// need.
TEST(Endenergie, WsvoComputesNoFinalEnergy) {
  auto h = Gebaeude(2);
  BerechnungsStatus st;
  EXPECT_EQ(h->ComputeEndenergie(0, &st), 0);
  EXPECT_EQ(st, BerechnungsStatus::Ok);
  const DBedarf& b = *h->Ergebnisse[0];
  EXPECT_EQ(b.Heizenergiebedarf, 0);
  EXPECT_EQ(b.VerlusteImHeizungssystem, 0);
  EXPECT_NEAR(b.Heizwaermebedarf, Haus(*h).ComputeHeizwaermebedarf() / 120, 1e-9);
  EXPECT_GT(b.Heizwaermebedarf, 0);
}

TEST(Endenergie, SmallReferenceAreaAndMissingClimate) {
  BerechnungsStatus st;
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    auto h = Gebaeude(verfahren);
    // Exactly 1 m² is still refused, since the area must be larger than 1. Losses and gains in the
    // record are then 0 too, so no figure per m² is left to be shown.
    h->Energiebezugsflaeche = 1;
    EXPECT_EQ(h->ComputeEndenergie(0, &st), 0) << verfahren;
    EXPECT_EQ(st, BerechnungsStatus::KeineBezugsflaeche);
    EXPECT_EQ(h->Ergebnisse[0]->VerlusteImHeizungssystem, 0);
    EXPECT_EQ(h->Ergebnisse[0]->SolareGewinneNutzbar, 0);
  }

  auto sia = Gebaeude(1);
  sia->Klimaregion = 0;
  EXPECT_EQ(sia->ComputeEndenergie(0, &st), 0);
  EXPECT_EQ(st, BerechnungsStatus::KeineKlimadatenSia);
  EXPECT_EQ(sia->Heizungen[0]->Brennstoffenergie, 0);  // the boiler ran for 0
}

// A variant is computed on a working copy: only its own result record changes.
TEST(Endenergie, VariantChangesOnlyItsRecord) {
  auto h = Gebaeude(0);
  DOptionen optionen;
  optionen.ms_BrennstoffBeibehalten = optionen.ms_baBeibehalten = optionen.ms_VertBeibehalten = 1;
  h->AddVariante(true, optionen);
  h->AddVariante(true, optionen);
  DSBauteilOpaque& m = h->Waende[0]->GetMassnahme(2);
  m.Name = "Dämmung";
  m.kWert = 0.3;
  m.Verwendung = DSBauteilOpaque::VerwendungAussen;
  // The existing building is computed first, and records 0 and 1 are copied by value. References
  // would follow whatever the run for variant 2 wrote, and the comparisons below would always
  // hold.
  const double e0 = h->ComputeEndenergie(0);
  const DBedarf vorher0 = *h->Ergebnisse[0];
  const DBedarf vorher1 = *h->Ergebnisse[1];

  BerechnungsStatus st;
  const double e2 = h->ComputeEndenergie(2, &st);
  EXPECT_EQ(st, BerechnungsStatus::Ok);
  EXPECT_LT(e2, e0);
  EXPECT_EQ(h->Ergebnisse[2]->Heizenergiebedarf, e2);
  // Thermal resistances add up: 1/0.3 + 1/1.2 = 4.167, so the insulated wall has a U-value of
  // 0.24. Its loss falls to 0.24/1.2, a fifth of what it was.
  const double u = 1 / (1 / 0.3 + 1 / 1.2);
  EXPECT_NEAR(h->Ergebnisse[2]->VerlusteJeWand[0], vorher0.VerlusteJeWand[0] * u / 1.2, 1e-9);
  EXPECT_EQ(h->Ergebnisse[0]->Heizenergiebedarf, vorher0.Heizenergiebedarf);
  EXPECT_EQ(h->Ergebnisse[0]->VerlusteJeWand, vorher0.VerlusteJeWand);
  EXPECT_EQ(h->Ergebnisse[1]->Heizenergiebedarf, vorher1.Heizenergiebedarf);
  EXPECT_EQ(h->Waende[0]->kWert, 1.2);
}

TEST(Endenergie, VariantOutOfRangeIsRefused) {
  auto h = Gebaeude(0);
  DOptionen optionen;
  h->AddVariante(true, optionen);
  // With one variant added, 0 and 1 are valid and 2 is the first index past the end. The 77 is a
  // marker: a refused call must neither overwrite a record nor lengthen the list.
  h->Ergebnisse[1]->Heizenergiebedarf = 77;
  for (int n : {-1, 2, 100}) {
    BerechnungsStatus st = BerechnungsStatus::Ok;
    EXPECT_EQ(h->ComputeEndenergie(n, &st), 0) << n;
    EXPECT_EQ(st, BerechnungsStatus::UngueltigeVariante) << n;
    EXPECT_EQ(h->ComputeNormwaermebedarf(n, &st), 0) << n;
    EXPECT_EQ(st, BerechnungsStatus::UngueltigeVariante) << n;
  }
  EXPECT_EQ(h->Ergebnisse[1]->Heizenergiebedarf, 77);
  EXPECT_EQ(h->Ergebnisse.GetSize(), 2);
}

// --- norm heat load -----------------------------------------------------------------

TEST(Normheizlast, ElementsAndVentilation) {
  // One heat load case: setze fills an otherwise empty house and watt is the expected loss. The
  // call returns watt × 0.00115. In the first case 34 K less 8 K for the unheated space, times 10
  // m² at U = 1, gives 260 W and so 0.299.
  struct Fall {
    const char* was;
    int region;
    void (*setze)(Haus&);
    double watt;
  };
  const Fall faelle[] = {
      {"Wand unbeheizt + 8 K, Region 9", 9,
       [](Haus& h) {
         h.Waende.SetSize(1);
         h.Waende[0]->kWert = 1;
         h.Waende[0]->Flaeche = 10;
         h.Waende[0]->Angrenzung = DWand::kUnbeheizt8K;
       },
       (34 - 8) * 10},
      {"Decke unbeheizt + 8 K, Region 1", 1,
       [](Haus& h) {
         h.Decken.SetSize(1);
         h.Decken[0]->kWert = 0.5;
         h.Decken[0]->Flaeche = 20;
         h.Decken[0]->Angrenzung = DDecke::kUnbeheizt8K;
       },
       (28 - 8) * 0.5 * 20},
      {"Decke beheizt, Boden beheizt", 4,
       [](Haus& h) {
         // The ceiling keeps its default adjacency, which counts as heated, while the floor has to
         // be set to it. Heated neighbours cause no loss, so the expected value is 0.
         h.Decken.SetSize(1);
         h.Decken[0]->kWert = 0.5;
         h.Decken[0]->Flaeche = 20;
         h.Boeden.SetSize(1);
         h.Boeden[0]->kWert = 0.5;
         h.Boeden[0]->Flaeche = 20;
         h.Boeden[0]->Angrenzung = DBoden::kBeheizt;
       },
       0},
      {"Boden Erdreich, warm genug", 12,
       [](Haus& h) {
         h.Innentemperatur = -5;  // 4 K difference: the 4 K reduction leaves nothing
         h.Boeden.SetSize(1);
         h.Boeden[0]->kWert = 0.5;
         h.Boeden[0]->Flaeche = 20;
         h.Boeden[0]->Angrenzung = DBoden::kErdreich;
       },
       0},
      {"Fenster", 2,
       [](Haus& h) {
         h.Fenster.SetSize(1);
         DFenster& f = *h.Fenster[0];
         f.kWertGlas = 1.1;
         f.gWert = 0.6;
         f.Rahmenanteil = 0.3;
         f.kWertRahmen = 1.4;
         f.Flaeche = 2;
       },
       62.58},
      {"Dach und Lüftung", 13,
       [](Haus& h) {
         // The roof loses 0.4 × 50 × 30 = 600 W and the exchanged air 1725 W; the case checks that
         // the two are added before the common factor, 2325 × 0.00115.
         h.Steildaecher.SetSize(1);
         h.Steildaecher[0]->kWert = 0.4;
         h.Steildaecher[0]->Flaeche = 50;
         h.BeheiztesLuftvolumen = 200;
         h.Luftwechsel = 0.5;
       },
       0.4 * 50 * 30 + 30 * 200 * 0.5 * 1.15 * 0.5},
  };
  for (const Fall& f : faelle) {
    Haus h;
    h.Klimaregion = f.region;
    // Must come before setze, because the case with the floor on the ground replaces this
    // temperature by -5.
    h.Innentemperatur = 20;
    f.setze(h);
    BerechnungsStatus st;
    EXPECT_NEAR(h.ComputeNormwaermebedarf(0, &st), f.watt * 0.00115, 1e-12) << f.was;
    EXPECT_EQ(st, BerechnungsStatus::Ok) << f.was;
  }
}

TEST(Normheizlast, NeedsClimateAndAppliesTheVariant) {
  Haus h;
  h.Innentemperatur = 20;
  h.Waende.SetSize(1);
  h.Waende[0]->kWert = 1.2;
  h.Waende[0]->Flaeche = 100;
  h.Klimaregion = 0;
  BerechnungsStatus st;
  EXPECT_EQ(h.ComputeNormwaermebedarf(0, &st), 0);
  EXPECT_EQ(st, BerechnungsStatus::KeineKlimadatenNorm);
  EXPECT_EQ(GetBerechnungsStatusText(st),
            "Die Datei KLIMA.RDT konnte nicht geöffnet werden oder ist beschädigt. Berechnung "
            "des Normwärmebedarfs nicht möglich.");

  // Region 5 has 33 K, so the bare wall loses 1.2 × 100 × 33 = 3960 W and the result is 4.554.
  // With the insulation U is 0.24 and the result 0.9108.
  h.Klimaregion = 5;
  DOptionen optionen;
  h.AddVariante(true, optionen);
  DSBauteilOpaque& m = h.Waende[0]->GetMassnahme(1);
  m.Name = "Dämmung";
  m.kWert = 0.3;
  m.Verwendung = DSBauteilOpaque::VerwendungAussen;
  EXPECT_NEAR(h.ComputeNormwaermebedarf(0), 1.2 * 100 * 33 * 0.00115, 1e-12);
  EXPECT_NEAR(h.ComputeNormwaermebedarf(1), 1 / (1 / 0.3 + 1 / 1.2) * 100 * 33 * 0.00115, 1e-12);
  EXPECT_EQ(h.Waende[0]->kWert, 1.2);
}

// A variant is computed without a working copy: the same bits as the copy with the variant
// taken in, and the building keeps its state (elements, monthly balance, indoor temperature).
TEST(Endenergie, AVariantGivesWhatACopyWithTheVariantGives) {
  // Comparing bit patterns leaves no tolerance: even 0.0 and -0.0 differ. Both ways of computing a
  // variant must therefore do the same arithmetic in the same order; regrouping a sum in one of
  // them can break this test.
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  auto reihe = [&](const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (bits(a[i]) != bits(b[i])) return false;
    }
    return true;
  };
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia, Haus::kVerfahrenWsvo}) {
    SCOPED_TRACE(verfahren);
    auto h = Gebaeude(verfahren);
    h->Innentemperatur = 19.5;
    h->Boeden.SetSize(1);
    h->Boeden[0]->kWert = 0.9;
    h->Boeden[0]->Flaeche = 60;
    h->Boeden[0]->Angrenzung = DBoden::kErdreich;
    h->Decken.SetSize(1);
    h->Decken[0]->kWert = 0.7;
    h->Decken[0]->Flaeche = 60;
    h->Steildaecher.SetSize(1);
    h->Steildaecher[0]->kWert = 0.8;
    h->Steildaecher[0]->Flaeche = 70;
    h->Flachdaecher.SetSize(1);
    h->Flachdaecher[0]->kWert = 0.6;
    h->Flachdaecher[0]->Flaeche = 20;
    DOptionen optionen;
    // The returned index selects the measures, the heating and the result record alike. Ceiling
    // and flat roof get no measure, so elements that keep their existing values within a variant
    // are covered too.
    const int v = h->AddVariante(false, optionen);
    DSBauteilOpaque& aussen = h->Waende[0]->GetMassnahme(v);
    aussen.kWert = 0.3;
    aussen.Verwendung = DSBauteilOpaque::VerwendungAussen;
    DSBauteilOpaque& kern = h->Waende[1]->GetMassnahme(v);  // a cavity fill
    kern.kWert = 0.5;
    kern.Dicke = 0.06;
    kern.Verwendung = DSBauteilOpaque::VerwendungZwischen;
    h->Boeden[0]->GetMassnahme(v).kWert = 0.4;
    h->Steildaecher[0]->GetMassnahme(v).kWert = 0.25;
    DSFenster& glas = *h->Fenster[0]->Massnahmen[v];
    glas.Name = "3fach";
    glas.kWertGlas = 0.7;
    glas.gWert = 0.5;
    glas.kWertRahmen = 1.3;
    glas.Rahmenanteil = 0.25;
    h->Heizungen[v]->Abgasverlust = 0.05;
    h->Heizungen[v]->Leistung = 14;
    // Has to run before the snapshots are taken. They then hold the results of the existing
    // building, and a variant run that left its own figures behind would show in the comparisons
    // at the end.
    h->ComputeEndenergie(0);
    const Haus vorher(*h);
    const auto monat = h->VerlusteWand;

    Haus kopie(*h);
    // Makes the variant the existing building of the copy, which is why the copy is computed at
    // index 0 and the original at v.
    kopie.ApplyVariante(v);
    BerechnungsStatus stKopie = BerechnungsStatus::Ok;
    const double eKopie = kopie.ComputeEndenergie(0, &stKopie);
    BerechnungsStatus st = BerechnungsStatus::Ok;
    const double e = h->ComputeEndenergie(v, &st);
    EXPECT_EQ(st, stKopie);
    EXPECT_EQ(bits(e), bits(eKopie));
    const DBedarf& a = *h->Ergebnisse[v];
    const DBedarf& b = *kopie.Ergebnisse[0];
    for (auto feld :
         {&DBedarf::Heizenergiebedarf, &DBedarf::Heizwaermebedarf, &DBedarf::VerlusteImHeizungssystem,
          &DBedarf::Lueftungsverluste, &DBedarf::InterneGewinneStrom, &DBedarf::InterneGewinneStromNutzbar,
          &DBedarf::InterneGewinnePersonen, &DBedarf::InterneGewinnePersonenNutzbar, &DBedarf::VerlusteFlachdach,
          &DBedarf::VerlusteSteildach, &DBedarf::VerlusteDecke, &DBedarf::VerlusteWand, &DBedarf::VerlusteBoden,
          &DBedarf::VerlusteFenster, &DBedarf::SolareGewinne, &DBedarf::SolareGewinneNutzbar,
          &DBedarf::Gesamtkosten, &DBedarf::KostenProJahr}) {
      EXPECT_EQ(bits(a.*feld), bits(b.*feld));
    }
    for (auto liste : {&DBedarf::VerlusteJeFlachdach, &DBedarf::VerlusteJeSteildach, &DBedarf::VerlusteJeDecke,
                       &DBedarf::VerlusteJeWand, &DBedarf::VerlusteJeBoden, &DBedarf::VerlusteJeFenster,
                       &DBedarf::SolareGewinneJeFenster, &DBedarf::SolareGewinneNutzbarJeFenster}) {
      EXPECT_TRUE(reihe(a.*liste, b.*liste));
    }
    EXPECT_EQ(a.GetOptIndex(), b.GetOptIndex());
    EXPECT_EQ(bits(a.GetOptGrenze()), bits(b.GetOptGrenze()));
    Haus fuerLast(vorher);
    fuerLast.ApplyVariante(v);
    EXPECT_EQ(bits(h->ComputeNormwaermebedarf(v)), bits(fuerLast.ComputeNormwaermebedarf(0)));

    EXPECT_EQ(h->Innentemperatur, vorher.Innentemperatur);
    EXPECT_EQ(h->VerlusteWand, monat);
    EXPECT_EQ(h->Waende[1]->kWert, vorher.Waende[1]->kWert);
    EXPECT_EQ(h->Fenster[0]->kWertGlas, vorher.Fenster[0]->kWertGlas);
    // The fuel energy of a variant's run is not stored in the variant's heating, unlike that of
    // the existing building, which BoilerRunsOnTheLossesBeforeGains reads from there.
    EXPECT_EQ(h->Heizungen[v]->Brennstoffenergie, vorher.Heizungen[v]->Brennstoffenergie);
    EXPECT_TRUE(reihe(h->Ergebnisse[0]->VerlusteJeWand, vorher.Ergebnisse[0]->VerlusteJeWand));
  }
}
