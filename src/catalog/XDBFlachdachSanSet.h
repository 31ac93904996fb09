#pragma once

#include "catalog/XDBBauteilSanSet.h"

// Renovation measures for flat roofs, table [SanFlachdach]; [Warmdach] is the roof kind the measure fits.
class XDBFlachdachSanSet : public XDBBauteilSanSet {
 public:
  explicit XDBFlachdachSanSet(KatalogDatenbank* datenbank);
  // A copy holds the column values of the source's current row, on no connection.
  XDBFlachdachSanSet(const XDBFlachdachSanSet&) = default;

  static const Tabellenbeschreibung& Tabelle();
};
