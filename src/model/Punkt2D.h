#pragma once

#include "platform/Persistent.h"

class Archive;

// A point or vector of the floor plan, in metres. Two points count as equal when they lie at
// most 0.1 mm apart, the tolerance of the plan input.
class Punkt2D : public Persistent {
  ZAVI_PERSISTENT(Punkt2D)

 public:
  double x = 0;
  double y = 0;

  Punkt2D() = default;
  Punkt2D(double px, double py) : x(px), y(py) {}
  explicit Punkt2D(double v) : x(v), y(v) {}

  void SetX(double v) { x = v; }
  void SetY(double v) { y = v; }

  // Distance at most 1e-4.
  bool operator==(const Punkt2D& o) const;
  // Distance at least 1e-4: at exactly 1e-4 a pair is both equal and unequal, as the plan
  // input has always treated it.
  bool operator!=(const Punkt2D& o) const;

  double GetLaenge() const;
  // The vector scaled to length 1; (0, 0) for the zero vector.
  Punkt2D GetEinheitsvektor() const;

  Punkt2D operator+(const Punkt2D& o) const { return Punkt2D(x + o.x, y + o.y); }
  Punkt2D operator-(const Punkt2D& o) const { return Punkt2D(x - o.x, y - o.y); }
  Punkt2D operator+=(const Punkt2D& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Punkt2D operator*(double f) const { return Punkt2D(x * f, y * f); }
  Punkt2D operator/(double d) const {
    const double f = 1.0 / d;
    return Punkt2D(x * f, y * f);
  }

  // x then y, each an 8-byte double.
  void Serialize(Archive& ar) override;
};
