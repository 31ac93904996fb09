#pragma once

#include "graphics/C2DEingabemodus.h"

// The dormer input on a roof face: the left button grabs and drags a line of the dormer, the
// right one ends the input.
class C2DGaubenModus : public C2DEingabemodus {
 public:
  using C2DEingabemodus::C2DEingabemodus;
  int Phase() const override;
  bool Druck(const QMouseEvent& event, Haus& haus) override;
  bool Rechtsklick(const QMouseEvent& event, Haus& haus) override;
  bool Bewegung(const QMouseEvent& event, Haus& haus) override;
  bool Loslassen(const QMouseEvent& event, Haus& haus) override;
};
