#include <gtest/gtest.h>

#include "app/core/AnsichtTabs.h"

using AnsichtTabs::Folge;
using AnsichtTabs::Stand;

TEST(AnsichtTabs, TheTabsFollowThePhaseAndAVanishedSelectionFallsBack) {
  struct Fall {
    Stand vorher;
    int phase;
    Stand nachher;
  };
  const Fall faelle[] = {
      {{1, 0}, 14, {1, 0}},                        // the roof outlines: the floor plan only
      {{1, 0}, 15, {2, 0}},                        // the 3D phase adds "3D-Ansicht" and keeps the selection
      {{2, 1}, 19, {3, 1}},                        // the results add "Sankey"
      {{1, 0}, 19, {3, 0}}, {{3, 2}, 18, {2, 1}},  // back from the results with "Sankey" selected: "3D-Ansicht"
      {{3, 0}, 18, {2, 0}}, {{2, 1}, 14, {1, 0}},  // back from the 3D phase with "3D-Ansicht" selected
      {{3, 2}, 8, {1, 0}},                         // both gone at once: the floor plan is what is left
      {{3, 1}, 0, {1, 0}},
  };
  for (const Fall& f : faelle) {
    const Stand s = Folge(f.vorher, f.phase);
    EXPECT_EQ(s.anzahl, f.nachher.anzahl) << f.vorher.anzahl << "/" << f.vorher.auswahl << " -> " << f.phase;
    EXPECT_EQ(s.auswahl, f.nachher.auswahl) << f.vorher.anzahl << "/" << f.vorher.auswahl << " -> " << f.phase;
  }
}
