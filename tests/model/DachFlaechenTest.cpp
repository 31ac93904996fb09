#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/Dach.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"

namespace {

// A roof drawn from the first corner c with extents (hx, hy), as the 2D input completes it,
// belonging to the building.
CDach* NeuesDach(Haus& haus, int typ, double hx, double hy, double hoehe, double dachgeschoss,
                 Punkt2D c = Punkt2D(0, 0), int beheizt = 1) {
  auto d = std::make_unique<CDach>(typ);
  d->SetHaus(&haus);
  d->Ausdehnung = Punkt2D(hx, hy);
  d->Dachhoehe = hoehe;
  d->Mansardhoehe = hoehe * 0.75;
  d->Dachgeschosshoehe = dachgeschoss;
  d->Beheizt = beheizt;
  d->GetPunktzahl();
  d->InitKanten();
  d->Punkte[0] = c;
  d->BuildDachkoerper();
  d->SetFirstvektoren(false);
  d->BuildFlaechen2D();
  CDach* roh = d.get();
  haus.Daecher.Add(std::move(d));
  return roh;
}

void SetzeUmriss(Zone& z, std::vector<Punkt2D> punkte) {
  z.Umriss.RemoveAll();
  for (const Punkt2D& p : punkte) z.Umriss.Add(p);
}

// One zone of 10 m x 8 m from the origin: basement 2.5, one storey of 2.5, no knee wall, so
// that the eaves stand at 5.
struct Gebaeude {
  Haus haus;
  Gebaeude(double breite = 10, double tiefe = 8) {
    Zone& z = *haus.Zonen[0];
    SetzeUmriss(z, {{0, 0}, {0, tiefe}, {breite, tiefe}, {breite, 0}});
    z.Kellerhoehe = 2.5;
    z.Vollgeschosshoehe = 2.5;
    z.Vollgeschosse = 1;
    z.Drempelhoehe = 0;
  }
  int Generiere(CDach* d) { return d->GenerateFlaechen(haus.Zonen, haus.Flaechen); }
  std::vector<int> Codes(int von = 0) const {
    std::vector<int> out;
    for (int i = von; i < haus.Flaechen.GetSize(); ++i) out.push_back(haus.Flaechen[i]->Code);
    return out;
  }
};

double MinHoehe(const Plane& p) {
  double m = p.Ecken[0].y;
  for (const Punkt3D& e : p.Ecken) m = std::min(m, e.y);
  return m;
}

TEST(DachFlaechen, HeatedGableRoofNotSplitWhenTheAtticReachesTheRidge) {
  Gebaeude g;
  CDach* d = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0);
  EXPECT_EQ(g.Generiere(d), 8);
  EXPECT_EQ(g.Codes(),
            (std::vector<int>{9000001, 90000001, 9000002, 90000002, 8000001, 91000001, 8000002, 91000002}));
  const std::vector<int> verknuepft = {9000001, 9000001, 9000002, 9000002, 4000001, 4000001, 4000002, 4000002};
  for (int i = 0; i < 8; ++i) {
    const Plane& p = *g.haus.Flaechen[i];
    EXPECT_EQ(p.Verknuepfungscode, verknuepft[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(p.Traegercode, p.Code);
    EXPECT_EQ(p.Ursprungscode, p.Code);
    EXPECT_EQ(p.Gaubencode, -1);
    // Lifted onto the eaves at 5 m.
    EXPECT_DOUBLE_EQ(MinHoehe(p), 5.0) << i;
  }
  // Slopes of 4 m run and 3 m rise: 10 x 5 per face, gable triangles 8 x 3 / 2.
  ASSERT_EQ(g.haus.Steildaecher.GetSize(), 2);
  ASSERT_EQ(g.haus.Waende.GetSize(), 2);
  EXPECT_TRUE(g.haus.Decken.IsEmpty());
  for (int i = 0; i < 2; ++i) {
    const DSteildach& s = *g.haus.Steildaecher[i];
    EXPECT_EQ(s.Nummer, i);
    EXPECT_DOUBLE_EQ(s.Flaeche, 50);
    EXPECT_DOUBLE_EQ(s.Ebene.GetFlaeche(), 50);
    EXPECT_EQ(s.Ebene.Code, 9000001 + i);
    EXPECT_DOUBLE_EQ(g.haus.Waende[i]->Flaeche, 12);
    EXPECT_EQ(g.haus.Waende[i]->Ebene.Code, 8000001 + i);
  }
  EXPECT_EQ(d->ZaehlerDachflaechen, 2);
  EXPECT_EQ(d->ZaehlerGiebelwaende, 2);
}

TEST(DachFlaechen, FacesAreSplitAtTheAtticCeiling) {
  Gebaeude g;
  CDach* d = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 5.0, 3.0);
  EXPECT_EQ(g.Generiere(d), 13);
  EXPECT_EQ(g.Codes(), (std::vector<int>{90000000, 9000001, 90000001, 90000001, 9000002, 90000002, 91000000,
                                         8000001, 91000001, 91000001, 8000002, 91000002, 5000001}));
  // The lower three fifths of each slope of sqrt(41) m; the gable trapezoid 8 m wide at the
  // eaves and 3.2 m at the split.
  ASSERT_EQ(g.haus.Steildaecher.GetSize(), 2);
  EXPECT_DOUBLE_EQ(g.haus.Steildaecher[0]->Flaeche, RoundSignificant(10 * std::sqrt(41.0) * 0.6, 3));
  ASSERT_EQ(g.haus.Waende.GetSize(), 2);
  EXPECT_DOUBLE_EQ(g.haus.Waende[0]->Flaeche, 16.8);
  // The split points of the two roof faces make the attic ceiling at 3 m above the eaves.
  ASSERT_EQ(g.haus.Decken.GetSize(), 1);
  const DDecke& decke = *g.haus.Decken[0];
  EXPECT_DOUBLE_EQ(decke.Flaeche, 32);
  EXPECT_EQ(decke.Angrenzung, DDecke::kUnbeheizt4K);
  EXPECT_EQ(decke.Ebene.Verknuepfungscode, 5000001);
  const Plane& dp = *g.haus.Flaechen[12];
  for (const Punkt3D& e : dp.Ecken) EXPECT_DOUBLE_EQ(e.y, 8.0);
  EXPECT_DOUBLE_EQ(dp.GetFlaeche(), 32);
}

TEST(SplitFlaeche, SplitsOnlyFacesThatCrossTheHeight) {
  Plane f;
  f.Ecken = {Punkt3D(0, 4, 0), Punkt3D(10, 4, 0), Punkt3D(10, 0, 4), Punkt3D(0, 0, 4)};
  Plane unten, oben;
  ASSERT_EQ(SplitFlaeche(f, 1, unten, oben), 0);
  EXPECT_EQ(unten.Ecken[0], Punkt3D(0, 1, 3));
  EXPECT_EQ(unten.Ecken[1], Punkt3D(10, 1, 3));
  EXPECT_EQ(unten.Ecken[2], f.Ecken[2]);
  EXPECT_EQ(oben.Ecken[0], f.Ecken[0]);
  EXPECT_EQ(oben.Ecken[2], Punkt3D(10, 1, 3));
  EXPECT_EQ(oben.Ecken[3], Punkt3D(0, 1, 3));
  EXPECT_NEAR(unten.GetFlaeche() + oben.GetFlaeche(), f.GetFlaeche(), 1e-9);
  EXPECT_EQ(SplitFlaeche(f, 5, unten, oben), -1);
  EXPECT_EQ(SplitFlaeche(f, 0, unten, oben), 1);  // lower corners not below
  EXPECT_EQ(SplitFlaeche(f, 4, unten, oben), 1);
}

TEST(DachFlaechen, UnheatedRoofGetsOnlyTheCeilingUnderIt) {
  Gebaeude g;
  CDach* d = NeuesDach(g.haus, CDach::Walmdach, 10, 8, 5.0, 3.0, Punkt2D(0, 0), 0);
  g.Generiere(d);
  EXPECT_TRUE(g.haus.Steildaecher.IsEmpty());
  EXPECT_TRUE(g.haus.Waende.IsEmpty());
  ASSERT_EQ(g.haus.Decken.GetSize(), 1);
  EXPECT_DOUBLE_EQ(g.haus.Decken[0]->Flaeche, 80);
  const Plane& decke = *g.haus.Flaechen[g.haus.Flaechen.GetSize() - 1];
  EXPECT_EQ(decke.Code, 5000001);
  for (const Punkt3D& e : decke.Ecken) EXPECT_DOUBLE_EQ(e.y, 5.0);
  for (int i = 0; i + 1 < g.haus.Flaechen.GetSize(); ++i) {
    EXPECT_EQ(g.haus.Flaechen[i]->GetTypCode(), 90000000) << i;
  }
}

TEST(DachFlaechen, HeatedRoofOverhangingItsZoneClosesTheOverhang) {
  Gebaeude g;
  // 12 m x 8 m from x = -1 over the 10 m x 8 m zone.
  CDach* d = NeuesDach(g.haus, CDach::Satteldach, 12, 8, 3.0, 3.0, Punkt2D(-1, 0));
  g.Generiere(d);
  ASSERT_EQ(g.haus.Decken.GetSize(), 1);
  EXPECT_DOUBLE_EQ(g.haus.Decken[0]->Flaeche, 16);
  EXPECT_EQ(g.haus.Decken[0]->Ebene.Code, 5000001);
}

TEST(DachFlaechen, ZoneIsTheOneTheRoofOverlapsMost) {
  Gebaeude g;
  g.haus.Zonen.SetSize(3);
  SetzeUmriss(*g.haus.Zonen[1], {{20, 0}, {20, 8}, {30, 8}, {30, 0}});
  SetzeUmriss(*g.haus.Zonen[2], {{28, 0}, {28, 8}, {40, 8}, {40, 0}});
  g.haus.Zonen[1]->Vollgeschosse = 2;
  g.haus.Zonen[1]->Drempelhoehe = 1;
  CDach* d = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0, Punkt2D(21, 0));
  g.Generiere(d);
  // Zone 1: its knee wall is copied and lowers the attic ceiling to 2 m; eaves at 8.5 m.
  EXPECT_DOUBLE_EQ(d->Drempelhoehe, 1);
  EXPECT_EQ(g.haus.Flaechen[0]->GetZone(), 1);
  EXPECT_EQ(g.haus.Flaechen[0]->Code, 190000000);
  EXPECT_EQ(g.haus.Flaechen[1]->Code, 109000001);
  EXPECT_DOUBLE_EQ(MinHoehe(*g.haus.Flaechen[1]), 8.5);
}

TEST(DachFlaechen, FlatAndTentRoofs) {
  Gebaeude g;
  g.haus.Flachdaecher.SetSize(1);
  CDach* flach = NeuesDach(g.haus, CDach::Flachdach, 10, 8, 3.0, 3.0);
  EXPECT_EQ(g.Generiere(flach), 1);
  ASSERT_EQ(g.haus.Flachdaecher.GetSize(), 2);
  EXPECT_EQ(g.haus.Flaechen[0]->Code, 7000002);
  EXPECT_EQ(g.haus.Flaechen[0]->Verknuepfungscode, 7000002);
  EXPECT_DOUBLE_EQ(g.haus.Flachdaecher[1]->Flaeche, 80);
  EXPECT_EQ(g.haus.Flachdaecher[1]->Nummer, 1);

  Gebaeude t(8, 8);
  CDach* zelt = NeuesDach(t.haus, CDach::Zeltdach, 8, 8, 3.0, 3.0);
  EXPECT_EQ(t.Generiere(zelt), 8);
  ASSERT_EQ(t.haus.Steildaecher.GetSize(), 4);
  // Triangles of base 8 and slant height 5.
  for (const DSteildach* s : t.haus.Steildaecher) EXPECT_DOUBLE_EQ(s->Flaeche, 20);
  EXPECT_TRUE(t.haus.Decken.IsEmpty());
}

TEST(DachFlaechen, RunningNumbersContinueOverTheRoofs) {
  Gebaeude g(40, 8);
  CDach* a = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 5.0, 3.0);
  CDach* b = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 5.0, 3.0, Punkt2D(20, 0));
  g.Generiere(a);
  const int n = g.haus.Flaechen.GetSize();
  g.Generiere(b);
  const std::vector<int> codes = g.Codes(n);
  ASSERT_EQ(codes.size(), 13u);
  EXPECT_EQ(codes[0], 90000002);
  EXPECT_EQ(codes[1], 9000003);
  EXPECT_EQ(codes[7], 8000003);
  EXPECT_EQ(codes[12], 5000002);
  EXPECT_EQ(g.haus.Steildaecher[2]->Nummer, 2);
}

// Two heated roofs of one height: a shared wall between them is dropped on both sides, a
// sloped face lying in the other's plane keeps only the part the other does not cover.
TEST(DachFlaechen, NeighbouringHeatedRoofs) {
  {
    SCOPED_TRACE("gables back to back");
    Gebaeude g(20, 8);
    CDach* a = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0);
    CDach* b = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0, Punkt2D(10, 0));
    EXPECT_EQ(g.Generiere(a), 6);
    EXPECT_EQ(g.Generiere(b), 6);
    ASSERT_EQ(g.haus.Waende.GetSize(), 2);
    double x[2];
    for (int i = 0; i < 2; ++i) {
      const Plane* w = nullptr;
      for (const Plane* p : g.haus.Flaechen) {
        if (p->Code == g.haus.Waende[i]->Ebene.Code) w = p;
      }
      ASSERT_NE(w, nullptr);
      x[i] = w->Ecken[2].x;
    }
    EXPECT_DOUBLE_EQ(x[0], 0);
    EXPECT_DOUBLE_EQ(x[1], 20);
    EXPECT_EQ(g.haus.Steildaecher.GetSize(), 4);
    for (const DSteildach* s : g.haus.Steildaecher) EXPECT_DOUBLE_EQ(s->Flaeche, 50);
  }
  {
    SCOPED_TRACE("overlapping by half");
    Gebaeude g(15, 8);
    CDach* a = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0);
    CDach* b = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0, Punkt2D(5, 0));
    g.Generiere(a);
    g.Generiere(b);
    ASSERT_EQ(g.haus.Steildaecher.GetSize(), 4);
    double summe = 0;
    for (const DSteildach* s : g.haus.Steildaecher) summe += s->Flaeche;
    // The roof over 15 m x 8 m, each part counted once.
    EXPECT_DOUBLE_EQ(summe, 150);
    EXPECT_DOUBLE_EQ(g.haus.Steildaecher[2]->Flaeche, 25);
  }
  {
    SCOPED_TRACE("the same roof twice");
    Gebaeude g;
    CDach* a = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0);
    CDach* b = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0);
    EXPECT_EQ(g.Generiere(a), 8);
    EXPECT_EQ(g.Generiere(b), 0);
    EXPECT_EQ(g.haus.Steildaecher.GetSize(), 2);
    EXPECT_EQ(g.haus.Waende.GetSize(), 2);
  }
  {
    SCOPED_TRACE("an unheated roof is no neighbour");
    Gebaeude g(20, 8);
    CDach* a = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0);
    NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0, Punkt2D(10, 0), 0);
    EXPECT_EQ(g.Generiere(a), 8);
  }
}

TEST(DachFlaechen, RoofsWhoseCodesWouldNotFitAreNotGenerated) {
  Gebaeude g;
  g.haus.Zonen.SetSize(22);
  SetzeUmriss(*g.haus.Zonen[21], {{50, 0}, {50, 8}, {60, 8}, {60, 0}});
  CDach* d = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 3.0, 3.0, Punkt2D(50, 0));
  EXPECT_EQ(g.Generiere(d), 0);
  EXPECT_TRUE(g.haus.Flaechen.IsEmpty());
  EXPECT_TRUE(g.haus.Steildaecher.IsEmpty());

  // 98 roof faces with elements already: two more do not fit.
  Gebaeude voll;
  for (int i = 1; i <= 98; ++i) {
    auto p = std::make_unique<Plane>();
    p->Code = 9000000 + i;
    voll.haus.Flaechen.Add(std::move(p));
  }
  CDach* e = NeuesDach(voll.haus, CDach::Satteldach, 10, 8, 3.0, 3.0);
  EXPECT_EQ(voll.Generiere(e), 0);
  EXPECT_EQ(voll.haus.Flaechen.GetSize(), 98);

  // Without its building or body a roof makes nothing.
  Gebaeude leer;
  CDach ohne(CDach::Satteldach);
  EXPECT_EQ(ohne.GenerateFlaechen(leer.haus.Zonen, leer.haus.Flaechen), 0);
}

TEST(DachFlaechen, ElementsMadeWhileVariantsExistGetAMeasureSlotPerVariant) {
  Gebaeude g;
  g.haus.AnzahlVarianten = 2;
  CDach* d = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 5.0, 3.0);
  g.Generiere(d);
  EXPECT_EQ(g.haus.Steildaecher[0]->Massnahmen.GetSize(), 3);
  EXPECT_EQ(g.haus.Waende[0]->Massnahmen.GetSize(), 3);
  EXPECT_EQ(g.haus.Decken[0]->Massnahmen.GetSize(), 3);
}

}  // namespace

namespace {

std::vector<double> Flaechen(const Haus& haus) {
  std::vector<double> out;
  for (const DSteildach* s : haus.Steildaecher) out.push_back(s->Flaeche);
  for (const DWand* w : haus.Waende) out.push_back(w->Flaeche);
  for (const DDecke* d : haus.Decken) out.push_back(d->Flaeche);
  return out;
}

// The attic ceiling of a Mansard roof cut in its lower band, and the same records whichever
// corner a roof is drawn from and however it is turned.
TEST(DachFlaechen, MansardAtticAndRoofsDrawnAnyWay) {
  Gebaeude m;
  CDach* mansard = NeuesDach(m.haus, CDach::Mansarddach, 10, 8, 4.0, 2.0);
  ASSERT_DOUBLE_EQ(mansard->Knickhoehe1, 3.0);
  m.Generiere(mansard);
  // Only the four lower faces reach below the ceiling at 2 m, two thirds up to the break.
  EXPECT_EQ(m.haus.Steildaecher.GetSize(), 4);
  ASSERT_EQ(m.haus.Decken.GetSize(), 1);
  EXPECT_DOUBLE_EQ(m.haus.Decken[0]->Flaeche, RoundSignificant((10 - 2.5 / 1.5) * (8 - 2 / 1.5), 3));

  struct Zeichnung {
    Punkt2D ecke;
    Punkt2D ausdehnung;
    double drehung;
  };
  for (int typ : {CDach::Satteldach, CDach::Walmdach, CDach::Krueppelwalmdach, CDach::Mansarddach}) {
    SCOPED_TRACE(typ);
    Gebaeude basis(40, 40);
    basis.Generiere(NeuesDach(basis.haus, typ, 10, 8, 5.0, 3.0, Punkt2D(10, 10)));
    const std::vector<double> soll = Flaechen(basis.haus);
    const std::vector<int> codes = basis.Codes();
    for (const Zeichnung& z : {Zeichnung{{20, 18}, {-10, -8}, 0}, Zeichnung{{20, 10}, {-10, 8}, 0},
                               Zeichnung{{10, 18}, {10, -8}, 0}, Zeichnung{{10, 10}, {10, 8}, 0.5}}) {
      Gebaeude g(40, 40);
      CDach* d = NeuesDach(g.haus, typ, z.ausdehnung.x, z.ausdehnung.y, 5.0, 3.0, z.ecke);
      d->Drehwinkel = z.drehung;
      d->BuildDachkoerper();
      d->BuildFlaechen2D();
      g.Generiere(d);
      EXPECT_EQ(g.Codes(), codes);
      const std::vector<double> ist = Flaechen(g.haus);
      ASSERT_EQ(ist.size(), soll.size());
      for (std::size_t i = 0; i < ist.size(); ++i) EXPECT_NEAR(ist[i], soll[i], 0.051) << i;
    }
  }
}

}  // namespace
