// The enumeration of the combinations, their ranking and the variants made of the best.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ProgSanFixture.h"
#include "calc/BerechnungsStatus.h"
#include "platform/Zahlen.h"
#include "renovation/core/SanBauteilKandidaten.h"
#include "renovation/core/XDBHeizungSanKandidat.h"

namespace {

// Building, options, catalogue and display for one test. GoogleTest makes a new object for each
// test, so changes made here do not reach the next one. A test fills the catalogue and sets the
// options first and then calls Optimierer(), which hands all four to a new CProgSan.
class Kombination : public ::testing::Test {
 protected:
  void SetUp() override {
    haus = TestHaus();
    optionen.mo_Index = 0;
    optionen.mo_Anzahl = 5;
  }
  std::unique_ptr<CProgSan> Optimierer() { return std::make_unique<CProgSan>(*haus, optionen, quelle, anzeige); }
  // The power the unrenovated building needs, found by a throwaway optimiser that computes the
  // reference only. It reports to a display of its own, so the counts and texts in the fixture's
  // display stay untouched. Tests give boiler ranges as multiples of this value, which keeps them
  // valid if the test building changes.
  double Leistungsbedarf() {
    TestAnzeige a;
    CProgSan probe(*haus, optionen, quelle, a);
    EXPECT_TRUE(probe.ComputeReferenz());
    return probe.GetReferenz().Leistungsbedarf;
  }
  std::size_t Ende(SanArt art, const CProgSan& opt) { return static_cast<std::size_t>(opt.GetLaenge(art) - 1); }

  std::unique_ptr<Haus> haus;
  DOptionen optionen;
  TestQuelle quelle;
  TestAnzeige anzeige;
};

TEST_F(Kombination, EveryCombinationIsEvaluatedWithProgressEveryTen) {
  const double p = Leistungsbedarf();
  quelle.Opak[SanArt::Wand] = {Daemmung("a", 0.3, 60), Daemmung("b", 0.25, 90)};
  quelle.FensterZeilen = {Verglasung("f", 1.1, 300)};
  quelle.Kessel = {Kessel("k1", p * 0.25, p * 1.2, 1, 4000), Kessel("k2", p * 0.3, p * 1.3, 1, 5000),
                   Kessel("k3", p * 0.33, p * 1.5, 1, 6000)};
  // More than the 24 combinations, so that none drops out of the result list.
  optionen.mo_Anzahl = 25;
  auto opt = Optimierer();
  ASSERT_TRUE(opt->RunOptimierung());
  // Each list that takes part has one entry more than its catalogue rows: the last one leaves the
  // part as it is. Two walls, one window and three boilers give 3 x 2 x 4 = 24; the kinds with
  // length 0 do not enter the product.
  ASSERT_EQ(opt->GetLaengen(), (std::array<int, 7>{0, 0, 0, 3, 0, 2, 4}));
  EXPECT_EQ(opt->GetAnzahl(), 24);
  EXPECT_EQ(anzeige.Bereich, 24);
  const std::vector<std::string> erwartet = {"Wand",
                                             "Fenster",
                                             "Heizung",
                                             "Analysiere Variante 0 von 24...",
                                             "Analysiere Variante 10 von 24...",
                                             "Analysiere Variante 20 von 24..."};
  EXPECT_EQ(anzeige.Fortschritte, erwartet);
  EXPECT_EQ(anzeige.Positionen, (std::vector<std::int64_t>{0, 0, 10, 20}));
  EXPECT_EQ(anzeige.Texte[ProgSanText::Taetigkeit], "Suche Sanierungsmaßnahmen...");
  // One pump call per catalogue row and per combination.
  EXPECT_EQ(anzeige.Pumpen, 2 + 1 + 3 + 24);
  EXPECT_EQ(anzeige.Protokoll, (std::vector<std::string>{"Create", "Close"}));

  // Every combination passes target 0, the boiler ones all fit: 24 distinct results, best first.
  const auto& r = opt->GetErgebnisse();
  ASSERT_EQ(r.size(), 24u);
  // A set drops equal positions, so its size shows whether any combination was ranked twice.
  std::set<std::array<int, 7>> verschieden;
  for (std::size_t i = 0; i < r.size(); ++i) {
    verschieden.insert(r[i]->Index.Positionen);
    if (i > 0) {
      EXPECT_GE(r[i - 1]->Gewinn, r[i]->Gewinn);
    }
    // Positions 0 to 2 are the three boilers, position 3 is the entry without one.
    const bool mitKessel = r[i]->Index[SanArt::Heizung] != 3;
    EXPECT_EQ(r[i]->HeizungBenutzt, mitKessel ? 1 : 0);
  }
  EXPECT_EQ(verschieden.size(), 24u);
  // rfind with start 0 can match only at the beginning, so this tests the prefix; the number after
  // it is left open.
  EXPECT_EQ(anzeige.Texte[ProgSanText::BesterWert].rfind("Bester Wert: ", 0), 0u);
  EXPECT_NE(anzeige.Texte[ProgSanText::BesterWert].find(" EUR/a Gewinn pro 1000 EUR Investition"),
            std::string::npos);
}

// A boiler-less combination sums the candidates' own figures; one with a boiler is calculated
// with the envelope measures and adds the boiler's cost.
TEST_F(Kombination, FiguresOfACombination) {
  const double p = Leistungsbedarf();
  quelle.Opak[SanArt::Wand] = {Daemmung("a", 0.3, 60)};
  quelle.FensterZeilen = {Verglasung("f", 1.1, 300)};
  quelle.Kessel = {Kessel("k", p * 0.3, p * 1.2, 1, 4000)};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  const SanKandidat& wand = *opt->GetListe(SanArt::Wand)[0];
  const SanKandidat& fenster = *opt->GetListe(SanArt::Fenster)[0];
  const SanKandidat& kessel = *opt->GetListe(SanArt::Heizung)[0];

  // A new index stands at position 0 everywhere, the first candidate of each list. With a single
  // boiler, position 1 is the entry that installs none.
  CProgSanIndex ohne;
  ohne[SanArt::Heizung] = 1;
  const CProgSanKombination a(*opt, ohne);
  EXPECT_EQ(a.HeizungBenutzt, 0);
  EXPECT_DOUBLE_EQ(a.Kosten, wand.Kosten + fenster.Kosten);
  EXPECT_DOUBLE_EQ(a.Einsparung, wand.Einsparung + fenster.Einsparung);
  EXPECT_DOUBLE_EQ(a.Heizwaermeminderung, wand.Heizwaermeminderung + fenster.Heizwaermeminderung);
  // The gain is the yearly money saved per 1000 EUR spent, hence the cost times 0.001: costs of
  // 30000 divide the yearly saving by 30.
  EXPECT_NEAR(a.Gewinn, 120 * optionen.mk_Preis[1] * a.Einsparung / (a.Kosten * 0.001), 1e-9);

  // All positions 0: wall, window and boiler together. The saving can no longer be a sum here,
  // because the boiler's effect depends on the demand the envelope leaves.
  const CProgSanKombination b(*opt, CProgSanIndex{});
  ASSERT_EQ(b.HeizungBenutzt, 1);
  EXPECT_DOUBLE_EQ(b.Kosten, wand.Kosten + fenster.Kosten + kessel.Kosten);
  // The combination is taken into a variant of a copied building. ApplyKombination returns the
  // demand that is left, or no value if it fails, and the saving must be the reference demand
  // minus that.
  Haus h(*haus);
  const int v = h.AddVariante(false, optionen);
  const auto e = b.ApplyKombination(*opt, h, v);
  ASSERT_TRUE(e.has_value());
  EXPECT_NEAR(b.Einsparung, opt->GetReferenzbedarf() - *e, 1e-9);
  EXPECT_GT(b.Einsparung, a.Einsparung);
}

TEST_F(Kombination, BoilersThatDoNotFitBecomeOneBoilerlessResult) {
  const double p = Leistungsbedarf();
  quelle.Opak[SanArt::Wand] = {Daemmung("a", 0.3, 60)};
  // Both pass the candidate test, but their ranges end below the power the building needs.
  quelle.Kessel = {Kessel("k1", p * 0.1, p * 0.32, 1, 4000), Kessel("k2", p * 0.11, p * 0.34, 1, 4500)};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->RunOptimierung());
  // Two boilers and the entry without one: both rows did become candidates, so it is the
  // combination that turns them down later.
  ASSERT_EQ(opt->GetLaenge(SanArt::Heizung), 3);
  // Two wall entries times three heating entries make six combinations. Both boilers fall back to
  // position 2, so the six become two different ones, with and without the wall, and each is kept
  // once.
  ASSERT_EQ(opt->GetErgebnisse().size(), 2u);
  for (const auto& k : opt->GetErgebnisse()) {
    EXPECT_EQ(k->HeizungBenutzt, 0);
    EXPECT_EQ(k->Index[SanArt::Heizung], 2);
  }
}

TEST_F(Kombination, ABoilerAboveThePowerLeftAfterTheEnvelopeIsNotUsedWithIt) {
  const double p = Leistungsbedarf();
  quelle.Opak[SanArt::Wand] = {Daemmung("stark", 0.12, 60)};
  // The range holds the full power p but begins at 0.9 p, so a moderate drop in the power needed
  // is enough to put the boiler out of range.
  quelle.Kessel = {Kessel("k", p * 0.9, p * 1.5, 1, 4000)};
  auto opt = Optimierer();
  ASSERT_TRUE(opt->FindMassnahmen());
  ASSERT_EQ(opt->GetLaenge(SanArt::Heizung), 2);
  // Makes sure the insulation is strong enough for the case: a saving of more than 15 % has to
  // bring the power below the boiler's lower end at 0.9 p.
  ASSERT_GT(opt->GetListe(SanArt::Wand)[0]->Einsparung, 0.15 * opt->GetReferenzbedarf());

  // Position 0 asks for the boiler, but the constructor itself moves the heating to position 1,
  // none, when the boiler does not fit. The index read afterwards can therefore differ from the
  // one passed in.
  const CProgSanKombination mitWand(*opt, CProgSanIndex{});
  EXPECT_EQ(mitWand.HeizungBenutzt, 0);
  EXPECT_EQ(mitWand.Index[SanArt::Heizung], 1);
  // With the wall left as it is the building needs the full p, which lies between 0.9 p and 1.5 p,
  // so the same boiler is used.
  CProgSanIndex ohneWand;
  ohneWand[SanArt::Wand] = 1;
  const CProgSanKombination nurKessel(*opt, ohneWand);
  EXPECT_EQ(nurKessel.HeizungBenutzt, 1);
  EXPECT_EQ(nurKessel.Index[SanArt::Heizung], 0);
}

TEST_F(Kombination, TheLimitByTarget) {
  auto opt = Optimierer();
  ASSERT_TRUE(opt->ComputeReferenz());
  const double ref = opt->GetReferenzbedarf();
  // Needed by the case with a saving of 9: it leaves more than 20 - 9 = 11, which is above the
  // limit of 10. With a smaller reference demand that case could pass.
  ASSERT_GT(ref, 20);
  struct Fall {
    int ziel;
    double grenze, kosten, einsparung;
    bool ok;
  };
  // Target 0 has no limit, so even a cost of 1e9 passes. Target 1 limits the cost and target 2 the
  // demand left, both strictly: 4999 passes under 5000 and 5000 does not; a demand of 9 passes
  // under 10 and 10 does not. Target 3 is refused.
  const Fall faelle[] = {
      {0, 0, 1e9, 0, true},      {1, 5000, 5000, 50, false},   // exactly the limit
      {1, 5000, 4999, 50, true}, {2, 10, 0, ref - 10, false},  // the demand left equals the limit
      {2, 10, 0, ref - 9, true}, {2, 10, 0, 9, false},         // the saving itself below the limit does not count
      {3, 1e9, 0, 0, false},
  };
  for (const Fall& f : faelle) {
    DOptionen o = optionen;
    o.mo_Index = f.ziel;
    o.mo_Grenze = f.grenze;
    CProgSan z(*haus, o, quelle, anzeige);
    // Target 2 compares the reference demand minus the saving, so the reference must be there
    // before the check.
    ASSERT_TRUE(z.ComputeReferenz());
    // Its own figures do not matter: cost and saving are overwritten with those of the case, so
    // that only the limit is tested.
    CProgSanKombination k(z, CProgSanIndex{});
    k.Kosten = f.kosten;
    k.Einsparung = f.einsparung;
    EXPECT_EQ(z.CheckGrenze(k), f.ok) << f.ziel << " " << f.kosten << " " << f.einsparung;
  }
}

TEST_F(Kombination, TheResultListKeepsAtLeastTwentyAndAsManyAsWanted) {
  // Five rows and the entry that changes nothing give six walls and six windows, and the heating
  // is locked below: 6 x 6 = 36 combinations, more than either list size keeps.
  for (int i = 0; i < 5; ++i) {
    quelle.Opak[SanArt::Wand].push_back(Daemmung("w" + std::to_string(i), 0.2 + 0.05 * i, 50 + 13 * i));
    quelle.FensterZeilen.push_back(Verglasung("f" + std::to_string(i), 0.7 + 0.2 * i, 250 + 31 * i));
  }
  haus->Heizungen[0]->Sanierbar = DHeizung::kNichtSanierbar;
  // Wanted number and results kept: 3 is raised to 20, 30 stays 30.
  for (const auto& [anzahl, behalten] : {std::pair{3, 20u}, std::pair{30, 30u}}) {
    optionen.mo_Anzahl = anzahl;
    Haus dokument(*haus);
    auto opt = Optimierer();
    ASSERT_TRUE(opt->RunOptimierung());
    EXPECT_EQ(opt->GetAnzahl(), 36);
    EXPECT_EQ(opt->GetErgebnisse().size(), behalten);
    // At most 35, because one of the 36 renovates nothing and never becomes a variant. Thirty
    // variants out of thirty results also show that this one is not among the best thirty.
    EXPECT_EQ(opt->AddVarianten(dokument), std::min(anzahl, 35));
  }
}

TEST_F(Kombination, AResultThatRenovatesNothingIsSkipped) {
  quelle.Opak[SanArt::Wand] = {Daemmung("a", 0.3, 60)};
  haus->Heizungen[0]->Sanierbar = DHeizung::kNichtSanierbar;
  optionen.mo_Index = 2;  // cheapest first: leaving everything is the best
  // High enough for both combinations to pass the limit on the demand left; otherwise the one
  // without measures would not reach the list.
  optionen.mo_Grenze = 1e6;
  optionen.mo_Anzahl = 2;
  auto opt = Optimierer();
  ASSERT_TRUE(opt->RunOptimierung());
  ASSERT_EQ(opt->GetErgebnisse().size(), 2u);
  EXPECT_FALSE(opt->GetErgebnisse()[0]->Index.IsSanierung(opt->GetLaengen()));
  Haus dokument(*haus);
  // Two variants are wanted and two results are there, but the skipped one is not replaced.
  EXPECT_EQ(opt->AddVarianten(dokument), 1);
  EXPECT_EQ(dokument.AnzahlVarianten, 1);
}

TEST_F(Kombination, TheVariantsCarryTheCombinations) {
  const double p = Leistungsbedarf();
  quelle.Opak[SanArt::Wand] = {Daemmung("a", 0.3, 60)};
  quelle.FensterZeilen = {Verglasung("f", 1.1, 300)};
  quelle.Kessel = {Kessel("k", p * 0.3, p * 1.2, 1, 4000)};
  optionen.mo_Anzahl = 25;
  // The operating hours are not kept but set to 5000; the check below finds them in the variants
  // that get a boiler.
  optionen.ms_baBeibehalten = 0;
  optionen.ms_ba = 5000;
  auto opt = Optimierer();
  ASSERT_TRUE(opt->RunOptimierung());
  Haus dokument(*haus);
  // The limit expected in the variants is the one from before AddVarianten.
  DOptionen vorher = optionen;
  const int n = opt->AddVarianten(dokument);
  ASSERT_EQ(n, 7);  // 2 x 2 x 2 combinations, one of them renovates nothing
  EXPECT_EQ(dokument.AnzahlVarianten, 7);
  int v = 0;
  // Results and variants run side by side. The number advances only for results that renovate
  // something, as AddVarianten skips the others, and it starts at 1 because entry 0 is the
  // existing state. Skipping differently here would compare variants with the wrong combinations.
  for (const auto& k : opt->GetErgebnisse()) {
    if (!k->Index.IsSanierung(opt->GetLaengen())) continue;
    ++v;
    const DBedarf& b = *dokument.Ergebnisse[v];
    EXPECT_EQ(b.GetOptIndex(), 0);
    EXPECT_EQ(b.GetOptGrenze(), vorher.mo_Grenze);
    // Each list holds one measure at position 0 and leaving the part alone at position 1, so the
    // variant's measure must be empty exactly when the position is 1.
    EXPECT_EQ(dokument.Waende[1]->GetMassnahme(v).IsEmpty(), k->Index[SanArt::Wand] == 1) << v;
    EXPECT_EQ(dokument.Fenster[0]->Massnahmen[v]->IsEmpty(), k->Index[SanArt::Fenster] == 1) << v;
    const DHeizung& h = *dokument.Heizungen[v];
    if (k->HeizungBenutzt) {
      EXPECT_EQ(h.Name, "k");
      EXPECT_DOUBLE_EQ(h.Preis, opt->GetListe(SanArt::Heizung)[0]->Kosten);
      EXPECT_EQ(h.Einschaltdauer, 5000);
      // The demand stored in the variant is calculated anew and must agree with the saving by
      // which the combination was ranked.
      EXPECT_NEAR(b.Heizenergiebedarf, opt->GetReferenzbedarf() - k->Einsparung, 1e-9);
    } else {
      // Without a new boiler the variant carries the heating of the existing state, unchanged.
      EXPECT_FALSE(h != *dokument.Heizungen[0]) << v;
    }
    EXPECT_GT(b.Gesamtkosten, 0);
  }
  // Guards the loop itself: it must have met all seven variants.
  EXPECT_EQ(v, 7);
}

TEST_F(Kombination, AFirstBestValueOfZeroIsNotShown) {
  // With nothing to renovate, one combination is left, the one that changes nothing. It is the
  // first result and so the best, but its value is 0 and the text stays empty.
  haus->Waende.SetSize(0);
  haus->Fenster.SetSize(0);
  haus->Heizungen[0]->Sanierbar = DHeizung::kNichtSanierbar;
  auto opt = Optimierer();
  ASSERT_TRUE(opt->RunOptimierung());
  EXPECT_EQ(opt->GetAnzahl(), 1);
  EXPECT_EQ(opt->GetErgebnisse().size(), 1u);
  EXPECT_EQ(anzeige.BesteWerte, (std::vector<std::string>{""}));
  Haus dokument(*haus);
  EXPECT_EQ(opt->AddVarianten(dokument), 0);
}

TEST_F(Kombination, BestValueTextsByTarget) {
  quelle.Opak[SanArt::Wand] = {Daemmung("a", 0.3, 60)};
  haus->Heizungen[0]->Sanierbar = DHeizung::kNichtSanierbar;
  struct Fall {
    int ziel;
    std::string ende;
  };
  for (const Fall& f : {Fall{0, " EUR/a Gewinn pro 1000 EUR Investition"}, Fall{1, " kWh/(m²a) Energieeinsparung"},
                        Fall{2, " EUR Gesamtkosten"}}) {
    optionen.mo_Index = f.ziel;
    // Target 2: a limit that leaving everything as it is does not meet.
    optionen.mo_Grenze = f.ziel == 1 ? 1e6 : 300;
    TestAnzeige a;
    CProgSan opt(*haus, optionen, quelle, a);
    ASSERT_TRUE(opt.RunOptimierung());
    // The list is sorted with the best first, so the last text shown must be the value of its
    // first entry.
    const double wert = opt.GetWert(*opt.GetErgebnisse().front());
    const std::string text = a.Texte[ProgSanText::BesterWert];
    ASSERT_NE(wert, 0);
    // Total costs are money, in whole euros as every view shows them; the other targets are
    // figures in the form of every view.
    const std::string deutsch =
        f.ziel == 2 ? GeldText(wert, Zahlenstil::Deutsch()) : WertText(wert, Zahlenstil::Deutsch());
    EXPECT_EQ(text, "Bester Wert: " + deutsch + f.ende) << f.ziel;
  }
}

TEST_F(Kombination, FailuresEndTheRunWithAMessage) {
  const std::string fehler =
      "Meldung Bei der programmgesteuerten Sanierung ist ein Fehler aufgetreten. Es sind keine "
      "Ergebnisse vorhanden.";
  {
    quelle.OeffnenFehler = "Database error: keine Datei";
    TestAnzeige a;
    CProgSan opt(*haus, optionen, quelle, a);
    EXPECT_FALSE(opt.RunOptimierung());
    // The source's own reason comes first, then the general message. The page is shown and the
    // dialog closed even though the run failed.
    EXPECT_EQ(a.Protokoll, (std::vector<std::string>{"Create", "Meldung Database error: keine Datei", fehler,
                                                     "Sanierungsseite", "Close"}));
    EXPECT_EQ(a.Texte[ProgSanText::Taetigkeit], "Öffne Datenbank...");
  }
  // The catalogue is shared by the blocks of this test, so each injected failure is cleared before
  // the next; otherwise the later runs would stop at the earlier one.
  quelle.OeffnenFehler.clear();
  {
    quelle.FehlerBei = static_cast<int>(SanArt::Wand);
    TestAnzeige a;
    CProgSan opt(*haus, optionen, quelle, a);
    EXPECT_FALSE(opt.RunOptimierung());
    // A failure while reading the wall rows brings no text of its own, so only the general message
    // appears.
    EXPECT_EQ(a.Protokoll, (std::vector<std::string>{"Create", fehler, "Sanierungsseite", "Close"}));
    Haus dokument(*haus);
    // After a failed run there are no results, and asking for variants adds none instead of
    // failing.
    EXPECT_EQ(opt.AddVarianten(dokument), 0);
  }
  quelle.FehlerBei = -1;
  // A building the calculation refuses: its reason alone, and no progress dialog opens.
  struct Unberechenbar {
    BerechnungsStatus status;
    std::function<void(Haus&)> mach;
  };
  const Unberechenbar unberechenbar[] = {
      {BerechnungsStatus::KeineBezugsflaeche, [](Haus& h) { h.Energiebezugsflaeche = 0; }},
      {BerechnungsStatus::KeineKlimaregion,
       [](Haus& h) {
         h.KlimaGeladen = false;
         h.KlimaregionFehlt = true;
       }},
  };
  for (const Unberechenbar& u : unberechenbar) {
    SCOPED_TRACE(GetBerechnungsStatusText(u.status));
    // Each case spoils a copy, so the next one starts from a building that can be calculated.
    Haus h(*haus);
    u.mach(h);
    TestAnzeige a;
    CProgSan opt(h, optionen, quelle, a);
    EXPECT_FALSE(opt.RunOptimierung());
    EXPECT_EQ(a.Protokoll,
              (std::vector<std::string>{"Meldung " + GetBerechnungsStatusText(u.status), "Sanierungsseite"}));
    EXPECT_EQ(opt.GetGeprueft(), 0);
  }
  {
    // A target without a rule: the search itself works, but no combination passes. That is
    // reported with its own message, not with the one for an error.
    optionen.mo_Index = 4;
    TestAnzeige a;
    CProgSan opt(*haus, optionen, quelle, a);
    EXPECT_FALSE(opt.RunOptimierung());
    EXPECT_EQ(
        a.Protokoll,
        (std::vector<std::string>{
            "Create", "Meldung Für das eingegebene Gebäude konnten keine Sanierungsvorschläge ermittelt werden.",
            "Sanierungsseite", "Close"}));
  }
}

TEST_F(Kombination, ACancelDuringTheSearchKeepsWhatWasFound) {
  quelle.Opak[SanArt::Wand] = {Daemmung("a", 0.3, 60), Daemmung("b", 0.25, 90)};
  quelle.FensterZeilen = {Verglasung("f", 1.1, 300)};
  anzeige.AbbruchBeiPumpe = 2;  // pressed while the first wall row is evaluated
  auto opt = Optimierer();
  ASSERT_TRUE(opt->RunOptimierung());
  // Row a was finished before the cancel took effect and stays; row b is not. Every list still
  // gets its closing entry, so the enumeration has valid lists to work on: 2 x 1 x 1 = 2
  // combinations.
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Wand)), (std::vector<std::string>{"a", "-"}));
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Fenster)), (std::vector<std::string>{"-"}));
  EXPECT_EQ(Namen(opt->GetListe(SanArt::Heizung)), (std::vector<std::string>{"-"}));
  // The enumeration ends after its first combination.
  EXPECT_EQ(opt->GetAnzahl(), 2);
  EXPECT_EQ(opt->GetErgebnisse().size(), 1u);
  EXPECT_EQ(opt->GetAbbruchText(),
            "Automatische Sanierung bei der Suche der Maßnahmen abgebrochen: 1 von 2 Kombinationen geprüft.");
  Haus dokument(*haus);
  // The first combination has position 0 in the wall list, so it holds measure a and becomes a
  // variant.
  EXPECT_EQ(opt->AddVarianten(dokument), 1);
}

TEST_F(Kombination, ACancelDuringTheEnumerationKeepsTheResultsSoFar) {
  for (int i = 0; i < 4; ++i) quelle.Opak[SanArt::Wand].push_back(Daemmung("w" + std::to_string(i), 0.3, 50 + i));
  for (int i = 0; i < 3; ++i) quelle.FensterZeilen.push_back(Verglasung("f" + std::to_string(i), 1.1, 300 + i));
  haus->Heizungen[0]->Sanierbar = DHeizung::kNichtSanierbar;
  // The pump is called once per catalogue row and once per combination: four walls, three windows,
  // then the sixth combination, which makes call 13. The locked heating adds no rows to this
  // count.
  anzeige.AbbruchBeiPumpe = 4 + 3 + 6;  // the sixth combination
  auto opt = Optimierer();
  ASSERT_TRUE(opt->RunOptimierung());
  EXPECT_EQ(opt->GetAnzahl(), 20);
  // The combination during which the cancel comes is still evaluated and kept, so six results
  // remain, not five. The total stays (4 + 1) x (3 + 1) = 20.
  EXPECT_EQ(opt->GetErgebnisse().size(), 6u);
  EXPECT_EQ(opt->GetAbbruchText(), "Automatische Sanierung abgebrochen: 6 von 20 Kombinationen geprüft.");

  // Pressed at the last combination, or not at all: the search was complete, nothing to say.
  for (int pumpe : {4 + 3 + 20, 0}) {
    TestAnzeige ganz;
    ganz.AbbruchBeiPumpe = pumpe;
    CProgSan voll(*haus, optionen, quelle, ganz);
    ASSERT_TRUE(voll.RunOptimierung()) << pumpe;
    // Call 27 falls on the twentieth combination. All have been checked by then, so the cancel
    // counts as a complete run and leaves no text.
    EXPECT_EQ(voll.GetGeprueft(), 20) << pumpe;
    EXPECT_EQ(voll.GetAbbruchText(), "") << pumpe;
  }
}

}  // namespace
