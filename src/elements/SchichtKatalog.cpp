/*
 * Holds the one shared catalogue pointer, unowned; Set returns its predecessor for restoring.
 */
#include "elements/SchichtKatalog.h"

namespace {
SchichtKatalog* g_katalog = nullptr;
}

SchichtKatalog* SchichtKatalog::Set(SchichtKatalog* katalog) {
  SchichtKatalog* vorher = g_katalog;
  g_katalog = katalog;
  return vorher;
}

SchichtKatalog* SchichtKatalog::Get() { return g_katalog; }
