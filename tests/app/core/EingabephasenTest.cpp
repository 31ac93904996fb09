/*
 * Checks the order of the input phases and what goes with it: the steps forward and back for each
 * roof form, the labels of the step buttons, the guidance texts and the effect on the building.
 * Naechste and Vorherige only compute a phase number from a phase and a roof form. Weiter and
 * Zurueck work on a Haus, store the new phase in it and also adjust its zone counter at one
 * transition.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "app/core/Eingabephasen.h"
#include "model/Haus.h"

using namespace Eingabephasen;
using namespace Eingabephase;

namespace {

// Follows Naechste from the wall page until the results. The limit of 30 entries ends the walk if
// a transition leads back to its own phase or round in a circle; the comparison with the expected
// path then fails instead of the test hanging.
std::vector<int> WegVorwaerts(int dachform) {
  std::vector<int> weg{kWand};
  while (weg.back() != kErgebnis && weg.size() < 30) weg.push_back(Naechste(weg.back(), dachform));
  return weg;
}

}  // namespace

TEST(Eingabephasen, FlatAndPitchedRoofWalkTheirPathsAndBackTheSameWay) {
  const std::vector<int> flach{Eingabephase::kWand,     Eingabephase::kFenster,   Eingabephase::kFlachdach,
                               Eingabephase::kBoden,    Eingabephase::kGrundriss, Eingabephase::kNordrichtung,
                               Eingabephase::kHoehen,   Eingabephase::k3D,        Eingabephase::kHeizung,
                               Eingabephase::kProjekt2, Eingabephase::kErgebnis};
  // The pitched roof adds three pages to the eleven of the flat roof: the pitched roof itself, the
  // ceiling and the roof outlines. The flat roof page belongs to both paths.
  const std::vector<int> steil{Eingabephase::kWand,        Eingabephase::kFenster,      Eingabephase::kSteildach,
                               Eingabephase::kFlachdach,   Eingabephase::kDecke,        Eingabephase::kBoden,
                               Eingabephase::kGrundriss,   Eingabephase::kNordrichtung, Eingabephase::kHoehen,
                               Eingabephase::kDachumrisse, Eingabephase::k3D,           Eingabephase::kHeizung,
                               Eingabephase::kProjekt2,    Eingabephase::kErgebnis};
  EXPECT_EQ(WegVorwaerts(Haus::kFlachdachform), flach);
  EXPECT_EQ(WegVorwaerts(Haus::kSteildachform), steil);
  for (const auto& [dachform, weg] :
       {std::pair{Haus::kFlachdachform, flach}, std::pair{Haus::kSteildachform, steil}}) {
    // Ends at 1 because the first entry has no predecessor in the list. The way back needs the
    // roof form as well: before the floor page comes the ceiling with a pitched roof, but the flat
    // roof page without one.
    for (std::size_t i = weg.size() - 1; i > 0; --i) {
      EXPECT_EQ(Vorherige(weg[i], dachform), weg[i - 1]) << "from " << weg[i] << " roof " << dachform;
    }
  }
}

TEST(Eingabephasen, EndsAndPhasesNoTransitionKnows) {
  // The first phase has no way back and the last none forward, so each returns itself. Phase 16
  // leads to 15 both ways: it is a side step that lies on neither path. Numbers without a
  // transition, those outside the range included, come back unchanged.
  const struct {
    int phase, weiter, zurueck;
  } faelle[] = {{0, 1, 0},    {1, 2, 0},    {16, 15, 15}, {19, 19, 18}, {9, 9, 9},
                {11, 11, 11}, {12, 12, 12}, {-1, -1, -1}, {20, 20, 20}};
  for (const auto& f : faelle) {
    // None of these transitions depends on the roof form, so both must give the same answer.
    for (int dachform : {0, 1}) {
      EXPECT_EQ(Naechste(f.phase, dachform), f.weiter) << f.phase;
      EXPECT_EQ(Vorherige(f.phase, dachform), f.zurueck) << f.phase;
    }
  }
  // A roof form other than 1 counts as flat.
  EXPECT_EQ(Naechste(kFenster, 2), kFlachdach);
}

TEST(Eingabephasen, StepLabelsNameThePagesTheButtonsLeadTo) {
  const struct {
    int phase, dachform;
    const char *vor, *ist, *nach;
  } faelle[] = {
      {kIntro, 0, "", "Intro", "Projekt (1)"},
      {kProjekt, 1, "Intro", "Projekt (1)", "Wand"},
      // The window page leads to the pitched roof or the flat roof, never straight to the ceiling.
      {kFenster, 1, "Wand", "Fenster", "Steildach"},
      {kFenster, 0, "Wand", "Fenster", "Flachdach"},
      {kSteildach, 1, "Fenster", "Steildach", "Flachdach"},
      {kFlachdach, 1, "Steildach", "Flachdach", "Decke"},
      {kFlachdach, 0, "Fenster", "Flachdach", "Boden"},
      {kDecke, 1, "Flachdach", "Decke", "Boden"},
      {kBoden, 1, "Decke", "Boden", "Grundriß"},
      {kBoden, 0, "Flachdach", "Boden", "Grundriß"},
      {kHeizung, 1, "3D", "Heizung", "Projekt (2)"},
      {kProjekt2, 0, "Heizung", "Projekt (2)", "ENDE"},
  };
  for (const auto& f : faelle) {
    // A failure shows both keys as one number: the last digit is the roof form, the digits before
    // it the phase.
    SCOPED_TRACE(f.phase * 10 + f.dachform);
    Schritte s;
    ASSERT_TRUE(Schrittnamen(f.phase, f.dachform, &s));
    EXPECT_EQ(s.vor, f.vor);
    EXPECT_EQ(s.ist, f.ist);
    EXPECT_EQ(s.nach, f.nach);
  }
  Schritte s;
  // These phases have no labels. The return value alone says so, which is why s is not looked at
  // here.
  for (int ohne : {8, 10, 13, 14, 15, 16, 19}) EXPECT_FALSE(Schrittnamen(ohne, 1, &s)) << ohne;
}

TEST(Eingabephasen, GuidanceTexts) {
  EXPECT_EQ(Hinweistext(kDachumrisse),
            "linke Maustaste drücken und gedrückt halten, um die Grundfläche des Dachs aufzuziehen. - rechte "
            "Maustaste: Dach löschen");
  EXPECT_EQ(Hinweistext(kNordrichtung), "linke Maustaste: Nordpfeilausrichtung festlegen");
  // A text that addresses the user is a sentence.
  EXPECT_EQ(Hinweistext(kHoehen), "Geben Sie auf der rechten Seite die Stockwerkszahl sowie die Höhen ein.");
  // The dormer input says how to place, drag and accept.
  const std::string gaube = Hinweistext(kGaube);
  for (const char* wort : {"plazieren", "ziehen", "übernehmen"}) {
    EXPECT_NE(gaube.find(wort), std::string::npos) << wort;
  }
  // A phase without guidance gives an empty text, not a substitute.
  for (int ohne : {0, 1, 2, 3, 4, 6, 7, 18, 19}) EXPECT_EQ(Hinweistext(ohne), "") << ohne;
}

TEST(Eingabephasen, LeavingPhasesComputesOnTheBuilding) {
  Haus haus;
  haus.Dachform = Haus::kFlachdachform;
  haus.Phase = kGrundriss;
  // Kept as the reference, so that the test does not depend on the number a new Haus starts with.
  const int zonen = haus.ZonenZaehler;
  EXPECT_EQ(Weiter(haus), kNordrichtung);
  // Going on from the ground plan takes one off the counter, and going back to it adds one again.
  // The two must balance, or a user moving to and fro would make the counter drift.
  EXPECT_EQ(haus.ZonenZaehler, zonen - 1);
  EXPECT_EQ(Zurueck(haus), kGrundriss);
  EXPECT_EQ(haus.ZonenZaehler, zonen);
  // Back from 13 or forward from 10 leaves the counter alone.
  haus.Phase = kNordrichtung;
  EXPECT_EQ(Weiter(haus), kHoehen);
  EXPECT_EQ(Zurueck(haus), kNordrichtung);
  EXPECT_EQ(haus.ZonenZaehler, zonen);

  haus.Phase = kProjekt2;
  EXPECT_EQ(Weiter(haus), kErgebnis);
  EXPECT_EQ(haus.Phase, kErgebnis);
  // The results phase stays; back leads to the second project page without any computation.
  EXPECT_EQ(Weiter(haus), kErgebnis);
  EXPECT_EQ(Zurueck(haus), kProjekt2);
}
