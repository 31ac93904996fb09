#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "app/core/Eingabephasen.h"
#include "model/Haus.h"

using namespace Eingabephasen;
using namespace Eingabephase;

namespace {

std::vector<int> WegVorwaerts(int dachform) {
  std::vector<int> weg{kWand};
  while (weg.back() != kErgebnis && weg.size() < 30) weg.push_back(Naechste(weg.back(), dachform));
  return weg;
}

}  // namespace

TEST(Eingabephasen, FlatAndPitchedRoofWalkTheirPathsAndBackTheSameWay) {
  const std::vector<int> flach{2, 3, 5, 7, 8, 10, 13, 15, 17, 18, 19};
  const std::vector<int> steil{2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15, 17, 18, 19};
  EXPECT_EQ(WegVorwaerts(0), flach);
  EXPECT_EQ(WegVorwaerts(kSteildachform), steil);
  for (const auto& [dachform, weg] : {std::pair{0, flach}, std::pair{kSteildachform, steil}}) {
    for (std::size_t i = weg.size() - 1; i > 0; --i) {
      EXPECT_EQ(Vorherige(weg[i], dachform), weg[i - 1]) << "from " << weg[i] << " roof " << dachform;
    }
  }
}

TEST(Eingabephasen, EndsAndPhasesNoTransitionKnows) {
  const struct {
    int phase, weiter, zurueck;
  } faelle[] = {{0, 1, 0},    {1, 2, 0},    {16, 15, 15}, {19, 19, 18}, {9, 9, 9},
                {11, 11, 11}, {12, 12, 12}, {-1, -1, -1}, {20, 20, 20}};
  for (const auto& f : faelle) {
    for (int dachform : {0, 1}) {
      EXPECT_EQ(Naechste(f.phase, dachform), f.weiter) << f.phase;
      EXPECT_EQ(Vorherige(f.phase, dachform), f.zurueck) << f.phase;
    }
  }
  // A roof form other than 1 counts as flat.
  EXPECT_EQ(Naechste(kFenster, 2), kFlachdach);
}

TEST(Eingabephasen, StepLabelsAreFixedPerPhase) {
  Schritte s;
  // The window phase with a pitched roof names the next step after the heated roof space,
  // though "Weiter" leads to the pitched roof in both cases.
  ASSERT_TRUE(Schrittnamen(kFenster, 1, 1, &s));
  EXPECT_EQ(s.nach, "Steildach");
  ASSERT_TRUE(Schrittnamen(kFenster, 1, 0, &s));
  EXPECT_EQ(s.nach, "Decke");
  ASSERT_TRUE(Schrittnamen(kFenster, 0, 1, &s));
  EXPECT_EQ(s.nach, "Flachdach");
  ASSERT_TRUE(Schrittnamen(kDecke, 1, 0, &s));
  EXPECT_EQ(s.vor, "Fenster");
  ASSERT_TRUE(Schrittnamen(kBoden, 0, 0, &s));
  EXPECT_EQ(s.vor, "Flachdach");
  EXPECT_EQ(s.nach, "Grundriß");
  ASSERT_TRUE(Schrittnamen(kIntro, 0, 0, &s));
  EXPECT_EQ(s.vor, "");
  EXPECT_EQ(s.ist, "Intro");
  ASSERT_TRUE(Schrittnamen(kProjekt2, 0, 0, &s));
  EXPECT_EQ(s.ist, "Projekt (2)");
  EXPECT_EQ(s.nach, "ENDE");
  for (int ohne : {8, 10, 13, 14, 15, 16, 19}) EXPECT_FALSE(Schrittnamen(ohne, 1, 1, &s)) << ohne;
}

TEST(Eingabephasen, GuidanceTexts) {
  EXPECT_EQ(Hinweistext(kDachumrisse),
            "linke Maustaste drücken und gedrückt halten, um die Grundfläche des Dachs aufzuziehen. - rechte "
            "Maustaste: Dach löschen");
  EXPECT_EQ(Hinweistext(kNordrichtung), "linke Maustaste: Nordpfeilausrichtung festlegen");
  // The dormer input says how to place, drag and accept.
  const std::string gaube = Hinweistext(kGaube);
  for (const char* wort : {"plazieren", "ziehen", "übernehmen"}) {
    EXPECT_NE(gaube.find(wort), std::string::npos) << wort;
  }
  for (int ohne : {0, 1, 2, 3, 4, 6, 7, 18, 19}) EXPECT_EQ(Hinweistext(ohne), "") << ohne;
}

TEST(Eingabephasen, LeavingPhasesComputesOnTheBuilding) {
  Haus haus;
  haus.Dachform = 0;
  haus.Phase = kGrundriss;
  const int zonen = haus.ZonenZaehler;
  EXPECT_EQ(Weiter(haus), kNordrichtung);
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
