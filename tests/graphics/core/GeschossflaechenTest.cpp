#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "graphics/core/CGeschossflaechen.h"
#include "model/Dach.h"
#include "model/Haus.h"

namespace {

void SetzeUmriss(Zone& z, std::vector<Punkt2D> punkte) {
  z.Umriss.RemoveAll();
  for (const Punkt2D& p : punkte) z.Umriss.Add(p);
}

// A 10 m x 10 m zone on the default 20 m x 20 m input area: 100 m² per storey.
struct Gebaeude {
  Haus haus;
  CGeschossflaechen rechner{haus};
  Gebaeude() {
    haus.Dachform = Haus::kFlachdachform;
    Zone& z = *haus.Zonen[0];
    SetzeUmriss(z, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    z.Kellerhoehe = 2.0;
    z.Vollgeschosshoehe = 2.5;
    z.Vollgeschosse = 2;
    z.Drempelhoehe = 0;
    z.Dachhoehe = 3;
  }
};

CDach* NeuesDach(Haus& haus, double hx, double hy, double hoehe, double dachgeschoss) {
  auto d = std::make_unique<CDach>(CDach::Satteldach);
  d->SetHaus(&haus);
  d->Ausdehnung = Punkt2D(hx, hy);
  d->Dachhoehe = hoehe;
  d->Dachgeschosshoehe = dachgeschoss;
  d->GetPunktzahl();
  d->InitKanten();
  d->BuildDachkoerper();
  d->BuildFlaechen2D();
  CDach* roh = d.get();
  haus.Daecher.Add(std::move(d));
  return roh;
}

TEST(CGeschossflaechen, StoreyAreaByTheOutline) {
  Gebaeude g;
  // Eaves at 2 + 5 = 7 m, ridge at 10 m.
  for (double h : {0.0, 3.0, 7.0}) EXPECT_DOUBLE_EQ(g.rechner.GetGeschossflaeche(h, 0), 100) << h;
  for (double h : {-0.1, 8.0, 10.5}) EXPECT_EQ(g.rechner.GetGeschossflaeche(h, 0), 0) << h;
  EXPECT_EQ(g.rechner.GetGeschossflaeche(1, 1), 0);

  // A damaged document's pixel raster changes nothing.
  g.haus.Pixelraster = -5;
  EXPECT_DOUBLE_EQ(g.rechner.GetGeschossflaeche(1, 0), 100);
  g.haus.Pixelraster = 200;

  // An overlap belongs to the later zone, as long as that zone is below the zone counter.
  g.haus.Zonen.SetSize(2);
  SetzeUmriss(*g.haus.Zonen[1], {{5, 0}, {5, 10}, {15, 10}, {15, 0}});
  EXPECT_DOUBLE_EQ(g.rechner.GetGeschossflaeche(1, 0), 100);
  g.haus.ZonenZaehler = 2;
  EXPECT_DOUBLE_EQ(g.rechner.GetGeschossflaeche(1, 0), 50);
  EXPECT_DOUBLE_EQ(g.rechner.GetGeschossflaeche(1, 1), 100);

  // A zone without outline has no area.
  g.haus.Zonen[1]->Umriss.RemoveAll();
  EXPECT_EQ(g.rechner.GetGeschossflaeche(1, 1), 0);
  // Nor has a damaged one, and it takes nothing from the zone below it.
  SetzeUmriss(*g.haus.Zonen[1], {{5, 0}, {5, std::numeric_limits<double>::quiet_NaN()}, {15, 10}, {15, 0}});
  EXPECT_EQ(g.rechner.GetGeschossflaeche(1, 1), 0);
  EXPECT_DOUBLE_EQ(g.rechner.GetGeschossflaeche(1, 0), 100);
}

// The outline's own area, whatever the raster of the input, the pixel raster and the input
// area's width: a 12.5 m x 8.5 m plan has 106.25 m² per storey, its reference area and air
// volume follow.
TEST(CGeschossflaechen, AreasDoNotFollowTheRaster) {
  struct Raster {
    double rasterweite;
    int pixelraster;
    double breite;
  };
  const Raster raster[] = {{0.1, 200, 20},  {0.5, 200, 20}, {1.0, 200, 20}, {2.0, 50, 20},
                           {0.25, 500, 20}, {0.5, 73, 30},  {0.05, 200, 15}};
  for (const Raster& r : raster) {
    SCOPED_TRACE(testing::Message() << r.rasterweite << " m, " << r.pixelraster << " pixels, " << r.breite
                                    << " m");
    Gebaeude g;
    g.haus.Rasterweite = g.haus.Rasterweite3D = r.rasterweite;
    g.haus.Pixelraster = r.pixelraster;
    g.haus.Eingabebreite = g.haus.Eingabehoehe = r.breite;
    g.haus.Eingabeflaeche = r.breite * r.breite;
    g.haus.KellerBeheizt = Haus::kKellerBeheizt;
    SetzeUmriss(*g.haus.Zonen[0], {{1, 1}, {1, 9.5}, {13.5, 9.5}, {13.5, 1}});
    EXPECT_NEAR(g.rechner.GetGeschossflaeche(3, 0), 106.25, 1e-9);
    // The basement and two storeys; 2 m + 2 x 2.5 m high, for a building of type 0.
    EXPECT_NEAR(g.rechner.ComputeFlaechen(), 3 * 106.25, 1e-9);
    EXPECT_NEAR(g.rechner.ComputeVolumen(), 7 * 106.25 * 0.76, 1e-9);
  }
}

// Outlines that are not rectangles, and zones over one another, by their exact areas.
TEST(CGeschossflaechen, ConcaveOutlinesAndOverlappingZones) {
  struct Fall {
    const char* name;
    std::vector<Punkt2D> erste, zweite;  // zweite empty: one zone only
    double flaeche0, flaeche1;
  };
  const std::vector<Fall> faelle = {
      // An L of 10 x 10 less 6 x 4, its points in either turning direction.
      {"L-shaped", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, {}, 64, 0},
      {"L-shaped, other way", {{0, 0}, {0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}}, {}, 64, 0},
      // A U-shaped courtyard house and an oblique outline off the raster.
      {"U-shaped", {{0, 0}, {12, 0}, {12, 9}, {8, 9}, {8, 3}, {4, 3}, {4, 9}, {0, 9}}, {}, 84, 0},
      {"oblique", {{1.3, 0.7}, {9.1, 2.2}, {7.6, 9.9}, {0.2, 8.05}}, {}, 59.3675, 0},
      // An outline whose edges cross counts the two triangles it encloses.
      {"crossing edges", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}, 50, 0},
      // The later zone takes the overlap: a wing across the L's inner corner, and a zone
      // lying wholly inside the first.
      {"wing over the inner corner",
       {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}},
       {{2, 2}, {8, 2}, {8, 8}, {2, 8}},
       64 - 12 - 8,
       36},
      {"zone inside the first", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {5, 3}, {5, 6}, {3, 6}}, 94, 6},
      {"oblique overlap", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {5, 15}}, 75, 50},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Gebaeude g;
    SetzeUmriss(*g.haus.Zonen[0], f.erste);
    if (!f.zweite.empty()) {
      g.haus.Zonen.SetSize(2);
      *g.haus.Zonen[1] = *g.haus.Zonen[0];
      SetzeUmriss(*g.haus.Zonen[1], f.zweite);
      g.haus.ZonenZaehler = 2;
    }
    EXPECT_NEAR(g.rechner.GetGeschossflaeche(1, 0), f.flaeche0, 1e-9);
    if (!f.zweite.empty()) {
      EXPECT_NEAR(g.rechner.GetGeschossflaeche(1, 1), f.flaeche1, 1e-9);
    }
    // Two storeys of each zone.
    EXPECT_NEAR(g.rechner.ComputeFlaechen(), 2 * (f.flaeche0 + f.flaeche1), 1e-9);
  }
}

TEST(CGeschossflaechen, ReferenceAreaAndVolume) {
  struct Fall {
    const char* name;
    int typ;
    int vollgeschosse;  // of the building, which picks the volume factor
    int kellerBeheizt;
    double flaeche;
    double volumen;
  };
  // Two storeys of 100 m² and 2.5 m; a heated basement adds 100 m² and 200 m³.
  const std::vector<Fall> faelle = {
      {"small building", 0, 2, 0, 200, 500 * 0.76},
      {"three storeys", 0, 3, 0, 200, 500 * 0.8},
      {"other type", 1, 2, 0, 200, 500 * 0.8},
      {"heated basement", 0, 2, 1, 300, 700 * 0.76},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Gebaeude g;
    g.haus.Gebaeudetyp = f.typ;
    g.haus.Vollgeschosse = f.vollgeschosse;
    // The project data's flag counts, as for the generator and the 3D view; the zone's own
    // stored flag does not.
    g.haus.KellerBeheizt = f.kellerBeheizt;
    g.haus.Zonen[0]->KellerBeheizt = Haus::kKellerBeheizt - f.kellerBeheizt;
    EXPECT_DOUBLE_EQ(g.rechner.ComputeFlaechen(), f.flaeche);
    EXPECT_DOUBLE_EQ(g.haus.Energiebezugsflaeche, f.flaeche);
    EXPECT_DOUBLE_EQ(g.rechner.ComputeVolumen(), f.volumen);
    EXPECT_DOUBLE_EQ(g.haus.BeheiztesLuftvolumen, f.volumen);
  }
}

TEST(CGeschossflaechen, AtticAndRoofSpace) {
  Gebaeude g;
  g.haus.Vollgeschosse = 2;
  // A 10 m x 10 m gable roof 4 m high: sections 75 m² at 1 m and 50 m² at 2 m.
  CDach* d = NeuesDach(g.haus, 10, 10, 4, 4);
  ASSERT_DOUBLE_EQ(d->GetQuerschnitt(1), 75);
  const double volumenDach = d->ComputeVolumen();

  // Without a pitched roof form the roofs count for nothing.
  g.haus.Dachgeschosshoehe = 2.0;
  EXPECT_DOUBLE_EQ(g.rechner.ComputeFlaechen(), 200);
  EXPECT_DOUBLE_EQ(g.rechner.ComputeVolumen(), 500 * 0.76);

  g.haus.Dachform = Haus::kSteildachform;
  EXPECT_DOUBLE_EQ(g.rechner.ComputeFlaechen(), 200 + 50 + 0.5 * 25);
  EXPECT_DOUBLE_EQ(g.rechner.ComputeVolumen(), (500 + volumenDach) * 0.76);
  g.haus.Dachgeschosshoehe = 1.99;
  EXPECT_DOUBLE_EQ(g.rechner.ComputeFlaechen(), 200);
  g.haus.Dachgeschosshoehe = 2.0;
  d->SetBeheizt(0);
  EXPECT_DOUBLE_EQ(g.rechner.ComputeFlaechen(), 200);
  EXPECT_DOUBLE_EQ(g.rechner.ComputeVolumen(), 500 * 0.76);

  // A roof that widens upwards (turned over, negative height) counts its 2 m section only.
  d->SetBeheizt(1);
  d->Dachhoehe = -4;
  ASSERT_GT(d->GetQuerschnitt(2), d->GetQuerschnitt(1));
  EXPECT_DOUBLE_EQ(g.rechner.ComputeFlaechen(), 200 + d->GetQuerschnitt(2));

  // The knee-wall storey: 1 m over the whole zone, by the building's own heights.
  d->SetBeheizt(0);
  g.haus.Drempelhoehe = 1;
  g.haus.Kellerhoehe = 2.0;
  g.haus.Vollgeschosshoehe = 2.5;
  g.haus.Zonen[0]->Drempelhoehe = 1;
  EXPECT_DOUBLE_EQ(g.rechner.ComputeVolumen(), 600 * 0.76);
}

}  // namespace
