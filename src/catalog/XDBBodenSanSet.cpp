/*
 * Describes the floor table once, on first use, in the layout without [Warmdach].
 */
#include "catalog/XDBBodenSanSet.h"

const Tabellenbeschreibung& XDBBodenSanSet::Tabelle() {
  static const Tabellenbeschreibung tabelle = Beschreibe("XDBBodenSanSet", "SanBoden", false);
  return tabelle;
}

XDBBodenSanSet::XDBBodenSanSet(KatalogDatenbank* datenbank) : XDBBauteilSanSet(datenbank, Tabelle()) {}
