#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/core/C2DEingabe.h"
#include "graphics/core/C2DZeichnung.h"
#include "graphics/core/CDachEingabe.h"
#include "graphics/core/CGaubenEingabe.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Zone.h"

namespace {

Haus MitRaster(double g) {
  Haus haus;
  haus.Eingabebreite = haus.Eingabehoehe = g;
  haus.Eingabebreite3D = haus.Eingabehoehe3D = g;
  return haus;
}

std::vector<Strich> Raster(const Haus& haus, double aspekt = 1) {
  std::vector<Strich> out;
  C2DZeichnung::Raster(haus, aspekt, out);
  return out;
}

// x of the solid vertical grid lines.
std::vector<double> Senkrechte(const std::vector<Strich>& linien) {
  std::vector<double> xs;
  for (const Strich& s : linien) {
    if (!s.gestrichelt && s.breite == 1 && s.a.x == s.b.x) xs.push_back(s.a.x);
  }
  return xs;
}

void SetzeUmriss(Haus& haus, int zone, const std::vector<Punkt2D>& punkte) {
  while (haus.Zonen.GetSize() <= zone) haus.Zonen.SetSize(zone + 1);
  for (const Punkt2D& p : punkte) haus.Zonen[zone]->Umriss.Add(p);
}

}  // namespace

TEST(C2DZeichnung, RasterabstandNachRasterbreite) {
  struct Fall {
    double g;
    double abstand;
  };
  for (const Fall f : {Fall{20, 1}, Fall{25, 1}, Fall{25.01, 2}, Fall{50, 2}, Fall{75, 3}, Fall{76, 4}}) {
    const std::vector<double> xs = Senkrechte(Raster(MitRaster(f.g)));
    ASSERT_GE(xs.size(), 2u) << f.g;
    EXPECT_NEAR(xs[0], f.abstand, 1e-9) << f.g;
    EXPECT_NEAR(xs[1] - xs[0], f.abstand, 1e-9) << f.g;
    // Up to the grid width times the aspect.
    EXPECT_LE(xs.back(), f.g + 1e-9) << f.g;
    EXPECT_GT(xs.back() + f.abstand, f.g) << f.g;
  }
  // A wide window carries the grid across its whole width.
  const std::vector<double> breit = Senkrechte(Raster(MitRaster(20), 2));
  EXPECT_EQ(breit.size(), 40u);
  EXPECT_NEAR(breit.back(), 40, 1e-9);
}

TEST(C2DZeichnung, KleineRasterbreiten) {
  const std::vector<Strich> unter1 = Raster(MitRaster(0.9));
  EXPECT_TRUE(Senkrechte(unter1).empty());
  const auto gestrichelt =
      std::count_if(unter1.begin(), unter1.end(), [](const Strich& s) { return s.gestrichelt; });
  EXPECT_EQ(gestrichelt, 2);  // x = 0.5 and y = 0.5
  const auto rand = std::count_if(unter1.begin(), unter1.end(), [](const Strich& s) { return s.breite == 2; });
  EXPECT_EQ(rand, 2);
  EXPECT_TRUE(Raster(MitRaster(0.49)).empty());
  // A document's absurd width gives a bounded picture.
  EXPECT_LT(Raster(MitRaster(1e12)).size(), 10000u);
}

TEST(C2DZeichnung, UmrisseUndSchlusskante) {
  Haus haus;
  C2DEingabe e;
  SetzeUmriss(haus, 0, {{2, 2}, {2, 8}, {9, 8}});
  e.Zeichnen = 1;
  std::vector<Strich> out;
  C2DZeichnung::Grundrisse(haus, e, 8, out);
  ASSERT_EQ(out.size(), 3u);
  // The closing edge of the outline being drawn is grey, the others black.
  EXPECT_EQ(out[0].a, Punkt2D(9, 8));
  EXPECT_EQ(out[0].b, Punkt2D(2, 2));
  EXPECT_FLOAT_EQ(out[0].r, 0.5f);
  EXPECT_FLOAT_EQ(out[1].r, 0.0f);
  EXPECT_FLOAT_EQ(out[2].r, 0.0f);
  out.clear();
  C2DZeichnung::Grundrisse(haus, e, 14, out);
  EXPECT_FLOAT_EQ(out[0].r, 0.0f);

  // Only zones below the counter are drawn; a highlighted one again, wide and light red.
  SetzeUmriss(haus, 1, {{12, 2}, {12, 8}, {15, 8}});
  e.HervorgehobeneZone = 1;
  out.clear();
  C2DZeichnung::Grundrisse(haus, e, 8, out);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_FLOAT_EQ(out[3].breite, 3.0f);
  EXPECT_FLOAT_EQ(out[3].g, 0.5f);
  EXPECT_EQ(out[3].a, Punkt2D(15, 8));
  haus.ZonenZaehler = 2;
  out.clear();
  C2DZeichnung::Grundrisse(haus, e, 8, out);
  EXPECT_EQ(out.size(), 9u);
  // A counter beyond the zone list draws what there is.
  haus.ZonenZaehler = 9;
  e.HervorgehobeneZone = 5;
  out.clear();
  C2DZeichnung::Grundrisse(haus, e, 8, out);
  EXPECT_EQ(out.size(), 6u);
}

TEST(C2DZeichnung, EinOffenerGrundrissSiehtOffenAus) {
  Haus haus;
  C2DEingabe e;
  e.Aspekt = 1;
  SetzeUmriss(haus, 0, {{2, 2}, {9, 2}, {5, 12}});
  e.Zeichnen = 1;
  auto blau = [](const std::vector<Strich>& b) {
    return std::count_if(b.begin(), b.end(), [](const Strich& s) { return s.bl == 1 && s.r == 0 && s.g == 0; });
  };
  auto rot = [](const std::vector<Strich>& b) {
    return std::count_if(b.begin(), b.end(),
                         [](const Strich& s) { return s.r == 1 && s.g == 0 && s.gestrichelt; });
  };
  std::vector<Strich> umriss;
  C2DZeichnung::Grundrisse(haus, e, 8, umriss);
  // The closing edge is a dashed hint, the edges drawn are solid.
  ASSERT_EQ(umriss.size(), 3u);
  EXPECT_TRUE(umriss[0].gestrichelt);
  EXPECT_FALSE(umriss[1].gestrichelt);
  // A square on the first corner; the rubber band inside the area stays black.
  auto bild = C2DZeichnung::Bild(haus, e, 8);
  EXPECT_EQ(blau(bild), 4);
  EXPECT_EQ(rot(bild), 0);
  for (const Strich& s : bild) {
    if (s.bl == 1 && s.r == 0) {
      EXPECT_LE(C2DEingabe::GetAbstand(s.a, Punkt2D(2, 2)), 0.3);
    }
  }
  // Its end beyond the area: the rubber band again in red.
  haus.Zonen[0]->Umriss[2] = Punkt2D(5, 25);
  bild = C2DZeichnung::Bild(haus, e, 8);
  ASSERT_EQ(rot(bild), 1);
  const auto band =
      std::find_if(bild.begin(), bild.end(), [](const Strich& s) { return s.r == 1 && s.gestrichelt; });
  EXPECT_EQ(band->a, Punkt2D(9, 2));
  EXPECT_EQ(band->b, Punkt2D(5, 25));
  // Closed, it is drawn as a whole.
  e.Zeichnen = 0;
  haus.Zonen[0]->Geschlossen = Zone::kGeschlossen;
  umriss.clear();
  C2DZeichnung::Grundrisse(haus, e, 8, umriss);
  EXPECT_FALSE(umriss[0].gestrichelt);
  EXPECT_EQ(blau(C2DZeichnung::Bild(haus, e, 8)), 0);
}

TEST(C2DZeichnung, BilderDerPhasen) {
  Haus haus;
  C2DEingabe e;
  e.Aspekt = 1;
  SetzeUmriss(haus, 0, {{2, 2}, {2, 8}, {9, 8}, {9, 2}});
  auto blau = [](const std::vector<Strich>& b) {
    return std::count_if(b.begin(), b.end(), [](const Strich& s) { return s.bl == 1 && s.r == 0; });
  };
  auto rot = [](const std::vector<Strich>& b) {
    return std::count_if(b.begin(), b.end(), [](const Strich& s) { return s.r == 1 && s.g == 0; });
  };
  const auto phase8 = C2DZeichnung::Bild(haus, e, 8);
  EXPECT_EQ(blau(phase8), 0);
  EXPECT_EQ(rot(phase8), 0);
  // North arrow: shaft and the three strokes of the N.
  const auto phase10 = C2DZeichnung::Bild(haus, e, 10);
  EXPECT_EQ(blau(phase10), 4);
  std::vector<Strich> pfeil;
  haus.Nordwinkel = 0;
  C2DZeichnung::Nordpfeil(haus, pfeil);
  EXPECT_EQ(pfeil[0].a, Punkt2D(10, 10));
  EXPECT_NEAR(pfeil[0].b.x, 17.2, 1e-9);
  EXPECT_NEAR(pfeil[0].b.y, 10, 1e-9);
  // The crossing marker only while the crossing flag is set.
  haus.GrundrissStatus = Haus::kGrundrissKreuzt;
  e.Segmentpunkte = {Punkt2D(1, 1), Punkt2D(5, 1), Punkt2D(3, 0), Punkt2D(3, 4)};
  const auto mitMarker = C2DZeichnung::Bild(haus, e, 14);
  EXPECT_GE(rot(mitMarker), 2);
  // The display-only copy draws no grid.
  C2DEingabe kopie(C2DEingabe::Ansichtsart::Anzeige);
  kopie.Aspekt = 1;
  haus.GrundrissStatus = Haus::kGrundrissKreuzungsfrei;
  EXPECT_EQ(C2DZeichnung::Bild(haus, kopie, 8).size(), 4u);
  EXPECT_TRUE(C2DZeichnung::Bild(haus, e, 7).empty());
}

TEST(C2DZeichnung, Hoehenschnitt) {
  Haus haus;  // roof 3, attic 3, knee wall 0, one storey of 2.5, basement 2.5: T = 8 on 18 m
  std::vector<Strich> out;
  C2DZeichnung::Hoehenschnitt(haus, out);
  // Roof: from the ridge at the top middle down to the eaves.
  EXPECT_EQ(out[0].a, Punkt2D(10, 19));
  EXPECT_NEAR(out[0].b.x, 2, 1e-9);
  EXPECT_NEAR(out[0].b.y, 19 - 18 * 3.0 / 8, 1e-9);
  // An attic storey as high as the roof has no floor line of its own.
  const auto hellrot = std::count_if(out.begin(), out.end(),
                                     [](const Strich& s) { return s.r == 1 && std::abs(s.g - 0.4f) < 1e-6; });
  EXPECT_EQ(hellrot, 2);
  haus.Dachgeschosshoehe = 1.5;
  out.clear();
  C2DZeichnung::Hoehenschnitt(haus, out);
  const Strich* boden = nullptr;
  for (const Strich& s : out) {
    if (s.r == 1 && s.a.y == s.b.y) boden = &s;
  }
  ASSERT_NE(boden, nullptr);
  // Half-way up the roof: between the slopes at half their span.
  EXPECT_NEAR(boden->a.x, 18 + (10 - 18) * 0.5, 1e-9);
  EXPECT_NEAR(boden->b.x, 2 + (10 - 2) * 0.5, 1e-9);
  EXPECT_NEAR(boden->a.y, 19 - 18 * 1.5 / 8, 1e-9);
  // The ground line at the bottom of the lowest storey, the basement below it.
  const double yG = 19 - 18 * 5.5 / 8;
  const auto schwarz =
      std::find_if(out.begin(), out.end(), [](const Strich& s) { return s.r == 0 && s.g == 0 && s.bl == 0; });
  ASSERT_NE(schwarz, out.end());
  EXPECT_NEAR(schwarz->a.y, yG, 1e-9);
  EXPECT_LT(schwarz->a.x, 2);
  EXPECT_GT(schwarz->b.x, 18);
  EXPECT_NEAR(out.back().a.y, yG, 1e-9);
  // The basement's floor keeps a margin to the bottom of the input area, as the ridge to its top.
  EXPECT_NEAR(out.back().b.y, 1, 1e-9);

  // No heights, no section; an absurd storey count stays bounded.
  Haus flach;
  flach.Dachhoehe = flach.Vollgeschosshoehe = flach.Kellerhoehe = 0;
  out.clear();
  C2DZeichnung::Hoehenschnitt(flach, out);
  EXPECT_TRUE(out.empty());
  Haus hoch;
  hoch.Vollgeschosse = 2000000000;
  out.clear();
  C2DZeichnung::Hoehenschnitt(hoch, out);
  EXPECT_LT(out.size(), 2000u);
}

namespace {

// A finished roof of the type over a base of 10 m x 6 m at (2, 3), 4 m high; a Mansard roof
// breaks at 2 m. pult drags the ridge onto the base's edge 0-3 (a mono-pitch roof).
std::unique_ptr<CDach> Dach(int typ, bool pult = false) {
  auto d = std::make_unique<CDach>(typ);
  d->Ausdehnung = Punkt2D(10, 6);
  d->Dachhoehe = 4;
  d->Mansardhoehe = 2;
  d->GetPunktzahl();
  d->InitKanten();
  d->Punkte[0] = Punkt2D(2, 3);
  d->BuildDachkoerper();
  if (pult) {
    d->Punkte[4] = d->Punkte[0];
    d->Punkte[5] = d->Punkte[3];
    d->Bearbeitungsflags |= 1;
  }
  d->SetFirstvektoren(false);
  d->BuildFlaechen2D();
  return d;
}

bool Rot(const Strich& s) { return s.r == 1 && std::abs(s.g - 0.4f) < 1e-6; }

}  // namespace

TEST(C2DZeichnung, DachprofilNachDerDachartDesGebaeudes) {
  using P = std::vector<Punkt2D>;
  const struct {
    const char* was;
    int dachform;
    int typ;  // 0: no roof drawn yet
    bool pult;
    P profil;
  } faelle[] = {
      {"pitched, no roof drawn yet", 1, 0, false, {{0, 0}, {0.5, 1}, {1, 0}}},
      {"gable", 1, CDach::Satteldach, false, {{0, 0}, {0.5, 1}, {1, 0}}},
      {"mono-pitch", 1, CDach::Satteldach, true, {{0, 0}, {1, 1}, {1, 0}}},
      {"hip", 1, CDach::Walmdach, false, {{0, 0}, {0.5, 1}, {1, 0}}},
      {"Mansard", 1, CDach::Mansarddach, false, {{0, 0}, {0.125, 0.5}, {0.5, 1}, {0.875, 0.5}, {1, 0}}},
      {"tent", 1, CDach::Zeltdach, false, {{0, 0}, {0.5, 1}, {1, 0}}},
      {"flat roof drawn as a roof", 1, CDach::Flachdach, false, {}},
      {"flat-roofed building", 0, 0, false, {}},
      {"flat-roofed building with an old roof", 0, CDach::Satteldach, false, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Haus haus;
    haus.Dachform = f.dachform;
    if (f.typ != 0) haus.Daecher.Add(Dach(f.typ, f.pult));
    const P p = C2DZeichnung::Dachprofil(haus);
    ASSERT_EQ(p.size(), f.profil.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      // The side the section is seen from is free: a mirrored outline is the same roof.
      const Punkt2D& q = p[i];
      const Punkt2D& g = f.profil[i];
      const Punkt2D& m = f.profil[p.size() - 1 - i];
      const bool gleich = std::abs(q.x - g.x) < 1e-9 && std::abs(q.y - g.y) < 1e-9;
      const bool gespiegelt = std::abs(q.x - (1 - m.x)) < 1e-9 && std::abs(q.y - m.y) < 1e-9;
      EXPECT_TRUE(gleich || gespiegelt) << i << ": " << q.x << ", " << q.y;
    }
  }
  // The largest roof stands for the building.
  Haus haus;
  auto klein = Dach(CDach::Satteldach, true);
  klein->Ausdehnung = Punkt2D(3, 2);
  klein->BuildDachkoerper();
  klein->BuildFlaechen2D();
  haus.Daecher.Add(std::move(klein));
  haus.Daecher.Add(Dach(CDach::Mansarddach));
  EXPECT_EQ(C2DZeichnung::Dachprofil(haus).size(), 5u);
}

TEST(C2DZeichnung, HoehenschnittZeichntFlachdachUndPultdach) {
  // A flat-roofed building keeps a roof height and an attic storey from before: the section
  // ends with the flat roof on the top storey, without knee wall or attic floor.
  Haus flach;  // one storey of 2.5 over a basement of 2.5: T = 5 on 18 m
  flach.Dachform = Haus::kFlachdachform;
  flach.Drempelhoehe = 1;
  flach.Dachgeschosshoehe = 1.5;
  std::vector<Strich> out;
  C2DZeichnung::Hoehenschnitt(flach, out);
  std::vector<Strich> rot;
  std::copy_if(out.begin(), out.end(), std::back_inserter(rot), Rot);
  ASSERT_EQ(rot.size(), 1u);
  EXPECT_EQ(rot[0].a, Punkt2D(2, 19));
  EXPECT_EQ(rot[0].b, Punkt2D(18, 19));
  // The storey reaches from the roof down half the section.
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](const Strich& s) {
    return s.r == 0 && s.g == 0 && s.bl == 0 && std::abs(s.a.y - (19 - 18 * 2.5 / 5)) < 1e-9;
  }));

  // A mono-pitch roof (4 m, attic storey 3 m, no knee wall): one slope from the eave up to
  // the high side, which stands straight over its wall; the attic floor reaches from the high
  // side to where the slope crosses it.
  Haus pult;
  pult.Dachhoehe = 4;
  pult.Dachgeschosshoehe = 3;
  pult.Daecher.Add(Dach(CDach::Satteldach, true));
  out.clear();
  C2DZeichnung::Hoehenschnitt(pult, out);
  rot.clear();
  std::copy_if(out.begin(), out.end(), std::back_inserter(rot), Rot);
  ASSERT_EQ(rot.size(), 3u);
  const double T = 2.5 + 2.5 + 4, yE = 19 - 18 * 4 / T, yD = 19 - 18 * 1 / T;
  // Both run down from the top of the high side: the slope to the far eave, the side
  // straight down to the eave height.
  const bool senkrechtZuerst = rot[0].a.x == rot[0].b.x;
  const Strich& gefaelle = rot[senkrechtZuerst ? 1 : 0];
  const Strich& seite = rot[senkrechtZuerst ? 0 : 1];
  const double hoch = seite.a.x;
  ASSERT_TRUE(hoch == 2 || hoch == 18) << hoch;
  EXPECT_EQ(seite.a, Punkt2D(hoch, 19));
  EXPECT_EQ(seite.b.x, hoch);
  EXPECT_NEAR(seite.b.y, yE, 1e-9);
  EXPECT_EQ(gefaelle.a, Punkt2D(hoch, 19));
  EXPECT_NEAR(gefaelle.b.x, 20 - hoch, 1e-9);
  EXPECT_NEAR(gefaelle.b.y, yE, 1e-9);
  EXPECT_NEAR(rot[2].a.y, yD, 1e-9);
  EXPECT_NEAR(std::max(rot[2].a.x, rot[2].b.x) - std::min(rot[2].a.x, rot[2].b.x), 16 * 0.25, 1e-9);
  EXPECT_TRUE(std::abs(rot[2].a.x - hoch) < 1e-9 || std::abs(rot[2].b.x - hoch) < 1e-9);
}

TEST(C2DZeichnung, DormerLayoutShowsBothViewsTheLinesAndTheDormer) {
  // A roof face 10 m wide, rising from 5 m at its eave to 8 m, 4 m deep; one other dormer on it.
  Haus haus;
  haus.Vollgeschosse = 1;
  haus.Vollgeschosshoehe = 2.5;
  haus.Kellerhoehe = 2.5;
  haus.Dachgeschosshoehe = 2.0;
  Plane flaeche;
  flaeche.Ecken = {Punkt3D(0, 8, 4), Punkt3D(10, 8, 4), Punkt3D(10, 5, 0), Punkt3D(0, 5, 0)};
  flaeche.Code = 9000001;
  CGaubenEingabe g;
  g.Setup(haus, flaeche, -1);
  g.Andere.Add(Punkt2D(1, 1));
  g.Andere.Add(Punkt2D(2, 1));
  g.Andere.Add(Punkt2D(2, 2));
  g.Andere.Add(Punkt2D(1, 2));
  g.Update(haus);
  const DachZeichnung z = C2DZeichnung::Gaube(g);
  auto zaehle = [&](float r, float gr, float b) {
    return std::count_if(z.striche.begin(), z.striche.end(),
                         [&](const Strich& s) { return s.r == r && s.g == gr && s.bl == b; });
  };
  // The attic floor at 7 m crosses the face: one light green line.
  EXPECT_EQ(zaehle(0.7f, 1, 0.7f), 1);
  // Grey: three height lines, two side lines, two frames of four.
  EXPECT_EQ(zaehle(0.7f, 0.7f, 0.7f), 3 + 2 + 8);
  // Light red: the other dormer's box and diagonals, the side outline, the front outline.
  EXPECT_EQ(zaehle(1, 0.4f, 0.4f), 6 + 1 + 4);
  EXPECT_EQ(zaehle(0.4f, 0.4f, 0.4f), 2);
  // The dormer in the side view, and filled in the front view over everything else.
  EXPECT_EQ(zaehle(0.6f, 0.6f, 1), 1);
  EXPECT_EQ(zaehle(1, 0.6f, 0.6f), 1);
  ASSERT_EQ(z.flaechen.size(), 2u);
  EXPECT_TRUE(z.flaechenZuletzt);
  EXPECT_EQ(z.flaechen[0].punkte[0], g.Q[2]);
  EXPECT_FLOAT_EQ(z.flaechen[1].b, 1);
  // The side view lies in the upper rectangle, the front view in the lower one.
  EXPECT_GT(g.Seite[0].y, g.Unten.oben);
  EXPECT_LT(g.Front[0].y, g.Oben.unten);
}
