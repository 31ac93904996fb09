#pragma once

#include <cstddef>
#include <vector>

class Polygon2D;

// A general polygon clipper for sets of contours (a scan-beam sweep after Vatti): it forms the
// difference, intersection, exclusive-or or union of two contour sets and returns the result
// as outer contours and holes. Inputs are read with the even-odd rule; their hole flags are
// not needed. Contours of the result that end with fewer than three vertices are dropped.

struct ClipVertex {
  double x = 0;
  double y = 0;
};

struct ClipContour {
  std::vector<ClipVertex> vertices;
};

struct ClipPolygon {
  std::vector<ClipContour> contours;
  // One flag per contour: 1 = the contour is a hole.
  std::vector<int> hole;

  int GetContourCount() const { return static_cast<int>(contours.size()); }
  void AddContour(std::vector<ClipVertex> vertices, int isHole = 0);
};

enum ClipOperation {
  ClipDifference = 0,  // subject minus clip
  ClipIntersection = 1,
  ClipExclusiveOr = 2,
  ClipUnion = 3,
};

// Fills result with op applied to subject and clip. result may be the subject or the clip
// itself. An unknown operation gives an empty result.
void PolygonClip(int op, const ClipPolygon& subject, const ClipPolygon& clip, ClipPolygon& result);

// The same operation by an event sweep over the edges: its cost grows as (n + k) log n in the
// vertices n and crossings k, also where a line across the outlines meets many edges, which
// makes the scan-beam sweep of PolygonClip quadratic. PolygonClip hands inputs of more than
// kEreignisSchwelle vertices to it. False, leaving result as it is, for an input it does not
// take: edges of one polygon that cross, touch or overlap one another away from their shared
// ends (PolygonClip then sweeps scan beams).
bool PolygonClipEreignisse(int op, const ClipPolygon& subject, const ClipPolygon& clip, ClipPolygon& result);
inline constexpr std::size_t kEreignisSchwelle = 1000;

// Empties the polygon.
void FreeClipPolygon(ClipPolygon& polygon);

// One contour holding the points of the polygon in order, with the given hole flag (0 or 1).
void PolygonToClipPolygon(const Polygon2D& polygon, int hole, ClipPolygon& out);

// Appends the vertices of contour index of clip to polygon, in order, skipping points that
// are already present; nothing for an index that names no contour.
void AppendClipContour(Polygon2D& polygon, int index, const ClipPolygon& clip);

// Enclosed area of one contour (not rounded).
double ClipContourFlaeche(const ClipContour& contour);
// Area of a clip result: outer contours count, holes are taken away (not rounded).
double ClipPolygonFlaeche(const ClipPolygon& polygon);
