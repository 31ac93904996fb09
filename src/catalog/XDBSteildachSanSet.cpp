/*
 * Binds the shared component record set to table SanSteildach, through a description built on
 * first use.
 */
#include "catalog/XDBSteildachSanSet.h"

const Tabellenbeschreibung& XDBSteildachSanSet::Tabelle() {
  static const Tabellenbeschreibung tabelle = Beschreibe("XDBSteildachSanSet", "SanSteildach", false);
  return tabelle;
}

XDBSteildachSanSet::XDBSteildachSanSet(KatalogDatenbank* datenbank) : XDBBauteilSanSet(datenbank, Tabelle()) {}
