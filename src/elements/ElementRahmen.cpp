#include "elements/ElementRahmen.h"

namespace {
ElementRahmen* g_rahmen = nullptr;
}

ElementRahmen* ElementRahmen::Set(ElementRahmen* rahmen) {
  ElementRahmen* vorher = g_rahmen;
  g_rahmen = rahmen;
  return vorher;
}

ElementRahmen* ElementRahmen::Get() { return g_rahmen; }
