/*
 * Forms the difference, intersection, exclusive-or or union of two contour sets by sweeping upward
 * in y over bands between neighbouring vertex heights. PolygonClip settles the empty cases, offers
 * large inputs to PolygonClipEreignisse and otherwise builds a Clipper, whose constructor turns
 * the contours into chains of climbing edges before Run sweeps them. Run keeps the active edges
 * ordered by x, tracks an inside/outside parity per owner, and grows vertex chains wherever the
 * combined state changes. The work at each height follows a fixed order: insert, bundle, emit,
 * remove, cross, hand over; every step relies on the flags and pointers left by the one before.
 * Small helpers convert to and from Polygon2D and measure areas.
 */
#include "model/PolygonClip.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "model/Polygon2D.h"

namespace {

// Owners and the two sides of a scan-beam boundary.
constexpr int kClip = 0;
// The two owner values must stay 0 and 1: they index the arrays in Edge, and !owner picks the
// other polygon.
constexpr int kSubject = 1;
constexpr int kAbove = 0;
constexpr int kBelow = 1;

// In a bundle of coinciding edges the head carries the combined parity of the run; the tails stand
// directly before it in the active edge table with both flags cleared.
enum BundleState { Unbundled = 0, BundleHead = 1, BundleTail = 2 };
enum HorizontalState { NoHorizontal = 0, BottomHorizontal = 1, TopHorizontal = 2 };

// Vertex classes by the occupied quadrants around a point: tr + 2 tl + 4 br + 8 bl.
enum VertexClass {
  // In Run the b quadrants lie above the current height and the t quadrants below it, while r is
  // the side of smaller x. So 8 (bl alone) is a region that begins at the point, and 1 (tr alone)
  // is one that ends there. The values 0, 3, 12 and 15 need no vertex and have no name here.
  ExternalMaximum = 1,
  ExternalLeftIntermediate = 2,
  ExternalRightIntermediate = 4,
  RightEdge = 5,
  InternalMaximumMinimum = 6,
  InternalMinimum = 7,
  ExternalMinimum = 8,
  ExternalMaximumMinimum = 9,
  LeftEdge = 10,
  InternalLeftIntermediate = 11,
  InternalRightIntermediate = 13,
  InternalMaximum = 14,
};

// Rows: current state; columns: (exists − 1) · 2 + new parity, exists being 1 above, 2 below,
// 3 both.
constexpr int kNextHorizontalState[3][6] = {
    {BottomHorizontal, TopHorizontal, TopHorizontal, BottomHorizontal, NoHorizontal, NoHorizontal},
    {NoHorizontal, NoHorizontal, NoHorizontal, NoHorizontal, TopHorizontal, TopHorizontal},
    {NoHorizontal, NoHorizontal, NoHorizontal, NoHorizontal, BottomHorizontal, BottomHorizontal},
};

// The tolerance is absolute: from a magnitude of 2 upwards neighbouring doubles lie further apart
// than DBL_EPSILON, so there only equal values pass.
bool Near(double a, double b) { return std::fabs(a - b) <= DBL_EPSILON; }

struct OutVertex {
  double x = 0;
  double y = 0;
  OutVertex* next = nullptr;
};

// An output polygon under construction. After a merge the chain belongs to the node that proxy
// names, so left, right and hole are read through proxy; those of a merged-away node are stale.
struct OutNode {
  // Starts at 1 and drops to 0 in Redirect once another node has taken over the chain; Run skips
  // such nodes when it collects the result.
  int active = 1;  // at the end: the vertex count
  // Set to 1 by MergeLeft and to 0 by MergeRight, so the last merge, the one that closes the ring,
  // decides.
  int hole = 0;
  OutVertex* left = nullptr;   // head of the vertex chain
  OutVertex* right = nullptr;  // its tail
  OutNode* next = nullptr;
  OutNode* proxy = nullptr;
};

// One climbing edge: top.y is greater than bot.y, because MakeBound only follows strictly rising
// vertices. xb and xt are its x at the bottom and top of the current beam, dx its change in x per
// unit of y.
struct Edge {
  ClipVertex bot;
  ClipVertex top;
  double xb = 0;
  double xt = 0;
  double dx = 0;
  int owner = kClip;
  // Parity flags: 1 when crossing this edge switches the owner between inside and outside. Run
  // fills the above row at each height and copies it to the below row when it moves to the next
  // beam.
  int bundle[2][2] = {{0, 0}, {0, 0}};  // [above/below][owner]
  int bside[2] = {0, 0};                // [owner]: 0 left, 1 right
  int bstate[2] = {Unbundled, Unbundled};
  // The output polygon this edge is currently bordering, above and below the height being
  // processed; null where the edge borders no output.
  OutNode* outp[2] = {nullptr, nullptr};
  // prev and next link the active edge table, pred and succ the edges of one bound from bottom to
  // top, and nextBound the bounds that start at the same height.
  Edge* prev = nullptr;
  Edge* next = nullptr;
  Edge* pred = nullptr;
  Edge* succ = nullptr;
  Edge* nextBound = nullptr;
};

struct Intersection {
  Edge* e0;
  Edge* e1;
  double x;
  double y;  // above the scan beam's bottom
};

// An entry of the table that BuildIntersections keeps ordered by xt, with the edge's values copied
// in for the comparisons.
struct SortedEdge {
  Edge* edge;
  double xb;
  double xt;
  double dx;
};

struct Box {
  double xmin, ymin, xmax, ymax;
};

std::vector<Box> ContourBoxes(const ClipPolygon& p) {
  std::vector<Box> boxes;
  boxes.reserve(p.contours.size());
  for (const ClipContour& c : p.contours) {
    // The inverted start values survive for a contour without vertices, and Overlap then finds
    // that it meets nothing.
    Box b{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (const ClipVertex& v : c.vertices) {
      b.xmin = std::min(b.xmin, v.x);
      b.xmax = std::max(b.xmax, v.x);
      b.ymin = std::min(b.ymin, v.y);
      b.ymax = std::max(b.ymax, v.y);
    }
    boxes.push_back(b);
  }
  return boxes;
}

// Touching boxes count as overlapping: with x ranges 0 to 2 and 2 to 5 the test 2 < 2 fails, so
// the contour stays in the sweep.
bool Overlap(const Box& s, const Box& c) {
  return !(s.xmax < c.xmin || s.xmin > c.xmax) && !(s.ymax < c.ymin || s.ymin > c.ymax);
}

// One clipping run: every working record lives here and goes with it.
class Clipper {
 public:
  Clipper(int op, const ClipPolygon& subject, const ClipPolygon& clip) : m_op(op) {
    std::vector<char> subjectOut(subject.contours.size(), 0);
    std::vector<char> clipOut(clip.contours.size(), 0);
    // Only these two operations can drop a contour for lying far away; in a union or exclusive-or
    // it belongs to the result however distant it is.
    if ((op == ClipDifference || op == ClipIntersection) && !subject.contours.empty() && !clip.contours.empty()) {
      ExcludeDistant(subject, clip, subjectOut, clipOut);
    }
    // A ring has as many edges as kept vertices, and each non-horizontal one lands in exactly one
    // bound, so total is an upper limit for the push_back calls in MakeBound.
    std::size_t total = CountVertices(subject, subjectOut) + CountVertices(clip, clipOut);
    // One block for every edge: the bounds point into it, so it must never move.
    m_edges.reserve(total);
    BuildBounds(subject, subjectOut, kSubject);
    BuildBounds(clip, clipOut, kClip);
  }

  // False when every contour was excluded or is flat, since only a bound that climbs creates an
  // entry in m_minima.
  bool HasEdges() const { return !m_minima.empty(); }

  void Run(ClipPolygon& result);

 private:
  void ExcludeDistant(const ClipPolygon& subject, const ClipPolygon& clip, std::vector<char>& subjectOut,
                      std::vector<char>& clipOut) const;
  static std::size_t CountVertices(const ClipPolygon& p, const std::vector<char>& out);
  void BuildBounds(const ClipPolygon& p, const std::vector<char>& out, int owner);
  void MakeBound(const std::vector<ClipVertex>& v, int min, int owner, bool forward);
  void InsertBound(double y, Edge* e);

  void AddToAet(Edge* edge);
  void BuildIntersections(double dy);
  void SwapInAet(Edge* e0, Edge* e1);

  OutNode* NewNode(Edge* edge, double x, double y);
  OutVertex* NewVertex(double x, double y);
  void AddLeft(OutNode* p, double x, double y);
  void AddRight(OutNode* p, double x, double y);
  void MergeLeft(OutNode* p, OutNode* q);
  void MergeRight(OutNode* p, OutNode* q);
  void Redirect(OutNode* from, OutNode* to);

  // The difference shares the default branch with the intersection: Run starts the clip parity at
  // 1, so a already means "outside the clip" and a && b gives subject without clip.
  bool Combine(bool a, bool b) const {
    switch (m_op) {
      case ClipExclusiveOr: return a != b;
      case ClipUnion: return a || b;
      default: return a && b;
    }
  }

  int m_op;
  std::vector<Edge> m_edges;
  std::map<double, Edge*> m_minima;  // local minima by y, each with its bounds
  std::set<double> m_beamTree;       // distinct vertex heights
  // Head of the active edge table, ordered by xb and then dx at each beam bottom; within a beam
  // SwapInAet reorders it crossing by crossing.
  Edge* m_aet = nullptr;
  std::vector<Intersection> m_intersections;
  std::vector<SortedEdge> m_sorted;
  // Deques, because push_back leaves existing elements where they are and the edges, nodes and
  // chains hold raw pointers to them.
  std::deque<OutNode> m_nodes;
  std::deque<OutVertex> m_vertices;
  // Links every node ever made, newest first and merged-away ones included, so that Redirect can
  // reach them all.
  OutNode* m_outList = nullptr;
};

void Clipper::ExcludeDistant(const ClipPolygon& subject, const ClipPolygon& clip, std::vector<char>& subjectOut,
                             std::vector<char>& clipOut) const {
  const std::vector<Box> s = ContourBoxes(subject);
  const std::vector<Box> c = ContourBoxes(clip);
  for (std::size_t j = 0; j < c.size(); ++j) {
    bool any = false;
    for (std::size_t i = 0; i < s.size() && !any; ++i) any = Overlap(s[i], c[j]);
    if (!any) clipOut[j] = 1;
  }
  // A difference may drop distant clip contours but no subject contour, since a subject that meets
  // no clip survives whole. An intersection loses both kinds.
  if (m_op == ClipIntersection) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      bool any = false;
      for (std::size_t j = 0; j < c.size() && !any; ++j) any = Overlap(s[i], c[j]);
      if (!any) subjectOut[i] = 1;
    }
  }
}

// A vertex in the middle of a horizontal run adds nothing to the sweep.
bool Kept(const std::vector<ClipVertex>& v, std::size_t i) {
  // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0. With
  // heights 0, 0, 0, 5 only index 1 is dropped; the two ends of the flat run stay.
  const std::size_t n = v.size();
  const double yp = v[(i + n - 1) % n].y;
  const double yn = v[(i + 1) % n].y;
  return yp != v[i].y || yn != v[i].y;
}

// Must use the same exclusions and the same Kept test as BuildBounds, or the reservation for
// m_edges no longer matches what is stored.
std::size_t Clipper::CountVertices(const ClipPolygon& p, const std::vector<char>& out) {
  std::size_t total = 0;
  for (std::size_t c = 0; c < p.contours.size(); ++c) {
    if (out[c]) continue;
    const std::vector<ClipVertex>& v = p.contours[c].vertices;
    for (std::size_t i = 0; i < v.size(); ++i) total += Kept(v, i) ? 1 : 0;
  }
  return total;
}

void Clipper::InsertBound(double y, Edge* e) {
  // A height seen for the first time gets a null head here. Walking by pointer to link lets the
  // insertion at the front and in the middle share one path.
  Edge*& head = m_minima[y];
  Edge** slot = &head;
  // Ascending bottom x, then ascending dx; a new bound goes behind equal ones.
  while (*slot && (e->bot.x > (*slot)->bot.x || (e->bot.x == (*slot)->bot.x && e->dx >= (*slot)->dx))) {
    slot = &(*slot)->nextBound;
  }
  e->nextBound = *slot;
  *slot = e;
}

// Stores the chain of edges that climbs from vertex min in the given direction. The caller has
// checked that the first step rises; the loop then counts on while the next vertex is higher.
// Heights 0, 2, 5, 3 from index 0 going forward give two edges, 0 to 2 and 2 to 5.
void Clipper::MakeBound(const std::vector<ClipVertex>& v, int min, int owner, bool forward) {
  const int n = static_cast<int>(v.size());
  auto step = [&](int i) { return forward ? (i + 1) % n : (i + n - 1) % n; };
  int count = 1;
  for (int max = step(min); v[static_cast<std::size_t>(step(max))].y > v[static_cast<std::size_t>(max)].y;
       max = step(max)) {
    ++count;
  }
  const std::size_t first = m_edges.size();
  int at = min;
  for (int i = 0; i < count; ++i) {
    Edge e;
    e.bot = v[static_cast<std::size_t>(at)];
    at = step(at);
    e.top = v[static_cast<std::size_t>(at)];
    e.xb = e.bot.x;
    // The divisor is positive because every edge in a bound rises.
    e.dx = (e.top.x - e.bot.x) / (e.top.y - e.bot.y);
    e.owner = owner;
    // Matches the starting parity in Run, where the clip counts as inverted for a difference.
    e.bside[kClip] = m_op == ClipDifference ? 1 : 0;
    e.bside[kSubject] = 0;
    m_edges.push_back(e);
  }
  for (int i = 0; i < count; ++i) {
    Edge& e = m_edges[first + static_cast<std::size_t>(i)];
    if (i > 0) e.pred = &m_edges[first + static_cast<std::size_t>(i) - 1];
    if (i + 1 < count) e.succ = &m_edges[first + static_cast<std::size_t>(i) + 1];
  }
  // Only the lowest edge is registered; the others enter the active table through succ when the
  // edge below them ends.
  InsertBound(v[static_cast<std::size_t>(min)].y, &m_edges[first]);
}

void Clipper::BuildBounds(const ClipPolygon& p, const std::vector<char>& out, int owner) {
  for (std::size_t c = 0; c < p.contours.size(); ++c) {
    if (out[c]) continue;
    const std::vector<ClipVertex>& all = p.contours[c].vertices;
    std::vector<ClipVertex> v;
    v.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!Kept(all, i)) continue;
      v.push_back(all[i]);
      // Each kept height becomes a beam boundary, so no edge starts or ends inside a beam.
      m_beamTree.insert(all[i].y);
    }
    const int n = static_cast<int>(v.size());
    // Wraps in both directions, so y(-1) is the last vertex and y(n) the first.
    auto y = [&](int i) { return v[static_cast<std::size_t>((i % n + n) % n)].y; };
    // Bounds climbing forward along the ring, then those climbing backward.
    for (int m = 0; m < n; ++m) {
      // The pairing of >= with > lets a flat bottom start exactly one bound per direction. For a
      // square with heights 0, 0, 5, 5 the forward bound starts at index 1 and the backward one at
      // index 0; with > on both sides neither would be found.
      if (y(m - 1) >= y(m) && y(m + 1) > y(m)) MakeBound(v, m, owner, true);
    }
    for (int m = 0; m < n; ++m) {
      if (y(m + 1) >= y(m) && y(m - 1) > y(m)) MakeBound(v, m, owner, false);
    }
  }
}

// Sorting equal xb by dx gives the order the edges take just above their common point, which the
// parity walk in Run depends on.
void Clipper::AddToAet(Edge* edge) {
  Edge* prev = nullptr;
  Edge* at = m_aet;
  // Ascending xb, then ascending dx; a new edge goes behind equal ones.
  while (at && (edge->xb > at->xb || (edge->xb == at->xb && edge->dx >= at->dx))) {
    prev = at;
    at = at->next;
  }
  edge->prev = prev;
  edge->next = at;
  if (at) at->prev = edge;
  if (prev) {
    prev->next = edge;
  } else {
    m_aet = edge;
  }
}

// Finds the crossings inside a beam of height dy. The edges arrive ordered by their x at the
// bottom and are inserted by their x at the top; each entry an edge has to pass is one it crosses.
void Clipper::BuildIntersections(double dy) {
  m_intersections.clear();
  m_sorted.clear();
  for (Edge* edge = m_aet; edge; edge = edge->next) {
    // Tails are left out, as their head stands for them. A head stays in even when its flags
    // cancelled to 0, because its bundle must still change places with the edges it crosses.
    if (!(edge->bstate[kAbove] == BundleHead || edge->bundle[kAbove][kClip] || edge->bundle[kAbove][kSubject])) {
      continue;
    }
    // The table is kept in ascending xt; the new edge enters from the top end and crosses
    // every entry it passes.
    std::size_t at = m_sorted.size();
    while (at > 0) {
      const SortedEdge& s = m_sorted[at - 1];
      const double den = (s.xt - s.xb) - (edge->xt - edge->xb);
      // Parallel or nearly parallel edges end the search before the division by den.
      if (edge->xt >= s.xt || edge->dx == s.dx || std::fabs(den) <= DBL_EPSILON) break;
      // r is the fraction of the beam height at which the two meet. With s going from 1 to 4 and
      // edge from 3 to 2, den is 3 + 1 = 4, r is 2 / 4, and the crossing lies at x = 2.5 and y =
      // dy / 2.
      const double r = (edge->xb - s.xb) / den;
      const Intersection cut{s.edge, edge, s.xb + r * (s.xt - s.xb), r * dy};
      auto pos = std::upper_bound(m_intersections.begin(), m_intersections.end(), cut.y,
                                  [](double y, const Intersection& i) { return y < i.y; });
      m_intersections.insert(pos, cut);
      --at;
    }
    m_sorted.insert(m_sorted.begin() + static_cast<std::ptrdiff_t>(at),
                    SortedEdge{edge, edge->xb, edge->xt, edge->dx});
  }
}

// e1's bundle follows e0's directly: only e1's own tails lie between them.
bool Neighbours(const Edge* e0, const Edge* e1) {
  // If e1 stands before e0, the walk stops at another edge or at the end of the table and the
  // answer is false.
  const Edge* walk = e0->next;
  while (walk && walk != e1 && walk->bstate[kAbove] == BundleTail) walk = walk->next;
  return walk == e1;
}

// e0's bundle (e0 and the tails before it) and e1's bundle (the edges after e0 up to e1) change
// places in the active edge table.
void Clipper::SwapInAet(Edge* e0, Edge* e1) {
  // With tails t0 and t1, the order prev, t0, e0, t1, e1, next becomes prev, t1, e1, t0, e0, next;
  // the order inside each bundle is kept.
  Edge* first0 = e0;
  if (e0->bstate[kAbove] == BundleHead) {
    while (first0->prev && first0->prev->bstate[kAbove] == BundleTail) first0 = first0->prev;
  }
  Edge* first1 = e0->next;
  Edge* walk = first1;
  while (walk && walk != e1) walk = walk->next;
  if (!walk) return;  // not neighbours: leave the order as it is
  // Both outer neighbours are read before relinking, which overwrites the pointers they come from.
  Edge* prev = first0->prev;
  Edge* next = e1->next;
  if (prev) {
    prev->next = first1;
  } else {
    m_aet = first1;
  }
  first1->prev = prev;
  e1->next = first0;
  first0->prev = e1;
  e0->next = next;
  if (next) next->prev = e0;
}

OutVertex* Clipper::NewVertex(double x, double y) {
  m_vertices.push_back(OutVertex{x, y, nullptr});
  return &m_vertices.back();
}

// Starts a polygon with one vertex, which is both head and tail of its chain. Only the given edge
// receives the node; callers pass it on to the second border themselves.
OutNode* Clipper::NewNode(Edge* edge, double x, double y) {
  m_nodes.emplace_back();
  OutNode* node = &m_nodes.back();
  node->proxy = node;
  node->left = node->right = NewVertex(x, y);
  node->next = m_outList;
  m_outList = node;
  edge->outp[kAbove] = node;
  return node;
}

// Puts the vertex at the head of the chain, AddRight at its tail. Both go through proxy because p
// may have been merged into another node since the edge got it.
void Clipper::AddLeft(OutNode* p, double x, double y) {
  if (!p) return;
  OutVertex* v = NewVertex(x, y);
  v->next = p->proxy->left;
  p->proxy->left = v;
}

void Clipper::AddRight(OutNode* p, double x, double y) {
  if (!p) return;
  OutVertex* v = NewVertex(x, y);
  p->proxy->right->next = v;
  p->proxy->right = v;
}

// Moves every node that pointed to from, including from itself, straight to to. Proxies therefore
// stay one step deep, and a single p->proxy finds the owner of the chain.
void Clipper::Redirect(OutNode* from, OutNode* to) {
  for (OutNode* n = m_outList; n; n = n->next) {
    if (n->proxy == from) {
      n->active = 0;
      n->proxy = to;
    }
  }
}

// Puts p's chain before q's and leaves the result with q's proxy: A B and C D become A B C D. If
// both already share a proxy, the ring closes on itself and only the hole flag changes.
void Clipper::MergeLeft(OutNode* p, OutNode* q) {
  if (!p || !q) return;
  q->proxy->hole = 1;
  if (p->proxy == q->proxy) return;
  p->proxy->right->next = q->proxy->left;
  q->proxy->left = p->proxy->left;
  Redirect(p->proxy, q->proxy);
}

// The mirror case: p's chain goes behind q's, so p = A B and q = C D give C D A B, marked as an
// outer contour.
void Clipper::MergeRight(OutNode* p, OutNode* q) {
  if (!p || !q) return;
  q->proxy->hole = 0;
  if (p->proxy == q->proxy) return;
  q->proxy->right->next = p->proxy->left;
  q->proxy->right = p->proxy->right;
  Redirect(p->proxy, q->proxy);
}

void Clipper::Run(ClipPolygon& result) {
  std::vector<double> beams(m_beamTree.begin(), m_beamTree.end());
  m_beamTree.clear();

  // Never reset between beams: closed contours cross each height an even number of times, so the
  // parity is back at its start value after every walk over the edges.
  int parity[2] = {m_op == ClipDifference ? 1 : 0, 0};
  auto localMin = m_minima.begin();
  double yt = beams.empty() ? 0 : beams.front();
  double dy = 0;

  for (std::size_t beam = 0; beam < beams.size();) {
    const double yb = beams[beam++];
    const bool last = beam >= beams.size();
    if (!last) {
      yt = beams[beam];
      dy = yt - yb;
    }

    // Boundary at yb: the bounds starting here join the active edges.
    if (localMin != m_minima.end() && localMin->first == yb) {
      for (Edge* e = localMin->second; e; e = e->nextBound) AddToAet(e);
      ++localMin;
    }
    // Between contours stacked with a gap in y a beam can be without edges.
    if (!m_aet) continue;

    // Coinciding edges above yb form bundles; the last of a run is the head.
    Edge* candidate = m_aet;
    for (Edge* e = m_aet; e; e = e->next) {
      // An edge that ends at this height has no part above it, so its flag is 0 and it cannot join
      // a bundle.
      e->bundle[kAbove][e->owner] = e->top.y != yb;
      e->bundle[kAbove][!e->owner] = 0;
      e->bstate[kAbove] = Unbundled;
      if (e == m_aet || !e->bundle[kAbove][e->owner]) continue;
      if (Near(candidate->xb, e->xb) && Near(candidate->dx, e->dx) && candidate->top.y != yb) {
        // Two edges of one owner cancel (1 ^ 1 = 0), while edges of different owners leave both
        // flags set in the head. In a longer run each new head takes over the combined flags and
        // the former head becomes a tail.
        e->bundle[kAbove][e->owner] ^= candidate->bundle[kAbove][e->owner];
        e->bundle[kAbove][!e->owner] = candidate->bundle[kAbove][!e->owner];
        e->bstate[kAbove] = BundleHead;
        candidate->bundle[kAbove][kClip] = 0;
        candidate->bundle[kAbove][kSubject] = 0;
        candidate->bstate[kAbove] = BundleTail;
      }
      candidate = e;
    }

    int horiz[2] = {NoHorizontal, NoHorizontal};
    // x of the last vertex written at this height; the comparisons with it keep a horizontal
    // stretch from writing the same point twice.
    double px = -DBL_MAX;
    // The polygon whose outline is running along this height, from the edge that opened or turned
    // it to the edge that takes it on or closes it.
    OutNode* cf = nullptr;
    for (Edge* e = m_aet; e; e = e->next) {
      int exists[2];
      for (int o = 0; o < 2; ++o) exists[o] = e->bundle[kAbove][o] + (e->bundle[kBelow][o] << 1);
      if (!exists[kClip] && !exists[kSubject]) continue;

      // Stored before the parity is switched, so it describes the side of smaller x; the crossing
      // step reads it later.
      e->bside[kClip] = parity[kClip];
      e->bside[kSubject] = parity[kSubject];

      const bool pc = parity[kClip], ps = parity[kSubject];
      const bool hc = horiz[kClip] != NoHorizontal, hs = horiz[kSubject] != NoHorizontal;
      const bool ec = exists[kClip], es = exists[kSubject];
      // For an intersection or difference an edge matters where the other owner is inside or has a
      // horizontal edge at this height; for a union where the other is outside or has one. Where
      // both owners have an edge, it also counts if they lie on the same side.
      bool contributing;
      switch (m_op) {
        case ClipExclusiveOr: contributing = ec || es; break;
        case ClipUnion: contributing = (ec && (!ps || hs)) || (es && (!pc || hc)) || (ec && es && pc == ps); break;
        default: contributing = (ec && (ps || hs)) || (es && (pc || hc)) || (ec && es && pc == ps); break;
      }
      // br and bl are the states above yb before and behind the edge; tr and tl are those below
      // yb, found by undoing any horizontal edge that runs here.
      const bool br = Combine(pc, ps);
      const bool bl = Combine(pc != bool(e->bundle[kAbove][kClip]), ps != bool(e->bundle[kAbove][kSubject]));
      const bool tr = Combine(pc != hc, ps != hs);
      const bool tl =
          Combine((pc != hc) != bool(e->bundle[kBelow][kClip]), (ps != hs) != bool(e->bundle[kBelow][kSubject]));

      // Comes after the quadrants, which need the old values, and before the contributing test,
      // since an edge without output still switches the parity. An edge starting here with new
      // parity 1 picks column 1 and opens TopHorizontal; its partner returns the parity to 0,
      // picks column 0 and ends it.
      for (int o = 0; o < 2; ++o) {
        parity[o] ^= e->bundle[kAbove][o];
        if (exists[o]) horiz[o] = kNextHorizontalState[horiz[o]][((exists[o] - 1) << 1) + parity[o]];
      }
      if (!contributing) continue;

      const double xb = e->xb;
      // The bottom of a lone square in a union: the first edge has only bl set, giving 8, and
      // starts a node. At the second ps and hs are both set, so only br remains, giving 4; it adds
      // the right corner and takes over the node.
      const int vclass = tr + (tl << 1) + (br << 2) + (bl << 3);
      switch (vclass) {
        case ExternalMinimum:
        case InternalMinimum: cf = NewNode(e, xb, yb); break;
        case ExternalRightIntermediate:
          if (xb != px) AddRight(cf, xb, yb);
          e->outp[kAbove] = cf;
          cf = nullptr;
          break;
        case ExternalLeftIntermediate:
          AddLeft(e->outp[kBelow], xb, yb);
          cf = e->outp[kBelow];
          break;
        case ExternalMaximum:
          if (xb != px) AddLeft(cf, xb, yb);
          MergeRight(cf, e->outp[kBelow]);
          cf = nullptr;
          break;
        case InternalLeftIntermediate:
          if (xb != px) AddLeft(cf, xb, yb);
          e->outp[kAbove] = cf;
          cf = nullptr;
          break;
        case InternalRightIntermediate:
          AddRight(e->outp[kBelow], xb, yb);
          cf = e->outp[kBelow];
          e->outp[kBelow] = nullptr;
          break;
        case InternalMaximum:
          if (xb != px) AddRight(cf, xb, yb);
          MergeLeft(cf, e->outp[kBelow]);
          cf = nullptr;
          e->outp[kBelow] = nullptr;
          break;
        case InternalMaximumMinimum:
          if (xb != px) AddRight(cf, xb, yb);
          MergeLeft(cf, e->outp[kBelow]);
          e->outp[kBelow] = nullptr;
          cf = NewNode(e, xb, yb);
          break;
        case ExternalMaximumMinimum:
          if (xb != px) AddLeft(cf, xb, yb);
          MergeRight(cf, e->outp[kBelow]);
          e->outp[kBelow] = nullptr;
          cf = NewNode(e, xb, yb);
          break;
        case LeftEdge:
          // The outline goes straight through, so a vertex is written only where a new edge of the
          // bound begins at this height.
          if (e->bot.y == yb) AddLeft(e->outp[kBelow], xb, yb);
          e->outp[kAbove] = e->outp[kBelow];
          break;
        case RightEdge:
          if (e->bot.y == yb) AddRight(e->outp[kBelow], xb, yb);
          e->outp[kAbove] = e->outp[kBelow];
          break;
        // Skips the update of px as well, since no vertex was written.
        default: continue;
      }
      px = xb;
    }

    // Edges ending at yb leave; the others get their x at the beam's top.
    for (Edge* e = m_aet; e;) {
      Edge* next = e->next;
      // Edges with a successor were already replaced at the end of the previous beam, so those
      // leaving here are the tops of their bounds.
      if (e->top.y == yb) {
        Edge* prev = e->prev;
        if (prev) {
          prev->next = next;
        } else {
          m_aet = next;
        }
        if (next) next->prev = prev;
        // A leaving bundle head hands its output below to the tail before it.
        if (e->bstate[kBelow] == BundleHead && prev && prev->bstate[kBelow] == BundleTail) {
          prev->outp[kBelow] = e->outp[kBelow];
          prev->bstate[kBelow] = Unbundled;
          if (prev->prev && prev->prev->bstate[kBelow] == BundleTail) {
            prev->bstate[kBelow] = BundleHead;
          }
        }
      } else if (e->top.y == yt) {
        // Takes the stored end point instead of computing it, so that edges meeting there get
        // exactly the same x.
        e->xt = e->top.x;
      } else {
        // Measured from the edge's own bottom and not from xb, so rounding does not add up from
        // beam to beam.
        e->xt = e->bot.x + e->dx * (yt - e->bot.y);
      }
      e = next;
    }

    // The topmost height has been closed and nothing lies above it.
    if (last) break;

    // Crossings inside the beam, lowest first.
    BuildIntersections(dy);
    for (std::size_t k = 0; k < m_intersections.size(); ++k) {
      // Several crossings at one point come in an order that rounding decides; the swaps
      // need neighbours, so a crossing of edges that are not (yet) neighbours waits for the
      // next one whose edges are.
      if (!Neighbours(m_intersections[k].e0, m_intersections[k].e1)) {
        for (std::size_t j = k + 1; j < m_intersections.size(); ++j) {
          if (Neighbours(m_intersections[j].e0, m_intersections[j].e1)) {
            std::swap(m_intersections[k], m_intersections[j]);
            break;
          }
        }
      }
      // Bound after the exchange above, so it names the crossing that has just been moved into
      // slot k.
      const Intersection& cut = m_intersections[k];
      Edge* e0 = cut.e0;
      Edge* e1 = cut.e1;
      // A bundle whose flags cancelled changes places below but writes no vertex.
      if ((e0->bundle[kAbove][kClip] || e0->bundle[kAbove][kSubject]) &&
          (e1->bundle[kAbove][kClip] || e1->bundle[kAbove][kSubject])) {
        OutNode* p = e0->outp[kAbove];
        OutNode* q = e1->outp[kAbove];
        const double ix = cut.x;
        const double iy = cut.y + yb;
        bool in[2];
        for (int o = 0; o < 2; ++o) {
          // in[o] tells whether owner o fills the wedge between the two edges just below the
          // crossing: e0 enters from an empty side, e1 leaves a filled one, or neither edge
          // belongs to o and o surrounds both.
          in[o] = (e0->bundle[kAbove][o] && !e0->bside[o]) || (e1->bundle[kAbove][o] && e1->bside[o]) ||
                  (!e0->bundle[kAbove][o] && !e1->bundle[kAbove][o] && e0->bside[o] && e1->bside[o]);
        }
        const bool a0c = e0->bundle[kAbove][kClip], a0s = e0->bundle[kAbove][kSubject];
        const bool a1c = e1->bundle[kAbove][kClip], a1s = e1->bundle[kAbove][kSubject];
        // From that wedge (tr), crossing e1 leads to tl, crossing e0 to br, and crossing both to
        // bl, the wedge above the point.
        const bool tr = Combine(in[kClip], in[kSubject]);
        const bool tl = Combine(in[kClip] != a1c, in[kSubject] != a1s);
        const bool br = Combine(in[kClip] != a0c, in[kSubject] != a0s);
        const bool bl = Combine((in[kClip] != a1c) != a0c, (in[kSubject] != a1s) != a0s);
        const int vclass = tr + (tl << 1) + (br << 2) + (bl << 3);
        switch (vclass) {
          case ExternalMinimum:
          case InternalMinimum:
            NewNode(e0, ix, iy);
            // NewNode attaches the node to e0 only; both edges border the region that opens above
            // the crossing.
            e1->outp[kAbove] = e0->outp[kAbove];
            break;
          case ExternalRightIntermediate:
            if (p) {
              // The outline turns from e0 to e1, so the polygon changes edges and e0 must let go
              // of it.
              AddRight(p, ix, iy);
              e1->outp[kAbove] = p;
              e0->outp[kAbove] = nullptr;
            }
            break;
          case ExternalLeftIntermediate:
            if (q) {
              AddLeft(q, ix, iy);
              e0->outp[kAbove] = q;
              e1->outp[kAbove] = nullptr;
            }
            break;
          case ExternalMaximum:
            if (p && q) {
              // Only the wedge below was filled, so the region ends here: the two sides are joined
              // and neither edge carries output any further.
              AddLeft(p, ix, iy);
              MergeRight(p, q);
              e0->outp[kAbove] = nullptr;
              e1->outp[kAbove] = nullptr;
            }
            break;
          case InternalLeftIntermediate:
            if (p) {
              AddLeft(p, ix, iy);
              e1->outp[kAbove] = p;
              e0->outp[kAbove] = nullptr;
            }
            break;
          case InternalRightIntermediate:
            if (q) {
              AddRight(q, ix, iy);
              e0->outp[kAbove] = q;
              e1->outp[kAbove] = nullptr;
            }
            break;
          case InternalMaximum:
            if (p && q) {
              AddRight(p, ix, iy);
              MergeLeft(p, q);
              e0->outp[kAbove] = nullptr;
              e1->outp[kAbove] = nullptr;
            }
            break;
          case InternalMaximumMinimum:
            if (p && q) {
              // One region ends and another begins at the same point, so the point is written to
              // both the old and the new polygon.
              AddRight(p, ix, iy);
              MergeLeft(p, q);
              NewNode(e0, ix, iy);
              e1->outp[kAbove] = e0->outp[kAbove];
            }
            break;
          case ExternalMaximumMinimum:
            if (p && q) {
              AddLeft(p, ix, iy);
              MergeRight(p, q);
              NewNode(e0, ix, iy);
              e1->outp[kAbove] = e0->outp[kAbove];
            }
            break;
          default: break;
        }
      }

      // Passing each other, each edge changes sides of the other's owner.
      for (int o = 0; o < 2; ++o) {
        // Both flags are read first, so the two switches do not depend on each other.
        const bool a0 = e0->bundle[kAbove][o];
        const bool a1 = e1->bundle[kAbove][o];
        if (a0) e1->bside[o] = !e1->bside[o];
        if (a1) e0->bside[o] = !e0->bside[o];
      }
      // Done for every crossing, with or without output, so that the table is in the right order
      // at the top of the beam.
      SwapInAet(e0, e1);
    }

    // Into the next beam: edges ending at yt hand over to their successor in the bound.
    for (Edge* e = m_aet; e;) {
      Edge* next = e->next;
      Edge* succ = e->succ;
      if (e->top.y == yt && succ) {
        // The successor is the same border one edge further up, so it inherits the state below.
        // Its xb needs no update, as MakeBound set it to the shared corner.
        succ->outp[kBelow] = e->outp[kAbove];
        succ->bstate[kBelow] = e->bstate[kAbove];
        succ->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
        succ->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
        Edge* prev = e->prev;
        if (prev) {
          prev->next = succ;
        } else {
          m_aet = succ;
        }
        if (next) next->prev = succ;
        succ->prev = prev;
        succ->next = next;
      } else {
        e->outp[kBelow] = e->outp[kAbove];
        e->bstate[kBelow] = e->bstate[kAbove];
        e->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
        e->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
        e->xb = e->xt;
      }
      // Cleared so that the next boundary starts without a leftover polygon; the below pointer now
      // holds it.
      e->outp[kAbove] = nullptr;
      e = next;
    }
  }

  // Every node still active with more than two vertices becomes a contour; its chain was
  // built from right to left.
  ClipPolygon out;
  for (OutNode* n = m_outList; n; n = n->next) {
    // The vertices of a merged-away node are already in the chain of its proxy and would otherwise
    // come out twice.
    if (!n->active) continue;
    std::vector<ClipVertex> vertices;
    for (OutVertex* v = n->proxy->left; v; v = v->next) vertices.push_back(ClipVertex{v->x, v->y});
    if (vertices.size() <= 2) continue;
    std::reverse(vertices.begin(), vertices.end());
    out.AddContour(std::move(vertices), n->proxy->hole);
  }
  result = std::move(out);
}

}  // namespace

// Keeps contours and hole the same length, so one index fits both, and turns a nonzero flag into
// 1.
void ClipPolygon::AddContour(std::vector<ClipVertex> vertices, int isHole) {
  contours.push_back(ClipContour{std::move(vertices)});
  hole.push_back(isHole ? 1 : 0);
}

// An empty clip does not end a difference, nor does one empty input end a union or exclusive-or;
// those go through the sweep and yield the other input's regions.
void PolygonClip(int op, const ClipPolygon& subject, const ClipPolygon& clip, ClipPolygon& result) {
  const bool subjectEmpty = subject.contours.empty();
  const bool clipEmpty = clip.contours.empty();
  if (op < ClipDifference || op > ClipUnion || (subjectEmpty && clipEmpty) ||
      (subjectEmpty && (op == ClipDifference || op == ClipIntersection)) ||
      (clipEmpty && op == ClipIntersection)) {
    FreeClipPolygon(result);
    return;
  }
  // Many vertices: the event sweep, whose cost does not grow with the edges a scan beam meets.
  std::size_t ecken = 0;
  for (const ClipPolygon* p : {&subject, &clip}) {
    for (const ClipContour& c : p->contours) ecken += c.vertices.size();
  }
  // An input of exactly 1000 vertices still uses the scan beams. When the event sweep declines,
  // result is untouched and the code below does the work.
  if (ecken > kEreignisSchwelle && PolygonClipEreignisse(op, subject, clip, result)) return;
  // The edges copy every vertex they need, so the result may be one of the inputs.
  Clipper clipper(op, subject, clip);
  // Reached when all contours are flat or were excluded as too far apart.
  if (!clipper.HasEdges()) {
    FreeClipPolygon(result);
    return;
  }
  clipper.Run(result);
}

void FreeClipPolygon(ClipPolygon& polygon) {
  polygon.contours.clear();
  polygon.hole.clear();
}

void PolygonToClipPolygon(const Polygon2D& polygon, int hole, ClipPolygon& out) {
  FreeClipPolygon(out);
  std::vector<ClipVertex> vertices;
  vertices.reserve(static_cast<std::size_t>(polygon.GetSize()));
  for (const Punkt2D& p : polygon) vertices.push_back(ClipVertex{p.x, p.y});
  out.AddContour(std::move(vertices), hole);
}

// Checks against everything polygon holds, including points from before the call, so a contour
// that touches itself at a vertex contributes that point once.
void AppendClipContour(Polygon2D& polygon, int index, const ClipPolygon& clip) {
  if (index < 0 || index >= clip.GetContourCount()) return;
  for (const ClipVertex& v : clip.contours[static_cast<std::size_t>(index)].vertices) {
    const Punkt2D p(v.x, v.y);
    if (polygon.Find(p) < 0) polygon.Add(p);
  }
}

// Sums the cross products of neighbouring vertices, the last one paired with the first. A square
// of side 2 at the origin gives 0 + 4 + 4 + 0 = 8, hence 4; the absolute value makes the direction
// of the ring irrelevant.
double ClipContourFlaeche(const ClipContour& contour) {
  const std::vector<ClipVertex>& v = contour.vertices;
  const std::size_t n = v.size();
  if (n < 3) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const ClipVertex& a = v[i];
    const ClipVertex& b = v[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return std::fabs(sum) / 2;
}

double ClipPolygonFlaeche(const ClipPolygon& polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.contours.size(); ++i) {
    const double a = ClipContourFlaeche(polygon.contours[i]);
    // A contour without a matching flag counts as an outer one. An outer area of 10 with a hole of
    // 4 gives 6.
    sum += (i < polygon.hole.size() && polygon.hole[i]) ? -a : a;
  }
  return sum;
}
