#pragma once

#include <string>

#include "model/DSFenster.h"
#include "model/OwnedArray.h"
#include "model/Plane.h"
#include "model/Sanierungscodes.h"
#include "platform/Persistent.h"

struct SanFensterZeile;

// A window of the building, set into the surface that its Ebene's codes name.
class DFenster : public Persistent, public Sanierungscodes {
  ZAVI_PERSISTENT(DFenster)

 public:
  // The stored codes of Orientierung, the compass direction the window faces.
  static constexpr int kNord = 0;
  static constexpr int kNordost = 1;
  static constexpr int kOst = 2;
  static constexpr int kSuedost = 3;
  static constexpr int kSued = 4;
  static constexpr int kSuedwest = 5;
  static constexpr int kWest = 6;
  static constexpr int kNordwest = 7;
  // The stored codes of Neigung: vertical, tilted by 45 degrees, horizontal.
  static constexpr int kSenkrecht = 0;
  static constexpr int kGeneigt = 1;
  static constexpr int kWaagerecht = 2;

  DFenster();
  DFenster(const DFenster& other);
  DFenster& operator=(const DFenster& other);

  void Serialize(Archive& ar) override;

  // True while the window still lacks its area or its glazing U-value. NaN and negative
  // values count as missing.
  bool IsIncomplete() const;

  // Fills measure slot n from a row of the window measure table. The slot takes this
  // window's frame share. Throws std::out_of_range when slot n does not exist.
  bool ApplyMassnahme(int n, const SanFensterZeile& row);

  // Grows or shrinks the measure list to anzahl slots; new slots hold no measure and carry
  // this window's frame share.
  void SetMassnahmenAnzahl(int anzahl);
  // Puts slot n back to "no measure", with this window's frame share. Throws
  // std::out_of_range when slot n does not exist.
  void ResetMassnahme(int n);

  // Whether variant n (1 and above) gives the window new glazing; the one rule for every
  // view and step that asks.
  bool HatMassnahme(int n) const {
    return n >= 1 && n < Massnahmen.GetSize() && Massnahmen[n] && Massnahmen[n]->IstMassnahme();
  }

  // U-value of the whole window: glazing and frame weighted by the frame share.
  double GetUWert() const;

  std::string Position;  // position code text; not stored
  int GesamteFassade = 1;
  double SowiesoKosten = 0.0;  // EUR, counted only while SanierungErforderlich
  int Nummer = 0;
  std::string Verglasung;  // designation (the glazing's name)
  std::string Rahmen;      // frame name
  std::string Langtext;
  double Flaeche = 0.0;       // m2
  double kWertGlas = 0.0;     // W/(m2 K)
  double gWert = 0.0;         // fraction
  int Orientierung = kNord;   // 0..7: N, NO, O, SO, S, SW, W, NW
  int Neigung = kSenkrecht;   // 0 vertical, 1 45 degrees, 2 horizontal
  double Rahmenanteil = 0.3;  // fraction of the window area
  double kWertRahmen = 0.0;   // W/(m2 K)
  // Whether a renovation of the window may be considered.
  int SanierungMoeglich = kSanierungMoeglich;
  // Whether its renovation is due anyway.
  int SanierungErforderlich = kSanierungNichtErforderlich;
  double Reduktionsfaktor = 0.7;  // of the solar gains
  std::string Zusatztext1;
  std::string Kommentar;
  Plane Ebene;
  DSFensterArray Massnahmen;  // one measure per variant index

 private:
  DSFenster& GetSlot(int n);
};

using DFensterArray = OwnedArray<DFenster>;
