#pragma once

#include "model/Punkt2D.h"

// A segment of the floor plan from A to B.
class Linie2D {
 public:
  Punkt2D A;
  Punkt2D B;

  Linie2D() = default;
  Linie2D(const Punkt2D& a, const Punkt2D& b) : A(a), B(b) {}

  // Distance of p from the infinite line through A and B; -1 when the segment is shorter than
  // 1e-8 and so gives no direction.
  double GetAbstand(const Punkt2D& p) const;
  // 1 when p lies on the segment within 1 mm, not counting the end points; else 0.
  int ContainsPunkt(const Punkt2D& p) const;
  // Intersection with the segment other: -1 for parallel segments (out untouched); otherwise
  // out is the crossing of the two lines, and the result is 1 when it lies on both segments
  // (ends included), else 0.
  int Intersect(const Linie2D& other, Punkt2D& out) const;
};
