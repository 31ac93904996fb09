#pragma once

#include "model/Punkt3D.h"

// A line of the building through A and B (the argument of Polygon3D::IntersectLinie).
class Linie3D {
 public:
  Punkt3D A;
  Punkt3D B;

  Linie3D() = default;
  Linie3D(const Punkt3D& a, const Punkt3D& b) : A(a), B(b) {}
};
