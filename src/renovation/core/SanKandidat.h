#pragma once

#include <array>
#include <memory>
#include <vector>

class DOptionen;
class Haus;

// The seven kinds of the optimiser, in the order of its candidate lists and of a combination's
// positions.
enum class SanArt : int { Flachdach = 0, Steildach, Decke, Wand, Boden, Fenster, Heizung };
inline constexpr int kAnzahlSanArten = 7;
inline constexpr int kAnzahlBauteilArten = 6;  // the element kinds, without the boiler

// The optimisation targets of the options' mo_Index.
enum SanZiel : int { ZielGewinn = 0, ZielEinsparung = 1, ZielKosten = 2 };

// The existing state of the optimiser's working copy. Variant 0 does not change during a run,
// so these are computed once, before the first candidate is evaluated.
struct SanReferenz {
  double Heizwaermebedarf = 0;  // unit of Haus::ComputeHeizwaermebedarf
  double Endenergie = 0;        // kWh/m²a
  double Leistungsbedarf = 0;   // kW: what a new boiler must deliver for the existing building
};

// One measure of the catalogue as the optimiser sees it: its row (held by the kind's class),
// evaluated on its own against the existing building.
class SanKandidat {
 public:
  virtual ~SanKandidat() = default;

  virtual SanArt GetArt() const = 0;

  // Computes cost, saving, profit and heat-demand reduction of the measure that variant 1 of
  // the working copy holds, and returns whether the target admits it.
  virtual bool EvaluateMassnahme(Haus& arbeitskopie, const DOptionen& optionen, const SanReferenz& referenz) = 0;

  // -1, 0 or 1: whether this (new) candidate ranks below, level with or above the other
  // under the target. The no-measure candidate ranks below everything.
  int Compare(const SanKandidat& other, int ziel) const;

  int KeineMassnahme = 0;          // 1: stands for leaving the kind as it is
  double Kosten = 0;               // EUR
  double Einsparung = 0;           // kWh/m²a of final energy
  double Gewinn = 0;               // saving per 1000 EUR invested
  double Heizwaermeminderung = 0;  // unit of Haus::ComputeHeizwaermebedarf

 protected:
  SanKandidat() = default;
  SanKandidat(const SanKandidat&) = default;
  SanKandidat& operator=(const SanKandidat&) = default;
};

// Candidates of the six element kinds: they put their row into a variant of every element of
// their kind.
class SanBauteilKandidat : public SanKandidat {
 public:
  // Variant v of every element of the kind takes the measure; the no-measure candidate resets
  // it. A measure that an element cannot take (a cavity fill without an air layer) leaves that
  // element's variant without a measure. False when no element took the measure.
  virtual bool ApplyKandidat(Haus& haus, int v) const = 0;

  // Evaluation of the element kinds: the measures of variant 1 against the existing state.
  bool EvaluateMassnahme(Haus& arbeitskopie, const DOptionen& optionen, const SanReferenz& referenz) override;
};

using SanKandidatListe = std::vector<std::unique_ptr<SanKandidat>>;

// Acceptance of a candidate's cost by the target.
bool IsZielZulaessig(int ziel, double kosten, const DOptionen& optionen);
// The options' energy price of a fuel code; 0 for a code that is no fuel.
double GetEnergiepreis(const DOptionen& optionen, int brennstoff);
// saving x factor / (cost x 0.001), 0 when no money is spent.
double ProTausendEuro(double ertrag, double kosten);
