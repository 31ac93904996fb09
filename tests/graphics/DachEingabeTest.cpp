// Roofs drawn and edited with the mouse in the 2D view: the rectangle, its rotation, hit tests,
// dragging with the type's rules, snapping and the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "graphics/core/C2DEingabe.h"
#include "graphics/core/CDachEingabe.h"
#include "graphics/core/DachAnsicht.h"
#include "graphics/core/Grafikeingabe.h"
#include "graphics/core/Hoehenwerte.h"
#include "model/Haus.h"

namespace {

// The 2D view as a roof sees it: snapping to the building's outline, and what the roof asked.
struct Ansicht : DachAnsicht {
  Haus* haus = nullptr;
  C2DEingabe eingabe;
  int neu = 0;
  std::vector<Punkt2D> zeiger;
  void NeuZeichnen() override { ++neu; }
  void SnapToGrundriss(Punkt2D& p) override {
    if (haus) eingabe.SnapToGrundriss(*haus, p);
  }
  void SetzeMauszeiger(const Punkt2D& p) override { zeiger.push_back(p); }
};

// A building whose zone 0 has the outline given, and a roof of the type that reports to the
// view.
struct Eingabe {
  Haus haus;
  Ansicht ansicht;
  CDach* dach = nullptr;

  explicit Eingabe(int typ, std::vector<Punkt2D> umriss = {}) {
    for (const Punkt2D& p : umriss) haus.Zonen[0]->Umriss.Add(p);
    ansicht.haus = &haus;
    auto d = std::make_unique<CDach>(typ);
    d->SetHaus(&haus);
    d->Dachhoehe = 4;
    dach = d.get();
    haus.Daecher.Add(std::move(d));
    Dacheingabe().StartEingabe();
  }
  // The roof's editing, reporting to the view.
  CDachEingabe Dacheingabe() { return CDachEingabe(*dach, &ansicht); }
  void Ziehe(Punkt2D von, Punkt2D nach) {
    Dacheingabe().OnLButtonDown(CDachEingabe::kMausLinks, von);
    Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, nach);
    Dacheingabe().OnLButtonUp(0, nach);
  }
};

constexpr double kEps = 1e-9;

void ErwartePunkt(const Punkt2D& p, double x, double y) {
  EXPECT_NEAR(p.x, x, kEps);
  EXPECT_NEAR(p.y, y, kEps);
}

}  // namespace

TEST(DachEingabe, ARectangleIsCompletedOnlyWhenLargeEnough) {
  struct Fall {
    Punkt2D ende;
    bool fertig;
  };
  // The diagonal must exceed 2 m and each side 1 m.
  const std::vector<Fall> faelle = {{{1.2, 1.6}, false},   // diagonal exactly 2.0
                                    {{1.26, 1.68}, true},  // 2.1
                                    {{3, 1}, false},       // a side of exactly 1 m
                                    {{8, 6}, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ende.x);
    Eingabe e(CDach::Satteldach);
    EXPECT_EQ(e.dach->GetZustand(), CDach::kNeu);
    e.Ziehe({0, 0}, f.ende);
    EXPECT_EQ(e.dach->IsFertig(), f.fertig);
    EXPECT_EQ(e.dach->GetZustand(), f.fertig ? CDach::kFertig : CDach::kErsteEcke);
  }
  // A rectangle left too small goes on following the mouse; the next press and release
  // completes it.
  Eingabe e(CDach::Satteldach);
  e.Ziehe({0, 0}, {1, 1});
  e.Dacheingabe().OnMouseMove(0, {8, 6});
  e.Dacheingabe().OnLButtonDown(CDachEingabe::kMausLinks, {8, 6});
  e.Dacheingabe().OnLButtonUp(0, {8, 6});
  ASSERT_TRUE(e.dach->IsFertig());
  ErwartePunkt(e.dach->Punkte[2], 8, 6);
  // The longer side carries the ridge, through the middle from gable to gable.
  ErwartePunkt(e.dach->Punkte[4], 0, 3);
  ErwartePunkt(e.dach->Punkte[5], 8, 3);
  // A drawn roof may turn its ridge; the guide lies along the ridge.
  EXPECT_TRUE(e.dach->CanRotateFirst());
  ErwartePunkt(e.dach->Firstvektor[1], 8, 0);
  EXPECT_GT(e.ansicht.neu, 0);
}

TEST(DachEingabe, TheRightButtonOrControlTurnsTheRectangleWhileItIsDrawn) {
  Eingabe e(CDach::Walmdach);
  e.Dacheingabe().OnLButtonDown(CDachEingabe::kMausLinks, {0, 0});
  e.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, {4, 0});
  // Turning by the mouse direction with Control held: the diagonal points at the mouse.
  e.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks | CDachEingabe::kMausStrg, {0, 4});
  ErwartePunkt(e.dach->Punkte[2], 0, 4);
  EXPECT_TRUE(e.dach->Bearbeitungszustand & CDach::kDrehen);
  // The next plain move ends the turn, puts the pointer on corner 2 and sizes the turned
  // rectangle: its diagonal still ends at the mouse.
  e.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, {3, 5});
  ASSERT_EQ(e.ansicht.zeiger.size(), 1u);
  ErwartePunkt(e.ansicht.zeiger[0], 0, 4);
  EXPECT_FALSE(e.dach->Bearbeitungszustand & CDach::kDrehen);
  ErwartePunkt(e.dach->Punkte[2], 3, 5);
  // The rectangle is turned by 90 degrees: its sides run along the axes again.
  const Punkt2D p1 = e.dach->Punkte[1];
  const Punkt2D p3 = e.dach->Punkte[3];
  EXPECT_NEAR((p1 - Punkt2D(0, 0)).x * (p3 - Punkt2D(0, 0)).x + (p1.y * p3.y), 0, 1e-9);
}

TEST(DachEingabe, CornersSnapToTheOutlineAndToSnapPoints) {
  // A 10 m x 8 m outline; snapping within 4 raster units (0.4 m).
  Eingabe e(CDach::Satteldach, {{2, 2}, {2, 10}, {12, 10}, {12, 2}});
  ErwartePunkt(e.Dacheingabe().SnapPunkt({2.3, 9.8}), 2, 10);  // a corner
  // The foot on an edge; the perpendicular is built with the input's own degree factor, which
  // puts the foot a fraction of a millimetre off.
  const Punkt2D fuss = e.Dacheingabe().SnapPunkt({6, 10.3});
  EXPECT_NEAR(fuss.x, 6, 1e-3);
  EXPECT_NEAR(fuss.y, 10, 1e-9);
  ErwartePunkt(e.Dacheingabe().SnapPunkt({6, 10.5}), 6, 10.5);  // too far: stays
  e.dach->Fangpunkte.Add(Punkt2D(7, 7));
  ErwartePunkt(e.Dacheingabe().SnapPunkt({7.2, 7.1}), 7, 7);  // a snap point within 3 raster units
  ErwartePunkt(e.Dacheingabe().SnapPunkt({7.4, 7}), 7.4, 7);
  // A roof drawn roughly over the outline lands on it.
  e.Ziehe({2.2, 2.1}, {11.9, 9.8});
  ErwartePunkt(e.dach->Punkte[0], 2, 2);
  ErwartePunkt(e.dach->Punkte[2], 12, 10);
}

TEST(DachEingabe, HitTestsGrabPointsAndEdgesAndFindTheRoof) {
  Eingabe e(CDach::Satteldach);
  e.Ziehe({0, 0}, {8, 6});
  // Outside, inside, on an edge, on a corner.
  EXPECT_EQ(e.Dacheingabe().HitTestDach({9, 9}), 0);
  EXPECT_EQ(e.Dacheingabe().HitTestDach({2, 1}), 1);
  EXPECT_EQ(e.Dacheingabe().HitTestDach({4, 0.05}), 2);
  EXPECT_EQ(e.Dacheingabe().HitTestDach({7.95, 5.95}), 3);
  // Without grab nothing is grabbed.
  EXPECT_EQ(e.dach->GegriffenerPunkt, -1);
  EXPECT_EQ(e.Dacheingabe().HitTest({4, 0.05}, true), 1);
  EXPECT_EQ(e.dach->GegriffeneKante, 3);
  EXPECT_DOUBLE_EQ(e.Dacheingabe().GetKantenlaenge(), 8);
  EXPECT_EQ(e.Dacheingabe().HitTest({8.1, 6}, true), 2);
  EXPECT_EQ(e.dach->GegriffenerPunkt, 2);
  // A Mansard roof's corners are not points to grab; its ridge ends are.
  Eingabe m(CDach::Mansarddach);
  m.Ziehe({0, 0}, {8, 6});
  m.Dacheingabe().HitTest({0, 0}, true);
  EXPECT_EQ(m.dach->GegriffenerPunkt, -1);
  m.Dacheingabe().HitTest(m.dach->Punkte[4], true);
  EXPECT_EQ(m.dach->GegriffenerPunkt, 4);
}

TEST(DachEingabe, DraggingFollowsTheTypesRules) {
  // A gable corner dragged outward along its eaves: the ridge end stays on the gable line.
  Eingabe g(CDach::Satteldach);
  g.Ziehe({0, 0}, {8, 6});
  g.Dacheingabe().OnLButtonDown(CDachEingabe::kMausLinks, {0, 6});
  ASSERT_EQ(g.dach->GegriffenerPunkt, 1);
  g.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, {-1, 6.2});
  ErwartePunkt(g.dach->Punkte[1], -1, 6);
  ErwartePunkt(g.dach->Punkte[4], -0.5, 3);
  ErwartePunkt(g.dach->Punkte[5], 8, 3);
  // Once dragged, the ridge can no longer be turned.
  EXPECT_FALSE(g.dach->CanRotateFirst());
  // An eaves edge moves parallel to itself onto the mouse.
  g.Dacheingabe().OnLButtonDown(CDachEingabe::kMausLinks, {4, 0.05});
  ASSERT_EQ(g.dach->GegriffeneKante, 3);
  g.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, {4, -1});
  ErwartePunkt(g.dach->Punkte[3], 8, -1);
  ErwartePunkt(g.dach->Punkte[0], 0, -1);

  // A hip corner dragged along its eaves past the far corner would fold its face: refused.
  Eingabe h(CDach::Walmdach);
  h.Ziehe({0, 0}, {8, 6});
  h.Dacheingabe().OnLButtonDown(CDachEingabe::kMausLinks, {0, 6});
  ASSERT_EQ(h.dach->GegriffenerPunkt, 1);
  h.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, {9, 6});
  ErwartePunkt(h.dach->Punkte[1], 0, 6);
  EXPECT_TRUE(h.dach->CanRotateFirst());
  // A small move keeps the face convex and is taken.
  h.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, {1, 6});
  ErwartePunkt(h.dach->Punkte[1], 1, 6);

  // A hip-gable break point drags its partner along.
  Eingabe k(CDach::Krueppelwalmdach);
  k.Ziehe({0, 0}, {8, 6});
  const Punkt2D p9 = k.dach->Punkte[9];
  k.Dacheingabe().OnLButtonDown(CDachEingabe::kMausLinks, k.dach->Punkte[6]);
  ASSERT_EQ(k.dach->GegriffenerPunkt, 6);
  k.Dacheingabe().OnMouseMove(CDachEingabe::kMausLinks, k.dach->Punkte[6] + Punkt2D(0, 0.5));
  ErwartePunkt(k.dach->Punkte[9], p9.x, p9.y + 0.5);
}

TEST(DachEingabe, TheCurrentRoofShowsItsFacesAndWhatIsGrabbed) {
  Eingabe e(CDach::Satteldach);
  e.Ziehe({0, 0}, {8, 6});
  const DachZeichnung andere = CDachEingabe::Draw(*e.dach, false);
  EXPECT_TRUE(andere.flaechen.empty());
  // The base loop and the ridge.
  ASSERT_EQ(andere.striche.size(), 5u);
  const Strich& first = andere.striche[4];
  EXPECT_FLOAT_EQ(first.r, 1);
  EXPECT_FLOAT_EQ(first.g, 0.2f);
  EXPECT_FLOAT_EQ(first.bl, 1);
  const DachZeichnung aktuell = CDachEingabe::Draw(*e.dach, true);
  // The two roof faces filled, the gable walls not.
  ASSERT_EQ(aktuell.flaechen.size(), 2u);
  EXPECT_FLOAT_EQ(aktuell.flaechen[0].a, 0.1f);
  // A grabbed edge is drawn thick.
  e.Dacheingabe().HitTest({4, 0.05}, true);
  const DachZeichnung gegriffen = CDachEingabe::Draw(*e.dach, true);
  EXPECT_FLOAT_EQ(gegriffen.striche.back().breite, 3);
}

TEST(DachEingabe, NorthFollowsTheMouseAroundTheCentre) {
  Haus haus;
  haus.Eingabebreite = 20;
  struct Fall {
    Punkt2D p;
    double anzeige;
  };
  // Shown as the clockwise bearing from the top of the view.
  const std::vector<Fall> faelle = {{{15, 10}, 90}, {{10, 2}, 180}, {{3, 10}, 270}, {{10, 19}, 0}};
  for (const Fall& f : faelle) {
    EXPECT_TRUE(C2DEingabe::Nordrichtung(haus, f.p));
    EXPECT_DOUBLE_EQ(Grafikeingabe::NordwinkelAnzeige(haus.Nordwinkel), f.anzeige);
  }
  // The centre itself gives no direction and keeps the angle.
  EXPECT_FALSE(C2DEingabe::Nordrichtung(haus, {10, 10}));
  EXPECT_DOUBLE_EQ(Grafikeingabe::NordwinkelAnzeige(haus.Nordwinkel), 0);
}

TEST(DachEingabe, HeightsGoToTheZoneAndTheBuildingsDefaults) {
  Haus haus;
  haus.Zonen.Add(std::make_unique<Zone>());
  haus.Drempelhoehe = 0;
  haus.Dachhoehe = 3;
  Hoehenwerte w = Hoehenwerte::AusZone(*haus.Zonen[0]);
  w.Vollgeschosse = 3;
  w.Dachgeschosshoehe = 10;  // above knee wall and roof: limited to 3
  w.Anwenden(haus, 0, false);
  EXPECT_EQ(haus.Zonen[0]->Vollgeschosse, 3);
  EXPECT_EQ(haus.Vollgeschosse, 3);
  EXPECT_DOUBLE_EQ(haus.Zonen[0]->Dachgeschosshoehe, 3);
  EXPECT_DOUBLE_EQ(haus.Dachgeschosshoehe, 3);
  // Another zone keeps the building's defaults; all zones set them.
  w.Vollgeschosse = 1;
  w.Dachgeschosshoehe = -1;
  w.Anwenden(haus, 1, false);
  EXPECT_EQ(haus.Zonen[1]->Vollgeschosse, 1);
  EXPECT_DOUBLE_EQ(haus.Zonen[1]->Dachgeschosshoehe, 0);
  EXPECT_EQ(haus.Vollgeschosse, 3);
  w.Anwenden(haus, 0, true);
  EXPECT_EQ(haus.Zonen[0]->Vollgeschosse, 1);
  EXPECT_EQ(haus.Vollgeschosse, 1);
}
