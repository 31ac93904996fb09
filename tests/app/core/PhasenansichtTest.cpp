#include <gtest/gtest.h>

#include "app/core/Phasenansicht.h"

using namespace Phasenansicht;

// Each phase shows the one page or view of its own; only the intro phase depends on whether a project
// is under way, and only the results phase keeps the start view (with the renovation page).
TEST(Phasenansicht, EachPhaseShowsItsOwnPageAndTheStartPageOnlyBeforeAProjectIsBegun) {
  const struct {
    int phase;
    bool begonnen;
    Sichtbar erwartet;
  } faelle[] = {
      {0, false, {Startansicht::Startseite, Seite::Keine}},
      {0, true, {Startansicht::Verborgen, Seite::Intro}},
      {1, true, {Startansicht::Verborgen, Seite::Projekt}},
      {18, true, {Startansicht::Verborgen, Seite::Projekt}},
      {2, true, {Startansicht::Verborgen, Seite::Bauteil}},
      {7, true, {Startansicht::Verborgen, Seite::Bauteil}},
      {8, true, {Startansicht::Verborgen, Seite::Ansicht2D}},
      {10, true, {Startansicht::Verborgen, Seite::Ansicht2D}},
      {13, true, {Startansicht::Verborgen, Seite::Ansicht2D}},
      {14, true, {Startansicht::Verborgen, Seite::Ansicht2D}},
      {16, true, {Startansicht::Verborgen, Seite::Ansicht2D}},
      {15, true, {Startansicht::Verborgen, Seite::Ansicht3D}},
      {17, true, {Startansicht::Verborgen, Seite::Heizung}},
      {19, true, {Startansicht::Sanierungsseite, Seite::Keine}},
      // Phases no step leads to show nothing, and never the start page.
      {9, true, {Startansicht::Verborgen, Seite::Keine}},
      {12, false, {Startansicht::Verborgen, Seite::Keine}},
      {-1, false, {Startansicht::Verborgen, Seite::Keine}},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Von(f.phase, f.begonnen), f.erwartet) << f.phase << " " << f.begonnen;
  }
  // Past the intro, a project under way or not makes no difference.
  for (int phase = 1; phase <= 20; ++phase) EXPECT_EQ(Von(phase, false), Von(phase, true)) << phase;
}
