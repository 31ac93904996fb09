#include <gtest/gtest.h>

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

// A 10 m x 10 m zone on the default 20 m x 20 m input area: the 0.1 m sample grid, offset by
// 0.05 m, puts exactly 100 x 100 of its 200 x 200 points inside, so 100 m² per storey.
struct Gebaeude {
  Haus haus;
  CGeschossflaechen rechner{haus};
  Gebaeude() {
    haus.Dachform = 0;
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

TEST(CGeschossflaechen, StoreyAreaByTheSampleGrid) {
  Gebaeude g;
  // Eaves at 2 + 5 = 7 m, ridge at 10 m.
  for (double h : {0.0, 3.0, 7.0}) EXPECT_DOUBLE_EQ(g.rechner.GetGeschossflaeche(h, 0), 100) << h;
  for (double h : {-0.1, 8.0, 10.5}) EXPECT_EQ(g.rechner.GetGeschossflaeche(h, 0), 0) << h;
  EXPECT_EQ(g.rechner.GetGeschossflaeche(1, 1), 0);

  // The sample grid of a damaged document stays within the allowed density.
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
    g.haus.Zonen[0]->KellerBeheizt = 1 - f.kellerBeheizt;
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

  g.haus.Dachform = 1;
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
