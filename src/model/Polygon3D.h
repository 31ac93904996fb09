#pragma once

#include "model/Linie3D.h"
#include "model/Punkt3D.h"
#include "model/PunktFolge.h"

class Plane;

// A planar face of the building: an ordered list of points, closed from the last point back
// to the first, growing by doubling like Polygon2D.
class Polygon3D : public PunktFolge<Punkt3D> {
 public:
  using PunktFolge<Punkt3D>::PunktFolge;
  // Appends the surface's four corners, in corner order, that are not yet present; true when
  // at least one was appended.
  bool AddEcken(const Plane& plane);

  // Unit normal from the diagonals (for a triangle: from two of its edges), turned to point
  // upwards or lie horizontal; the zero vector for fewer than 3 points.
  Punkt3D GetNormale() const;
  // Area of the planar polygon, rounded to 3 significant digits; 0 for fewer than 3 points.
  double GetFlaeche() const;
  // Where the infinite line through the two points of line meets the plane of the polygon,
  // rounded to 3 significant digits per coordinate; false when the line runs parallel to it.
  // The point need not lie between the two line points nor inside the outline.
  bool IntersectLinie(const Linie3D& line, Punkt3D& out) const;
  // Orders the points by their turn about the first point in the x-z plane; the first point
  // stays in place. Meant for corners that lie within a half-turn as seen from the first.
  void SortEcken();
};
