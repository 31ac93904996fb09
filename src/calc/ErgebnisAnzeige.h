#pragma once

#include <string>

#include "calc/BerechnungsStatus.h"

// What a result view shows for a result record: its figures when the calculation that filled
// it succeeded; otherwise, in their place, a notice that names the reason, so that the zeros a
// failed calculation leaves behind are never read as a result.
struct ErgebnisAnzeige {
  bool werte = true;    // the figures are shown
  std::string hinweis;  // otherwise: the notice, one paragraph of plain text
  std::string kurz;     // otherwise: a few words for a place that holds one value
};

ErgebnisAnzeige ErgebnisAnzeigeFuer(BerechnungsStatus status);

// The notice of the first of the two statuses that is not Ok (a comparison of two records is
// only as good as both of them).
ErgebnisAnzeige ErgebnisAnzeigeFuer(BerechnungsStatus a, BerechnungsStatus b);
