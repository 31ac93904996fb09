#pragma once

#include "catalog/XDBBauteilSanSet.h"

// Renovation measures for ceilings, table [SanDecke].
class XDBDeckeSanSet : public XDBBauteilSanSet {
 public:
  explicit XDBDeckeSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBDeckeSanSet(const XDBDeckeSanSet&) = default;

  static const Tabellenbeschreibung& Tabelle();
};
