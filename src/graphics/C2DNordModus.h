#pragma once

#include "graphics/C2DEingabemodus.h"

struct Punkt2D;

// The north direction: the arrow follows the held left button from the press to the release;
// without a press the read-out follows the pointer, showing the direction a press there sets,
// and shows the arrow's own again when the pointer leaves the view.
class C2DNordModus : public C2DEingabemodus {
 public:
  using C2DEingabemodus::C2DEingabemodus;
  int Phase() const override;
  bool Druck(const QMouseEvent& event, Haus& haus) override;
  bool Bewegung(const QMouseEvent& event, Haus& haus) override;
  bool Loslassen(const QMouseEvent& event, Haus& haus) override;
  void Verlassen(Haus& haus) override;

 private:
  void Nordpfeil(Haus& haus, const Punkt2D& p);
  void ZeigeWinkel(double winkel);
};
