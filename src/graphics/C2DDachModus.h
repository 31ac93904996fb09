#pragma once

#include "graphics/C2DEingabemodus.h"

// The roof outlines: a press picks the roof under it or starts a new one, the roof's own
// editing takes the moves and the release, the right button deletes a finished roof.
class C2DDachModus : public C2DEingabemodus {
 public:
  using C2DEingabemodus::C2DEingabemodus;
  int Phase() const override;
  bool Druck(const QMouseEvent& event, Haus& haus) override;
  bool Rechtsklick(const QMouseEvent& event, Haus& haus) override;
  bool Bewegung(const QMouseEvent& event, Haus& haus) override;
  bool Loslassen(const QMouseEvent& event, Haus& haus) override;

  // The buttons and keys of a mouse event as the roof editing reads them.
  static unsigned Mausflags(const QMouseEvent& event);
};
