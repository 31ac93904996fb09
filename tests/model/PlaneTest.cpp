/*
 * Checks the geometry and the stored form of a planar surface with four corners. Small builders
 * make surfaces whose normal is known beforehand, so the expected angles, sectors and areas can be
 * worked out by hand. Further tests take apart and rebuild the element code and collect corners
 * into polygons. For storage, a helper writes a sample field by field as a document of a given
 * version holds it, and the reader must fill in defaults for the fields that version lacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/ElementCode.h"
#include "model/Plane.h"
#include "model/PlaneArray.h"
#include "model/Polygon2D.h"
#include "model/Polygon3D.h"
#include "platform/Archive.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The rectangle P0 = 0, P1 = t, P2 = t + s, P3 = s, whose normal is t x s.
Plane Rechteck(const Punkt3D& t, const Punkt3D& s) {
  Plane p;
  // The corners run round the outline, so t + s comes third. Wand(1, 0) passes t = (0, 0, -1) and
  // s = (0, 1, 0), whose cross product is (1, 0, 0).
  p.Ecken = {Punkt3D(0, 0, 0), t, t + s, s};
  return p;
}

// A vertical wall with the horizontal normal (nx, 0, nz).
Plane Wand(double nx, double nz) { return Rechteck(Punkt3D(nz, 0, -nx), Punkt3D(0, 1, 0)); }

Plane Horizontal() {
  Plane p;
  p.SetFlaeche(2);
  return p;
}

}  // namespace

TEST(Plane, NormalsOfWallsRoofsAndFloors) {
  const Punkt3D n = Wand(1, 0).GetNormale();
  EXPECT_NEAR(n.x, 1, 1e-12);
  EXPECT_NEAR(n.y, 0, 1e-12);
  EXPECT_TRUE(Wand(1, 0).IsSenkrecht());
  // Corners in either turning direction give the upward normal.
  Plane boden = Horizontal();
  EXPECT_TRUE(boden.GetNormale() == Punkt3D(0, 1, 0));
  std::swap(boden.Ecken[1], boden.Ecken[3]);
  EXPECT_TRUE(boden.GetNormale() == Punkt3D(0, 1, 0));
  EXPECT_FALSE(boden.IsSenkrecht());
  EXPECT_TRUE(boden.ContainsPunkt(Punkt3D(5, 0.009, -3)));
  EXPECT_FALSE(boden.ContainsPunkt(Punkt3D(5, 0.011, -3)));
  // A triangle with its last two corners equal still has its normal.
  Plane dreieck;
  // The edges from the first corner, (2, 0, 0) and (0, 0, 2), cross to (0, -4, 0); the expected
  // (0, 1, 0) shows that the normal is turned upward as well as brought to unit length.
  dreieck.Ecken = {Punkt3D(0, 0, 0), Punkt3D(2, 0, 0), Punkt3D(0, 0, 2), Punkt3D(0, 0, 2)};
  EXPECT_TRUE(dreieck.GetNormale() == Punkt3D(0, 1, 0));
}

// The azimuth is the north angle less the angle of the normal in the x-z plane, brought into one
// turn. The normal (0, -1) stands at 270 degrees, so with north at 90 it gives 90 - 270 = -180,
// that is 180.
struct AzimutCase {
  double nx, nz, nordwinkel;
  double azimut;
  int sektor;
};

TEST(Plane, AzimuthAndSectorAcrossTheWrap) {
  // Sectors are 45 degrees wide, centred on multiples of 45, and include their lower bound: 22.5
  // is already sector 1, 22.4999 still 0, and 337.5 wraps round to 0. The boundary rows use the
  // wall (1, 0), whose own angle is 0, so the north angle passes straight through.
  const AzimutCase cases[] = {
      {1, 0, 90, 90, 2},       {0, 1, 90, 0, 0},        {0, -1, 90, 180, 4},         {-1, 0, 90, 270, 6},
      {1, 0, 22.5, 22.5, 1},   {1, 0, 337.5, 337.5, 0}, {1, 0, 22.4999, 22.4999, 0}, {1, 0, 360, 0, 0},
      {1, 0, 382.5, 22.5, 1},  {1, 0, -10, 350, 0},     {0, 1, 0, 270, 6},           {1, 0, 292.5, 292.5, 7},
      {1, 0, 157.5, 157.5, 4}, {1, 0, 247.4, 247.4, 5},
  };
  for (const auto& c : cases) {
    const Plane p = Wand(c.nx, c.nz);
    // The surfaces' own degrees-per-radian constant leaves about 1e-7 degrees off the exact
    // angle; 0 may come out just below 360.
    EXPECT_NEAR(std::remainder(p.GetAzimut(c.nordwinkel) - c.azimut, 360.0), 0, 1e-6)
        << c.nx << "," << c.nz << " north " << c.nordwinkel;
    EXPECT_EQ(p.GetOrientierung(c.nordwinkel), c.sektor) << c.nx << "," << c.nz << " north " << c.nordwinkel;
  }
  EXPECT_NEAR(Wand(1, 0).GetAzimutRad(), 0, 1e-12);
  EXPECT_NEAR(Wand(0, 1).GetAzimutRad(), kPi / 2, 1e-12);
  EXPECT_NEAR(Wand(-1, 0).GetAzimutRad(), kPi, 1e-12);
  EXPECT_NEAR(Wand(0, -1).GetAzimutRad(), 3 * kPi / 2, 1e-12);

  const Plane h = Horizontal();
  // A horizontal surface faces no direction: both angles report -1, but the sector falls back to
  // 0, the same value as for a surface facing north.
  EXPECT_EQ(h.GetAzimut(90), -1);
  EXPECT_EQ(h.GetAzimutRad(), -1);
  EXPECT_EQ(h.GetOrientierung(90), 0);
}

TEST(Plane, TiltAndTiltClass) {
  struct Case {
    Plane p;
    double neigung;
    int klasse;
  };
  const double r = std::sqrt(3.0);
  // The tilt is the arcsine of the vertical part of the unit normal, so a wall has 0 and a floor
  // 90. For s = (0, r, -1) the normal is (0, 1, r) with length 2, and asin(1/2) is 30 degrees. The
  // last two rows, about 11.3 and 78.7 degrees, fall into the classes of walls and floors.
  const Case cases[] = {
      {Wand(0, 1), 0, 0},
      {Horizontal(), 90, 2},
      {Rechteck(Punkt3D(1, 0, 0), Punkt3D(0, 1, -1)), 45, 1},  // roof face at 45 degrees
      {Rechteck(Punkt3D(1, 0, 0), Punkt3D(0, r, -1)), 30, 1},
      {Rechteck(Punkt3D(1, 0, 0), Punkt3D(0, 1, -r)), 60, 1},
      {Rechteck(Punkt3D(1, 0, 0), Punkt3D(0, 1, -0.2)), std::asin(0.2 / std::sqrt(1.04)) * 57.29577957855229, 0},
      {Rechteck(Punkt3D(1, 0, 0), Punkt3D(0, 0.2, -1)), std::asin(1 / std::sqrt(1.04)) * 57.29577957855229, 2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.p.GetNeigung(), c.neigung, 1e-6);
    EXPECT_EQ(c.p.GetNeigungsklasse(), c.klasse) << c.neigung;
  }
  // A tiny surface has its normal scaled up instead of to unit length.
  Plane winzig;
  winzig.SetFlaeche(1e-4);
  // 359 lies outside the range of 0 to 90 degrees, so callers must not take it for a real angle;
  // the class is then that of a wall.
  EXPECT_EQ(winzig.GetNeigung(), 359);
  EXPECT_EQ(winzig.GetNeigungsklasse(), 0);
}

TEST(Plane, AreaOfRectanglesTrapezoidsAndTriangles) {
  Plane p;
  p.Code = 4010203;
  p.SetFlaeche(12.5);
  EXPECT_DOUBLE_EQ(p.GetFlaeche(), 12.5);
  EXPECT_EQ(p.Code, 4010203);

  // A trapezoid of a gable: base 6, top 2, height 3.
  Plane trapez;
  trapez.Ecken = {Punkt3D(0, 0, 0), Punkt3D(6, 0, 0), Punkt3D(4, 3, 0), Punkt3D(2, 3, 0)};
  EXPECT_DOUBLE_EQ(trapez.GetFlaeche(), 12);

  const Punkt3D a(0, 0, 0), b(4, 0, 0), c(0, 3, 0);
  Plane t1, t2;
  t1.Ecken = {a, b, c, c};
  t2.Ecken = {a, b, c, a};
  EXPECT_DOUBLE_EQ(t1.GetFlaeche(), 6);
  EXPECT_DOUBLE_EQ(t2.GetFlaeche(), 6);

  Plane vier;
  vier.Code = 9000101;
  vier.Traegercode = 5;
  vier.SetFlaeche(4);
  // The factor applies to the area, not to the edges: 4 becomes 1. The surface shrinks about its
  // centre, and the codes go along with the copy.
  const Plane s = vier.GetSkaliert(0.25);
  EXPECT_NEAR(s.GetFlaeche(), 1, 1e-12);
  EXPECT_EQ(s.Code, 9000101);
  EXPECT_EQ(s.Traegercode, 5);
  const Punkt3D c0 = (vier.Ecken[0] + vier.Ecken[1] + vier.Ecken[2] + vier.Ecken[3]) * 0.25;
  const Punkt3D c1 = (s.Ecken[0] + s.Ecken[1] + s.Ecken[2] + s.Ecken[3]) * 0.25;
  EXPECT_TRUE(c0 == c1);
}

TEST(ElementCode, DecodersAndMaking) {
  // A code is read in decimal groups of two digits from the right: number, storey, part and type,
  // with the zone in front. 199015099 splits into 1, 99, 01, 50, 99. The type is returned still
  // multiplied by a million.
  struct Case {
    std::int32_t code;
    int zone, typ, teil, geschoss, nummer;
  };
  const Case cases[] = {
      {2030105, 0, 2000000, 3, 1, 5},         {199015099, 1, 99000000, 1, 50, 99},
      {2099999999, 20, 99000000, 99, 99, 99}, {90000000, 0, 90000000, 0, 0, 0},
      {54020301, 0, 54000000, 2, 3, 1},
  };
  for (const auto& c : cases) {
    Plane p;
    p.Code = c.code;
    EXPECT_EQ(p.GetZone(), c.zone) << c.code;
    EXPECT_EQ(p.GetTypCode(), c.typ) << c.code;
    EXPECT_EQ(p.GetTeilNummer(), c.teil) << c.code;
    EXPECT_EQ(p.GetGeschoss(), c.geschoss) << c.code;
    EXPECT_EQ(p.GetNummer(), c.nummer) << c.code;
    // Make takes the bare type group, hence the division by a million; this closes the circle from
    // code to groups and back.
    EXPECT_EQ(ElementCode::Make(c.zone, c.typ / 1000000, c.teil, c.geschoss, c.nummer), c.code);
  }
  EXPECT_EQ(ElementCode::Make(0, ElementCode::FensterBand(ElementCode::BandGeschosswand), 0, 2, 7), 54000207);
  EXPECT_EQ(ElementCode::TypCodeOf(ElementCode::BandKellerwand), 2000000);
  // Zone 21 would overflow 32 bits with the higher bands; refused like any group out of range.
  EXPECT_FALSE(ElementCode::Make(21, 1, 0, 0, 0));
  EXPECT_FALSE(ElementCode::Make(-1, 1, 0, 0, 0));
  EXPECT_FALSE(ElementCode::Make(0, 100, 0, 0, 0));
  EXPECT_FALSE(ElementCode::Make(0, 4, 0, 0, 100));
}

namespace {

Plane Beispiel() {
  Plane p;
  // The coordinates all differ, so a swapped pair would show. Verknuepfungscode differs from the
  // carrier and origin codes, which makes its fallback in older documents visible.
  p.Ecken = {Punkt3D(1, 2, 3), Punkt3D(4, 5, 6), Punkt3D(7, 8, 9), Punkt3D(10, 11, 12)};
  p.Traegercode = 4000101;
  p.Ursprungscode = 4000101;
  p.Code = 54000101;
  p.Gaubencode = 10000001;
  p.Verknuepfungscode = 2000101;
  p.Wert2 = 7;
  p.Wert1 = 8;
  return p;
}

std::vector<std::uint8_t> Gespeichert(int version) {
  // The stored form of Beispiel() as a document of that version holds it.
  const Plane p = Beispiel();
  Archive ar;
  for (const auto& e : p.Ecken) {
    ar.WriteDouble(e.x);
    ar.WriteDouble(e.y);
    ar.WriteDouble(e.z);
  }
  ar.WriteInt(p.Traegercode);
  ar.WriteInt(p.Ursprungscode);
  ar.WriteInt(p.Code);
  // The conditions follow the order in the stream, not the age of the fields: the fields added in
  // versions 3 and 4 stand before the two values added in version 2. Wert2 precedes Wert1.
  if (version >= 3) ar.WriteInt(p.Gaubencode);
  if (version >= 4) ar.WriteInt(p.Verknuepfungscode);
  if (version >= 2) {
    ar.WriteInt(p.Wert2);
    ar.WriteInt(p.Wert1);
  }
  return ar.GetBuffer();
}

}  // namespace

TEST(Plane, StoredFormOfEveryVersion) {
  Plane p = Beispiel();
  Archive out;
  out.GetContext().version = 1;  // writing always writes every field
  p.Serialize(out);
  EXPECT_EQ(out.GetBuffer(), Gespeichert(10));

  struct Case {
    int version;
    std::int32_t gauben, verknuepfung, wert1, wert2;
  };
  // Before version 3 Gaubencode reads as -1, and before version 4 Verknuepfungscode takes 4000101,
  // the value the carrier and origin codes hold in the sample.
  const Case cases[] = {
      {1, -1, 4000101, 0, 0},       {2, -1, 4000101, 8, 7},        {3, 10000001, 4000101, 8, 7},
      {4, 10000001, 2000101, 8, 7}, {10, 10000001, 2000101, 8, 7},
  };
  for (const auto& c : cases) {
    const auto bytes = Gespeichert(c.version);
    Archive in{std::span<const std::uint8_t>(bytes)};
    in.GetContext().version = c.version;
    Plane q;
    // The preset 99 proves that reading also overwrites fields the old version does not store,
    // instead of leaving what the object held before.
    q.Wert1 = q.Wert2 = 99;
    q.Gaubencode = q.Verknuepfungscode = 99;
    q.Serialize(in);
    EXPECT_EQ(in.GetRemaining(), 0u) << c.version;
    EXPECT_TRUE(q.Ecken[3] == Punkt3D(10, 11, 12));
    EXPECT_EQ(q.Code, 54000101);
    EXPECT_EQ(q.Gaubencode, c.gauben) << c.version;
    EXPECT_EQ(q.Verknuepfungscode, c.verknuepfung) << c.version;
    EXPECT_EQ(q.Wert1, c.wert1) << c.version;
    EXPECT_EQ(q.Wert2, c.wert2) << c.version;
  }
}

TEST(Plane, SurfaceListRoundTrip) {
  PlaneArray flaechen;
  flaechen.InsertAt(0, Beispiel(), 2);
  flaechen[1]->Code = 4000102;
  Archive out;
  flaechen.Serialize(out);
  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  PlaneArray back;
  back.Serialize(in);
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back[1]->Code, 4000102);
  EXPECT_EQ(back[0]->Wert1, 8);
  EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(Plane, PolygonsCollectTheCornersOnce) {
  // A triangle stored with a doubled corner, then a neighbour sharing an edge.
  Plane a, b;
  a.Ecken = {Punkt3D(0, 0, 0), Punkt3D(2, 0, 0), Punkt3D(2, 1, 3), Punkt3D(2, 1, 3)};
  b.Ecken = {Punkt3D(2, 0, 0), Punkt3D(2, 1, 3), Punkt3D(5, 1, 3), Punkt3D(5, 0, 0)};
  Polygon3D p3;
  EXPECT_TRUE(p3.AddEcken(a));
  ASSERT_EQ(p3.GetSize(), 3);
  EXPECT_TRUE(p3[2] == Punkt3D(2, 1, 3));
  // AddEcken reports whether it added a point. Two corners of b are present already, so the count
  // goes from 3 to 5, and a second call adds nothing.
  EXPECT_TRUE(p3.AddEcken(b));
  EXPECT_EQ(p3.GetSize(), 5);
  EXPECT_FALSE(p3.AddEcken(b));

  // In plan, (2, 0, 0) and (2, 1, 0) are one point: only x and z count.
  Plane wand;
  wand.Ecken = {Punkt3D(0, 0, 0), Punkt3D(2, 0, 0), Punkt3D(2, 1, 0), Punkt3D(0, 1, 0)};
  Polygon2D p2;
  EXPECT_TRUE(p2.AddEcken(wand));
  ASSERT_EQ(p2.GetSize(), 2);
  EXPECT_TRUE(p2[1] == Punkt2D(2, 0));
  EXPECT_FALSE(p2.AddEcken(wand));
}

TEST(Plane, PointsArePersistentClasses) {
  EXPECT_EQ(PersistentClass::Find("Punkt3D"), &Punkt3D::StaticClass());
  EXPECT_EQ(PersistentClass::Find("Punkt2D"), &Punkt2D::StaticClass());
  EXPECT_EQ(PersistentClass::Find("Plane"), &Plane::StaticClass());
  OwnedArray<Punkt3D> punkte;
  punkte.InsertAt(0, Punkt3D(1, 2, 3));
  Archive out;
  punkte.Serialize(out);
  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  OwnedArray<Punkt3D> back;
  back.Serialize(in);
  ASSERT_EQ(back.GetSize(), 1);
  EXPECT_TRUE(*back[0] == Punkt3D(1, 2, 3));
}
