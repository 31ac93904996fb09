#pragma once

#include <vector>

#include "graphics/core/C2DZeichnung.h"
#include "model/Dach.h"

class DachAnsicht;

// A filled face of a roof in the 2D view: its outline in plan, drawn blended.
struct DachFuellung {
  std::vector<Punkt2D> punkte;
  float r = 1, g = 0.5f, b = 0.5f, a = 0.1f;
};

// What a roof (or the dormer input) draws in the 2D view: filled faces and lines; the faces
// lie below the lines unless they are drawn last.
struct DachZeichnung {
  std::vector<DachFuellung> flaechen;
  std::vector<Strich> striche;
  bool flaechenZuletzt = false;
};

// Editing a roof with the mouse in the 2D view, and the roof's picture there. The edit state
// (what is grabbed, the drag guide) is part of the stored roof, so the editor keeps none of
// its own and may be made afresh for every message; it snaps and repaints through the view it
// is made with (none: no snapping to the floor plan, no repaint).
class CDachEingabe {
 public:
  // Mouse flags as a mouse message carries them.
  static constexpr unsigned kMausLinks = 0x0001;
  static constexpr unsigned kMausRechts = 0x0002;
  static constexpr unsigned kMausStrg = 0x0008;
  // Distance within which a press hits a point or an edge (m).
  static constexpr double kTrefferweite = 0.15;

  explicit CDachEingabe(CDach& dach, DachAnsicht* view = nullptr) : m_dach(dach), m_view(view) {}

  // The view the editing snaps and repaints through; may be none.
  DachAnsicht* View() const { return m_view; }

  // Sizes the points by the type and waits for the first corner.
  void StartEingabe();
  void OnLButtonDown(unsigned flags, const Punkt2D& p);
  void OnMouseMove(unsigned flags, const Punkt2D& p);
  void OnLButtonUp(unsigned flags, const Punkt2D& p);
  // The point snapped to the floor plan (through the view), then to the roof's snap points.
  Punkt2D SnapPunkt(const Punkt2D& p) const;
  // Number of hits of a point (2) or an edge (1) near p; with grab the hit is grabbed.
  int HitTest(const Punkt2D& p, bool grab);
  // 1 when p lies on the roof's base outline, plus the hits of HitTest without grab.
  int HitTestDach(const Punkt2D& p);
  // Moves the grabbed point or edge towards p.
  void DragTo(const Punkt2D& p);
  // Checks a move of the grabbed point to a (b null) or of the grabbed edge to a-b, and
  // applies it when the checked face stays convex and the type's rule allows it.
  bool ApplyVerschiebung(const Punkt2D& a, const Punkt2D* b);
  // Length of the grabbed edge; 0 without one.
  double GetKantenlaenge() const;
  // Turns the ridge and repaints.
  void RotateFirst();
  // A roof's picture in the 2D view; the current roof shows its faces, snap points and
  // what is grabbed.
  static DachZeichnung Draw(const CDach& dach, bool aktuell);

 private:
  const Punkt2D& P(int i) const { return m_dach.Punkte[i]; }
  void Aufziehen(const Punkt2D& p);
  void Drehen(const Punkt2D& p);
  bool GrossGenug(const Punkt2D& p) const;
  void Vollende();
  int GeprueftePunktflaeche(int punkt) const;
  int GeprueftKantenflaeche(int kante) const;
  bool Typregel(Punkt2DArray& neu, const Punkt2D& a, const Punkt2D* b) const;

  CDach& m_dach;
  DachAnsicht* m_view;
};
