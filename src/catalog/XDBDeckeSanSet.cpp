/*
 * Describes the ceiling table once, on first use, in the layout without [Warmdach].
 */
#include "catalog/XDBDeckeSanSet.h"

const Tabellenbeschreibung& XDBDeckeSanSet::Tabelle() {
  static const Tabellenbeschreibung tabelle = Beschreibe("XDBDeckeSanSet", "SanDecke", false);
  return tabelle;
}

XDBDeckeSanSet::XDBDeckeSanSet(KatalogDatenbank* datenbank) : XDBBauteilSanSet(datenbank, Tabelle()) {}
