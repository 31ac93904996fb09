// The clipping members of the plan outline live beside the clipper that they use.
#include <vector>

#include "model/Polygon2D.h"
#include "model/PolygonClip.h"

namespace {

// Adds up the areas contour by contour, because out receives bare points and no longer tells
// pieces from holes. A 10 x 10 piece with a 4 x 4 hole gives 100 - 16 = 84.
double Sammle(const ClipPolygon& result, Polygon2D& out) {
  double flaeche = 0;
  for (int i = 0; i < result.GetContourCount(); ++i) {
    // A fresh outline for each contour keeps points already in out from entering the area.
    Polygon2D kontur;
    for (const ClipVertex& v : result.contours[static_cast<std::size_t>(i)].vertices) {
      kontur.Add(Punkt2D(v.x, v.y));
    }
    const double a = kontur.GetFlaeche();
    flaeche += result.hole[static_cast<std::size_t>(i)] ? -a : a;
    AppendClipContour(out, i, result);
  }
  return flaeche;
}

// The order of a and b matters for the difference: a is the outline cut, b the one taken away.
double Clip(int op, const Polygon2D& a, const Polygon2D& b, Polygon2D& out) {
  ClipPolygon subject;
  ClipPolygon clip;
  PolygonToClipPolygon(a, 0, subject);
  PolygonToClipPolygon(b, 0, clip);
  ClipPolygon result;
  PolygonClip(op, subject, clip, result);
  return Sammle(result, out);
}

}  // namespace

bool Polygon2D::AppendMissingPoints(const Polygon2D& other) {
  bool appended = false;
  for (const Punkt2D& p : other.m_punkte) {
    // Find also sees points appended earlier in this loop, so a point repeated in other is added
    // once.
    if (Find(p) < 0 && Add(p)) appended = true;
  }
  return appended;
}

double Polygon2D::Intersect(const Polygon2D& other, Polygon2D& out) const {
  return Clip(ClipIntersection, *this, other, out);
}

double Polygon2D::Subtract(const Polygon2D& other, Polygon2D& out) const {
  return Clip(ClipDifference, *this, other, out);
}
