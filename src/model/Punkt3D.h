#pragma once

#include "platform/Persistent.h"

class Archive;

// A point or vector of the building in metres; y is the vertical axis, x and z are horizontal
// (a plan point (x, y) lies at x and z = y). Coordinates are compared with a tolerance of 1e-9.
class Punkt3D : public Persistent {
  ZAVI_PERSISTENT(Punkt3D)

 public:
  double x = 0;
  double y = 0;
  double z = 0;

  Punkt3D() = default;
  explicit Punkt3D(double v) : x(v), y(v), z(v) {}
  Punkt3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

  double GetX() const { return x; }
  double GetY() const { return y; }
  double GetZ() const { return z; }

  // Each coordinate differs by less than 1e-9.
  bool operator==(const Punkt3D& o) const;

  double GetLaenge() const;
  double Dot(const Punkt3D& o) const { return x * o.x + y * o.y + z * o.z; }
  // this x o.
  Punkt3D Cross(const Punkt3D& o) const {
    return Punkt3D(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
  }

  Punkt3D operator+(const Punkt3D& o) const { return Punkt3D(x + o.x, y + o.y, z + o.z); }
  Punkt3D operator-(const Punkt3D& o) const { return Punkt3D(x - o.x, y - o.y, z - o.z); }
  Punkt3D& operator+=(const Punkt3D& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Punkt3D& operator*=(double f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
  }
  Punkt3D operator*(double f) const { return Punkt3D(x * f, y * f, z * f); }
  Punkt3D operator/(double d) const {
    const double f = 1.0 / d;
    return Punkt3D(x * f, y * f, z * f);
  }

  // x, y, z, each an 8-byte double.
  void Serialize(Archive& ar) override;
};

// The point with each coordinate rounded to n significant digits.
Punkt3D RoundPunkt3D(const Punkt3D& p, int n);
