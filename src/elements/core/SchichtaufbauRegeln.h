#pragma once

#include <string>
#include <vector>

#include "platform/Zahlenstil.h"

class DBauteilOpaque;
class DSchicht;
class DSchichtArray;

// The window-free rules of the layer build-up dialogs: the resistance of one visible row, the
// cavity flag of an element, the trimming of a build-up, and the window of five rows that
// scrolls over at most 100 layers.

// Heat-flow direction of the air layers of a kind (as for GetLuftschichtWiderstand): walls
// horizontal, floors downward, ceilings and roofs upward.
inline constexpr int kRichtungWand = 0;
inline constexpr int kRichtungAufwaerts = 1;
inline constexpr int kRichtungAbwaerts = 2;

// The R contribution of one layer for the row display. nachBelueftung: a ventilated layer lies
// further inside. zeigen is false where the row shows "-  ".
struct ZeileR {
  double Beitrag = 0.0;  // m²K/W, added to R unrounded
  bool Zeigen = false;
};
ZeileR ComputeZeileR(const DSchicht& schicht, bool nachBelueftung, int richtung);

// The text of a row's R display: the contribution to 3 significant digits with at most 6
// digits, or "-  ".
std::string ZeileRText(const ZeileR& r, const Zahlenstil& stil);

// The lowest thermal conductivity of any building material, W/mK. A smaller λ is a slip of the
// keyboard: 0,0000001 would make a wall all but adiabatic, and 0 would leave the layer out.
inline constexpr double kLambdaMin = 0.001;
// The highest: beyond metals nothing is built into an envelope.
inline constexpr double kLambdaMax = 1000.0;

// Whether the λ of a typed layer may stand: air and ventilated layers take their resistance
// from their thickness alone, a row of only a name counts nothing, and every other layer
// needs kLambdaMin .. kLambdaMax.
bool LambdaZulaessig(const DSchicht& schicht);
// Whether a typed λ may stand before the layer's name and thickness are known: 0 (judged by
// LambdaZulaessig with them) or kLambdaMin .. kLambdaMax. A field refused here gets the same
// message as a layer refused there, so that one range is named whichever check sees it.
bool LambdaFeldZulaessig(double lambda);
// The same for a material, which is laid in some thickness.
bool MaterialLambdaZulaessig(const std::string& name, double lambda);
// The message for a refused λ, naming its range; a layer number above 0 names the layer.
std::string TextLambdaZuKlein(int schicht = 0);

// The cavity rule of a fill between the layers: it needs some air layer, ventilated or not.
// Null entries are passed over.
bool HatHohlraum(const std::vector<const DSchicht*>& schichten);
bool HatHohlraum(const DSchichtArray& schichten);
// The message while the cavity flag cannot stand (no such layer), and the question when the
// user's own tick goes at OK for that reason.
std::string TextZwischenraeumeOhneHohlraum();
std::string TextZwischenraeumeVerworfen();

// After a construction was taken from the catalogue: an element that uses its build-up keeps
// its cavity-renovation flag only while its layers have a cavity (HatHohlraum).
void UpdateZwischenraumFlag(DBauteilOpaque& bauteil);

// Drops the empty layers at the end of the build-up (inner empty ones stay).
void TrimSchichtaufbau(DSchichtArray& schichten);

// The five visible rows over the layer list: which layer is in row 1, which one is selected,
// and the scrolling and deleting that change them. The list always holds at least five layers
// while a dialog runs and never more than kMaxSchichten.
class Schichtfenster {
 public:
  static constexpr int kZeilen = 5;
  static constexpr int kMaxSchichten = 100;

  explicit Schichtfenster(DSchichtArray& schichten) : schichten_(schichten) {}

  // Pads the list to five layers, offset 0, nothing selected.
  void Beginne();

  int Anzahl() const;
  int Offset() const { return offset_; }
  // 1-based number of the selected layer, 0 for none.
  int Ausgewaehlt() const { return ausgewaehlt_; }
  // Row 1..5 of the selected layer, 0 when it is not visible.
  int AusgewaehlteZeile() const;

  void WaehleZeile(int zeile) { ausgewaehlt_ = offset_ + zeile; }
  void ClearAuswahl() { ausgewaehlt_ = 0; }

  // The layer shown in row 1..5.
  DSchicht& Zeile(int zeile) const;

  void Erste();
  void Hoch();
  // Below the last layer a new empty one is appended, up to kMaxSchichten.
  void Runter();
  void Letzte();
  // Row 1 shows the layer of that index, kept within the list (the scroll bar).
  void Gehe(int offset);
  // Deletes the selected layer (false when none is); with five layers an empty one takes
  // its place at the end, so the rows stay filled.
  bool LoescheAusgewaehlte();

  bool KannHoch() const { return offset_ > 0; }
  bool KannLetzte() const { return offset_ + kZeilen != Anzahl(); }

 private:
  DSchichtArray& schichten_;
  int offset_ = 0;
  int ausgewaehlt_ = 0;
};
