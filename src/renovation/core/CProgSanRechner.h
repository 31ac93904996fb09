#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calc/BerechnungsStatus.h"
#include "calc/Huelle.h"
#include "calc/Waermebedarf.h"
#include "model/DBedarf.h"
#include "model/DHeizung.h"
#include "renovation/core/CProgSanIndex.h"

class CProgSan;
class CProgSanKombination;

// What the enumeration of one run needs of the candidate lists, laid out for speed: per kind
// the candidates' cost, saving and heat-demand reduction in plain arrays; per boiler its power
// range and the heating record the combination would give variant 1; and per element kind and
// candidate the element values of the envelope with that candidate taken in. A combination
// with a boiler is then computed on the envelope put together from its candidates - the heat
// demand once per envelope, since the boiler is the last digit of the enumeration, and the
// boiler model per boiler - without copying the building. The arithmetic is the same, in the
// same order, as applying the combination to a copy and computing its final energy.
class CProgSanRechner {
 public:
  // After the searches; the lists must not change while the calculator is in use.
  explicit CProgSanRechner(CProgSan& optimierer);

  // Evaluates the combination whose positions k.Index holds, as
  // CProgSanKombination::EvaluateKombination does. ab is the first kind whose position
  // differs from the combination evaluated before (0 when unknown): the sums of the kinds
  // before it are taken over.
  void Evaluate(CProgSanKombination& k, int ab);

 private:
  struct Art {
    int Laenge = 0;
    std::vector<double> Kosten, Einsparung, Minderung;
  };
  struct Kessel {
    int KeineMassnahme = 0;
    double LeistungAb = 0, LeistungBis = 0;
    double Kosten = 0;
    double Waermegrenze = 0;  // ms_ba x upper power x 3.6
    int Brennstoff = 0;
    double Flaechenpreis = 0;  // reference area x energy price of its fuel
    DHeizung Heizung;          // heating record 1 of the combination with this boiler
  };

  // The final energy of variant 1 with the boiler, none when the calculation failed.
  bool Endenergie(const CProgSanIndex& index, int kessel, double& e);

  CProgSan& Optimierer;
  std::array<Art, kAnzahlBauteilArten> Arten;
  std::vector<Kessel> Kesselliste;
  double Referenz = 0;
  double Verhaeltnis = 0;
  double Flaechenpreis0 = 0;  // reference area x energy price of the existing fuel
  // Running sums of cost, saving and reduction before each kind (index 0 is empty).
  std::array<double, kAnzahlBauteilArten + 1> SummeKosten{}, SummeEinsparung{}, SummeMinderung{};

  // Envelope values per element kind and candidate (kinds without a list: one entry, the
  // working copy's own).
  std::array<std::vector<std::vector<OpakWerte>>, 5> Opak;
  std::vector<std::vector<FensterWerte>> Fenster;
  // The heat demand of the envelope last computed.
  std::array<int, kAnzahlBauteilArten> HuelleIndex{};
  bool HuelleBekannt = false;
  double Q = 0;
  BerechnungsStatus QStatus = BerechnungsStatus::Ok;
  DBedarf Bilanz;
  BilanzPuffer Puffer;  // the working copy's climate does not change during a run
};
