#pragma once

#include <string>

#include "calc/BerechnungsStatus.h"

class DOptionen;
class Haus;

// What a result view shows for a result record: its figures when the calculation that filled
// it succeeded; otherwise, in their place, a notice that names the reason, so that the zeros a
// failed calculation leaves behind are never read as a result.
struct ErgebnisAnzeige {
  bool werte = true;    // the figures are shown
  std::string hinweis;  // otherwise: the notice, one paragraph of plain text
  std::string kurz;     // otherwise: a few words for a place that holds one value
  // With the figures, where they rest on a roof the building generator could not fit to the
  // walls: said beside them, one paragraph and a few words. Empty otherwise.
  std::string vorbehalt;
  std::string vorbehaltKurz;
};

ErgebnisAnzeige ErgebnisAnzeigeFuer(BerechnungsStatus status);

// The notice of the first of the two statuses that is not Ok (a comparison of two records is
// only as good as both of them).
ErgebnisAnzeige ErgebnisAnzeigeFuer(BerechnungsStatus a, BerechnungsStatus b);

// The same for variant n of a building (and its options, when the figures shown rest on
// them): a value out of range is named in the notice, and the options' prices out of range
// leave no result either. A roof the generator could not fit leaves the figures with the
// caveat.
ErgebnisAnzeige ErgebnisAnzeigeFuer(const Haus& haus, int variante, const DOptionen* optionen,
                                    BerechnungsStatus status);
ErgebnisAnzeige ErgebnisAnzeigeFuer(const Haus& haus, int variante, const DOptionen* optionen, BerechnungsStatus a,
                                    BerechnungsStatus b);
