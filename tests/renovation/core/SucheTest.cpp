// The catalogue searches: which rows become candidates, how they are rated and ordered.
#include <gtest/gtest.h>

#include "ProgSanFixture.h"
#include "renovation/core/SanBauteilKandidaten.h"
#include "renovation/core/XDBHeizungSanKandidat.h"

std::vector<std::string> Namen(const SanKandidatListe& liste) {
  std::vector<std::string> r;
  for (const auto& k : liste) {
    if (k->KeineMassnahme) {
      r.push_back("-");
    } else if (auto* o = dynamic_cast<const XDBWandSanKandidat*>(k.get())) {
      r.push_back(o->Zeile.Name);
    } else if (auto* f = dynamic_cast<const XDBFensterSanKandidat*>(k.get())) {
      r.push_back(f->Zeile.Name);
    } else if (auto* b = dynamic_cast<const XDBHeizungSanKandidat*>(k.get())) {
      r.push_back(b->Zeile.Name);
    } else if (auto* d = dynamic_cast<const XDBFlachdachSanKandidat*>(k.get())) {
      r.push_back(d->Zeile.Name);
    } else {
      r.push_back("?");
    }
  }
  return r;
}

namespace {

class Suche : public ::testing::Test {
 protected:
  void SetUp() override {
    haus = TestHaus();
    optionen.mo_Index = 0;
  }
  std::unique_ptr<CProgSan> Optimierer() { return std::make_unique<CProgSan>(*haus, optionen, quelle, anzeige); }

  std::unique_ptr<Haus> haus;
  DOptionen optionen;
  TestQuelle quelle;
  TestAnzeige anzeige;
};

TEST_F(Suche, WallsAreRankedByProfitWithTheNoMeasureCandidateLast) {
  quelle.Opak[SanArt::Wand] = {Daemmung("teuer", 0.3, 200), Daemmung("billig", 0.3, 50),
                               Daemmung("mittel", 0.3, 100), Daemmung("innen", 0.3, 10, 0, 1)};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  // The inside measure does not fit walls that may be renovated outside only.
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Wand)), (std::vector<std::string>{"billig", "mittel", "teuer", "-"}));
  EXPECT_EQ(quelle.Anfragen, (std::vector<std::string>{"3 1 0 0"}));
  // Kinds without elements get no list and leave the total alone; the heating has its
  // no-measure boiler, the window list its no-measure candidate.
  EXPECT_EQ(opt->GetLaenge(SanArt::Flachdach), 0);
  EXPECT_EQ(opt->GetLaenge(SanArt::Decke), 0);
  EXPECT_EQ(opt->GetLaenge(SanArt::Fenster), 1);
  EXPECT_EQ(opt->GetLaenge(SanArt::Heizung), 1);
  EXPECT_EQ(opt->GetAnzahl(), 4);
  for (const auto& k : opt->GetListe(SanArt::Wand)) {
    if (k->KeineMassnahme) continue;
    EXPECT_GT(k->Einsparung, 0);
    EXPECT_GT(k->Heizwaermeminderung, 0);
  }
  EXPECT_EQ(anzeige.Fortschritte, (std::vector<std::string>{"Wand", "Fenster", "Heizung"}));
}

// Every row is rated alone, as variant 1 of the existing building would be: the figures equal
// a plain calculation of that variant.
TEST_F(Suche, ACandidateCarriesTheFiguresOfItsVariant) {
  const SanBauteilZeile zeile = Daemmung("d", 0.25, 80);
  quelle.Opak[SanArt::Wand] = {zeile};
  optionen.mo_Index = 1;
  optionen.mo_Grenze = 1e9;
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  const SanKandidat& k = *opt->GetListe(SanArt::Wand).front();

  Haus h(*haus);
  h.AddVariante(false, optionen);
  for (DWand* w : h.Waende) w->ApplyMassnahme(1, zeile);
  const double e0 = h.ComputeEndenergie(0);
  const double e1 = h.ComputeEndenergie(1);
  h.ComputeVarianteKosten(1, optionen);
  Haus saniert(h);
  saniert.ApplyVariante(1);
  const double q0 = Haus(h).ComputeHeizwaermebedarf();
  EXPECT_NEAR(k.Einsparung, e0 - e1, 1e-9);
  EXPECT_NEAR(k.Kosten, 80 * 140, 1e-9);
  EXPECT_NEAR(k.Kosten, h.Ergebnisse[1]->Gesamtkosten, 1e-9);
  EXPECT_NEAR(k.Heizwaermeminderung, q0 - saniert.ComputeHeizwaermebedarf(), 1e-6);
  EXPECT_NEAR(k.Gewinn, (e0 - e1) * 120 / (80 * 140 * 0.001), 1e-9);
}

// The windows are rated without the wall measures: every search starts from an empty variant.
TEST_F(Suche, EachKindIsRatedWithoutTheOthers) {
  quelle.Opak[SanArt::Wand] = {Daemmung("w", 0.25, 80)};
  const SanFensterZeile fenster = Verglasung("f", 1.1, 300);
  quelle.FensterZeilen = {fenster};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  Haus h(*haus);
  h.AddVariante(false, optionen);
  h.Fenster[0]->ApplyMassnahme(1, fenster);
  EXPECT_NEAR(opt->GetListe(SanArt::Fenster).front()->Einsparung, h.ComputeEndenergie(0) - h.ComputeEndenergie(1),
              1e-9);
}

// A cavity fill for walls without an air layer is taken by no wall: it is no candidate, and it
// does not inherit the measure of the row before it.
TEST_F(Suche, AMeasureNoElementCanTakeIsNoCandidate) {
  SanBauteilZeile fuellung = Daemmung("Kerndämmung", 0.04, 20, 0, 0);
  fuellung.Zwischen = 1;
  quelle.Opak[SanArt::Wand] = {Daemmung("aussen", 0.3, 60), fuellung};
  for (DWand* w : haus->Waende) {
    w->SanierungMoeglichZwischen = DBauteilOpaque::kSanierungMoeglich;
    w->SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  }
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  EXPECT_EQ(quelle.Anfragen.front(), "3 1 0 1");
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Wand)), (std::vector<std::string>{"aussen", "-"}));
}

TEST_F(Suche, TheFirstElementDecidesThePlacementsOfTheKind) {
  quelle.Opak[SanArt::Wand] = {Daemmung("aussen", 0.3, 50), Daemmung("innen", 0.3, 50, 0, 1)};
  haus->Waende[1]->SanierungMoeglichInnen = DBauteilOpaque::kSanierungMoeglich;
  {
    auto opt = Optimierer();
    ASSERT_TRUE(opt->FindMassnahmen());
    EXPECT_EQ(Namen(opt->GetListe(SanArt::Wand)), (std::vector<std::string>{"aussen", "-"}));
  }
  // A first wall that allows nothing: only the no-measure candidate.
  haus->Waende[0]->SanierungMoeglichAussen = DBauteilOpaque::kSanierungNichtMoeglich;
  haus->Waende[0]->SanierungMoeglichZwischen =
      DBauteilOpaque::kSanierungMoeglich;  // counts only with a layer build-up
  haus->Waende[0]->SchichtenBenutzen = DBauteilOpaque::kOhneSchichtaufbau;
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Wand)), (std::vector<std::string>{"-"}));
  EXPECT_EQ(quelle.Anfragen.back(), "3 0 0 0");
}

TEST_F(Suche, FlatRoofRowsMatchTheFirstRoofsKind) {
  haus->Flachdaecher.SetSize(1);
  haus->Flachdaecher[0]->kWert = 0.9;
  haus->Flachdaecher[0]->Flaeche = 60;
  haus->Flachdaecher[0]->Warmdach = DFlachdach::kKaltdach;
  SanBauteilZeile warm = Daemmung("warm", 0.2, 60);
  warm.Warmdach = DFlachdach::kWarmdach;
  SanBauteilZeile kalt = Daemmung("kalt", 0.2, 60);
  quelle.Opak[SanArt::Flachdach] = {warm, kalt};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Flachdach)), (std::vector<std::string>{"kalt", "-"}));
  EXPECT_EQ(quelle.Anfragen.front(), "Flachdach 0");
}

// Target 1 admits only measures that cost less than the limit; target 2 admits all, ranked by
// cost, cheapest first; an unknown target admits nothing but the no-measure candidate.
TEST_F(Suche, TheTargetAdmitsAndOrdersTheCandidates) {
  // 140 m² of wall: 5000 EUR exactly, just below, and above.
  quelle.Opak[SanArt::Wand] = {Daemmung("gleich", 0.3, 5000.0 / 140), Daemmung("darunter", 0.2, 35),
                               Daemmung("darueber", 0.2, 40)};
  struct Fall {
    int ziel;
    std::vector<std::string> namen;
  };
  for (const Fall& f :
       {Fall{1, {"darunter", "-"}}, Fall{2, {"darunter", "gleich", "darueber", "-"}}, Fall{7, {"-"}}}) {
    optionen.mo_Index = f.ziel;
    optionen.mo_Grenze = 5000;
    auto opt = Optimierer();
    ASSERT_TRUE(opt->FindMassnahmen());
    EXPECT_EQ(Namen(opt->GetListe(SanArt::Wand)), f.namen) << f.ziel;
  }
}

TEST_F(Suche, EqualCandidatesKeepTheirOrderOfArrival) {
  quelle.Opak[SanArt::Wand] = {Daemmung("erste", 0.3, 50), Daemmung("zweite", 0.3, 50),
                               Daemmung("besser", 0.2, 50)};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Wand)), (std::vector<std::string>{"besser", "erste", "zweite", "-"}));
}

TEST_F(Suche, WindowsTakeEveryRow) {
  quelle.FensterZeilen = {Verglasung("zwei", 1.1, 300), Verglasung("drei", 0.6, 400)};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Fenster)).size(), 3u);
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Fenster)).back(), "-");
  EXPECT_EQ(opt->GetAnzahl(), 3);
}

TEST(Heizkessel, PowerRangeTest) {
  struct Fall {
    double p, ab, bis;
    bool passt;
  };
  const Fall faelle[] = {
      {12, 10, 40, false},  // 1:4, below the harmonic mean 16
      {17, 10, 40, true},   // 1:4, above it
      {12, 10, 25, true},   // 1:2.5
      {9, 10, 25, false},   // below the range
      {50, 10, 25, true},   // above the range: the candidate test lets it pass
      {5, 0, 25, true},     // no lower end
      {5, 4, 0, true},      // no upper end
      {3, 4, 0, false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(XDBHeizungSanKandidat::IsLeistungPassend(f.p, f.ab, f.bis), f.passt)
        << f.p << " " << f.ab << " " << f.bis;
  }
}

TEST_F(Suche, BoilersMustFitPowerAndFuel) {
  auto probe = Optimierer();
  ASSERT_TRUE(probe->ComputeReferenz());
  const double p = probe->GetReferenz().Leistungsbedarf;
  ASSERT_GT(p, 2);
  quelle.Kessel = {Kessel("passt", p * 0.6, p * 1.2, 1, 4000), Kessel("zu gross", p * 1.1, p * 2, 1, 4000),
                   Kessel("gas", p * 0.6, p * 1.2, 0, 3000), Kessel("kein Brennstoff", p * 0.6, p * 1.2, 9, 10)};
  struct Fall {
    int beibehalten, brennstoff;
    std::vector<std::string> namen;
  };
  for (const Fall& f : {Fall{1, 0, {"passt", "-"}}, Fall{0, 0, {"gas", "-"}}, Fall{2, 1, {"-"}}}) {
    optionen.ms_BrennstoffBeibehalten = f.beibehalten;
    optionen.ms_Brennstoff = f.brennstoff;
    auto opt = Optimierer();
    ASSERT_TRUE(opt->FindMassnahmen());
    EXPECT_EQ(Namen(opt->GetListe(SanArt::Heizung)), f.namen) << f.beibehalten;
  }
}

TEST_F(Suche, BoilerFiguresAgainstTheExistingHeating) {
  optionen.mk_HeizkesselTauschen = 1500;
  optionen.mk_Zentralheizung = 40;
  auto probe = Optimierer();
  ASSERT_TRUE(probe->ComputeReferenz());
  const double p = probe->GetReferenz().Leistungsbedarf;
  quelle.Kessel = {Kessel("k", p * 0.6, p * 1.2, 1, 4000)};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  const SanKandidat& k = *opt->GetListe(SanArt::Heizung).front();
  EXPECT_DOUBLE_EQ(k.Kosten, 5500);
  EXPECT_GT(k.Einsparung, 0);
  const double e0 = opt->GetReferenzbedarf();
  const double e1 = e0 - k.Einsparung;
  EXPECT_NEAR(k.Gewinn, optionen.mk_Preis[1] * (e0 - e1) * 120 / 5.5, 1e-9);

  // A single-room heating adds the central heating per m² and needs 1/0.95 of the norm load.
  haus->Heizungen[0]->Einzelheizung = DHeizung::kEinzelheizung;
  haus->Heizungen[0]->Wirkungsgrad = 0.8;
  auto einzel = Optimierer();
  ASSERT_TRUE(einzel->ComputeReferenz());
  EXPECT_NEAR(einzel->GetReferenz().Leistungsbedarf, p * 0.9 / 0.95, 1e-9);
}

// Only the code for "not renovatable" keeps the boilers away: a foreign code reads as
// renovatable, as the heating's check box and the boiler picker take it.
TEST_F(Suche, AHeatingWithAForeignRenovatableCodeGetsBoilers) {
  auto probe = Optimierer();
  ASSERT_TRUE(probe->ComputeReferenz());
  const double p = probe->GetReferenz().Leistungsbedarf;
  quelle.Kessel = {Kessel("k", p * 0.6, p * 1.2, 1, 4000)};
  for (const int code : {DHeizung::kSanierbar, 2}) {
    haus->Heizungen[0]->Sanierbar = code;
    auto opt = Optimierer();
    ASSERT_TRUE(opt->FindMassnahmen());
    EXPECT_EQ(Namen(opt->GetListe(SanArt::Heizung)), (std::vector<std::string>{"k", "-"})) << code;
  }
}

TEST_F(Suche, AHeatingThatMayNotBeRenovatedGetsNoBoilers) {
  quelle.Kessel = {Kessel("k", 0, 0, 1, 4000)};
  haus->Heizungen[0]->Sanierbar = DHeizung::kNichtSanierbar;
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  EXPECT_EQ(opt->GetLaenge(SanArt::Heizung), 0);
}

}  // namespace
