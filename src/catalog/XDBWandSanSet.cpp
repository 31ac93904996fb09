/*
 * Gives the shared component record set the description of table SanWand, built once and reused.
 */
#include "catalog/XDBWandSanSet.h"

const Tabellenbeschreibung& XDBWandSanSet::Tabelle() {
  static const Tabellenbeschreibung tabelle = Beschreibe("XDBWandSanSet", "SanWand", false);
  return tabelle;
}

XDBWandSanSet::XDBWandSanSet(KatalogDatenbank* datenbank) : XDBBauteilSanSet(datenbank, Tabelle()) {}
