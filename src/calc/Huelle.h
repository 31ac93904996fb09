#pragma once

#include <array>
#include <span>
#include <vector>

class Haus;

// What the heat-demand methods and the norm heat load read of one element: its values in the
// state the calculation is for (the existing building, or a variant taken in). An empty slot
// of an element list is kept as an entry that is not there, so that the per-element series
// keep the list's indices.
struct OpakWerte {
  double kWert = 0;
  double Flaeche = 0;
  int Angrenzung = 0;
  bool Vorhanden = false;
};

struct FensterWerte {
  double Flaeche = 0;
  double kWertGlas = 0;
  double gWert = 0;
  double kWertRahmen = 0;
  double Rahmenanteil = 0;
  double Reduktionsfaktor = 0;
  double UWert = 0;
  int Orientierung = 0;
  int Neigung = 0;
  bool Vorhanden = false;
};

// The envelope of a building as the calculations see it, one span per element list. The
// spans may point into different buffers, so that the optimiser can put together the
// envelope of a combination from the kinds' candidates without copying anything.
struct Huelle {
  std::span<const OpakWerte> Flachdaecher;
  std::span<const OpakWerte> Steildaecher;
  std::span<const OpakWerte> Decken;
  std::span<const OpakWerte> Waende;
  std::span<const OpakWerte> Boeden;
  std::span<const FensterWerte> Fenster;
};

// The element kinds of the envelope in the order of the lists above.
enum class HuellenArt : int { Flachdach = 0, Steildach, Decke, Wand, Boden, Fenster };

// Holds the values of a building's envelope, either as the elements stand or with the measures
// of a variant taken in (as Haus::ApplyVariante would, without changing the building).
class HuellenPuffer {
 public:
  // variante 0: the elements as they stand; 1..n: with the measures of that variant.
  void Fuelle(const Haus& haus, int variante);
  // Only the list of one kind.
  void FuelleArt(const Haus& haus, HuellenArt art, int variante);

  Huelle Sicht() const;
  std::span<const OpakWerte> GetOpak(HuellenArt art) const { return Opak[static_cast<std::size_t>(art)]; }
  std::span<const FensterWerte> GetFenster() const { return Fenster; }

 private:
  std::array<std::vector<OpakWerte>, 5> Opak;
  std::vector<FensterWerte> Fenster;
};
