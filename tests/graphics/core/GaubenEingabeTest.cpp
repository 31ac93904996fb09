#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "graphics/core/C3DPicker.h"
#include "graphics/core/C3DSzene.h"
#include "graphics/core/CGaubenEingabe.h"
#include "model/ElementCode.h"
#include "model/Haus.h"

namespace {

using Pruefung = CGaubenEingabe::Pruefung;

// One roof face facing -z: eave along x at z = 0 and 5 m high, ridge at z = 4 and 8 m high,
// 10 m wide; the attic floor lies at 5 m (one storey of 2.5 m over a basement of 2.5 m).
struct Dach {
  Haus haus;
  Plane flaeche;
  explicit Dach(double dachgeschoss = 3.0) {
    haus.Vollgeschosse = 1;
    haus.Vollgeschosshoehe = 2.5;
    haus.Kellerhoehe = 2.5;
    haus.Dachgeschosshoehe = dachgeschoss;
    haus.Umlaufsinn = Haus::kRechtsdrehend;
    flaeche.Ecken = {Punkt3D(0, 8, 4), Punkt3D(10, 8, 4), Punkt3D(10, 5, 0), Punkt3D(0, 5, 0)};
    flaeche.Code = flaeche.Traegercode = flaeche.Ursprungscode = 9000001;
    flaeche.Verknuepfungscode = 9000001;
    auto ohne = std::make_unique<Plane>(flaeche);
    ohne->Code = ohne->Traegercode = ohne->Ursprungscode = 90000001;
    haus.Flaechen.Add(std::move(ohne));
    haus.Flaechen.Add(std::make_unique<Plane>(flaeche));
    auto record = std::make_unique<DSteildach>();
    record->Ebene = flaeche;
    haus.Steildaecher.Add(std::move(record));
  }
  int Anzahl(int band) const {
    int n = 0;
    for (const Plane* p : haus.Flaechen) n += ElementCode::GetBand(p->Code) == band;
    return n;
  }
  const Plane* Flaeche(std::int32_t code) const {
    for (const Plane* p : haus.Flaechen)
      if (p->Code == code) return p;
    return nullptr;
  }
};

// Side-view height of a model height of the face in the input's side view.
double Seitenhoehe(const CGaubenEingabe& g, double h) { return g.ZuSeite(Punkt3D(0, h, 0)).y; }
double Frontx(const CGaubenEingabe& g, double x) { return g.ZuFront(Punkt3D(x, 0, 0)).x; }

// Sets the five lines to a dormer from x0 to x1 with foot, top of the front wall and meeting
// point at the model heights given.
void Setze(CGaubenEingabe& g, const Haus& haus, double x0, double x1, double h300, double h200, double h100) {
  g.L(400) = Frontx(g, x0);
  g.L(500) = Frontx(g, x1);
  g.L(300) = Seitenhoehe(g, h300);
  g.L(200) = Seitenhoehe(g, h200);
  g.L(100) = Seitenhoehe(g, h100);
  g.Update(haus);
}

void ErwartePunkt(const Punkt3D& p, const Punkt3D& q) {
  EXPECT_NEAR(p.x, q.x, 1e-9);
  EXPECT_NEAR(p.y, q.y, 1e-9);
  EXPECT_NEAR(p.z, q.z, 1e-9);
}

}  // namespace

TEST(GaubenEingabe, NeueGaubeStartetMittigMitLinienAufViertelnDerHoehe) {
  Dach d;
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  EXPECT_TRUE(g.Aktiv);
  EXPECT_NEAR(g.Rho, 0, 1e-12);
  ASSERT_EQ(g.Seite.GetSize(), 2);
  const double s0 = g.Seite[0].y, s1 = g.Seite[1].y;
  EXPECT_NEAR(g.L(100), s0 + 0.75 * (s1 - s0), 1e-12);
  EXPECT_NEAR(g.L(200), s0 + 0.65 * (s1 - s0), 1e-12);
  EXPECT_NEAR(g.L(300), s0 + 0.25 * (s1 - s0), 1e-12);
  EXPECT_NEAR(g.L(400), 0.47 * d.haus.Eingabehoehe, 1e-12);
  EXPECT_NEAR(g.L(500), 0.53 * d.haus.Eingabehoehe, 1e-12);
  // Read-outs in model metres: the heights above the attic floor (5 m) of 25, 65 and 75 per
  // cent of the face's 3 m rise.
  EXPECT_NEAR(g.Hoehe300, 0.75, 1e-9);
  EXPECT_NEAR(g.Hoehe200, 1.95, 1e-9);
  EXPECT_NEAR(g.Hoehe100, 2.25, 1e-9);
  EXPECT_NEAR(g.Breite, 0.06 * d.haus.Eingabehoehe / (0.9 * g.MassFront), 1e-9);
  // The eave lies left to right along x: corner 3 is the front view's bottom left.
  EXPECT_LT(g.Front[0].x, g.Front[1].x);
  EXPECT_LT(g.Front[0].y, g.Front[3].y);
}

TEST(GaubenEingabe, GezogeneLinienBleibenGeordnet) {
  Dach d;
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  // Line 200 grabbed and dragged far above line 100 stops at line 100.
  ASSERT_TRUE(g.Greife(d.haus, Punkt2D(10, g.L(200))));
  EXPECT_EQ(g.Gegriffen, 200);
  g.Ziehe(d.haus, Punkt2D(10, g.Seite[1].y + 5));
  EXPECT_DOUBLE_EQ(g.L(200), g.L(100));
  g.Loslasse(d.haus);
  EXPECT_EQ(g.Gegriffen, 0);
  EXPECT_EQ(g.Zeichnen, 0);
  // Line 400 dragged past line 500 stops at line 500.
  ASSERT_TRUE(g.Greife(d.haus, Punkt2D(g.L(400), 5)));
  EXPECT_EQ(g.Gegriffen, 400);
  g.Ziehe(d.haus, Punkt2D(g.L(500) + 2, 5));
  EXPECT_DOUBLE_EQ(g.L(400), g.L(500));
  g.Loslasse(d.haus);
  // A press away from every line grabs nothing.
  EXPECT_FALSE(g.Greife(d.haus, Punkt2D(1, 5)));
  EXPECT_EQ(g.Gegriffen, 0);
}

TEST(GaubenEingabe, PruefungGegenDachflaecheUndAndereGauben) {
  Dach d;
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  // Touching the face's left edge and eave exactly is allowed.
  Setze(g, d.haus, 0, 2, 5, 6, 6.5);
  EXPECT_EQ(g.Pruefe(), Pruefung::Ok);
  Setze(g, d.haus, -0.5, 2, 5.5, 6, 6.5);
  EXPECT_EQ(g.Pruefe(), Pruefung::Ueberstand);
  Setze(g, d.haus, 2, 4, 5.5, 6, 6.5);
  ASSERT_EQ(g.Pruefe(), Pruefung::Ok);
  g.Uebernehme(d.haus);
  // A second dormer on the same face sees the first.
  CGaubenEingabe h;
  h.Setup(d.haus, d.flaeche, -1);
  EXPECT_EQ(h.Andere.GetSize(), 4);
  Setze(h, d.haus, 3, 5, 5.5, 6, 6.5);
  EXPECT_EQ(h.Pruefe(), Pruefung::Ueberschneidung);
  Setze(h, d.haus, 6, 8, 5.5, 6, 6.5);
  EXPECT_EQ(h.Pruefe(), Pruefung::Ok);
}

TEST(GaubenEingabe, EineGaubeOhneBreiteOderFrontwandIstKeine) {
  const struct {
    double x0, x1, h300, h200;
    Pruefung erwartet;
  } faelle[] = {
      {2, 2, 5, 6, Pruefung::ZuSchmal},  // line 400 dragged onto line 500
      {2, 2.005, 5, 6, Pruefung::ZuSchmal}, {2, 2.02, 5, 6, Pruefung::Ok},
      {2, 4, 5, 5, Pruefung::ZuNiedrig},  // line 200 dragged onto line 300
      {2, 4, 5, 5.02, Pruefung::Ok},        {-0.5, -0.5, 5, 5, Pruefung::ZuSchmal},  // the size is said first
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.x1 - f.x0) + " x " + std::to_string(f.h200 - f.h300));
    Dach d;
    CGaubenEingabe g;
    g.Setup(d.haus, d.flaeche, -1);
    Setze(g, d.haus, f.x0, f.x1, f.h300, f.h200, 6.5);
    EXPECT_EQ(g.Pruefe(), f.erwartet);
  }
  // A new dormer as it starts is one.
  Dach d;
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  g.Update(d.haus);
  EXPECT_EQ(g.Pruefe(), Pruefung::Ok);
}

TEST(GaubenEingabe, GanzUnterDerDachbodendeckeVierTeileGleichDenGanzenFlaechen) {
  Dach d;  // attic ceiling at 8 m: above the whole dormer
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  Setze(g, d.haus, 2, 4, 5.5, 6.5, 7);
  ASSERT_EQ(g.Pruefe(), Pruefung::Ok);
  EXPECT_EQ(g.Uebernehme(d.haus), 10000000);
  EXPECT_FALSE(g.Aktiv);
  ASSERT_EQ(d.haus.Gauben.GetSize(), 1);
  const Gaube& gaube = *d.haus.Gauben[0];
  EXPECT_EQ(gaube.Dachflaechencode, 9000001);
  EXPECT_EQ(d.Anzahl(ElementCode::BandGaubeOhne), 4);
  EXPECT_EQ(d.Anzahl(ElementCode::BandGaubeSonstige), 0);
  EXPECT_EQ(d.haus.Steildaecher.GetSize(), 2);
  EXPECT_EQ(d.haus.Waende.GetSize(), 3);
  // The front wall stands at the depth of its foot on the face: z = (5.5 - 5) / 3 * 4.
  const Plane* front = d.Flaeche(12000000);
  ASSERT_TRUE(front);
  const double z = 0.5 / 3 * 4;
  ErwartePunkt(front->Ecken[3], Punkt3D(2, 5.5, z));
  ErwartePunkt(front->Ecken[1], Punkt3D(4, 6.5, z));
  EXPECT_NEAR(front->GetFlaeche(), 2.0, 1e-9);
  EXPECT_EQ(front->Gaubencode, 10000000);
  EXPECT_EQ(front->Verknuepfungscode, 9000001 - 5000000);
  // The roof part meets the face at 7 m, z = 8/3.
  const Plane* dach = d.Flaeche(11000000);
  ASSERT_TRUE(dach);
  ErwartePunkt(dach->Ecken[0], Punkt3D(2, 7, 2.0 / 3 * 4));
  for (const DWand* w : d.haus.Waende) {
    EXPECT_EQ(w->Ebene.Gaubencode, 10000000);
    EXPECT_EQ(w->Angrenzung, DWand::kAussenluft);
    EXPECT_NEAR(w->Flaeche, w->Ebene.GetFlaeche(), 1e-12);
  }
  // The footprint on the roof face, as the net areas subtract it.
  ErwartePunkt(gaube.Flaechen[5].Ecken[3], Punkt3D(2, 5.5, z));
  ErwartePunkt(gaube.Flaechen[5].Ecken[0], Punkt3D(2, 7, 2.0 / 3 * 4));
  EXPECT_EQ(gaube.Flaechen[2].Code, 12000000);
}

TEST(GaubenEingabe, GanzUeberDerDachbodendeckeNurGanzeFlaechen) {
  Dach d(0.2);  // attic ceiling at 5.2 m, below the dormer's foot
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  Setze(g, d.haus, 2, 4, 5.5, 6.5, 7);
  g.Uebernehme(d.haus);
  EXPECT_EQ(d.Anzahl(ElementCode::BandGaubeOhne), 4);
  EXPECT_EQ(d.haus.Flaechen.GetSize(), 2 + 4);
  EXPECT_EQ(d.haus.Steildaecher.GetSize(), 1);
  EXPECT_EQ(d.haus.Waende.GetSize(), 0);
}

TEST(GaubenEingabe, DachbodendeckeAufHoeheDerFrontwandoberkante) {
  Dach d(1.5);  // attic ceiling at 6.5 m = top of the front wall
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  Setze(g, d.haus, 2, 4, 5.5, 6.5, 7);
  g.Uebernehme(d.haus);
  EXPECT_FALSE(d.Flaeche(11000000));  // no roof part
  const Plane* front = d.Flaeche(12000000);
  const Plane* ganz = nullptr;
  for (const Plane* p : d.haus.Flaechen)
    if (p->Code == 92000000 && p->Verknuepfungscode == 9000001 - 5000000 && p->Ecken[0].y == 6.5) ganz = p;
  ASSERT_TRUE(front && ganz);
  EXPECT_NEAR(front->GetFlaeche(), ganz->GetFlaeche(), 1e-9);
  // Cheek parts are triangles up to 6.5 m; the ceiling piece's front edge is the top of the
  // front wall.
  const Plane* wange = d.Flaeche(13000000);
  ASSERT_TRUE(wange);
  for (const Punkt3D& e : wange->Ecken) EXPECT_LE(e.y, 6.5 + 1e-9);
  const Plane* decke = d.Flaeche(15000000);
  ASSERT_TRUE(decke);
  EXPECT_EQ(decke->Verknuepfungscode, 5000000);
  for (const Punkt3D& e : decke->Ecken) EXPECT_NEAR(e.y, 6.5, 1e-9);
  EXPECT_NEAR(decke->Ecken[2].z, front->Ecken[0].z, 1e-9);
  EXPECT_EQ(d.haus.Gauben[0]->Flaechen[1].Code, 15000000);
}

TEST(GaubenEingabe, BearbeitenStelltLinienWiederHerUndErsetztDieGaube) {
  Dach d;
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  Setze(g, d.haus, 6, 8, 5.5, 6.5, 7);
  g.Uebernehme(d.haus);  // 10000000
  Setze(g, d.haus, 2, 4, 5.5, 6.5, 7);
  g.Aktiv = true;
  const std::array<double, 6> linien = g.Linie;
  g.Uebernehme(d.haus);  // 10000001
  // A window in the second dormer's front wall.
  auto fenster = std::make_unique<DFenster>();
  fenster->Ebene.Gaubencode = 10000001;
  d.haus.Fenster.Add(std::move(fenster));

  CGaubenEingabe e;
  e.Setup(d.haus, d.flaeche, 1);
  for (int l = 100; l <= 500; l += 100) EXPECT_NEAR(e.L(l), linien[static_cast<std::size_t>(l / 100)], 1e-9) << l;
  EXPECT_EQ(e.Andere.GetSize(), 4);
  EXPECT_EQ(e.Uebernehme(d.haus), 10000001);  // it had the highest number
  EXPECT_EQ(d.haus.Gauben.GetSize(), 2);
  EXPECT_EQ(d.haus.Fenster.GetSize(), 0);

  // Deleting removes every surface and record of the dormer; no code deletes nothing.
  CGaubenEingabe::DeleteGaubenElemente(d.haus, -1);
  EXPECT_EQ(d.haus.Waende.GetSize(), 6);
  CGaubenEingabe::DeleteGaubenElemente(d.haus, 10000000);
  EXPECT_EQ(d.haus.Gauben.GetSize(), 1);
  EXPECT_EQ(d.haus.Waende.GetSize(), 3);
  EXPECT_EQ(d.haus.Steildaecher.GetSize(), 2);
  EXPECT_EQ(d.Anzahl(ElementCode::BandGaubeOhne), 4);
  EXPECT_EQ(CGaubenEingabe::GaubencodeZuLoeschen(d.haus, 12000001), 10000001);
  EXPECT_EQ(CGaubenEingabe::GaubeZuFlaeche(d.haus, 13000001), 0);
  EXPECT_EQ(CGaubenEingabe::GaubencodeZuLoeschen(d.haus, 4000001), -1);
}

TEST(GaubenEingabe, GaubenflaechenWerdenGepickt) {
  Dach d;
  d.haus.DachraumBeheizt = Haus::kDachraumBeheizt;
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  Setze(g, d.haus, 2, 4, 5.5, 6.5, 7);
  g.Uebernehme(d.haus);
  C3DKamera kamera;
  kamera.Init(d.haus);
  // From the front (the face looks to -z): the eye on the -z side, a little above.
  kamera.DrehungX = 10;
  kamera.DrehungY = 180;
  Anzeige3D anzeige;
  anzeige.kanten = anzeige.nordpfeil = false;
  const auto szene = C3DSzene::Baue(d.haus, anzeige, kamera);
  const C3DPicker picker(kamera, 800, 600);
  double x = 0, y = 0;
  ASSERT_TRUE(picker.Modellpunkt(Punkt3D(3, 6, 0.5 / 3 * 4), x, y));
  EXPECT_EQ(picker.Waehle(szene, x, y), 12000000);
  // Beside the dormer the roof face itself.
  ASSERT_TRUE(picker.Modellpunkt(Punkt3D(7, 6, 4.0 / 3), x, y));
  EXPECT_EQ(picker.Waehle(szene, x, y), 9000001);
}

TEST(GaubenEingabe, DieBefehlePruefenDieGewaehlteFlaeche) {
  Dach d;
  auto wand = std::make_unique<Plane>();
  wand->Ecken = {Punkt3D(0, 5, 0), Punkt3D(10, 5, 0), Punkt3D(10, 0, 0), Punkt3D(0, 0, 0)};
  wand->Code = wand->Traegercode = 4000001;
  d.haus.Flaechen.Add(std::move(wand));
  Plane dach;
  // Onto a pitched roof face: allowed, with the corners of the whole face.
  EXPECT_EQ(CGaubenEingabe::PruefePlatzieren(d.haus, 9000001, dach), "");
  EXPECT_EQ(dach.Traegercode, 9000001);
  ErwartePunkt(dach.Ecken[0], Punkt3D(0, 8, 4));
  // A wall, a face without its element, a code nothing has: refused with a reason.
  for (const std::int32_t code : {4000001, 90000001, 9000007}) {
    EXPECT_NE(CGaubenEingabe::PruefePlatzieren(d.haus, code, dach).find("keine Gaube"), std::string::npos) << code;
  }
  // A roof face that does not rise (a roof of no height).
  Dach flach;
  for (Plane* p : flach.haus.Flaechen) {
    for (Punkt3D& e : p->Ecken) e.y = 5;
  }
  EXPECT_NE(CGaubenEingabe::PruefePlatzieren(flach.haus, 9000001, dach).find("nicht geneigt"), std::string::npos);

  // Editing needs a dormer: not the roof face itself, but any surface of a dormer.
  int index = 7;
  EXPECT_NE(CGaubenEingabe::PruefeBearbeiten(d.haus, 9000001, index, dach).find("keine Gaube"), std::string::npos);
  EXPECT_EQ(index, -1);
  CGaubenEingabe g;
  g.Setup(d.haus, d.flaeche, -1);
  Setze(g, d.haus, 2, 4, 5.5, 6.5, 7);
  g.Uebernehme(d.haus);
  for (const std::int32_t code : {12000000, 13000000}) {
    dach = Plane();
    EXPECT_EQ(CGaubenEingabe::PruefeBearbeiten(d.haus, code, index, dach), "") << code;
    EXPECT_EQ(index, 0);
    EXPECT_EQ(dach.Code, 9000001);
    ErwartePunkt(dach.Ecken[2], Punkt3D(10, 5, 0));
  }
  // A dormer whose roof face has gone can only be deleted.
  d.haus.Steildaecher.RemoveAt(0);
  EXPECT_NE(CGaubenEingabe::PruefeBearbeiten(d.haus, 12000000, index, dach).find("nicht mehr"), std::string::npos);
}
