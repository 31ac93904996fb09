#pragma once

#include "platform/Layoutregeln.h"

// Where a page of the guided input goes: into the main window's centre area, between the two
// side bars, so that the building's key figures beside it stay in view. All rectangles are
// in screen coordinates.
namespace Seitenplatz {

// The window frame the window manager draws around a page (title bar included).
struct Rand {
  int links = 0;
  int oben = 0;
  int rechts = 0;
  int unten = 0;
  bool operator==(const Rand&) const = default;
};

struct Seite {
  int wunschBreite = 0;  // as large as the page's fields ask
  int wunschHoehe = 0;
  int mindestBreite = 0;  // what its layout cannot go below
  int mindestHoehe = 0;
};

// The area a page of the given width (frame included) may take: the centre area, and for a
// page too wide for it the right side bar beside it as well, while that bar shows no panel (it
// is empty during most of the input). The key figures on the left are never covered.
Rechteck Bereich(const Rechteck& mitte, const Rechteck& rechteLeiste, bool rechteLeisteLeer, int breite);

// The page's own rectangle, its frame around it. As large as the page asks, up to the area
// (a page with scrolling fields scrolls what is left), and centred in it. A page that does
// not fit even at its least size starts at the area's top left corner: it covers the empty
// bar on the right rather than the key figures on the left. Either way the frame stays on
// the screen's work area (frei; empty: no bound). An empty area counts as the whole screen.
Rechteck Platz(const Rechteck& bereich, const Rechteck& frei, const Seite& seite, const Rand& rand);

}  // namespace Seitenplatz
