#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Haus.h"
#include "platform/Zahlenstil.h"
#include "renovation/core/CProgSanKombination.h"
#include "renovation/core/SanKandidat.h"

class DOptionen;
class ProgSanAnzeige;
class SanMassnahmenQuelle;
class XDBHeizungSanKandidat;

// The automatic renovation: on a working copy of the building it evaluates every measure of
// the catalogue kind by kind, ranks them, runs through every combination of one candidate per
// kind against the options' target and limit, and adds the best combinations to the building
// as new variants.
//
// One run: construct, RunOptimierung, AddVarianten when that returned true, destroy.
class CProgSan {
 public:
  // The number of combinations kept at least, whatever the number of variants wanted.
  static constexpr int kMindestErgebnisse = 20;
  // The variant of the working copy that carries every trial.
  static constexpr int kTestvariante = 1;

  CProgSan(const Haus& haus, const DOptionen& optionen, SanMassnahmenQuelle& quelle, ProgSanAnzeige& anzeige,
           const Zahlenstil& stil = Zahlenstil::Deutsch());
  CProgSan(const CProgSan&) = delete;
  CProgSan& operator=(const CProgSan&) = delete;
  virtual ~CProgSan();

  // The whole run up to the ranked results; false, after telling the user why, when the
  // building cannot be calculated (the run does not start), the catalogue failed or no
  // combination passed the limit.
  bool RunOptimierung();
  // After a run the user cut short with "&Abbrechen": what was left unchecked, as the main
  // window tells it ("... 6 von 20 Kombinationen geprüft."); empty after a complete run. The
  // variants are then the best of the combinations checked, possibly fewer than asked for.
  std::string GetAbbruchText() const;
  // The combinations the enumeration checked.
  std::int64_t GetGeprueft() const { return Geprueft; }

  // Adds the best results (at most mo_Anzahl) that renovate something as automatic variants;
  // returns the number added.
  int AddVarianten(Haus& haus) const;

  // The catalogue searches, in this order. False when the catalogue failed.
  bool FindMassnahmen();
  bool FindFlachdachMassnahmen();
  bool FindSteildachMassnahmen();
  bool FindDeckeMassnahmen();
  bool FindWandMassnahmen();
  bool FindBodenMassnahmen();
  bool FindFensterMassnahmen();
  bool FindHeizkessel();

  // Sorted insertion: before the first candidate the new one ranks above, else at the end.
  void InsertKandidat(SanKandidatListe& liste, std::unique_ptr<SanKandidat> kandidat) const;
  // Empties the variant-1 measure of every element of the working copy (not its heating).
  void ResetTestVariante();
  int PumpMessages();

  bool CheckGrenze(const CProgSanKombination& k) const;
  // Ranks a combination into the results; an equal-valued one with the same positions is
  // dropped.
  void InsertErgebnis(std::unique_ptr<CProgSanKombination> k);
  void ShowBesterWert();
  // The value a combination is ranked by under the run's target.
  double GetWert(const CProgSanKombination& k) const;

  // State, read by the combinations and the tests.
  Haus& GetArbeitskopie() { return Arbeitskopie; }
  const Haus& GetArbeitskopie() const { return Arbeitskopie; }
  const DOptionen& GetOptionen() const { return *Optionen; }
  int GetZiel() const { return Ziel; }
  std::int64_t GetAnzahl() const { return Anzahl; }
  double GetReferenzbedarf() const { return Referenz.Endenergie; }
  double GetLeistungsverhaeltnis() const { return Leistungsverhaeltnis; }
  const SanReferenz& GetReferenz() const { return Referenz; }
  const SanKandidatListe& GetListe(SanArt art) const { return Listen[Idx(art)]; }
  SanKandidatListe& GetListe(SanArt art) { return Listen[Idx(art)]; }
  int GetLaenge(SanArt art) const { return static_cast<int>(Listen[Idx(art)].size()); }
  std::array<int, kAnzahlSanArten> GetLaengen() const;
  const XDBHeizungSanKandidat& GetHeizkessel(int position) const;
  const std::vector<std::unique_ptr<CProgSanKombination>>& GetErgebnisse() const { return Ergebnisse; }
  std::size_t GetKapazitaet() const { return Kapazitaet; }

  // For a run whose lists were filled directly (the tests): the reference values of the
  // existing building and the list lengths, as FindMassnahmen leaves them.
  bool ComputeReferenz();
  // The enumeration of all combinations (after the searches), into an empty result list.
  void Enumeriere();
  // True when a combination of that value cannot stay in the results: the list is full and
  // the value does not rank above its last entry.
  bool IsAusserhalbErgebnisse(double wert) const;

 private:
  static std::size_t Idx(SanArt art) { return static_cast<std::size_t>(art); }

  template <class Kandidat, class Zeile>
  void SucheZeilen(SanArt art, const std::vector<Zeile>& zeilen);
  template <SanArt A>
  bool FindOpakMassnahmen(const char* name);
  void SchliesseListe(SanArt art, std::unique_ptr<SanKandidat> keineMassnahme);

  Haus Arbeitskopie;
  const DOptionen* Optionen;
  SanMassnahmenQuelle& Quelle;
  ProgSanAnzeige& Anzeige;
  Zahlenstil Stil;
  int Ziel = 0;
  std::int64_t Anzahl = 1;
  std::int64_t Geprueft = 0;
  bool Abgebrochen = false;         // the cancel flag was seen
  bool AbgebrochenInSuche = false;  // ... before the enumeration began
  double LetzterBesterWert = 0;
  SanReferenz Referenz;
  double Leistungsverhaeltnis = 0;
  bool NormlastBekannt = false;
  std::string NormlastFehler;
  std::array<SanKandidatListe, kAnzahlSanArten> Listen;
  std::vector<std::unique_ptr<CProgSanKombination>> Ergebnisse;
  std::size_t Kapazitaet = kMindestErgebnisse;
};
