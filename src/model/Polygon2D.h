#pragma once

#include "model/Punkt2D.h"
#include "model/Punkt3D.h"
#include "model/PunktFolge.h"

class Plane;

// An outline of the floor plan: an ordered list of points, closed from the last point back to
// the first. The storage grows by doubling, so collecting the corners of many surfaces stays
// cheap.
class Polygon2D : public PunktFolge<Punkt2D> {
 public:
  using PunktFolge<Punkt2D>::PunktFolge;

  // 1 when p lies inside (crossing rule over all edges, the closing one included), else 0.
  // With mode 1 a point on one of the edges between consecutive stored points counts as
  // inside as well; the closing edge is not tested for that.
  int Contains(const Punkt2D& p, int mode) const;
  // Contains for the plan position (x, z) of a building point.
  int ContainsXZ(const Punkt3D& p, int mode) const;
  // Enclosed area, rounded to 3 significant digits; 0 for fewer than 3 points.
  double GetFlaeche() const;
  // Appends the plan position (x, z) of p unless an equal point is present.
  bool AddPunktXZ(const Punkt3D& p);
  // Appends the plan positions of the surface's four corners, in corner order, that are not
  // yet present; true when at least one was appended.
  bool AddEcken(const Plane& plane);
  // Orders the points by their turn about the first point, which stays in place; orientation
  // 1 gives one turning direction, any other value the other. Meant for corners that lie
  // within a half-turn as seen from the first point.
  void SortEcken(int orientation);

  // Appends every point of other that is not yet present; true when one was appended.
  bool AppendMissingPoints(const Polygon2D& other);
  // The overlap of this outline with other, and this outline without other, by the polygon
  // clipper. The points of every contour of the result are appended to out (out is not
  // emptied first), skipping points already present. The result is the sum of the areas of
  // its pieces less the areas of its holes, each contour's area rounded to 3 significant
  // digits; 0 for an empty result, which leaves out as it was.
  double Intersect(const Polygon2D& other, Polygon2D& out) const;
  double Subtract(const Polygon2D& other, Polygon2D& out) const;
};
