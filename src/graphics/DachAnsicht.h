#pragma once

// What a roof needs of the 2D input view that shows it: a repaint after its body changed.
// The view implements it; the roof does not own the view.
class DachAnsicht {
 public:
  virtual ~DachAnsicht() = default;
  virtual void NeuZeichnen() = 0;
};
