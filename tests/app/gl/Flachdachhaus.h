#pragma once

#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Zone.h"

// The flat-roofed building of one 10 m x 8 m zone, one storey over a basement, in the heights
// phase: going on from there generates its 3D model.
inline void Flachdachhaus(Haus& haus) {
  haus.Dachform = Haus::kFlachdachform;
  Zone& z = *haus.Zonen[0];
  z.Umriss.RemoveAll();
  for (const Punkt2D& q : {Punkt2D{0, 0}, Punkt2D{0, 8}, Punkt2D{10, 8}, Punkt2D{10, 0}}) z.Umriss.Add(q);
  z.Kellerhoehe = 2.5;
  z.Vollgeschosshoehe = 2.5;
  z.Vollgeschosse = 1;
  z.Drempelhoehe = 0;
  haus.Phase = Eingabephase::kHoehen;
}
