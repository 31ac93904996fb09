#include <gtest/gtest.h>

// Exact intersection points in the reference: without it the reference rounds them onto an
// integer grid (about 1e-7 relative) for robustness.
#define BOOST_GEOMETRY_NO_ROBUSTNESS

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/Polygon2D.h"
#include "model/PolygonClip.h"

namespace {

namespace bg = boost::geometry;
using BPunkt = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPunkt>;
using BMulti = bg::model::multi_polygon<BPolygon>;

using Kontur = std::vector<ClipVertex>;

ClipPolygon Polygon(std::initializer_list<Kontur> konturen) {
  ClipPolygon p;
  for (const Kontur& k : konturen) p.AddContour(k);
  return p;
}

Kontur Rechteck(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The clipper under test: the scan-beam sweep, or the event sweep it hands large inputs to.
using ClipFunktion = void (*)(int, const ClipPolygon&, const ClipPolygon&, ClipPolygon&);
ClipFunktion gClip = PolygonClip;

double Clip(int op, const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon r;
  gClip(op, a, b, r);
  return ClipPolygonFlaeche(r);
}

// The event sweep, with the scan beams for what it does not take, as PolygonClip does for
// large inputs.
void Ereignisse(int op, const ClipPolygon& a, const ClipPolygon& b, ClipPolygon& r) {
  if (!PolygonClipEreignisse(op, a, b, r)) PolygonClip(op, a, b, r);
}

// A sweep under its name; printed by the name, so that the test's listed name is the same in
// every build.
struct Verfahren {
  const char* name;
  ClipFunktion clip;
};

void PrintTo(const Verfahren& v, std::ostream* os) { *os << v.name; }

// The tests that hold for both sweeps.
class BeideVerfahren : public ::testing::TestWithParam<Verfahren> {
 protected:
  void SetUp() override { gClip = GetParam().clip; }
  void TearDown() override { gClip = PolygonClip; }
};

// A U open to the top: 3 x 3 with a notch 1 wide from y = 1 up.
const Kontur kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

struct Fall {
  const char* name;
  ClipPolygon a;
  ClipPolygon b;
  double schnitt;
  double differenz;  // a minus b
  double vereinigung;
  double xoder;
  int teileSchnitt;  // contours of the intersection
};

TEST_P(BeideVerfahren, TableOfShapes) {
  const std::vector<Fall> faelle = {
      {"disjoint", Polygon({Rechteck(0, 0, 1, 1)}), Polygon({Rechteck(2, 0, 3, 1)}), 0, 1, 2, 2, 0},
      {"disjoint above", Polygon({Rechteck(0, 0, 1, 1)}), Polygon({Rechteck(0, 5, 1, 6)}), 0, 1, 2, 2, 0},
      {"nested", Polygon({Rechteck(0, 0, 4, 4)}), Polygon({Rechteck(1, 1, 2, 2)}), 1, 15, 16, 15, 1},
      {"nested inverse", Polygon({Rechteck(1, 1, 2, 2)}), Polygon({Rechteck(0, 0, 4, 4)}), 1, 0, 16, 15, 1},
      {"overlapping", Polygon({Rechteck(0, 0, 2, 2)}), Polygon({Rechteck(1, 1, 3, 3)}), 1, 3, 7, 6, 1},
      {"touching edge", Polygon({Rechteck(0, 0, 1, 1)}), Polygon({Rechteck(1, 0, 2, 1)}), 0, 1, 2, 2, 0},
      {"touching corner", Polygon({Rechteck(0, 0, 1, 1)}), Polygon({Rechteck(1, 1, 2, 2)}), 0, 1, 2, 2, 0},
      {"identical", Polygon({Rechteck(0, 0, 2, 1)}), Polygon({Rechteck(0, 0, 2, 1)}), 2, 0, 2, 0, 1},
      {"collinear top and bottom", Polygon({Rechteck(0, 0, 2, 1)}), Polygon({Rechteck(1, 0, 3, 1)}), 1, 1, 3, 2,
       1},
      {"shared left edge", Polygon({Rechteck(0, 0, 4, 4)}), Polygon({Rechteck(0, 1, 1, 3)}), 2, 14, 16, 14, 1},
      {"U against bar across the notch", Polygon({kU}), Polygon({Rechteck(-1, 1.5, 4, 2.5)}), 2, 5, 10, 8, 2},
      {"U against box with corners in both arms", Polygon({kU}), Polygon({Rechteck(0.5, 2, 2.5, 2.5)}), 0.5, 6.5,
       7.5, 7, 2},
      {"subject with a hole", Polygon({Rechteck(0, 0, 4, 4), Rechteck(1, 1, 3, 3)}),
       Polygon({Rechteck(0, 0, 2, 4)}), 6, 6, 14, 8, 1},
      {"clip inside the hole", Polygon({Rechteck(0, 0, 4, 4), Rechteck(1, 1, 3, 3)}),
       Polygon({Rechteck(1.5, 1.5, 2.5, 2.5)}), 0, 12, 13, 13, 0},
      {"triangle over square", Polygon({Rechteck(0, 0, 2, 2)}), Polygon({{{1, 0.5}, {3, 0.5}, {1, 2.5}}}), 1.375,
       2.625, 4.625, 3.25, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(Clip(ClipIntersection, f.a, f.b), f.schnitt, 1e-12);
    EXPECT_NEAR(Clip(ClipDifference, f.a, f.b), f.differenz, 1e-12);
    EXPECT_NEAR(Clip(ClipUnion, f.a, f.b), f.vereinigung, 1e-12);
    EXPECT_NEAR(Clip(ClipExclusiveOr, f.a, f.b), f.xoder, 1e-12);
    ClipPolygon r;
    gClip(ClipIntersection, f.a, f.b, r);
    EXPECT_EQ(r.GetContourCount(), f.teileSchnitt);
  }
}

TEST_P(BeideVerfahren, NestedDifferenceIsOutlineWithHole) {
  ClipPolygon r;
  gClip(ClipDifference, Polygon({Rechteck(0, 0, 4, 4)}), Polygon({Rechteck(1, 1, 2, 2)}), r);
  ASSERT_EQ(r.GetContourCount(), 2);
  ASSERT_EQ(r.hole.size(), 2u);
  EXPECT_EQ(r.hole[0] + r.hole[1], 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(ClipContourFlaeche(r.contours[static_cast<std::size_t>(i)]),
                     r.hole[static_cast<std::size_t>(i)] ? 1.0 : 16.0);
  }
}

TEST_P(BeideVerfahren, TrivialAndDegenerateInputs) {
  const ClipPolygon leer;
  const ClipPolygon q = Polygon({Rechteck(0, 0, 1, 1)});
  EXPECT_EQ(Clip(ClipIntersection, leer, q), 0);
  EXPECT_EQ(Clip(ClipDifference, leer, q), 0);
  EXPECT_EQ(Clip(ClipIntersection, q, leer), 0);
  EXPECT_DOUBLE_EQ(Clip(ClipDifference, q, leer), 1);
  EXPECT_DOUBLE_EQ(Clip(ClipUnion, leer, q), 1);
  EXPECT_EQ(Clip(7, q, q), 0);
  // A flat contour, a two-point contour and a contour of coincident points add nothing.
  const ClipPolygon flach = Polygon({{{0, 0}, {1, 0}, {2, 0}}});
  const ClipPolygon strich = Polygon({{{0, 0}, {1, 1}}});
  const ClipPolygon punkt = Polygon({{{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}}});
  for (const ClipPolygon* d : {&flach, &strich, &punkt}) {
    EXPECT_EQ(Clip(ClipIntersection, *d, q), 0);
    EXPECT_DOUBLE_EQ(Clip(ClipDifference, q, *d), 1);
  }
}

TEST(PolygonClip, ResultMayBeAnInput) {
  ClipPolygon a = Polygon({Rechteck(0, 0, 2, 2)});
  const ClipPolygon b = Polygon({Rechteck(1, 1, 3, 3)});
  PolygonClip(ClipDifference, a, b, a);
  EXPECT_DOUBLE_EQ(ClipPolygonFlaeche(a), 3);
  ClipPolygon c = Polygon({Rechteck(1, 0, 3, 3)});
  PolygonClip(ClipIntersection, a, c, c);
  EXPECT_DOUBLE_EQ(ClipPolygonFlaeche(c), 1);
}

TEST(PolygonClip, ConversionsToAndFromPlanOutlines) {
  const Polygon2D p{{0, 0}, {2, 0}, {2, 1}};
  ClipPolygon c;
  PolygonToClipPolygon(p, 0, c);
  ASSERT_EQ(c.GetContourCount(), 1);
  EXPECT_EQ(c.hole[0], 0);
  ASSERT_EQ(c.contours[0].vertices.size(), 3u);
  EXPECT_EQ(c.contours[0].vertices[1].x, 2);

  Polygon2D out{{2, 1}};
  AppendClipContour(out, 0, c);
  ASSERT_EQ(out.GetSize(), 3);  // (2, 1) was present already
  EXPECT_EQ(out[1].x, 0);
  AppendClipContour(out, 1, c);
  AppendClipContour(out, -1, c);
  EXPECT_EQ(out.GetSize(), 3);
  FreeClipPolygon(c);
  EXPECT_EQ(c.GetContourCount(), 0);
}

// --- against the reference, on random outlines ---

BPolygon AlsBoost(const std::vector<Kontur>& konturen) {
  BPolygon p;
  for (const ClipVertex& v : konturen[0]) bg::append(p.outer(), BPunkt(v.x, v.y));
  for (std::size_t i = 1; i < konturen.size(); ++i) {
    p.inners().emplace_back();
    for (const ClipVertex& v : konturen[i]) bg::append(p.inners().back(), BPunkt(v.x, v.y));
  }
  bg::correct(p);
  return p;
}

// A star-shaped outline about (cx, cy), simple and mostly concave: n corners at jittered,
// ascending angles less than a half-turn apart.
Kontur Stern(std::mt19937& rng, double cx, double cy, double rmin, double rmax, int n) {
  std::uniform_real_distribution<double> r(rmin, rmax);
  std::uniform_real_distribution<double> zittern(0, 0.8);
  Kontur k;
  for (int i = 0; i < n; ++i) {
    const double a = (i + zittern(rng)) * 2 * M_PI / n;
    const double radius = r(rng);
    k.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return k;
}

// Compares the four operations with the reference; false, comparing nothing, when the
// reference cannot be trusted for this pair (an input it does not take as valid, or results
// that contradict one another: its exact arithmetic mode fails on some near-degenerate
// crossings).
bool VergleicheMitReferenz(const std::vector<Kontur>& a, const std::vector<Kontur>& b, const std::string& wo) {
  const BPolygon ba = AlsBoost(a);
  const BPolygon bb = AlsBoost(b);
  if (!bg::is_valid(ba) || !bg::is_valid(bb)) return false;
  // The exclusive-or as both differences: the reference's own one may return overlapping
  // pieces.
  BMulti schnitt, differenz, vereinigung, umgekehrt;
  bg::intersection(ba, bb, schnitt);
  bg::difference(ba, bb, differenz);
  bg::union_(ba, bb, vereinigung);
  bg::difference(bb, ba, umgekehrt);
  const double fa = bg::area(ba), fb = bg::area(bb);
  const double s = bg::area(schnitt), d = bg::area(differenz), v = bg::area(vereinigung),
               x = d + bg::area(umgekehrt);
  const double tol = 1e-9 * std::max(1.0, fa + fb);
  if (std::fabs(s + d - fa) > tol || std::fabs(v - (fa + fb - s)) > tol || std::fabs(x - (v - s)) > tol) {
    return false;
  }
  ClipPolygon ca;
  for (const Kontur& k : a) ca.AddContour(k);
  ClipPolygon cb;
  for (const Kontur& k : b) cb.AddContour(k);
  EXPECT_NEAR(Clip(ClipIntersection, ca, cb), s, tol) << wo;
  EXPECT_NEAR(Clip(ClipDifference, ca, cb), d, tol) << wo;
  EXPECT_NEAR(Clip(ClipUnion, ca, cb), v, tol) << wo;
  EXPECT_NEAR(Clip(ClipExclusiveOr, ca, cb), x, tol) << wo;
  return true;
}

TEST_P(BeideVerfahren, RandomStarsAgreeWithReference) {
  std::mt19937 rng(4711);
  std::uniform_real_distribution<double> mitte(-3, 3);
  std::uniform_int_distribution<int> ecken(4, 25);
  int verglichen = 0;
  for (int i = 0; i < 400; ++i) {
    const std::vector<Kontur> a = {Stern(rng, mitte(rng), mitte(rng), 1, 6, ecken(rng))};
    const std::vector<Kontur> b = {Stern(rng, mitte(rng), mitte(rng), 1, 6, ecken(rng))};
    verglichen += VergleicheMitReferenz(a, b, "case " + std::to_string(i));
  }
  EXPECT_GE(verglichen, 380);
}

TEST_P(BeideVerfahren, RandomStarsWithHolesAgreeWithReference) {
  std::mt19937 rng(815);
  std::uniform_real_distribution<double> mitte(-2, 2);
  std::uniform_int_distribution<int> ecken(4, 15);
  int verglichen = 0;
  for (int i = 0; i < 200; ++i) {
    const double cx = mitte(rng), cy = mitte(rng);
    const std::vector<Kontur> a = {Stern(rng, cx, cy, 3, 6, ecken(rng)), Stern(rng, cx, cy, 0.5, 2.5, ecken(rng))};
    const std::vector<Kontur> b = {Stern(rng, mitte(rng), mitte(rng), 1, 5, ecken(rng))};
    verglichen += VergleicheMitReferenz(a, b, "case " + std::to_string(i));
  }
  EXPECT_GE(verglichen, 190);
}

// Outlines beyond the threshold go through the event sweep; a concave one of 3,000 corners
// against convex and concave ones, with a hole in the subject.
TEST(PolygonClip, LargeOutlinesAgreeWithReference) {
  std::mt19937 rng(31);
  int verglichen = 0;
  for (int i = 0; i < 6; ++i) {
    std::vector<Kontur> a = {Stern(rng, 0, 0, 4, 7, 3000)};
    if (i % 2) a.push_back(Stern(rng, 0.3, 0.2, 0.5, 2, 40));
    const std::vector<Kontur> b = {Stern(rng, 2, 0.5, i < 3 ? 4.9 : 2, 5, i < 3 ? 16 : 200)};
    verglichen += VergleicheMitReferenz(a, b, "large case " + std::to_string(i));
  }
  EXPECT_GE(verglichen, 5);
}

// Outlines on a coarse grid: shared vertices, coincident and collinear edges.
TEST_P(BeideVerfahren, RandomGridOutlinesAgreeWithReference) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> g(0, 4);
  int verglichen = 0;
  for (int i = 0; i < 600 && verglichen < 200; ++i) {
    auto rechteckSumme = [&]() {
      // Union of two grid rectangles sharing at least a side: an L, T, or plain rectangle.
      int x0 = g(rng), x1 = g(rng), y0 = g(rng), y1 = g(rng);
      if (x0 == x1 || y0 == y1) return Kontur{};
      if (x0 > x1) std::swap(x0, x1);
      if (y0 > y1) std::swap(y0, y1);
      return Rechteck(x0, y0, x1, y1);
    };
    const Kontur a = rechteckSumme();
    const Kontur b = rechteckSumme();
    if (a.empty() || b.empty()) continue;
    ++verglichen;
    EXPECT_TRUE(VergleicheMitReferenz({a}, {b}, "grid case " + std::to_string(i)));
    EXPECT_TRUE(VergleicheMitReferenz({a}, {kU}, "grid U case " + std::to_string(i)));
  }
  EXPECT_GE(verglichen, 100);
}

// --- the plan-outline operations ---

TEST(Polygon2DClip, IntersectAndSubtract) {
  const Polygon2D u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const Polygon2D kasten{{0.5, 2}, {2.5, 2}, {2.5, 2.5}, {0.5, 2.5}};
  const Polygon2D gross{{-1, -1}, {5, -1}, {5, 5}, {-1, 5}};
  const Polygon2D klein{{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  const Polygon2D weit{{10, 10}, {11, 10}, {11, 11}};
  struct Fall {
    const char* name;
    const Polygon2D& a;
    const Polygon2D& b;
    double schnitt;
    double differenz;
  };
  const Fall faelle[] = {
      // Every corner of the box lies in the U, yet half of it lies over the notch.
      {"box across the notch", u, kasten, 0.5, 6.5},
      {"inside", klein, gross, 1, 0},
      {"around", gross, klein, 1, 35},
      {"disjoint", gross, weit, 0, 36},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Polygon2D s, d;
    EXPECT_DOUBLE_EQ(f.a.Intersect(f.b, s), f.schnitt);
    EXPECT_DOUBLE_EQ(f.a.Subtract(f.b, d), f.differenz);
    if (f.schnitt == 0) {
      EXPECT_EQ(s.GetSize(), 0);
    }
  }
  // An outline wholly inside gives itself as intersection.
  Polygon2D s;
  gross.Intersect(klein, s);
  ASSERT_EQ(s.GetSize(), 4);
  for (const Punkt2D& p : klein) EXPECT_GE(s.Find(p), 0);
  // The result is appended: out is not emptied, and present points are not repeated.
  Polygon2D vorher{{1, 1}, {7, 7}};
  EXPECT_DOUBLE_EQ(gross.Intersect(klein, vorher), 1);
  EXPECT_EQ(vorher.GetSize(), 5);
}

TEST(Polygon2DClip, AreasAreRoundedPerPiece) {
  // Two pieces of 1/3 m² each: every piece is rounded to 3 digits before they are added.
  const Polygon2D a{{0, 0}, {3, 0}, {3, 1.0 / 9}, {0, 1.0 / 9}};
  const Polygon2D b{{1, -1}, {2, -1}, {2, 2}, {1, 2}};
  Polygon2D out;
  EXPECT_DOUBLE_EQ(a.Subtract(b, out), 0.111 * 2);
}

TEST(Polygon2DClip, AppendMissingPoints) {
  Polygon2D a{{0, 0}, {1, 0}};
  EXPECT_FALSE(a.AppendMissingPoints(Polygon2D{{1, 0.00005}}));
  EXPECT_TRUE(a.AppendMissingPoints(Polygon2D{{0, 0}, {1, 1}}));
  ASSERT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[2].y, 1);
}

}  // namespace

// Self-crossing outlines with repeated and collinear points, beyond what the reference takes:
// no run may fail, and the four operations must fit together (even-odd areas).
TEST_P(BeideVerfahren, SelfCrossingOutlinesStayConsistent) {
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> g(0, 6);
  std::uniform_int_distribution<int> ecken(3, 12);
  auto kontur = [&]() {
    Kontur k;
    const int n = ecken(rng);
    for (int i = 0; i < n; ++i) k.push_back({g(rng) * 0.5, g(rng) * 0.5});
    return k;
  };
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const ClipPolygon a = Polygon({kontur(), kontur()});
    const ClipPolygon b = Polygon({kontur()});
    const ClipPolygon leer;
    const double fa = Clip(ClipUnion, a, leer);
    const double fb = Clip(ClipUnion, b, leer);
    const double s = Clip(ClipIntersection, a, b);
    const double d = Clip(ClipDifference, a, b);
    const double v = Clip(ClipUnion, a, b);
    const double x = Clip(ClipExclusiveOr, a, b);
    EXPECT_GE(s, -1e-9);
    EXPECT_GE(d, -1e-9);
    EXPECT_NEAR(s + d, fa, 1e-9);
    EXPECT_NEAR(v, fa + fb - s, 1e-9);
    EXPECT_NEAR(x, v - s, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(PolygonClip, BeideVerfahren,
                         ::testing::Values(Verfahren{"Scanbeams", &PolygonClip},
                                           Verfahren{"Ereignisse", &Ereignisse}),
                         [](const ::testing::TestParamInfo<Verfahren>& info) {
                           return std::string(info.param.name);
                         });
