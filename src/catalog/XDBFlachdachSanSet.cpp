/*
 * Describes the flat-roof table once, on first use, in the layout that includes [Warmdach].
 */
#include "catalog/XDBFlachdachSanSet.h"

const Tabellenbeschreibung& XDBFlachdachSanSet::Tabelle() {
  static const Tabellenbeschreibung tabelle = Beschreibe("XDBFlachdachSanSet", "SanFlachdach", true);
  return tabelle;
}

XDBFlachdachSanSet::XDBFlachdachSanSet(KatalogDatenbank* datenbank) : XDBBauteilSanSet(datenbank, Tabelle()) {}
