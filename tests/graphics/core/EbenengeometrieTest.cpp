#include "graphics/core/Ebenengeometrie.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>

namespace {

Punkt2DArray Umriss(std::initializer_list<Punkt2D> ecken) {
  Punkt2DArray u;
  for (const Punkt2D& p : ecken) u.Add(p);
  return u;
}

}  // namespace

// Beside the point's own type, where the test messages look for it.
static std::ostream& operator<<(std::ostream& os, const Punkt2D& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

// The direction is counter-clockwise from the x axis and never reaches 360: a point just below
// the axis gives almost 360 or 0, coinciding points -1.
TEST(Ebenengeometrie, DirectionRunsCounterClockwiseInZeroTo360) {
  const struct {
    Punkt2D b;
    double grad;
  } faelle[] = {{{1, 0}, 0},    {{1, 1}, 45},   {{0, 2}, 90},    {{-3, 0}, 180},
                {{0, -1}, 270}, {{1, -1}, 315}, {{1, -1e-12}, 0}};
  for (const auto& f : faelle) {
    const double r = Ebene::Richtung(Punkt2D(0, 0), f.b);
    EXPECT_GE(r, 0) << f.b;
    EXPECT_LT(r, 360) << f.b;
    // The input's factors are rounded to a few digits; a hundredth of a degree is within them.
    EXPECT_NEAR(r, f.grad, 0.01) << f.b;
  }
  EXPECT_EQ(Ebene::Richtung(Punkt2D(2, 5), Punkt2D(2, 5)), -1);
  EXPECT_DOUBLE_EQ(Ebene::Abstand(Punkt2D(1, 1), Punkt2D(4, 5)), 5);
}

// The kinds of crossing: none leaves out and enden as they were; two oblique segments that
// cross, touch at an end or overlap along one line give 1, a vertical one 2; the end points
// come back ordered by x (a vertical segment's by y).
TEST(Ebenengeometrie, SegmentsCrossTouchOverlapOrMiss) {
  const Punkt2D unberuehrt(-99, -99);
  const struct {
    const char* was;
    Punkt2D a1, a2, b1, b2;
    int art;
    Punkt2D punkt;
  } faelle[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, {1, 1}},
      {"crossing, given right to left", {2, 2}, {0, 0}, {2, 0}, {0, 2}, 1, {1, 1}},
      {"touching at an end", {0, 0}, {2, 0}, {2, 0}, {3, 5}, 1, {2, 0}},
      {"overlapping on one line", {0, 0}, {4, 4}, {2, 2}, {6, 6}, 1, {3, 3}},
      {"parallel", {0, 0}, {4, 0}, {0, 1}, {4, 1}, 0, unberuehrt},
      {"on one line, apart", {0, 0}, {1, 1}, {2, 2}, {3, 3}, 0, unberuehrt},
      {"apart in x", {0, 0}, {1, 1}, {2, 0}, {3, -1}, 0, unberuehrt},
      {"short of each other", {0, 0}, {1, 1}, {0, 3}, {3, 2}, 0, unberuehrt},
      {"vertical through oblique", {1, -1}, {1, 3}, {0, 0}, {2, 2}, 2, {1, 1}},
      {"vertical ending on oblique", {1, 1}, {1, 3}, {0, 0}, {2, 2}, 0, unberuehrt},
      // Two verticals on one line meet at the end of their overlap nearest a's first point.
      {"two verticals overlapping, a upwards", {0, 0}, {0, 4}, {0, 2}, {0, 6}, 2, {0, 2}},
      {"two verticals overlapping, a downwards", {0, 4}, {0, 0}, {0, 2}, {0, 6}, 2, {0, 4}},
      {"two verticals apart", {0, 0}, {0, 1}, {0, 2}, {0, 3}, 0, unberuehrt},
      {"two verticals side by side", {0, 0}, {0, 4}, {1, 0}, {1, 4}, 0, unberuehrt},
  };
  for (const auto& f : faelle) {
    Punkt2D out = unberuehrt;
    std::array<Punkt2D, 4> enden;
    enden.fill(unberuehrt);
    EXPECT_EQ(Ebene::SchneideSegmente(f.a1, f.a2, f.b1, f.b2, out, enden), f.art) << f.was;
    EXPECT_EQ(out, f.punkt) << f.was << ": " << out;
    if (f.art == 0) {
      EXPECT_EQ(enden[0], unberuehrt) << f.was;
    } else {
      EXPECT_LE(enden[0].x, enden[1].x) << f.was;
      EXPECT_LE(enden[2].x, enden[3].x) << f.was;
    }
  }
  std::array<Punkt2D, 4> enden;
  Punkt2D out;
  Ebene::SchneideSegmente(Punkt2D(2, 2), Punkt2D(0, 0), Punkt2D(1, 3), Punkt2D(1, -1), out, enden);
  EXPECT_EQ(enden[0], Punkt2D(0, 0));
  EXPECT_EQ(enden[1], Punkt2D(2, 2));
  EXPECT_EQ(enden[2], Punkt2D(1, -1));
  EXPECT_EQ(enden[3], Punkt2D(1, 3));
}

// Even-odd rule on a concave outline: the notch of an L is outside, its two arms inside,
// whichever way round the corners run.
TEST(Ebenengeometrie, APointInAConcaveOutline) {
  Punkt2DArray l = Umriss({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
  for (int richtung = 0; richtung < 2; ++richtung) {
    EXPECT_TRUE(Ebene::Enthaelt(l, Punkt2D(3, 0.5)));
    EXPECT_TRUE(Ebene::Enthaelt(l, Punkt2D(0.5, 3)));
    EXPECT_FALSE(Ebene::Enthaelt(l, Punkt2D(3, 3)));
    EXPECT_FALSE(Ebene::Enthaelt(l, Punkt2D(5, 0.5)));
    EXPECT_FALSE(Ebene::Enthaelt(l, Punkt2D(-1, 0.5)));
    Ebene::Umkehren(l);
  }
  EXPECT_FALSE(Ebene::Enthaelt(Punkt2DArray(), Punkt2D(0, 0)));
}

TEST(Ebenengeometrie, ReversingTurnsTheCornersRoundOddOrEven) {
  Punkt2DArray drei = Umriss({{1, 0}, {2, 0}, {3, 0}});
  Ebene::Umkehren(drei);
  EXPECT_EQ(drei[0], Punkt2D(3, 0));
  EXPECT_EQ(drei[1], Punkt2D(2, 0));
  EXPECT_EQ(drei[2], Punkt2D(1, 0));
  Punkt2DArray vier = Umriss({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  Ebene::Umkehren(vier);
  EXPECT_EQ(vier[0], Punkt2D(4, 0));
  EXPECT_EQ(vier[1], Punkt2D(3, 0));
  EXPECT_EQ(vier[2], Punkt2D(2, 0));
  EXPECT_EQ(vier[3], Punkt2D(1, 0));
}

// An outline crosses itself where two edges that are no neighbours meet, or where a neighbour
// folds back along the edge before; a corner given twice, or the first corner given again at
// the end, is one corner and no crossing.
TEST(Ebenengeometrie, AnOutlineThatCrossesItselfNamesTheEdgesAndThePoint) {
  const Punkt2D unberuehrt(-99, -99);
  const struct {
    const char* was;
    Punkt2DArray ecken;
    bool kreuzt;
    Punkt2D punkt;
  } faelle[] = {
      {"square", Umriss({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), false, unberuehrt},
      {"square, a corner twice and closed", Umriss({{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), false,
       unberuehrt},
      {"concave L", Umriss({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}), false, unberuehrt},
      {"bow tie", Umriss({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), true, {1, 1}},
      {"edge folding back", Umriss({{0, 0}, {4, 0}, {2, 0}, {2, 3}}), true, {2, 0}},
      {"corner on a far edge", Umriss({{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}), true, {2, 0}},
      {"two corners", Umriss({{0, 0}, {4, 0}}), false, unberuehrt},
  };
  for (const auto& f : faelle) {
    Punkt2D punkt = unberuehrt;
    std::array<Punkt2D, 4> kanten;
    kanten.fill(unberuehrt);
    EXPECT_EQ(Ebene::Selbstkreuzung(f.ecken, punkt, kanten), f.kreuzt) << f.was;
    EXPECT_EQ(punkt, f.punkt) << f.was << ": " << punkt;
    if (f.kreuzt) {
      // The point lies on both edges named.
      for (int k = 0; k < 2; ++k) {
        const Punkt2D& a = kanten[2 * k];
        const Punkt2D& b = kanten[2 * k + 1];
        EXPECT_NEAR(Ebene::Abstand(a, punkt) + Ebene::Abstand(punkt, b), Ebene::Abstand(a, b), 1e-9) << f.was;
      }
    }
  }
}
