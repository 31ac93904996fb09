#pragma once

#include <array>

#include "renovation/core/SanKandidat.h"

// One position per candidate list (flat roof, pitched roof, ceiling, wall, floor, window,
// boiler); position k selects entry k of that list, a list of length 0 always has position 0.
class CProgSanIndex {
 public:
  virtual ~CProgSanIndex() = default;

  int& operator[](SanArt art) { return Positionen[static_cast<std::size_t>(art)]; }
  int operator[](SanArt art) const { return Positionen[static_cast<std::size_t>(art)]; }

  // True when at least one list with entries has a position before its last entry, that is
  // when the combination renovates something.
  bool IsSanierung(const std::array<int, kAnzahlSanArten>& laengen) const {
    for (std::size_t i = 0; i < Positionen.size(); ++i) {
      if (laengen[i] > 0 && Positionen[i] < laengen[i] - 1) return true;
    }
    return false;
  }

  bool operator==(const CProgSanIndex& o) const { return Positionen == o.Positionen; }

  std::array<int, kAnzahlSanArten> Positionen{};
};
