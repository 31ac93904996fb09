/*
 * Checks where a page is put in the main window. Bereich first settles the area, the centre alone
 * or with the empty right bar; Platz then fits the page into it, using the wanted size, the least
 * size and the frame. Both work on plain rectangles given as left, top, right and bottom, so no
 * window is needed.
 */
#include <gtest/gtest.h>

#include "app/core/Seitenplatz.h"

using Seitenplatz::Platz;
using Seitenplatz::Rand;
using Seitenplatz::Seite;

namespace {

// The centre areas of a main window at 1280 x 1024 and at 800 x 600, between its side bars.
constexpr Rechteck kGross{310, 60, 970, 990};
// The limit for a page that cannot shrink to its area: it may cover the side bars but should stay
// within this.
constexpr Rechteck kGrossFrei{0, 0, 1280, 1024};
constexpr Rechteck kKlein{242, 45, 558, 578};
constexpr Rechteck kKleinFrei{0, 0, 800, 600};

}  // namespace

TEST(Seitenplatz, APageLiesInTheCentreAreaAndOnlyWhatCannotShrinkLeavesIt) {
  struct Fall {
    const char* was;
    Rechteck bereich;
    Rechteck frei;
    // Wanted width and height, then the least width and height.
    Seite seite;
    // Frame widths at the left, top, right and bottom.
    Rand rand;
    // The page without its frame.
    Rechteck platz;
  };
  const Fall faelle[] = {
      {"fits: centred in the area, not on the window",
       kGross,
       kGrossFrei,
       {500, 400, 300, 200},
       {},
       {390, 325, 890, 725}},
      {"wider than the area: as wide as the area, its fields scroll",
       kGross,
       kGrossFrei,
       {820, 620, 300, 250},
       {},
       {310, 215, 970, 835}},
      {"the frame counts: frame and title inside the area",
       kGross,
       kGrossFrei,
       {820, 620, 300, 250},
       {4, 24, 4, 4},
       {314, 225, 966, 845}},
      {"both ways too large on a small screen: the whole area",
       kKlein,
       kKleinFrei,
       {784, 552, 300, 200},
       {},
       {242, 45, 558, 578}},
      {"cannot shrink to the area: from its left edge, the key figures stay in view",
       kKlein,
       kKleinFrei,
       {510, 340, 510, 340},
       {},
       {242, 141, 752, 481}},
      {"cannot shrink and would leave the screen: on it, buttons and title included",
       {500, 45, 800, 578},
       kKleinFrei,
       {400, 580, 400, 580},
       {0, 20, 0, 0},
       {400, 20, 800, 600}},
      {"the least size wins over the area's", kKlein, kKleinFrei, {200, 100, 330, 100}, {}, {242, 261, 572, 361}},
      {"no area yet: centred on the screen", {}, kKleinFrei, {500, 300, 100, 100}, {}, {150, 150, 650, 450}},
      {"neither area nor screen: as large as asked", {}, {}, {500, 300, 100, 100}, {}, {0, 0, 500, 300}},
  };
  for (const Fall& f : faelle) {
    // With the frame {4, 24, 4, 4}, the area 660 wide leaves 652 for the page, from 314 to 966.
    // Its height of 620 makes 648 with the frame; centred in 930 that begins at 60 + 141 = 201,
    // and the page below the title at 225.
    const Rechteck r = Platz(f.bereich, f.frei, f.seite, f.rand);
    EXPECT_EQ(r, f.platz) << f.was << ": " << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
  }
}

// The empty right bar beside the centre takes only a page too wide for the centre alone; a bar
// that shows a panel, or has no room, adds nothing.
TEST(Seitenplatz, OnlyAPageTooWideForTheCentreTakesTheEmptyRightBar) {
  constexpr Rechteck rechts{970, 20, 1280, 1000};
  // Only the right edge moves out to the bar's 1280; top and bottom remain those of the centre,
  // although the bar is taller.
  constexpr Rechteck breiter{310, 60, 1280, 990};
  const struct {
    const char* was;
    bool leer;
    Rechteck leiste;
    // The centre is 970 - 310 = 660 wide, so 660 still fits and 661 is the first width that needs
    // the bar.
    int breite;
    Rechteck bereich;
  } faelle[] = {
      {"fits the centre", true, rechts, 660, kGross},
      {"too wide, bar empty", true, rechts, 661, breiter},
      {"too wide, bar shows a panel", false, rechts, 900, kGross},
      {"too wide, bar without room", true, Rechteck{}, 900, kGross},
      {"a bar left of the centre's right edge adds nothing", true, Rechteck{300, 20, 900, 1000}, 900, kGross},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Seitenplatz::Bereich(kGross, f.leiste, f.leer, f.breite), f.bereich) << f.was;
  }
}
