#pragma once

class Punkt2D;

// What the mouse editing of a roof (CDachEingabe) needs of the 2D input view it works in: a
// repaint after the roof's body changed, snapping of a point to the floor-plan outlines, the
// mouse held while a rectangle is drawn, and the mouse pointer put on a model point. The view
// implements it and hands itself to the editing; the stored roof knows no view.
class DachAnsicht {
 public:
  virtual ~DachAnsicht() = default;
  virtual void NeuZeichnen() = 0;
  // The nearest outline corner within 4 raster units, else the foot on the nearest edge.
  virtual void SnapToGrundriss(Punkt2D& p) { (void)p; }
  // Holds (true) or releases the mouse for the view.
  virtual void SetMausfang(bool fangen) { (void)fangen; }
  // Puts the mouse pointer on the model point.
  virtual void SetzeMauszeiger(const Punkt2D& modell) { (void)modell; }
};
