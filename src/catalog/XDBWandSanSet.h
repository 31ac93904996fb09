#pragma once

#include "catalog/XDBBauteilSanSet.h"

// Renovation measures for walls, table [SanWand].
class XDBWandSanSet : public XDBBauteilSanSet {
 public:
  explicit XDBWandSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBWandSanSet(const XDBWandSanSet&) = default;

  static const Tabellenbeschreibung& Tabelle();
};
