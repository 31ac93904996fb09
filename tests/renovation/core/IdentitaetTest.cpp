// The enumeration's results against the algorithm written out plainly (OptimiererReferenz.h):
// every combination evaluated on its own, one with a boiler on a copy of the working copy with
// the combination taken in, and ranked into a list. Same combinations, same order, every value
// to the bit.
#include <gtest/gtest.h>

#include <string>

#include "OptimiererReferenz.h"
#include "ProgSanFixture.h"

namespace {

using optimierer_referenz::Bitgleich;
using optimierer_referenz::Ergebnis;

struct Fall {
  int verfahren;
  int ziel;
  int einzelheizung;
  double grenze;  // target 1: EUR; target 2: share of the existing final energy
  int anzahl;     // mo_Anzahl: 5 keeps the best 20, 5000 every combination that passes
};

std::string Name(const Fall& f) {
  return "Verfahren" + std::to_string(f.verfahren) + "Ziel" + std::to_string(f.ziel) +
         (f.einzelheizung == DHeizung::kEinzelheizung ? "Einzelheizung" : "Kessel") + std::to_string(f.anzahl);
}

// Printed by its name, so that the test's listed name is the same in every build.
void PrintTo(const Fall& f, std::ostream* os) { *os << Name(f); }

class Identitaet : public ::testing::TestWithParam<Fall> {};

TEST_P(Identitaet, TheEnumerationGivesTheReferenceToTheBit) {
  const Fall fall = GetParam();
  auto haus = TestHaus();
  haus->Berechnungsverfahren = fall.verfahren;
  haus->Heizungen[0]->Einzelheizung = fall.einzelheizung;
  haus->Heizungen[0]->Wirkungsgrad = 0.85;
  auto opak = [](auto& liste, int n, double u) {
    liste.SetSize(n);
    for (int i = 0; i < n; ++i) {
      liste[i]->kWert = u + 0.1 * i;
      liste[i]->Flaeche = 20 + 5 * i;
      liste[i]->SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
    }
  };
  opak(haus->Boeden, 2, 0.9);
  opak(haus->Decken, 1, 0.8);
  opak(haus->Steildaecher, 2, 0.7);
  opak(haus->Flachdaecher, 1, 0.6);
  haus->Flachdaecher[0]->Warmdach = DFlachdach::kKaltdach;

  DOptionen optionen;
  optionen.mo_Index = fall.ziel;
  optionen.mo_Grenze = fall.grenze;
  optionen.mo_Anzahl = fall.anzahl;
  optionen.ms_BrennstoffBeibehalten = 1;
  optionen.ms_ba = 1800;
  optionen.ms_VertBeibehalten = 0;
  optionen.ms_EtaV = 0.93;
  TestQuelle quelle;
  for (SanArt art : {SanArt::Flachdach, SanArt::Steildach, SanArt::Decke, SanArt::Wand, SanArt::Boden}) {
    quelle.Opak[art].push_back(Daemmung("a", 0.35, 40));
    quelle.Opak[art].push_back(Daemmung("b", 0.2, 75));
  }
  quelle.FensterZeilen = {Verglasung("2fach", 1.1, 250), Verglasung("3fach", 0.7, 420)};
  TestAnzeige probeAnzeige;
  CProgSan probe(*haus, optionen, quelle, probeAnzeige);
  ASSERT_TRUE(probe.ComputeReferenz());
  const double p = probe.GetReferenz().Leistungsbedarf;
  if (fall.ziel == ZielKosten) optionen.mo_Grenze = fall.grenze * probe.GetReferenzbedarf();
  // Ranges that the envelope measures move the power needed into and out of.
  quelle.Kessel = {Kessel("breit", 0.5 * p, 1.2 * p, 1, 5200), Kessel("eng", 0.8 * p, 1.1 * p, 1, 4100),
                   Kessel("gross", 0.95 * p, 1.5 * p, 1, 6100), Kessel("klein", 0.35 * p, 0.98 * p, 1, 3900),
                   Kessel("Gas", 0.5 * p, 1.2 * p, 0, 4000)};

  TestAnzeige anzeige;
  CProgSan opt(*haus, optionen, quelle, anzeige);
  ASSERT_TRUE(opt.RunOptimierung());
  ASSERT_EQ(opt.GetLaenge(SanArt::Heizung), 5);  // four boilers of the existing fuel and none
  const std::vector<Ergebnis> erwartet = optimierer_referenz::Enumeriere(opt);
  const auto& ist = opt.GetErgebnisse();
  ASSERT_EQ(ist.size(), erwartet.size());
  int mitKessel = 0;
  for (std::size_t i = 0; i < ist.size(); ++i) {
    SCOPED_TRACE(i);
    const CProgSanKombination& k = *ist[i];
    EXPECT_EQ(k.Index.Positionen, erwartet[i].Index.Positionen);
    EXPECT_EQ(k.HeizungBenutzt, erwartet[i].HeizungBenutzt);
    EXPECT_TRUE(Bitgleich(k.Kosten, erwartet[i].Kosten)) << k.Kosten << " " << erwartet[i].Kosten;
    EXPECT_TRUE(Bitgleich(k.Einsparung, erwartet[i].Einsparung)) << k.Einsparung << " " << erwartet[i].Einsparung;
    EXPECT_TRUE(Bitgleich(k.Gewinn, erwartet[i].Gewinn)) << k.Gewinn << " " << erwartet[i].Gewinn;
    EXPECT_TRUE(Bitgleich(k.Heizwaermeminderung, erwartet[i].Minderung));
    mitKessel += k.HeizungBenutzt;
  }
  // With every combination kept, both kinds are compared (the annual method has no final
  // energy, so no boiler can be sized).
  if (fall.anzahl > 1000 && fall.verfahren != Haus::kVerfahrenWsvo) {
    EXPECT_GT(mitKessel, 100);
    EXPECT_LT(mitKessel, static_cast<int>(ist.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Identitaet,
    ::testing::Values(Fall{Haus::kVerfahrenEnEV, ZielGewinn, DHeizung::kZentralheizung, 0, 5},
                      Fall{Haus::kVerfahrenEnEV, ZielEinsparung, DHeizung::kZentralheizung, 9000, 5},
                      Fall{Haus::kVerfahrenEnEV, ZielKosten, DHeizung::kZentralheizung, 0.7, 5},
                      Fall{Haus::kVerfahrenEnEV, ZielGewinn, DHeizung::kZentralheizung, 0, 5000},
                      Fall{Haus::kVerfahrenEnEV, ZielKosten, DHeizung::kEinzelheizung, 0.8, 5000},
                      Fall{Haus::kVerfahrenEnEV, ZielEinsparung, DHeizung::kEinzelheizung, 40000, 5000},
                      Fall{Haus::kVerfahrenSia, ZielGewinn, DHeizung::kZentralheizung, 0, 5000},
                      Fall{Haus::kVerfahrenSia, ZielKosten, DHeizung::kEinzelheizung, 0.7, 5},
                      Fall{Haus::kVerfahrenWsvo, ZielGewinn, DHeizung::kZentralheizung, 0, 5000}),
    [](const ::testing::TestParamInfo<Fall>& info) { return Name(info.param); });

}  // namespace
