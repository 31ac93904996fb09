#pragma once

#include "graphics/core/CDachEingabe.h"
#include "graphics/core/DachAnsicht.h"

class C2DEingabe;
class CDach;
class CDacheingabeDlg;
class Eingabeanzeige;
class Haus;
class QMouseEvent;
class Punkt2D;
struct Grundrissanzeige;

// What an input mode needs of the 2D input view it works in: the input state, the mouse point
// in the model, the marks and read-outs of a step, the roof panel and the dormer input. The
// view implements it and is also the view the roofs are edited through; a mode reaches nothing
// else of the window.
class Eingabeansicht : public DachAnsicht {
 public:
  // The input state and the geometric operations the input phases share.
  virtual C2DEingabe& Eingabe() = 0;
  // The event's position in model metres, onto the raster with snap.
  virtual Punkt2D Mauspunkt(const QMouseEvent& event, bool snap) = 0;
  // What every press does first: marks the document and, for the left button, keeps the
  // snapped press point.
  virtual void DruckBeginn(const QMouseEvent& event) = 0;
  // Marks the document as modified.
  virtual void Geaendert() = 0;
  // The status line after a step of the floor-plan input: why it was refused, or the phase's
  // guidance.
  virtual void MeldeGrundriss(const Haus& haus) = 0;
  // The read-outs of a move of the floor-plan input.
  virtual void ZeigeAnzeige(const Grundrissanzeige& anzeige) = 0;
  // The panel the read-outs go to in the building's phase; none when there is no panel.
  virtual Eingabeanzeige* Anzeige() const = 0;
  // One read-out as a number; a negative value leaves the field empty.
  virtual void ZeigeWert(int id, double wert) = 0;
  // The roof panel of the roof phase, which finds, makes and deletes the roofs; may be none.
  virtual CDacheingabeDlg* DachPanel() const = 0;
  // The mouse editing of a roof of the building, which snaps and repaints through this view.
  virtual CDachEingabe Dacheingabe(CDach& dach) { return CDachEingabe(dach, this); }
  // The dimensions of the dormer being drawn into the read-outs.
  virtual void ZeigeGaube() = 0;
  // Ends the dormer input as the view's ApplyGaube describes; true when the dormer was written.
  virtual bool ApplyGaube() = 0;
  // Back from the dormer input into the 3D phase, with its panel and guidance.
  virtual void BeendeGaubenphase() = 0;
};
