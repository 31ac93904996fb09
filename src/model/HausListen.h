#pragma once

#include "model/Haus.h"

// Walks over the element lists of a building in the order that the stored form, the
// assignment and the result records take them: flat roofs, pitched roofs, ceilings, walls,
// floors, windows.
template <class H, class F>
void ForEachElementList(H& h, F&& f) {
  f(h.Flachdaecher);
  f(h.Steildaecher);
  f(h.Decken);
  f(h.Waende);
  f(h.Boeden);
  f(h.Fenster);
}

// The five opaque lists with the heat-flow direction of their air layers (1 upwards for roofs
// and ceilings, 0 horizontal for walls, 2 downwards for floors).
template <class H, class F>
void ForEachOpaqueList(H& h, F&& f) {
  f(h.Flachdaecher, 1);
  f(h.Steildaecher, 1);
  f(h.Decken, 1);
  f(h.Waende, 0);
  f(h.Boeden, 2);
}
