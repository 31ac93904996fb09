#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/core/C3DPicker.h"
#include "graphics/core/C3DSzene.h"
#include "graphics/core/CGaubenEingabe.h"
#include "graphics/core/CHausGenerator.h"
#include "model/Dach.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Zone.h"

namespace {

constexpr int kBreite = 800;
constexpr int kHoehe = 600;

C3DKamera Kamera(double drehungX = 0, double drehungY = 0) {
  C3DKamera k;
  k.Augabstand = k.BasisAugabstand = 100;
  k.Fernebene = 500;
  k.DrehungX = drehungX;
  k.DrehungY = drehungY;
  return k;
}

Primitiv3D Viereck(std::int32_t name, std::vector<Punkt3D> punkte) {
  Primitiv3D p;
  p.name = name;
  p.punkte = std::move(punkte);
  return p;
}

// A vertical square of side 2 m facing the eye, at depth z (scene coordinates).
Primitiv3D Quadrat(std::int32_t name, double z, double x0 = -1) {
  return Viereck(name, {{x0, -1, z}, {x0 + 2, -1, z}, {x0 + 2, 1, z}, {x0, 1, z}});
}

Punkt3D Mitte(const Primitiv3D& p) {
  Punkt3D m;
  for (const Punkt3D& q : p.punkte) m += q;
  return m / static_cast<double>(p.punkte.size());
}

}  // namespace

TEST(C3DPicker, StrahlGehtDurchDenAbgebildetenPunkt) {
  for (const auto& kamera : {Kamera(), Kamera(60, 60), Kamera(-30, 200)}) {
    const C3DPicker picker(kamera, kBreite, kHoehe);
    for (const Punkt3D& p : {Punkt3D(0, 0, 0), Punkt3D(3, -2, 5), Punkt3D(-4, 1, -6)}) {
      double x = 0, y = 0;
      ASSERT_TRUE(picker.Bildpunkt(p, x, y));
      Punkt3D o, d;
      picker.Strahl(x, y, o, d);
      EXPECT_NEAR(d.GetLaenge(), 1, 1e-12);
      // The distance of p from the ray.
      EXPECT_NEAR((p - o).Cross(d).GetLaenge(), 0, 1e-9);
    }
  }
  // The scene centre lies in the middle of the client area.
  double x = 0, y = 0;
  ASSERT_TRUE(C3DPicker(Kamera(60, 60), kBreite, kHoehe).Bildpunkt(Punkt3D(0, 0, 0), x, y));
  EXPECT_NEAR(x, kBreite / 2.0, 1e-9);
  EXPECT_NEAR(y, kHoehe / 2.0, 1e-9);
}

TEST(C3DPicker, VordereVorHintererFlaecheUndUmgekehrtVonHinten) {
  // The front square is nearer the eye (scene z towards the eye); turned by 180 degrees
  // the other one is.
  const std::vector<Primitiv3D> szene = {Quadrat(4000102, -3), Quadrat(4000101, 3)};
  const C3DPicker vorne(Kamera(), kBreite, kHoehe);
  const auto treffer = vorne.Treffe(szene, kBreite / 2.0, kHoehe / 2.0);
  ASSERT_EQ(treffer.size(), 2u);
  EXPECT_EQ(treffer[0].name, 4000101);
  EXPECT_EQ(treffer[1].name, 4000102);
  EXPECT_NEAR(treffer[0].tiefe, 97, 1e-9);
  EXPECT_NEAR(treffer[1].tiefe, 103, 1e-9);
  EXPECT_EQ(C3DPicker(Kamera(0, 180), kBreite, kHoehe).Waehle(szene, kBreite / 2.0, kHoehe / 2.0), 4000102);
}

TEST(C3DPicker, KanteVorbeiUndUeberlagerungen) {
  // Two squares side by side, sharing the edge x = 1; a line overlay and an unnamed square
  // lie in front of them.
  std::vector<Primitiv3D> szene = {Quadrat(4000101, 0, -1), Quadrat(4000102, 0, 1)};
  szene.push_back(Quadrat(0, 5, -1));
  Primitiv3D linie = Quadrat(0, 6, -1);
  linie.art = Primitiv3D::Art::Linien;
  szene.push_back(linie);
  const C3DPicker picker(Kamera(), kBreite, kHoehe);
  double x = 0, y = 0;
  // The shared edge: both squares are hit at equal depth, the first in the scene wins.
  ASSERT_TRUE(picker.Bildpunkt(Punkt3D(1, 0, 0), x, y));
  const auto kante = picker.Treffe(szene, x, y);
  ASSERT_EQ(kante.size(), 2u);
  EXPECT_EQ(kante[0].name, 4000101);
  EXPECT_EQ(kante[1].name, 4000102);
  // Just inside the second one.
  ASSERT_TRUE(picker.Bildpunkt(Punkt3D(1.05, 0.5, 0), x, y));
  EXPECT_EQ(picker.Waehle(szene, x, y), 4000102);
  // Beyond the outer edge, and above both: nothing.
  ASSERT_TRUE(picker.Bildpunkt(Punkt3D(3.05, 0, 0), x, y));
  EXPECT_EQ(picker.Waehle(szene, x, y), -1);
  ASSERT_TRUE(picker.Bildpunkt(Punkt3D(0, 1.05, 0), x, y));
  EXPECT_EQ(picker.Waehle(szene, x, y), -1);
  EXPECT_EQ(picker.Waehle(szene, 2, 2), -1);
}

TEST(C3DPicker, NurZwischenNahUndFernebeneUndHoechstensZehn) {
  std::vector<Primitiv3D> szene;
  // Behind the eye (depth below 1) and beyond the far plane nothing is hit.
  szene.push_back(Quadrat(4000101, 99.5));
  szene.push_back(Quadrat(4000102, -401));
  const C3DPicker picker(Kamera(), kBreite, kHoehe);
  EXPECT_EQ(picker.Waehle(szene, kBreite / 2.0, kHoehe / 2.0), -1);
  for (int i = 0; i < 12; ++i) szene.push_back(Quadrat(4000110 + i, -i));
  const auto treffer = picker.Treffe(szene, kBreite / 2.0, kHoehe / 2.0);
  ASSERT_EQ(treffer.size(), C3DPicker::kMaxTreffer);
  EXPECT_EQ(treffer.front().name, 4000110);
  EXPECT_EQ(treffer.back().name, 4000119);
}

TEST(C3DPicker, VieleckNachUngeraderUmlaufregel) {
  // An L-shaped floor at height 0 seen from above: the notch is no floor.
  Primitiv3D boden;
  boden.art = Primitiv3D::Art::Vieleck;
  boden.name = 3000000;
  boden.punkte = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {2, 0, 2}, {2, 0, 4}, {0, 0, 4}};
  const C3DPicker picker(Kamera(90, 0), kBreite, kHoehe);
  double x = 0, y = 0;
  ASSERT_TRUE(picker.Bildpunkt(Punkt3D(1, 0, 3), x, y));
  EXPECT_EQ(picker.Waehle({boden}, x, y), 3000000);
  ASSERT_TRUE(picker.Bildpunkt(Punkt3D(3, 0, 3), x, y));
  EXPECT_EQ(picker.Waehle({boden}, x, y), -1);
}

TEST(C3DPicker, GenerierterBauKonvexSichtbareWaendeTreffenSichSelbst) {
  Haus haus;
  haus.Dachform = Haus::kFlachdachform;
  Zone& z = *haus.Zonen[0];
  z.Umriss.RemoveAll();
  for (const Punkt2D& p : {Punkt2D{0, 0}, Punkt2D{0, 8}, Punkt2D{10, 8}, Punkt2D{10, 0}}) z.Umriss.Add(p);
  CHausGenerator gen(&haus);
  gen.GenerateHaus();
  C3DKamera kamera;
  kamera.Init(haus);
  // Seen from below, so that the floor closes the open box towards the eye.
  kamera.DrehungX = -30;
  Anzeige3D anzeige;
  const std::vector<Primitiv3D> szene = C3DSzene::Baue(haus, anzeige, kamera);
  const C3DPicker picker(kamera, kBreite, kHoehe);
  Punkt3D auge, d;
  picker.Strahl(kBreite / 2.0, kHoehe / 2.0, auge, d);
  auto istWand = [](const Primitiv3D& p) {
    return ElementCode::GetBand(p.name) == ElementCode::BandGeschosswand && p.punkte.size() == 4;
  };
  Punkt3D zentrum;
  int waende = 0;
  for (const Primitiv3D& p : szene) {
    if (!istWand(p)) continue;
    zentrum += Mitte(p);
    ++waende;
  }
  ASSERT_EQ(waende, 4);
  zentrum = zentrum / waende;
  int sichtbar = 0, verdeckt = 0;
  for (const Primitiv3D& p : szene) {
    if (!istWand(p)) continue;
    const Punkt3D m = Mitte(p);
    const Punkt3D n = (p.punkte[1] - p.punkte[0]).Cross(p.punkte[3] - p.punkte[0]);
    double x = 0, y = 0;
    ASSERT_TRUE(picker.Bildpunkt(m, x, y));
    const std::int32_t name = picker.Waehle(szene, x, y);
    // The box is convex: a wall facing the eye is the nearest surface at its own centre;
    // a wall facing away is covered by one facing the eye.
    if (n.Dot(auge - m) * n.Dot(zentrum - m) < 0) {
      ++sichtbar;
      EXPECT_EQ(name, p.name);
    } else {
      ++verdeckt;
      EXPECT_NE(name, p.name);

      EXPECT_NE(name, -1);
    }
  }
  EXPECT_EQ(sichtbar, 2);
  EXPECT_EQ(verdeckt, 2);
}

TEST(C3DPicker, RechtsklickNachBandUndFlaecheEditieren) {
  using A = C3DPicker::Aktion;
  const struct {
    std::int32_t code;
    A aktion;
  } faelle[] = {
      {1000000, A::Boden},
      {103000000, A::Boden},
      {2000001, A::Wand},
      {4000102, A::Wand},
      {106000001, A::Wand},
      {8000003, A::Wand},
      {5000000, A::Decke},
      {107000000, A::Flachdach},
      {9000001, A::MenueDachflaeche},
      {11000000, A::MenueGaube},
      {12000002, A::MenueGaube},
      {15000001, A::MenueGaube},
      {90000001, A::Nichts},
      {91000001, A::Nichts},
      {92000000, A::Nichts},
      {0, A::Nichts},
      {-1, A::Nichts},
  };
  for (const auto& f : faelle) EXPECT_EQ(C3DPicker::AktionFuer(f.code), f.aktion) << f.code;
  std::int32_t element = 0;
  EXPECT_EQ(C3DPicker::Bearbeiten(9000001, element), A::Steildach);
  EXPECT_EQ(element, 9000001);
  EXPECT_EQ(C3DPicker::Bearbeiten(11000003, element), A::Steildach);
  EXPECT_EQ(C3DPicker::Bearbeiten(13000003, element), A::Wand);
  EXPECT_EQ(element, 13000003);
  // The dormer's ceiling piece opens the top ceiling's dialog.
  EXPECT_EQ(C3DPicker::Bearbeiten(15000003, element), A::Decke);
  EXPECT_EQ(element, 5000000);
  EXPECT_EQ(C3DPicker::Bearbeiten(4000102, element), A::Nichts);
}

namespace {

// A house of 10 m x 8 m, basement and one storey of 2.5 m each, under a gable roof 4 m high
// whose heated attic reaches the ridge; two dormers side by side on its first roof face.
struct HausMitGauben {
  Haus haus;
  Plane dach;
  HausMitGauben() {
    haus.Dachform = Haus::kSteildachform;
    haus.DachraumBeheizt = Haus::kDachraumBeheizt;
    haus.Vollgeschosse = 1;
    haus.Vollgeschosshoehe = 2.5;
    haus.Kellerhoehe = 2.5;
    haus.Dachgeschosshoehe = 4;
    Zone& z = *haus.Zonen[0];
    z.Umriss.RemoveAll();
    for (const Punkt2D& p : {Punkt2D{0, 0}, Punkt2D{0, 8}, Punkt2D{10, 8}, Punkt2D{10, 0}}) z.Umriss.Add(p);
    z.Kellerhoehe = 2.5;
    z.Vollgeschosshoehe = 2.5;
    z.Vollgeschosse = 1;
    z.Drempelhoehe = 0;
    auto d = std::make_unique<CDach>(CDach::Satteldach);
    d->Ausdehnung = Punkt2D(10, 8);
    d->Dachhoehe = 4;
    d->Dachgeschosshoehe = 4;
    d->GetPunktzahl();
    d->InitKanten();
    d->Punkte[0] = Punkt2D(0, 0);
    d->BuildDachkoerper();
    d->SetFirstvektoren(false);
    d->BuildFlaechen2D();
    haus.Daecher.Add(std::move(d));
    CHausGenerator gen(&haus);
    EXPECT_EQ(gen.GenerateHaus(), 1);
    std::int32_t code = -1;
    for (const Plane* f : haus.Flaechen) {
      if (ElementCode::GetBand(f->Code) == ElementCode::BandDachflaeche) code = f->Code;
    }
    EXPECT_EQ(CGaubenEingabe::PruefePlatzieren(haus, code, dach), "");
    // At a third and at two thirds of the face's width.
    for (double mitte : {1.0 / 3, 2.0 / 3}) {
      CGaubenEingabe g;
      g.Setup(haus, dach, -1);
      const double breite = g.L(500) - g.L(400);
      const double links = g.Front[0].x, rechts = g.Front[1].x;
      g.L(400) = links + (rechts - links) * mitte - breite;
      g.L(500) = links + (rechts - links) * mitte + breite;
      g.Update(haus);
      EXPECT_EQ(g.Pruefe(), CGaubenEingabe::Pruefung::Ok);
      g.Uebernehme(haus);
    }
  }
};

}  // namespace

// A right click on the roof face beside a dormer, on the dormer and on the walls opens what is
// seen there, from every side the face is seen from: the nearest surface along the ray,
// dormer surfaces included, never a wall behind the roof.
TEST(C3DPicker, RoofFaceWithDormersFromSeveralAngles) {
  HausMitGauben h;
  ASSERT_EQ(h.haus.Gauben.GetSize(), 2);
  const std::int32_t dach = h.dach.Traegercode;
  std::vector<std::int32_t> fronten;
  for (const Plane* f : h.haus.Flaechen) {
    if (ElementCode::GetBand(f->Code) == ElementCode::BandGaubenfront) fronten.push_back(f->Code);
  }
  ASSERT_EQ(fronten.size(), 2u);
  // Points on the face (eave corner 3 to 2, up towards the ridge corner 0): between the
  // dormers, beside them, below and above them.
  const Punkt3D e3 = h.dach.Ecken[3], quer = h.dach.Ecken[2] - e3, hoch = h.dach.Ecken[0] - e3;
  const std::pair<double, double> neben[] = {{0.5, 0.5}, {0.1, 0.5}, {0.9, 0.5}, {0.33, 0.08}, {0.67, 0.95}};
  const Punkt3D normale = h.dach.GetNormale();
  Anzeige3D anzeige;
  int geprueft = 0;
  for (const double dx : {15.0, 40.0, 70.0}) {
    for (double dy = 0; dy < 360; dy += 45) {
      C3DKamera kamera;
      kamera.Init(h.haus);
      kamera.DrehungX = dx;
      kamera.DrehungY = dy;
      const std::vector<Primitiv3D> szene = C3DSzene::Baue(h.haus, anzeige, kamera);
      const C3DPicker picker(kamera, kBreite, kHoehe);
      Punkt3D auge, d;
      picker.Strahl(kBreite / 2.0, kHoehe / 2.0, auge, d);
      const Punkt3D augeModell(kamera.ZentrumX - auge.x, auge.y + kamera.ZentrumY, auge.z + kamera.ZentrumX);
      for (const auto& [u, v] : neben) {
        const Punkt3D p = e3 + quer * u + hoch * v;
        // Only where the face looks towards the eye.
        if (normale.Dot(augeModell - p) <= 0) continue;
        double x = 0, y = 0;
        ASSERT_TRUE(picker.Modellpunkt(p, x, y));
        const std::int32_t code = picker.Waehle(szene, x, y);
        SCOPED_TRACE(testing::Message() << "DrehungX " << dx << " DrehungY " << dy << " at " << u << ", " << v);
        // Seen flat from the side a dormer may stand before the face; nothing else may.
        if (code != dach) {
          EXPECT_EQ(C3DPicker::AktionFuer(code), C3DPicker::Aktion::MenueGaube) << code;
        }
        EXPECT_NE(C3DPicker::AktionFuer(code), C3DPicker::Aktion::Wand) << code;
        ++geprueft;
      }
      // The dormers' fronts, where they look towards the eye.
      for (const std::int32_t front : fronten) {
        const Plane* f = nullptr;
        for (const Plane* q : h.haus.Flaechen) f = q->Code == front ? q : f;
        ASSERT_TRUE(f);
        const Punkt3D m = (f->Ecken[0] + f->Ecken[1] + f->Ecken[2] + f->Ecken[3]) * 0.25;
        // A front looks out of the roof, as the face does.
        Punkt3D aussen = f->GetNormale();
        if (aussen.Dot(normale) < 0) aussen = aussen * -1.0;
        if (aussen.Dot(augeModell - m) <= 0.2 * (augeModell - m).GetLaenge()) continue;
        double x = 0, y = 0;
        ASSERT_TRUE(picker.Modellpunkt(m, x, y));
        EXPECT_EQ(picker.Waehle(szene, x, y), front) << "DrehungX " << dx << " DrehungY " << dy;
        ++geprueft;
      }
    }
  }
  EXPECT_GT(geprueft, 40);
}
