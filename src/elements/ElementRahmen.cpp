/*
 * Keeps one process-wide pointer to the main window's services and asks the building's change
 * guard through it.
 */
#include "elements/ElementRahmen.h"

#include "model/Haus.h"

namespace {
ElementRahmen* g_rahmen = nullptr;
}

// Returns the previous pointer so that a caller can put it back; ownership stays with the caller.
ElementRahmen* ElementRahmen::Set(ElementRahmen* rahmen) {
  ElementRahmen* vorher = g_rahmen;
  g_rahmen = rahmen;
  return vorher;
}

ElementRahmen* ElementRahmen::Get() { return g_rahmen; }

bool ElementRahmen::BestaetigeAenderung(QWidget* parent) {
  ElementRahmen* rahmen = Get();
  // Without the main window's services there are no variants to keep.
  if (!rahmen) return true;
  Haus* haus = rahmen->GetHaus();
  // Services without a building refuse the change, whereas missing services allow it.
  if (!haus) return false;
  const std::unique_ptr<HausUmgebung> umgebung = rahmen->Umgebung(parent);
  return haus->ConfirmAenderung(1, umgebung.get()) != 0;
}
