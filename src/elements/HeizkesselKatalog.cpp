/*
 * Keeps one program-wide catalogue pointer without owning it; Set returns the previous one for
 * restoring.
 */
#include "elements/HeizkesselKatalog.h"

namespace {
HeizkesselKatalog* g_katalog = nullptr;
}

HeizkesselKatalog* HeizkesselKatalog::Set(HeizkesselKatalog* katalog) {
  HeizkesselKatalog* vorher = g_katalog;
  g_katalog = katalog;
  return vorher;
}

HeizkesselKatalog* HeizkesselKatalog::Get() { return g_katalog; }
