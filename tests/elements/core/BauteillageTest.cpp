#include <gtest/gtest.h>

#include <utility>

#include "elements/core/Bauteillage.h"
#include "model/Plane.h"

namespace {

// A surface of the code facing the horizontal direction (dx, dz): a wall, or a roof face that
// rises away from that direction at 45 degrees.
Plane Flaeche(std::int32_t code, double dx, double dz, bool dach = false) {
  const Punkt3D t(-dz * 2, 0, dx * 2);
  const Punkt3D tief = dach ? Punkt3D(-dx * 3, 3, -dz * 3) : Punkt3D(0, 3, 0);
  Plane p;
  p.Ecken = {t + tief, t * -1.0 + tief, t * -1.0, t};
  p.Code = code;
  // A wall's normal follows its winding: turn the surface round to face outwards.
  if (p.GetNormale().x * dx + p.GetNormale().z * dz < 0) {
    std::swap(p.Ecken[0], p.Ecken[1]);
    std::swap(p.Ecken[2], p.Ecken[3]);
  }
  return p;
}

}  // namespace

TEST(Bauteillage, StoreyAndSideInWords) {
  // North angle 90: north lies towards +z, east towards +x.
  const struct {
    std::int32_t code;
    double dx, dz;
    bool dach;
    const char* text;
  } faelle[] = {
      {4000001, 1, 0, false, "Erdgeschoss, Ost"},
      {4000203, -1, 0, false, "2. Obergeschoss, West"},
      {4001201, 0, 1, false, "12. Obergeschoss, Nord"},
      {2000002, 0, -1, false, "Kellergeschoss, Süd"},
      {6000001, 1, 1, false, "Drempel, Nordost"},
      {8000002, -1, -1, false, "Dachgeschoss, Südwest"},
      {13000001, 1, -1, false, "Gaube, Südost"},
      {99000001, -1, 1, false, "Erdgeschoss, Nordwest"},
      // Roof faces face the side they fall to.
      {9000001, 0, -1, true, "Dachgeschoss, Süd"},
      {11000001, 1, 0, true, "Gaube, Ost"},
      // A surface of no element kind still says where it faces.
      {90000001, 0, 1, true, "Nord"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.code);
    const Plane p = Flaeche(f.code, f.dx, f.dz, f.dach);
    EXPECT_EQ(Bauteillage::Text(p, p, 90), f.text);
  }
  // The side follows the building's north angle, and comes from the surface looked out of.
  const Plane ost = Flaeche(4000001, 1, 0);
  EXPECT_EQ(Bauteillage::Text(ost, ost, 180), "Erdgeschoss, Süd");
  EXPECT_EQ(Bauteillage::Text(Flaeche(8000001, 0, 1), ost, 90), "Dachgeschoss, Ost");
}

TEST(Bauteillage, HorizontalSurfacesAndSurfacesWithoutAreaFaceNoSide) {
  Plane decke;
  decke.Ecken = {Punkt3D(0, 5, 0), Punkt3D(4, 5, 0), Punkt3D(4, 5, 4), Punkt3D(0, 5, 4)};
  const struct {
    std::int32_t code;
    const char* text;
  } faelle[] = {{5000001, "oberstes Geschoss"},
                {7000001, "oberstes Geschoss"},
                {1000001, "Kellergeschoss"},
                {3000001, "Erdgeschoss"},
                {92000001, ""}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.code);
    decke.Code = f.code;
    EXPECT_EQ(Bauteillage::Text(decke, decke, 90), f.text);
  }
  Plane punkt;
  punkt.Code = 4000001;
  EXPECT_EQ(Bauteillage::Text(punkt, punkt, 90), "Erdgeschoss");
  EXPECT_EQ(Bauteillage::Himmelsrichtung(8), "");
  EXPECT_EQ(Bauteillage::Himmelsrichtung(-1), "");
}
