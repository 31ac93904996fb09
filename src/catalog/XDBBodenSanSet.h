#pragma once

#include "catalog/XDBBauteilSanSet.h"

// Renovation measures for floors, table [SanBoden].
class XDBBodenSanSet : public XDBBauteilSanSet {
 public:
  explicit XDBBodenSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBBodenSanSet(const XDBBodenSanSet&) = default;

  static const Tabellenbeschreibung& Tabelle();
};
