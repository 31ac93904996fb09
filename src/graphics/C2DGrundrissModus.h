#pragma once

#include "graphics/C2DEingabemodus.h"

// The floor-plan input: a press adds a corner, the right button and a double click close or
// take back, a move shows the line being drawn.
class C2DGrundrissModus : public C2DEingabemodus {
 public:
  using C2DEingabemodus::C2DEingabemodus;
  int Phase() const override;
  bool Druck(const QMouseEvent& event, Haus& haus) override;
  bool Rechtsklick(const QMouseEvent& event, Haus& haus) override;
  bool Bewegung(const QMouseEvent& event, Haus& haus) override;
  bool Doppelklick(const QMouseEvent& event, Haus& haus) override;
};
