#pragma once

#include <array>

#include "model/Punkt2D.h"
#include "model/Punkt2DArray.h"

// The plane geometry of the 2D input: directions, distances, crossings of segments, points in
// an outline and outlines that cross themselves. Nothing here knows a building.
namespace Ebene {

// Factors between degrees and radians as the input has always used them.
inline constexpr double kGradZuRad = 0.0174532;
inline constexpr double kRadZuGrad = 57.29578;

// Direction a to b in degrees, counter-clockwise from the x axis, in [0, 360); -1 when the
// points coincide.
double Richtung(const Punkt2D& a, const Punkt2D& b);
double Abstand(const Punkt2D& a, const Punkt2D& b);
// Crossing of segment a1-a2 with b1-b2: 0 none, 1 crossing (touching at an end counts), 2
// crossing or overlap with a vertical segment. On 1 and 2 the crossing point goes to out and
// the end points of both segments, each ordered as the test orders them, to enden; on 0 both
// are left as they are.
int SchneideSegmente(const Punkt2D& a1, const Punkt2D& a2, const Punkt2D& b1, const Punkt2D& b2, Punkt2D& out,
                     std::array<Punkt2D, 4>& enden);
// Whether p lies inside the closed outline (even-odd rule).
bool Enthaelt(const Punkt2DArray& umriss, const Punkt2D& p);
void Umkehren(Punkt2DArray& punkte);
// The first two edges of the closed outline through the corners that cross, touch or run
// along each other, other than neighbours meeting at their common corner: the edges go to
// kanten (start and end of each), a point they share to punkt. False for a simple outline.
bool Selbstkreuzung(const Punkt2DArray& ecken, Punkt2D& punkt, std::array<Punkt2D, 4>& kanten);

}  // namespace Ebene
