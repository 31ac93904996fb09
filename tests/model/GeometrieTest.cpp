/*
 * Fixes the numeric behaviour of the points, lines, polygons and point array: comparison
 * tolerances, rounding to three significant digits, treatment of edges and degenerate shapes,
 * corner sorting and stored bytes. Points compare with a tolerance, and polygon lookup, duplicate
 * checks and many expectations here build on that. Operations that can fail report it by their
 * return value, and where a result goes to an output parameter the tests also check whether it was
 * written. Stored forms are checked by writing to one Archive and reading its buffer through
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "model/Linie2D.h"
#include "model/Linie3D.h"
#include "model/Polygon2D.h"
#include "model/Polygon3D.h"
#include "model/Punkt2D.h"
#include "model/Punkt2DArray.h"
#include "model/Punkt3D.h"
#include "platform/Archive.h"

namespace {

// Runs counter-clockwise from the origin. The starting corner matters to Contains, because it
// decides which edge closes the outline.
Polygon2D Quadrat() { return Polygon2D{{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

TEST(Punkt2D, EqualityToleranceOverlapsAtTheBoundary) {
  const Punkt2D o(0, 0);
  // 1e-4 itself is not exactly representable, so the boundary is taken at the distance the
  // double nearest to it gives.
  const Punkt2D rand(1e-4, 0);
  // At the boundary both operators return true, so != is not the negation of == and neither may be
  // replaced by inverting the other.
  EXPECT_TRUE(o == rand);
  EXPECT_TRUE(o != rand);
  EXPECT_FALSE(o == Punkt2D(0.00011, 0));
  EXPECT_TRUE(o != Punkt2D(0.00011, 0));
  // About 0.0000707 away from the origin, well inside the tolerance.
  EXPECT_TRUE(o == Punkt2D(0.00005, 0.00005));
  EXPECT_FALSE(o != Punkt2D(0.00005, 0.00005));
}

TEST(Punkt2D, Arithmetic) {
  Punkt2D a(3, 4);
  EXPECT_DOUBLE_EQ(a.GetLaenge(), 5);
  const Punkt2D e = a.GetEinheitsvektor();
  EXPECT_DOUBLE_EQ(e.x, 0.6);
  EXPECT_DOUBLE_EQ(e.y, 0.8);
  // A zero vector has no direction; it comes back as zero instead of being divided by its length,
  // which would give NaN.
  const Punkt2D null = Punkt2D().GetEinheitsvektor();
  EXPECT_EQ(null.x, 0);
  EXPECT_EQ(null.y, 0);
  // The value of += is the updated point, so a and summe are both (4, 5).
  const Punkt2D summe = a += Punkt2D(1, 1);
  EXPECT_EQ(a.x, 4);
  EXPECT_EQ(summe.y, 5);
  const Punkt2D h = a / 2;
  EXPECT_EQ(h.x, 2);
  EXPECT_EQ(h.y, 2.5);
  // The constructor with one argument sets y as well.
  EXPECT_EQ(Punkt2D(2).y, 2);
}

// The tolerance applies to each coordinate and is far finer than in 2D: a difference of 5e-10
// still counts as equal, 2e-9 does not.
TEST(Punkt3D, EqualityPerCoordinateAndCross) {
  EXPECT_TRUE(Punkt3D(1, 2, 3) == Punkt3D(1 + 5e-10, 2, 3 - 5e-10));
  EXPECT_FALSE(Punkt3D(1, 2, 3) == Punkt3D(1, 2 + 2e-9, 3));
  EXPECT_TRUE(Punkt3D(1, 2, 3) != Punkt3D(1, 2, 3.1));
  const Punkt3D c = Punkt3D(1, 0, 0).Cross(Punkt3D(0, 1, 0));
  EXPECT_TRUE(c == Punkt3D(0, 0, 1));
  // 1 * 4 - 2 * 5 + 3 * 6 = 12.
  EXPECT_DOUBLE_EQ(Punkt3D(1, 2, 3).Dot(Punkt3D(4, -5, 6)), 12);
  Punkt3D p(1, 2, 3);
  p *= 2;
  EXPECT_TRUE(p == Punkt3D(2, 4, 6));
  EXPECT_TRUE(p / 4 == Punkt3D(0.5, 1, 1.5));
  // The 3 counts significant digits, not decimals: 12345 becomes 12300 and -0.0098765 becomes
  // -0.00988.
  EXPECT_TRUE(RoundPunkt3D(Punkt3D(1.23456, -0.0098765, 12345), 3) == Punkt3D(1.23, -0.00988, 12300));
}

TEST(Punkt, SerializeAsPlainDoubles) {
  Archive out;
  Punkt2D a(1.5, -2.25);
  Punkt3D b(1, 2, 3);
  a.Serialize(out);
  b.Serialize(out);
  // Two plus three doubles of eight bytes, with no header or tag between them. The reader must
  // therefore ask for the points in the order they were written.
  ASSERT_EQ(out.GetBuffer().size(), 40u);
  double first = 0;
  // Copied out with memcpy because a byte buffer must not be read through a double pointer.
  std::memcpy(&first, out.GetBuffer().data(), 8);
  EXPECT_EQ(first, 1.5);

  Archive in(std::span<const std::uint8_t>(out.GetBuffer()));
  Punkt2D a2;
  Punkt3D b2;
  a2.Serialize(in);
  b2.Serialize(in);
  EXPECT_EQ(a2.x, 1.5);
  EXPECT_EQ(a2.y, -2.25);
  EXPECT_TRUE(b2 == b);
  EXPECT_EQ(in.GetRemaining(), 0u);
}

// GetAbstand measures to the infinite line, while ContainsPunkt also needs the point to lie
// between the ends. The ends themselves are not contained, and the permitted distance lies between
// 0.0005 and 0.002.
TEST(Linie2D, AbstandAndContainsPunkt) {
  const Linie2D l(Punkt2D(0, 0), Punkt2D(10, 0));
  EXPECT_DOUBLE_EQ(l.GetAbstand(Punkt2D(20, 3)), 3);  // the infinite line
  struct Fall {
    Punkt2D p;
    int erwartet;
  } faelle[] = {
      {{5, 0.0005}, 1}, {{5, 0.002}, 0}, {{0, 0}, 0}, {{10, 0}, 0}, {{10.5, 0}, 0}, {{-0.5, 0}, 0}, {{0.01, 0}, 1},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(l.ContainsPunkt(f.p), f.erwartet) << f.p.x << "," << f.p.y;
  }
  // A line of zero length has no direction to measure from: the distance is reported as -1, and
  // not even its own point is contained.
  const Linie2D punkt(Punkt2D(1, 1), Punkt2D(1, 1));
  EXPECT_EQ(punkt.GetAbstand(Punkt2D(1, 1)), -1);
  EXPECT_EQ(punkt.ContainsPunkt(Punkt2D(1, 1)), 0);
}

// Returns 1 if the crossing lies on both segments, ends included, 0 if the lines cross outside one
// of them, and -1 if they are parallel. The crossing is written for 1 and 0 but not for -1.
TEST(Linie2D, Intersect) {
  const Linie2D l(Punkt2D(0, 0), Punkt2D(1, 0));
  Punkt2D out(-7, -7);
  EXPECT_EQ(l.Intersect(Linie2D(Punkt2D(1, -1), Punkt2D(1, 1)), out), 1);
  EXPECT_DOUBLE_EQ(out.x, 1);
  EXPECT_DOUBLE_EQ(out.y, 0);
  EXPECT_EQ(l.Intersect(Linie2D(Punkt2D(2, -1), Punkt2D(2, 1)), out), 0);
  EXPECT_DOUBLE_EQ(out.x, 2);
  EXPECT_DOUBLE_EQ(out.y, 0);
  // Ends the other segment short of the line: the crossing is off the other segment.
  EXPECT_EQ(l.Intersect(Linie2D(Punkt2D(0.5, 1), Punkt2D(0.5, 2)), out), 0);
  EXPECT_DOUBLE_EQ(out.x, 0.5);
  // Reset to a marker value, as the calls above have overwritten it; only then does the last check
  // prove that the parallel case leaves it alone.
  out = Punkt2D(-7, -7);
  EXPECT_EQ(l.Intersect(Linie2D(Punkt2D(0, 1), Punkt2D(1, 1)), out), -1);
  EXPECT_EQ(out.x, -7);
}

TEST(Polygon2D, GrowsByDoubling) {
  Polygon2D p;
  EXPECT_EQ(p.GetCapacity(), 0);
  std::vector<int> kapazitaeten;
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(p.Add(Punkt2D(i, 0)));
    kapazitaeten.push_back(p.GetCapacity());
  }
  // Capacity starts at 0, becomes 1 and doubles whenever it is full, so the ninth point raises it
  // from 8 to 16.
  EXPECT_EQ(kapazitaeten, (std::vector<int>{1, 2, 4, 4, 8, 8, 8, 8, 16}));
  // Find compares with the point tolerance, so 0.00005 beside the corner still matches it.
  EXPECT_EQ(p.Find(Punkt2D(3.00005, 0)), 3);
  EXPECT_EQ(p.Find(Punkt2D(3.5, 0)), -1);
}

TEST(Polygon2D, ContainsEdgeModes) {
  const Polygon2D q = Quadrat();
  struct Fall {
    Punkt2D p;
    // In mode 0 the bottom and left edges of the square count as inside, the right and top edges
    // as outside.
    int modus0;
    // Mode 1 adds the edges that mode 0 leaves out, yet the corner (1, 1) stays outside in both.
    int modus1;
  } faelle[] = {
      {{0.5, 0.5}, 1, 1}, {{1, 0.5}, 0, 1},    {{0.5, 0}, 1, 1}, {{0.5, 1}, 0, 1},
      {{1.5, 0.5}, 0, 0}, {{-0.1, 0.5}, 0, 0}, {{0, 0.5}, 1, 1}, {{1, 1}, 0, 0},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(q.Contains(f.p, 0), f.modus0) << f.p.x << "," << f.p.y;
    EXPECT_EQ(q.Contains(f.p, 1), f.modus1) << f.p.x << "," << f.p.y;
  }
  // Stored from another corner, the top edge becomes the closing edge, which the edge mode
  // does not test.
  const Polygon2D gedreht{{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  EXPECT_EQ(gedreht.Contains(Punkt2D(0.5, 1), 0), 0);
  EXPECT_EQ(gedreht.Contains(Punkt2D(0.5, 1), 1), 0);
  // Tests x and z against the outline; the height of 99 plays no part.
  EXPECT_EQ(q.ContainsXZ(Punkt3D(0.5, 99, 0.5), 0), 1);
  EXPECT_EQ(Polygon2D().Contains(Punkt2D(0, 0), 1), 0);
}

TEST(Polygon2D, FlaecheRoundedToThreeDigits) {
  EXPECT_EQ(Quadrat().GetFlaeche(), 1);
  const double s = 1.2345;
  // 1.2345 * 1.2345 = 1.52399, which rounds to 1.52.
  EXPECT_DOUBLE_EQ((Polygon2D{{0, 0}, {s, 0}, {s, s}, {0, s}}.GetFlaeche()), 1.52);
  // Clockwise gives the same area.
  EXPECT_DOUBLE_EQ((Polygon2D{{0, 0}, {0, 2}, {3, 2}, {3, 0}}.GetFlaeche()), 6);
  EXPECT_EQ((Polygon2D{{0, 0}, {1, 1}}.GetFlaeche()), 0);
}

TEST(Polygon2D, AddPunktXZSkipsPresentPoints) {
  Polygon2D p;
  EXPECT_TRUE(p.AddPunktXZ(Punkt3D(1, 5, 2)));
  // Refused because x is within the tolerance and z is equal; the different y is ignored. Of a 3D
  // point only x and z are kept, z becoming the polygon's y.
  EXPECT_FALSE(p.AddPunktXZ(Punkt3D(1.00001, -3, 2)));
  EXPECT_TRUE(p.AddPunktXZ(Punkt3D(2, 5, 1)));
  ASSERT_EQ(p.GetSize(), 2);
  EXPECT_EQ(p[0].y, 2);
  EXPECT_EQ(p[1].x, 2);
}

TEST(Polygon2D, SortEckenBothOrientations) {
  // Corners of a convex face in scrambled order; the first corner stays where it is.
  Polygon2D p{{0, 0}, {1, 1}, {0, 1}, {1, 0}};
  // 1 sorts counter-clockwise and 0 clockwise. In the scrambled order the outline crosses itself
  // and its signed parts cancel to zero, so the area of 1 further down confirms the repaired
  // order.
  p.SortEcken(1);
  ASSERT_EQ(p.GetSize(), 4);
  EXPECT_TRUE(p[0] == Punkt2D(0, 0));
  EXPECT_TRUE(p[1] == Punkt2D(1, 0));
  EXPECT_TRUE(p[2] == Punkt2D(1, 1));
  EXPECT_TRUE(p[3] == Punkt2D(0, 1));
  EXPECT_EQ(p.GetFlaeche(), 1);

  p.SortEcken(0);
  EXPECT_TRUE(p[0] == Punkt2D(0, 0));
  EXPECT_TRUE(p[1] == Punkt2D(0, 1));
  EXPECT_TRUE(p[2] == Punkt2D(1, 1));
  EXPECT_TRUE(p[3] == Punkt2D(1, 0));
}

TEST(Polygon2D, SortEckenEndsOnPointsAllAround) {
  // Points on all sides of the first one have no order by turn; the sort must still end and
  // keep every point.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> d(-1, 1);
  for (int runde = 0; runde < 50; ++runde) {
    Polygon2D p;
    p.Add(Punkt2D(0, 0));
    for (int i = 0; i < 12; ++i) p.Add(Punkt2D(d(rng), d(rng)));
    Polygon2D vorher = p;
    p.SortEcken(1);
    ASSERT_EQ(p.GetSize(), vorher.GetSize());
    // The sort may put the points in any order here, but it must not lose one or overwrite it with
    // another.
    for (const Punkt2D& q : vorher) EXPECT_GE(p.Find(q), 0);
  }
  // Three nearly collinear points for which rounding makes both orders look wrong: swapping
  // them back and forth would never end.
  const Punkt2D r(-4.695429536229366, -5.996916412512059);
  const Punkt2D s(-3.4987875524605427, -3.707026243473947);
  const Punkt2D q(-0.6694749266636348, 1.707137102644598);
  Polygon2D kippend{r, s, q};
  kippend.SortEcken(1);
  EXPECT_TRUE(kippend[0] == r);
  EXPECT_EQ(kippend.GetSize(), 3);
  // The same three points laid into the xz plane, because the 3D polygon has a sort of its own
  // that must end as well.
  Polygon3D kippend3{{r.x, 0, r.y}, {s.x, 0, s.y}, {q.x, 0, q.y}};
  kippend3.SortEcken();
  EXPECT_EQ(kippend3.GetSize(), 3);
}

// The normal does not depend on the direction in which the corners run: it is turned so that y is
// not negative. For an upright wall y is zero and the sign of z stays open, hence the fabs.
TEST(Polygon3D, NormaleIsUnitAndUpwards) {
  const Polygon3D wand{{0, 0, 0}, {4, 0, 0}, {4, 2.5, 0}, {0, 2.5, 0}};
  const Polygon3D wandGegen{{0, 0, 0}, {0, 2.5, 0}, {4, 2.5, 0}, {4, 0, 0}};
  for (const Polygon3D* w : {&wand, &wandGegen}) {
    const Punkt3D n = w->GetNormale();
    EXPECT_GE(n.y, 0);
    EXPECT_NEAR(n.GetLaenge(), 1, 1e-12);
    EXPECT_NEAR(std::fabs(n.z), 1, 1e-12);
  }
  const Polygon3D boden{{0, 0, 0}, {3, 0, 0}, {3, 0, 2}, {0, 0, 2}};
  const Polygon3D bodenGegen{{0, 0, 0}, {0, 0, 2}, {3, 0, 2}, {3, 0, 0}};
  const Polygon3D dreieck{{0, 1, 0}, {0, 1, 2}, {3, 1, 0}};
  for (const Polygon3D* b : {&boden, &bodenGegen, &dreieck}) {
    EXPECT_TRUE(b->GetNormale() == Punkt3D(0, 1, 0));
  }
  // Two corners span no plane, and the result is the default point instead of a unit vector.
  EXPECT_TRUE((Polygon3D{{0, 0, 0}, {1, 0, 0}}.GetNormale() == Punkt3D()));
}

TEST(Polygon3D, FlaecheAlsoWithCollinearFirstCorners) {
  // A pitched roof face of 4 m by 5 m slope length.
  const Polygon3D dach{{0, 0, 0}, {4, 0, 0}, {4, 3, 4}, {0, 3, 4}};
  // The slope rises 3 over a depth of 4, so its length is 5 and the area 4 * 5 = 20.
  EXPECT_DOUBLE_EQ(dach.GetFlaeche(), 20);
  // The first three corners lie on the bottom edge: the face is still 2 m by 3 m.
  const Polygon3D wand{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}};
  const double f = wand.GetFlaeche();
  // A normal taken from the first three corners alone would be a zero vector here, and dividing by
  // its length would give NaN.
  EXPECT_FALSE(std::isnan(f));
  EXPECT_DOUBLE_EQ(f, 6);
  // A repeated first corner is the same trap: two of the first three points coincide.
  const Polygon3D doppelt{{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}};
  EXPECT_DOUBLE_EQ(doppelt.GetFlaeche(), 6);
  EXPECT_EQ((Polygon3D{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}.GetFlaeche()), 0);
  const Polygon3D klein{{0, 0, 0}, {1.2345, 0, 0}, {1.2345, 0, 1.2345}, {0, 0, 1.2345}};
  EXPECT_DOUBLE_EQ(klein.GetFlaeche(), 1.52);
}

TEST(Polygon3D, IntersectLinieRoundsAndIgnoresBounds) {
  const Polygon3D boden{{0, 0, 0}, {3, 0, 0}, {3, 0, 2}, {0, 0, 2}};
  Punkt3D out;
  // Meets the plane beyond both line points and outside the outline.
  ASSERT_TRUE(boden.IntersectLinie(Linie3D(Punkt3D(1.23456, 5, 7.891), Punkt3D(1.23456, 4, 7.891)), out));
  // The line meets the plane at y = 0, below both of its points, and z = 7.891 is far beyond the
  // outline's 2. The result is still accepted and rounded to three significant digits.
  EXPECT_TRUE(out == Punkt3D(1.23, 0, 7.89));
  out = Punkt3D(9, 9, 9);
  // Runs at constant height 1, parallel to the floor, so there is no crossing and the output keeps
  // its 9s.
  EXPECT_FALSE(boden.IntersectLinie(Linie3D(Punkt3D(0, 1, 0), Punkt3D(5, 1, 3)), out));
  EXPECT_TRUE(out == Punkt3D(9, 9, 9));
  EXPECT_FALSE(Polygon3D().IntersectLinie(Linie3D(Punkt3D(0, 1, 0), Punkt3D(0, 0, 0)), out));
}

TEST(Punkt2DArray, EditingAndStoredForm) {
  Punkt2DArray a;
  a.Add(Punkt2D(1, 2));
  a.Add(Punkt2D(5, 6));
  a.InsertAt(1, Punkt2D(3, 4));
  a.SetSize(4);
  a.SetAt(3, Punkt2D(7, 8));
  // The steps give (1,2), (5,6), then (3,4) between them, then (7,8) in the added slot; removing
  // the first leaves (3,4), (5,6), (7,8).
  a.RemoveAt(0);
  ASSERT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[0].x, 3);
  EXPECT_EQ(a[2].y, 8);

  Archive out;
  a.Serialize(out);
  const std::vector<std::uint8_t>& b = out.GetBuffer();
  // A two-byte count, low byte first, then 24 bytes per point: eight leading bytes and two
  // doubles.
  ASSERT_EQ(b.size(), 2u + 3 * 24);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[1], 0);
  const std::vector<std::uint8_t> kopf{0xF8, 0xBD, 0x55, 0x00, 0, 0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::equal(kopf.begin(), kopf.end(), b.begin() + 2 + 24 * i)) << i;
  }

  // Readers ignore the first eight bytes of a point record.
  std::vector<std::uint8_t> fremd = b;
  // Overwrites the leading bytes of the first record only; its coordinates must still read as
  // before.
  for (int i = 0; i < 8; ++i) fremd[2 + i] = 0xAB;
  Archive in{std::span<const std::uint8_t>(fremd)};
  Punkt2DArray c;
  c.Serialize(in);
  ASSERT_EQ(c.GetSize(), 3);
  EXPECT_EQ(c[0].x, 3);
  EXPECT_EQ(c[1].y, 6);
  EXPECT_EQ(c[2].x, 7);
}

TEST(Punkt2DArray, RejectsCountBeyondTheBytes) {
  // A count of 1000 points followed by a single point record.
  std::vector<std::uint8_t> b{0xE8, 0x03};
  b.resize(2 + 24, 0);
  Archive in{std::span<const std::uint8_t>(b)};
  Punkt2DArray a;
  a.Add(Punkt2D(1, 1));
  EXPECT_THROW(a.Serialize(in), ArchiveException);
  // The point added beforehand is still there, so the count is checked against the remaining bytes
  // before the array is resized.
  EXPECT_EQ(a.GetSize(), 1);
}

}  // namespace
