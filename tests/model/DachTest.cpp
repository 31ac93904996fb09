#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Bytefolge.h"
#include "graphics/core/CDachEingabe.h"
#include "graphics/core/DachAnsicht.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "platform/Archive.h"
#include "platform/ArchiveException.h"

namespace {

// A roof drawn from the first corner c with extents (hx, hy), as the 2D input completes it;
// a roof of haus when one is given.
CDach Dach(int typ, double hx, double hy, double hoehe, Punkt2D c = Punkt2D(0, 0), double drehung = 0,
           Haus* haus = nullptr) {
  CDach d = haus ? CDach(typ, *haus) : CDach(typ);
  d.Ausdehnung = Punkt2D(hx, hy);
  d.Drehwinkel = drehung;
  d.Dachhoehe = hoehe;
  d.Mansardhoehe = hoehe * 0.75;
  d.Dachgeschosshoehe = hoehe;
  d.GetPunktzahl();
  d.InitKanten();
  if (d.HasPunkte()) d.Punkte[0] = c;
  d.BuildDachkoerper();
  d.SetFirstvektoren(false);
  d.BuildFlaechen2D();
  return d;
}

std::unique_ptr<CDach> NeuesDach(int typ, double hx, double hy, double hoehe, Punkt2D c, Haus* haus = nullptr) {
  return std::make_unique<CDach>(Dach(typ, hx, hy, hoehe, c, 0, haus));
}

void ErwartePunkte(const CDach& d, const std::vector<Punkt2D>& soll) {
  ASSERT_EQ(d.Punkte.GetSize(), static_cast<int>(soll.size()));
  for (int i = 0; i < d.Punkte.GetSize(); ++i) {
    EXPECT_NEAR(d.Punkte[i].x, soll[static_cast<std::size_t>(i)].x, 1e-12) << "point " << i;
    EXPECT_NEAR(d.Punkte[i].y, soll[static_cast<std::size_t>(i)].y, 1e-12) << "point " << i;
  }
}

struct Typfall {
  int typ;
  std::vector<Punkt2D> punkte;
  std::vector<double> flaechenImGrundriss;  // per face of the face list
  std::vector<double> flaechen3D;
  double querschnitt;  // at height 1.5 (Mansard break at 3)
  double volumen;      // attic storey height = roof height = 4, ten steps
};

// 10 m x 8 m from (0, 0), roof height 4 m (Mansard break 3 m): values worked out by hand.
TEST(CDach, TenByEightRectangleForEveryType) {
  const double r = std::sqrt(2.0);
  const std::vector<Typfall> faelle = {
      {CDach::Flachdach, {{0, 0}, {0, 8}, {10, 8}, {10, 0}}, {80}, {80}, 0, 0},
      // Section 80 (1 - h/4); slopes rise 4 over 4.
      {CDach::Satteldach,
       {{0, 0}, {0, 8}, {10, 8}, {10, 0}, {0, 4}, {10, 4}},
       {40, 40, 0, 0},
       {40 * r, 40 * r, 16, 16},
       50,
       160},
      // Section (10 - 5t)(8 - 8t), t = h/4; the hips rise 4 over 2.5.
      {CDach::Walmdach,
       {{0, 0}, {0, 8}, {10, 8}, {10, 0}, {2.5, 4}, {7.5, 4}},
       {30, 30, 10, 10},
       {30 * r, 30 * r, 10 * std::sqrt(1 + 1.6 * 1.6), 10 * std::sqrt(1 + 1.6 * 1.6)},
       40.6,  // 8.125 x 5
       133.2},
      // Break points at a quarter of the gable sides, both at height 2: 10 (8 - 2h) up to 2.
      {CDach::Krueppelwalmdach,
       {{0, 0}, {0, 8}, {10, 8}, {10, 0}, {2.5, 4}, {7.5, 4}, {0, 2}, {0, 6}, {10, 6}, {10, 2}},
       {15, 20, 15, 20, 5, 5, 0, 0},
       {15 * r, 20 * r, 15 * r, 20 * r, 5 * std::sqrt(1 + 0.8 * 0.8), 5 * std::sqrt(1 + 0.8 * 0.8), 12, 12},
       50,
       153.2},
      // Lower band (10 - 2.5t)(8 - 2t), t = h/3; upper band (7.5 - 2.5s)(6 - 6s), s = h - 3.
      {CDach::Mansarddach,
       {{0, 0}, {0, 8}, {10, 8}, {10, 0}, {2.5, 4}, {7.5, 4}, {1.25, 1}, {1.25, 7}, {8.75, 7}, {8.75, 1}},
       {18.8, 8.75, 18.8, 8.75, 3.75, 8.75, 3.75, 8.75},  // 18.75 to 3 digits
       {},
       61.3,  // 8.75 x 7
       205.8},
      // Section 80 (1 - t)^2.
      {CDach::Zeltdach, {{0, 0}, {0, 8}, {10, 8}, {10, 0}, {5, 4}}, {80}, {80}, 31.3, 106.4},
  };
  for (const Typfall& f : faelle) {
    SCOPED_TRACE(f.typ);
    CDach d = Dach(f.typ, 10, 8, 4);
    d.Mansardhoehe = 3;
    d.ComputeKnickhoehen();
    ErwartePunkte(d, f.punkte);
    EXPECT_EQ(d.GetFirstRichtung(), 1);
    ASSERT_EQ(d.Flaechen.size(), f.flaechenImGrundriss.size());
    for (int j = 0; j < static_cast<int>(d.Flaechen.size()); ++j) {
      EXPECT_NEAR(d.GetFlaechenUmriss(j).GetFlaeche(), f.flaechenImGrundriss[static_cast<std::size_t>(j)], 1e-9)
          << "face " << j;
      if (!f.flaechen3D.empty()) {
        EXPECT_NEAR(d.GetFlaeche3D(j).GetFlaeche(), f.flaechen3D[static_cast<std::size_t>(j)], 1e-9)
            << "face " << j;
      }
    }
    const Polygon2D grundriss = d.GetGrundriss();
    EXPECT_EQ(grundriss.GetSize(), 4);
    EXPECT_DOUBLE_EQ(grundriss.GetFlaeche(), 80);
    EXPECT_DOUBLE_EQ(d.GetQuerschnitt(1.5), f.querschnitt);
    EXPECT_NEAR(d.ComputeVolumen(), f.volumen, 1e-9);
  }
}

TEST(CDach, BreakHeightsAndSectionsBetweenThem) {
  CDach k = Dach(CDach::Krueppelwalmdach, 8, 6, 6);
  EXPECT_DOUBLE_EQ(k.Knickhoehe1, 3);
  EXPECT_DOUBLE_EQ(k.Knickhoehe2, 3);
  // Above the break the hip-gable roof is a hip roof: at 4.5 half-way up its top part.
  EXPECT_DOUBLE_EQ(k.GetQuerschnitt(4.5), 6 * 1.5);
  EXPECT_EQ(k.GetQuerschnitt(6.5), 0);

  // Break points 7 and 8 dragged up the gable sides: they stand higher than 6 and 9.
  CDach d = Dach(CDach::Krueppelwalmdach, 10, 8, 4);
  d.Punkte[7] = Punkt2D(0, 5);
  d.Punkte[8] = Punkt2D(10, 5);
  d.ComputeKnickhoehen();
  EXPECT_DOUBLE_EQ(d.Knickhoehe1, 4 * 3.0 / 4);
  EXPECT_DOUBLE_EQ(d.Knickhoehe2, 2);
  // At 2.5 the side of 6 and 9 lies on its upper face (from (0.625, 2.5) to (9.375, 2.5)),
  // the other side still on its lower face (y = 5.5); the section crosses the sloping top of
  // each gable wall half-way between the break points, at y = 3.5.
  Polygon2D soll{{0.625, 2.5}, {0, 3.5}, {0, 5.5}, {10, 5.5}, {10, 3.5}, {9.375, 2.5}};
  EXPECT_DOUBLE_EQ(d.GetQuerschnitt(2.5), soll.GetFlaeche());

  CDach m = Dach(CDach::Mansarddach, 10, 8, 4);
  m.SetMansardhoehe(2.5);
  EXPECT_DOUBLE_EQ(m.Knickhoehe1, 2.5);
}

TEST(CDach, GableRoofAndTurnedRidge) {
  struct Ansicht : DachAnsicht {
    int gezeichnet = 0;
    void NeuZeichnen() override { ++gezeichnet; }
  } ansicht;
  CDach d = Dach(CDach::Satteldach, 8, 6, 3);
  ErwartePunkte(d, {{0, 0}, {0, 6}, {8, 6}, {8, 0}, {0, 3}, {8, 3}});
  ASSERT_TRUE(d.CanRotateFirst());
  CDachEingabe(d, &ansicht).RotateFirst();
  ErwartePunkte(d, {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {4, 0}, {4, 6}});
  EXPECT_EQ(d.GetFirstRichtung(), 0);
  EXPECT_EQ(ansicht.gezeichnet, 1);
  d.Bearbeitungsflags = CDach::kFirstFest;
  EXPECT_FALSE(d.CanRotateFirst());
  EXPECT_FALSE(Dach(CDach::Flachdach, 8, 6, 3).CanRotateFirst());

  // Square: the ridge runs along y; negative extents and a rotation turn the body about corner 0.
  EXPECT_EQ(Dach(CDach::Satteldach, 5, 5, 3).GetFirstRichtung(), 0);
  CDach g = Dach(CDach::Satteldach, -8, 6, 3, Punkt2D(1, 1), M_PI / 2);
  // rot(x, y) = (x cos B + y sin B, y cos B - x sin B) with B = 90 degrees: (y, -x).
  const std::vector<Punkt2D> soll = {{1, 1}, {7, 1}, {7, 9}, {1, 9}, {4, 1}, {4, 9}};
  ErwartePunkte(g, soll);
}

TEST(CDach, EdgesFacesAndSigns) {
  const CDach m = Dach(CDach::Mansarddach, 10, 8, 4);
  ASSERT_EQ(m.Kanten.size(), 9u);
  EXPECT_EQ(m.GetKante(8).A.x, m.Punkte[9].x);
  EXPECT_EQ(m.GetKante(8).B.y, m.Punkte[6].y);
  EXPECT_EQ((std::vector<std::int32_t>(m.Punktkanten)), (std::vector<std::int32_t>{3, 1, 1, 3, 4, 4, 5, 5, 7, 7}));
  EXPECT_EQ(Dach(CDach::Zeltdach, 10, 8, 4).Punktkanten, (std::vector<std::int32_t>(5, -1)));
  EXPECT_EQ(Dach(CDach::Krueppelwalmdach, 10, 8, 4).Punktkanten,
            (std::vector<std::int32_t>{3, 1, 1, 3, 4, 4, 0, 0, 2, 2}));
  // Face 0 of the gable roof runs (10,4) (0,4) (0,8) (10,8): clockwise, sign +1; face 1
  // mirrors it; the gable walls are lines in plan.
  const CDach s = Dach(CDach::Satteldach, 10, 8, 4);
  ASSERT_EQ(s.Flaechen.size(), 4u);
  EXPECT_EQ(s.Flaechen[0].vorzeichen, 1);
  EXPECT_EQ(s.Flaechen[1].vorzeichen, 1);
  EXPECT_EQ(s.Flaechen[2].vorzeichen, 0);
  EXPECT_EQ(s.Flaechen[2].def->art, 1);
  // Mirrored extents turn every face round.
  EXPECT_EQ(Dach(CDach::Satteldach, -10, 8, 4).Flaechen[0].vorzeichen, -1);
  // An unknown type has nothing.
  const CDach x = Dach(9, 10, 8, 4);
  EXPECT_FALSE(x.HasPunkte());
  EXPECT_TRUE(x.Flaechen.empty());
  EXPECT_TRUE(x.GetGrundriss().IsEmpty());
  EXPECT_EQ(x.GetQuerschnitt(1), 0);
}

TEST(CDach, OutlineTakesDraggedRidgePoints) {
  CDach d = Dach(CDach::Walmdach, 10, 8, 4);
  d.Punkte[4] = Punkt2D(-2, 4);  // dragged out beyond the hip side 0-1
  const Polygon2D u = d.GetGrundriss();
  ASSERT_EQ(u.GetSize(), 5);
  EXPECT_EQ(u[1], Punkt2D(-2, 4));
  EXPECT_EQ(u[2], Punkt2D(0, 8));
  EXPECT_DOUBLE_EQ(u.GetFlaeche(), 88);
}

TEST(CDach, RafterAndRidgeLines) {
  const CDach w = Dach(CDach::Walmdach, 10, 8, 4);
  const Linie3D s = w.GetSparren(1);
  EXPECT_EQ(s.A, Punkt3D(0, 0, 8));
  EXPECT_EQ(s.B, Punkt3D(2.5, 4, 4));
  const Linie3D f = w.GetFirstLinie();
  EXPECT_EQ(f.A, Punkt3D(2.5, 4, 4));
  EXPECT_EQ(f.B, Punkt3D(7.5, 4, 4));
  EXPECT_EQ(w.GetTraufLinie(1).B, Punkt3D(10, 0, 8));
  // The tent roof's ridge line starts at its apex and runs along the long side.
  const Linie3D z = Dach(CDach::Zeltdach, 10, 8, 4).GetFirstLinie();
  EXPECT_EQ(z.A, Punkt3D(5, 4, 4));
  EXPECT_EQ(z.B, Punkt3D(15, 4, 4));
  // A flat roof has no rafters: one line at corner 0.
  const CDach fl = Dach(CDach::Flachdach, 10, 8, 4, Punkt2D(1, 2));
  EXPECT_EQ(fl.GetSparren(0).A, Punkt3D(1, 0, 2));
  EXPECT_EQ(fl.GetSparren(0).B, Punkt3D(1, 0, 2));
}

TEST(CDach, DegenerateRectanglesGiveDefinedResults) {
  for (int typ = CDach::Flachdach; typ <= CDach::Zeltdach; ++typ) {
    SCOPED_TRACE(typ);
    CDach d = Dach(typ, 0, 0, 4);
    for (const Punkt2D& p : d.Punkte) EXPECT_EQ(p, Punkt2D(0, 0));
    EXPECT_EQ(d.GetQuerschnitt(1), 0);
    EXPECT_EQ(d.ComputeVolumen(), 0);
    EXPECT_TRUE(std::isfinite(d.Knickhoehe1));
    EXPECT_TRUE(std::isfinite(d.Knickhoehe2));
    EXPECT_EQ(d.Knickhoehe2, 0);
    for (int j = 0; j < static_cast<int>(d.Flaechen.size()); ++j) {
      EXPECT_EQ(d.Flaechen[static_cast<std::size_t>(j)].vorzeichen, 0);
    }
  }
  // No roof height or no attic storey: no volume.
  CDach d = Dach(CDach::Satteldach, 10, 8, 4);
  d.Dachgeschosshoehe = 0;
  EXPECT_EQ(d.ComputeVolumen(), 0);
  d.Dachgeschosshoehe = 3;
  d.Dachhoehe = 0;
  EXPECT_EQ(d.ComputeVolumen(), 0);
  // A roof without rise keeps its base as section.
  EXPECT_DOUBLE_EQ(d.GetQuerschnitt(1), 80);
}

// --- snap points ---

TEST(CDach, SnapPointsOfRoofsOfEqualAndOfDifferentHeight) {
  DachArray daecher;
  daecher.Add(NeuesDach(CDach::Satteldach, 10, 8, 4, Punkt2D(0, 0)));   // ridge along x at y 4
  daecher.Add(NeuesDach(CDach::Satteldach, 4, 20, 4, Punkt2D(3, -5)));  // ridge along y at x 5
  CDach::IntersectDaecher(daecher);
  const std::vector<Punkt2D> gleich = {{5, 4}, {7, 8}, {3, 0}};
  for (CDach* d : daecher) {
    ASSERT_EQ(d->Fangpunkte.GetSize(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->Fangpunkte[i], gleich[static_cast<std::size_t>(i)]);
  }

  // The crossing roof 2 m higher: the lower ridge and eaves meet its faces (x = 7 - h/3 and
  // x = 3 + h/3); its gable walls run parallel to them.
  daecher[1]->Dachhoehe = 6;
  CDach::IntersectDaecher(daecher);
  const std::vector<Punkt2D> anders = {{5.67, 4}, {7, 8}, {7, 0}, {4.33, 4}, {3, 8}, {3, 0}};
  ASSERT_EQ(daecher[0]->Fangpunkte.GetSize(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(daecher[0]->Fangpunkte[i], anders[static_cast<std::size_t>(i)]);

  // Its faces wind inwards as the table gives them (the ridge runs along y): turned round they
  // stay plain quadrilaterals, 20 m long and sqrt(2² + 6²) m up the slope.
  const Plane f = daecher[1]->GetFlaeche3D(0);
  EXPECT_NEAR(f.GetFlaeche(), 20 * std::sqrt(40.0), 1e-9);
  EXPECT_EQ(f.Ecken[0], Punkt3D(5, 6, -5));
  EXPECT_EQ(f.Ecken[2], Punkt3D(7, 0, 15));
  EXPECT_EQ(f.Ecken[3], Punkt3D(7, 0, -5));

  // A roof being drawn takes part in nothing.
  daecher[1]->Bearbeitungszustand = CDach::kErsteEcke;
  CDach::IntersectDaecher(daecher);
  EXPECT_EQ(daecher[0]->Fangpunkte.GetSize(), 0);
  EXPECT_EQ(daecher[1]->Fangpunkte.GetSize(), 4);  // kept from before: its eaves on the faces
}

// --- with a building ---

// Roofs of a building of the test's own.
class DachMitHaus : public ::testing::Test {
 protected:
  CDach Dach(int typ, double hx, double hy, double hoehe) { return ::Dach(typ, hx, hy, hoehe, {}, 0, &haus); }
  std::unique_ptr<CDach> NeuesDach(int typ, double hx, double hy, double hoehe, Punkt2D c) {
    return ::NeuesDach(typ, hx, hy, hoehe, c, &haus);
  }
  Haus haus;
};

TEST_F(DachMitHaus, NewRoofTakesTheFirstZonesHeights) {
  haus.Zonen[0]->Dachhoehe = 4.5;
  haus.Zonen[0]->Dachgeschosshoehe = 2.75;
  const CDach d(CDach::Walmdach, haus);
  EXPECT_EQ(d.GetHaus(), &haus);
  EXPECT_EQ(d.GetDachhoehe(), 4.5);
  EXPECT_EQ(d.GetDachgeschosshoehe(), 2.75);
  EXPECT_DOUBLE_EQ(d.GetMansardhoehe(), 3);
  EXPECT_EQ(d.IsBeheizt(), 1);
  const CDach ohne(CDach::Walmdach);
  EXPECT_EQ(ohne.GetHaus(), nullptr);
  EXPECT_EQ(ohne.GetDachhoehe(), 0);
}

TEST_F(DachMitHaus, VolumeStepsAreTheBuildings) {
  CDach d = Dach(CDach::Zeltdach, 10, 8, 4);
  haus.Dachvolumenschritte = 1;
  EXPECT_DOUBLE_EQ(d.ComputeVolumen(), 20 * 4);  // one step: the section at 2, times 4
  haus.Dachvolumenschritte = 0;
  EXPECT_EQ(d.ComputeVolumen(), 0);
}

TEST_F(DachMitHaus, HeightChangeRenewsSnapPointsOfAllRoofs) {
  haus.Daecher.Add(NeuesDach(CDach::Satteldach, 10, 8, 4, Punkt2D(0, 0)));
  haus.Daecher.Add(NeuesDach(CDach::Satteldach, 4, 20, 6, Punkt2D(3, -5)));
  CDach& b = *haus.Daecher[1];
  b.SetDachhoehe(4);
  EXPECT_EQ(haus.Daecher[0]->Fangpunkte.GetSize(), 3);
  EXPECT_EQ(b.Fangpunkte.GetSize(), 3);
  b.SetDachgeschosshoehe(2);  // stores only
  b.SetBeheizt(0);
  EXPECT_EQ(b.GetDachgeschosshoehe(), 2);
  EXPECT_EQ(b.IsBeheizt(), 0);
}

Bytefolge Record(int typ, int n, int heated) {
  Bytefolge b;
  b.Append({static_cast<std::uint8_t>(typ)}).Double(0.5).Double(0.25).Double(10).Double(-8).Int(n);
  for (int i = 0; i < n; ++i) b.Double(i).Double(-i);
  b.Double(4).Double(2.5).Double(3);
  if (heated >= 0) b.Int(heated);  // -1: a record of a version before 9
  return b;
}

TEST_F(DachMitHaus, StoredRecordByteForByte) {
  CDach d(CDach::Satteldach, haus);
  d.Diagonalwinkel = 0.5;
  d.Drehwinkel = 0.25;
  d.Ausdehnung = Punkt2D(10, -8);
  d.GetPunktzahl();
  for (int i = 0; i < 6; ++i) d.Punkte[i] = Punkt2D(i, -i);
  d.Dachhoehe = 4;
  d.Dachgeschosshoehe = 2.5;
  d.Mansardhoehe = 3;
  d.Beheizt = 0;
  d.FirstGedreht = 1;  // not stored
  d.Bearbeitungsflags = CDach::kFirstFest;
  Archive ar;
  d.Serialize(ar);
  EXPECT_EQ(ar.GetBuffer(), Record(CDach::Satteldach, 6, 0).Get());

  Archive in(Record(CDach::Satteldach, 6, 0).Span());
  in.GetContext().dokument = &haus;
  CDach r(0, haus);
  r.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_EQ(r.GetTyp(), CDach::Satteldach);
  EXPECT_EQ(r.Diagonalwinkel, 0.5);
  EXPECT_EQ(r.Drehwinkel, 0.25);
  EXPECT_EQ(r.Ausdehnung, Punkt2D(10, -8));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.Punkte[i], Punkt2D(i, -i));
  EXPECT_EQ(r.Dachhoehe, 4);
  EXPECT_EQ(r.Dachgeschosshoehe, 2.5);
  EXPECT_EQ(r.Mansardhoehe, 3);
  EXPECT_EQ(r.Beheizt, 0);
  EXPECT_EQ(r.FirstGedreht, 0);
  EXPECT_EQ(r.Kanten.size(), 5u);
  EXPECT_EQ(r.Flaechen.size(), 4u);
  EXPECT_EQ(r.GetHaus(), &haus);
  // |-8| < |10|: the ridge runs along x, the guide vector is point 2 - point 1.
  EXPECT_EQ(r.Firstvektor[1], Punkt2D(1, -1));
}

TEST_F(DachMitHaus, OlderRecordsTakeTheBuildingsRoofSpaceFlag) {
  haus.DachraumBeheizt = Haus::kDachraumUnbeheizt;
  for (int version : {8, 9}) {
    SCOPED_TRACE(version);
    Archive in(Record(CDach::Zeltdach, 5, version >= 9 ? 1 : -1).Span());
    in.GetContext().dokument = &haus;
    in.GetContext().version = version;
    CDach r(0, haus);
    r.Serialize(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(r.IsBeheizt(), version >= 9 ? 1 : 0);
  }
}

TEST_F(DachMitHaus, BadRecordsAreTheArchivesError) {
  struct Fall {
    int typ;
    int n;
  };
  for (const Fall& f : {Fall{0, 0}, Fall{7, 4}, Fall{CDach::Satteldach, 5}, Fall{CDach::Flachdach, 10}}) {
    SCOPED_TRACE(f.typ);
    Archive in(Record(f.typ, f.n, 1).Span());
    CDach r(0, haus);
    try {
      r.Serialize(in);
      ADD_FAILURE() << "read";
    } catch (const ArchiveException& e) {
      EXPECT_EQ(e.GetCause(), ArchiveException::BadValue);
    }
  }
  // A record cut short.
  std::vector<std::uint8_t> kurz = Record(CDach::Walmdach, 6, 1).Get();
  kurz.resize(kurz.size() - 9);
  Archive in(kurz);
  CDach r(0, haus);
  EXPECT_THROW(r.Serialize(in), ArchiveException);
}

TEST_F(DachMitHaus, GuideVectorFallsBackAfterReading) {
  // All points at one place: the second guide vector would be empty.
  Bytefolge b;
  b.Append({CDach::Flachdach}).Double(0).Double(0).Double(0).Double(0).Int(4);
  b.Double(1).Double(1).Double(1).Double(1).Double(1).Double(1).Double(3).Double(1);
  b.Double(0).Double(0).Double(0).Int(1);
  Archive in(b.Span());
  CDach r(0, haus);
  r.Serialize(in);
  EXPECT_EQ(r.Firstvektor[1], Punkt2D(2, 0));
}

// --- old ridge and hip lines ---

TEST_F(DachMitHaus, ConvertsRidgeAndHipLines) {
  haus.Dachhoehe = 3.5;
  haus.Dachgeschosshoehe = 2.5;
  // A ridge from gable to gable over the rectangle (0,0)-(8,6), its ends joined by lines to
  // the four corners; a second ridge without any.
  for (const Punkt2D& p : {Punkt2D(0, 3), Punkt2D(8, 3), Punkt2D(20, 20), Punkt2D(24, 20)}) {
    haus.Firstlinien.Add(p);
  }
  for (const Punkt2D& p : {Punkt2D(0, 3), Punkt2D(0, 0), Punkt2D(0, 6), Punkt2D(0, 3), Punkt2D(8, 3),
                           Punkt2D(8, 6), Punkt2D(8, 0), Punkt2D(8, 3)}) {
    haus.Gratlinien.Add(p);
  }
  ConvertDachlinien(haus);
  ASSERT_EQ(haus.Daecher.GetSize(), 2);

  const CDach& a = *haus.Daecher[0];
  EXPECT_EQ(a.GetTyp(), CDach::Walmdach);
  // Sorted corners (0,0) (8,0) (8,6) (0,6); the ridge reaches the sides 0-6 and 8: the one
  // at b (0,3) becomes corners 0 and 1.
  ErwartePunkte(a, {{0, 6}, {0, 0}, {8, 0}, {8, 6}, {0, 3}, {8, 3}});
  EXPECT_EQ(a.Ausdehnung, Punkt2D(8, 6));
  EXPECT_EQ(a.Dachhoehe, 3.5);
  EXPECT_EQ(a.Dachgeschosshoehe, 2.5);
  EXPECT_EQ(a.Bearbeitungsflags, CDach::kFirstFest);
  EXPECT_FALSE(a.CanRotateFirst());
  EXPECT_EQ(a.Flaechen.size(), 4u);
  EXPECT_EQ(a.Beheizt, 1);
  EXPECT_EQ(a.GetHaus(), &haus);

  const CDach& b = *haus.Daecher[1];
  ErwartePunkte(b, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {24, 20}});
  // Its guide vector fell back to point 3 - point 0, still empty.
  EXPECT_EQ(b.Firstvektor[1], Punkt2D(0, 0));
}

}  // namespace

namespace {

TEST_F(DachMitHaus, RoofListIsStoredAsObjectsAndReadBack) {
  DachArray daecher;
  daecher.Add(NeuesDach(CDach::Satteldach, 10, 8, 4, Punkt2D(0, 0)));
  daecher.Add(NeuesDach(CDach::Mansarddach, 4, 20, 4, Punkt2D(3, -5)));
  daecher[1]->Beheizt = 0;
  Archive out;
  daecher.Serialize(out);
  const std::vector<std::uint8_t>& b = out.GetBuffer();
  const std::string text(b.begin(), b.end());
  EXPECT_NE(text.find("CDach"), std::string::npos);

  Archive in(b);
  in.GetContext().dokument = &haus;
  haus.Daecher.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  ASSERT_EQ(haus.Daecher.GetSize(), 2);
  EXPECT_EQ(haus.Daecher[0]->GetTyp(), CDach::Satteldach);
  EXPECT_EQ(haus.Daecher[1]->GetTyp(), CDach::Mansarddach);
  EXPECT_EQ(haus.Daecher[1]->IsBeheizt(), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(haus.Daecher[1]->Punkte[i], daecher[1]->Punkte[i]);
  // The roof record leaves the snap points to the building, which computes them once its
  // whole list is read.
  EXPECT_EQ(haus.Daecher[1]->Fangpunkte.GetSize(), 0);
  CDach::IntersectDaecher(haus.Daecher);
  EXPECT_EQ(haus.Daecher[1]->Fangpunkte.GetSize(), 3);
}

}  // namespace
