#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphics/core/Ansichtsart.h"
#include "graphics/core/CGaubenEingabe.h"
#include "graphics/core/Ebenengeometrie.h"
#include "model/Punkt2D.h"
#include "model/Punkt2DArray.h"

class CDach;
class Haus;

// What the input-assistant panel shows after a mouse move in the floor-plan input: always the
// mouse position, and while an outline is drawn the length and offsets of the rubber band.
struct Grundrissanzeige {
  Punkt2D position;
  bool linie = false;
  double laenge = 0;
  double xVersatz = 0;
  double yVersatz = 0;
};

// What a click or double click of the floor-plan input did, for the status line.
enum class Grundrissergebnis {
  Nichts,          // nothing to report (a plain step, or nothing to do)
  Ausserhalb,      // the point lies outside the drawing area: ignored
  Kreuzt,          // the new edge would cross the outline: no corner set
  Selbstkreuzung,  // closing refused: the outline would cross itself
  ZuWenigEcken,    // a double click with fewer than three corners
  ZuSchmal,        // closing refused: the outline is narrower than a room
  Geschlossen,     // the outline was closed
};

// The window-free part of the 2D input view: its input state, the projection of the client
// area onto the model, the geometric tests the input phases share (on the plane geometry of
// Ebenengeometrie.h) and the floor-plan input.
// The view owns one and hands it the building of the active document for every call; it
// never keeps a building of its own.
class C2DEingabe {
 public:
  // Panel controls of the read-outs.
  static constexpr int kLinienlaenge = 1009;
  static constexpr int kXVersatz = 1010;
  static constexpr int kYVersatz = 1011;
  static constexpr int kMausX = 1014;
  static constexpr int kMausY = 1324;

  // Factors between degrees and radians as the input has always used them.
  static constexpr double kGradZuRad = Ebene::kGradZuRad;
  static constexpr double kRadZuGrad = Ebene::kRadZuGrad;

  // Which of the two floor-plan views the state is for: the main window's, which takes the
  // input, or the view tab's copy, which only shows the floor plan.
  using Ansichtsart = ::Ansichtsart;
  explicit C2DEingabe(Ansichtsart art = Ansichtsart::Eingabe) : Modus(art) {}
  bool NurAnzeige() const { return Modus == Ansichtsart::Anzeige; }

  // Projection: the shorter side of a client area w x h spans the input-area width X.
  void SetupProjektion(const Haus& haus, int w, int h);
  // Extent of the projection in model units: from the minimum (0 in the input view, below 0
  // where a tall view centres the drawing area; the display copy centres the plan) to the
  // maximum.
  double GetXMin() const { return m_xMin; }
  double GetYMin() const { return m_yMin; }
  double GetXMax() const { return m_xMax; }
  double GetYMax() const { return m_yMax; }
  int GetClientBreite() const { return m_breite; }
  int GetClientHoehe() const { return m_hoehe; }
  // Window pixel (y downwards) to model point by the current projection; with snap, onto the
  // building's raster.
  Punkt2D FensterZuModell(const Haus& haus, double px, double py, bool snap) const;
  Punkt2D ModellZuFenster(const Punkt2D& p) const;
  // v rounded to the raster step s: trunc(v / s + 0.5) * s, truncated toward zero. A step that
  // is not positive leaves v as it is.
  static double Rasterwert(double v, double s);
  static Punkt2D Rasterpunkt(const Haus& haus, const Punkt2D& p);

  // The plane geometry (graphics/core/Ebenengeometrie.h) under the names the input uses.
  static double GetRichtung(const Punkt2D& a, const Punkt2D& b) { return Ebene::Richtung(a, b); }
  static double GetAbstand(const Punkt2D& a, const Punkt2D& b) { return Ebene::Abstand(a, b); }
  // Ebene::SchneideSegmente; on a crossing the ordered end points of both segments and the
  // kind are kept for the marker.
  int TestSegmente(const Punkt2D& a1, const Punkt2D& a2, const Punkt2D& b1, const Punkt2D& b2, Punkt2D& out);
  // Foot of the perpendicular from p onto the segment, accepted within 4 raster units of p;
  // it also becomes the building's crossing point. Returns the kind of the crossing or 0.
  int SnapLot(Haus& haus, const Punkt2D& s1, const Punkt2D& s2, const Punkt2D& p, Punkt2D& out);
  // Tests a-b against the edges of a point list: mode 0 a closed outline, mode 1 an open one
  // whose last point is the moving end. Crossings closer than 1 m to a or b do not count.
  // Gives the kind of the first crossing as Haus::GrundrissStatus codes it.
  int TestKreuzung(const Punkt2D& a, const Punkt2D& b, Punkt2D& out, const Punkt2DArray& liste, int modus);
  // 1 when p lies inside the closed outline (even-odd rule).
  static int ContainsPunkt(const Punkt2D& p, const Punkt2DArray& umriss) {
    return Ebene::Enthaelt(umriss, p) ? 1 : 0;
  }
  // The code of Haus::Umlaufsinn for the outline of the zone: clockwise when a point one raster
  // unit to the left of its first edge lies outside; counter-clockwise also for no edge.
  static int IsRechtsdrehend(const Haus& haus, int zone);
  static void ReversePunkte(Punkt2DArray& punkte) { Ebene::Umkehren(punkte); }

  // Floor-plan input. Each takes the mouse point already snapped to the raster.
  Grundrissanzeige GrundrissBewegung(Haus& haus, const Punkt2D& p);
  Grundrissergebnis AddGrundrissPunkt(Haus& haus, const Punkt2D& p);
  // Closes the outline; false when nothing was done (too few corners, a crossing, ...).
  bool GrundrissDoppelklick(Haus& haus);
  void GrundrissRechtsklick(Haus& haus);
  // What the last click, double click or right click did.
  Grundrissergebnis GetErgebnis() const { return m_ergebnis; }
  // The status-line text for a result; empty where the phase's own guidance fits.
  static std::string Hinweis(Grundrissergebnis ergebnis);
  // Why the floor plan cannot be left yet (no corners, still open and why, stopped at a
  // crossing) and what to do; empty when its outline is closed.
  std::string GrundrissFehlt(const Haus& haus) const;
  // The width of input area a building's outlines need: the largest coordinate of their
  // points (the area starts at 0); 0 without outline.
  static double GrundrissAusdehnung(const Haus& haus);
  // Strictly inside the drawing area: only there a click sets a corner.
  static bool ImZeichenbereich(const Haus& haus, const Punkt2D& p);
  // Ebene::Selbstkreuzung.
  static bool Selbstkreuzung(const Punkt2DArray& ecken, Punkt2D& punkt, std::array<Punkt2D, 4>& kanten) {
    return Ebene::Selbstkreuzung(ecken, punkt, kanten);
  }

  // North direction: the north angle becomes the direction from the centre of the
  // input area towards p; false, with the angle unchanged, for the centre itself.
  static bool Nordrichtung(Haus& haus, const Punkt2D& p);

  // Snapping of roof corners (roof outlines): p moves onto the nearest outline corner within 4
  // raster units, else onto the foot on the nearest outline edge within that distance.
  void SnapToGrundriss(Haus& haus, Punkt2D& p);
  // The nearest foot of p on the edges of the outline (within 4 raster units); the closing
  // edge only when no other edge gave one. The index of the edge's lower point, or -1.
  int SnapToKante(Haus& haus, const Punkt2D& p, Punkt2D& out, const Punkt2DArray& umriss, int modus);

  // View state.
  Punkt2D Druckpunkt;
  std::array<Punkt2D, 4> Segmentpunkte{};
  int Segmentart = 0;
  double Aspekt = 0;
  int Zeichnen = 0;
  Ansichtsart Modus = Ansichtsart::Eingabe;
  int HervorgehobeneZone = -1;
  CDach* AktDach = nullptr;
  // The dormer input.
  CGaubenEingabe Gaube;

 private:
  // Closing after the corners were settled: new empty zone, closed flag, counter, orientation.
  void SchliesseGrundriss(Haus& haus);
  void NormiereUmlaufsinn(Haus& haus);
  // Closes the outline being drawn on the corners given (it without its moving end, less the
  // corners on straight joints), unless they cross themselves. False when refused.
  bool SchliesseMitEcken(Haus& haus, Punkt2DArray& umriss, const Punkt2DArray& ecken);
  // Closing refused: the crossing is marked, the input stops with the corners as they are.
  void WeiseSchliessenAb(Haus& haus, const Punkt2D& punkt, const std::array<Punkt2D, 4>& kanten);

  Grundrissergebnis m_ergebnis = Grundrissergebnis::Nichts;

  int m_breite = 0;
  int m_hoehe = 0;
  double m_xMin = 0;
  double m_yMin = 0;
  double m_xMax = 0;
  double m_yMax = 0;
};
