#pragma once

#include "catalog/XDBBauteilSanSet.h"

// Renovation measures for pitched roofs, table [SanSteildach].
class XDBSteildachSanSet : public XDBBauteilSanSet {
 public:
  explicit XDBSteildachSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBSteildachSanSet(const XDBSteildachSanSet&) = default;

  static const Tabellenbeschreibung& Tabelle();
};
