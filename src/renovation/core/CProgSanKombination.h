#pragma once

#include <optional>

#include "renovation/core/CProgSanIndex.h"

class CProgSan;
class DHeizung;
class DOptionen;
class Haus;
class XDBHeizungSanKandidat;

// One candidate of every list, evaluated from the candidates' own values; a boiler that takes
// part is calculated with the envelope measures on the optimiser's working copy.
class CProgSanKombination {
 public:
  // Takes the positions and evaluates the combination with the optimiser's lists.
  CProgSanKombination(CProgSan& optimierer, const CProgSanIndex& index);
  // Not evaluated yet (the enumeration evaluates into one object again and again).
  CProgSanKombination() = default;
  CProgSanKombination(const CProgSanKombination&) = default;
  CProgSanKombination& operator=(const CProgSanKombination&) = default;
  virtual ~CProgSanKombination() = default;

  void EvaluateKombination(CProgSan& optimierer);

  // Whether the boiler at that position suits the building after the envelope measures of this
  // combination (their summed saving and heat-demand reduction).
  bool CheckHeizung(const CProgSan& optimierer, int kessel) const;

  // Puts the combination into variant v of the building and recomputes the variant's final
  // energy and costs; returns the final energy (kWh/m²a), none when the calculation failed.
  std::optional<double> ApplyKombination(const CProgSan& optimierer, Haus& haus, int v) const;

  // A heating record takes a boiler of the catalogue: its row, its cost as price, and the
  // options' fuel, operating hours and distribution where they are not to be kept.
  static void ApplyKessel(DHeizung& heizung, const XDBHeizungSanKandidat& kessel, const DOptionen& optionen);

  CProgSanIndex Index;
  int HeizungBenutzt = 0;
  double Kosten = 0;
  double Einsparung = 0;
  double Gewinn = 0;
  double Heizwaermeminderung = 0;

 private:
  friend class CProgSanRechner;
  double SummierteEinsparung = 0;  // of the element candidates alone
};
