/*
 * Places and edits a dormer on a sloping roof face by means of five draggable lines, and turns the
 * result into model surfaces, walls and a roof element. The Pruefe functions that take a surface
 * code look up the roof face, and Setup projects it into a side view above and a front view below.
 * Greife, Ziehe and Loslasse move the lines, and after each move Update derives the side points P,
 * the front points Q and the measures from them. Pruefe judges that state, and Uebernehme converts
 * P and Q back to 3D using the scales, centre and angle Setup left behind, so Setup has to run
 * first.
 */
#include "graphics/core/CGaubenEingabe.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "graphics/core/C2DEingabe.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Polygon2D.h"
#include "model/Wertebereiche.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Hoehe(const Punkt3D& p) { return p.y; }

// Where the horizontal line at height v crosses the segment a-b; false when it does not.
bool Kreuzung(const Punkt2D& a, const Punkt2D& b, double v, Punkt2D& out) {
  // The test includes both ends, so a line exactly at the height of an end point still counts as
  // crossing.
  const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
  if (v < lo || v > hi) return false;
  // A level segment has no single crossing and would divide by zero below, so its first end stands
  // for it.
  if (hi == lo) {
    out = a;
    return true;
  }
  // Linear interpolation: with a = (0, 0), b = (8, 4) and v = 1 the factor is 1/4 and the point is
  // (2, 1).
  out = Punkt2D(a.x + (v - a.y) / (b.y - a.y) * (b.x - a.x), v);
  return true;
}

template <class Liste>
void EntferneGaube(Liste& liste, std::int32_t code) {
  // Runs backwards because RemoveAt moves the later entries down; going forwards would skip the
  // entry after each removal.
  for (int i = liste.GetSize() - 1; i >= 0; --i) {
    if (liste[i] && liste[i]->Ebene.Gaubencode == code) liste.RemoveAt(i);
  }
}

// Expects at most four corners, since they are copied into the plane's fixed corner array without
// a check. Triangles are passed with one corner repeated.
Plane Teil(std::int32_t code, std::int32_t verknuepfung, std::int32_t gaube,
           std::initializer_list<Punkt3D> ecken) {
  Plane p;
  std::copy(ecken.begin(), ecken.end(), p.Ecken.begin());
  p.Code = p.Traegercode = p.Ursprungscode = code;
  p.Verknuepfungscode = verknuepfung;
  p.Gaubencode = gaube;
  return p;
}

Punkt3D Zwischen(const Punkt3D& a, const Punkt3D& b, double t) { return a + (b - a) * t; }

}  // namespace

// Height of the attic ceiling above the model's zero level: two full storeys of 2.7, a cellar of
// 2.2 and an attic of 2.5 give 5.4 + 2.2 + 2.5 = 10.1.
double CGaubenEingabe::Dachbodenhoehe(const Haus& haus) {
  return haus.Vollgeschosse * haus.Vollgeschosshoehe + haus.Kellerhoehe + haus.Dachgeschosshoehe;
}

// The two frames share the edge at 0.525 of the input height and have equal width but different
// heights (0.375 against 0.425), which is why the views can have different scales.
CGaubenEingabe::Rechteck2D CGaubenEingabe::Rahmen(const Haus& haus, bool oben) const {
  const double X = haus.Eingabebreite, Y = haus.Eingabehoehe;
  return oben ? Rechteck2D{0.025 * X, 0.525 * Y, 0.975 * X, 0.9 * Y}
              : Rechteck2D{0.025 * X, 0.1 * Y, 0.975 * X, 0.525 * Y};
}

// Turns about the vertical axis through corner 3 of Dach. Heights stay as they are, and turning by
// the negative angle undoes the turn as long as corner 3 is unchanged.
Punkt3D CGaubenEingabe::Drehe(const Punkt3D& p, double winkel) const {
  const Punkt3D& m = Dach.Ecken[3];
  const double c = std::cos(winkel), s = std::sin(winkel);
  const double dx = p.x - m.x, dz = p.z - m.z;
  return Punkt3D(m.x + dx * c - dz * s, p.y, m.z + dx * s + dz * c);
}

// Front view: x runs across and height runs up, with Zentrum landing in the middle of the lower
// frame. The point must already be turned by Rho.
Punkt2D CGaubenEingabe::ZuFront(const Punkt3D& p) const {
  const Punkt2D m = Unten.Mitte();
  return Punkt2D((p.x - Zentrum.x) * kFaktor * MassFront + m.x, (p.y - Zentrum.y) * kFaktor * MassFront + m.y);
}

// Side view: the depth z runs across instead of x. When only the resulting height is used, the
// point need not be turned first.
Punkt2D CGaubenEingabe::ZuSeite(const Punkt3D& p) const {
  const Punkt2D m = Oben.Mitte();
  return Punkt2D((p.z - Zentrum.z) * kFaktor * MassSeite + m.x, (p.y - Zentrum.y) * kFaktor * MassSeite + m.y);
}

// Carries a height from the side view to the front view: the distance from the frame's middle is
// rescaled by the ratio of the two scales. Without it the front would not match the side whenever
// the height decides the scale.
double CGaubenEingabe::SeiteZuFront(double v) const {
  return (v - Oben.Mitte().y) * MassFront / MassSeite + Unten.Mitte().y;
}

// A negative index starts a new dormer with default lines; otherwise the lines are read back from
// that stored dormer. The old dormer stays in the model until Uebernehme.
void CGaubenEingabe::Setup(const Haus& haus, const Plane& dachflaeche, int index) {
  Aktiv = true;
  Index = index;
  Zeichnen = 0;
  Gegriffen = 0;
  Front.RemoveAll();
  Seite.RemoveAll();
  Andere.RemoveAll();
  Oben = Rahmen(haus, true);
  Unten = Rahmen(haus, false);

  // Turned so that the eave runs along x and the fall line along z.
  Rho = 3 * kPi / 2 - dachflaeche.GetAzimutRad();
  // Brings the angle back into one full turn: an azimuth of 300 degrees gives 270 - 300 = -30,
  // hence 330.
  if (Rho < 0) Rho += 2 * kPi;
  if (Rho > 2 * kPi) Rho -= 2 * kPi;
  // Has to precede the loop, because Drehe takes its pivot from Dach. Corner 3 is that pivot and
  // is left out of the loop, as turning would not move it.
  Dach = dachflaeche;
  for (int i = 0; i < 3; ++i) Dach.Ecken[i] = Drehe(dachflaeche.Ecken[i], Rho);
  const auto& e = Dach.Ecken;
  double xmin = e[0].x, xmax = e[0].x;
  for (const Punkt3D& p : e) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
  }
  // Corners 0 and 1 are taken as the upper edge and corners 2 and 3 as the lower one; the views
  // and the limits for dragging rely on this order.
  const double oben = std::max(Hoehe(e[0]), Hoehe(e[1]));
  const double unten = std::min(Hoehe(e[2]), Hoehe(e[3]));
  Zentrum = Punkt3D((xmin + xmax) / 2, (oben + unten) / 2, (e[0].z + e[3].z) / 2);
  double dx = xmax - xmin, dy = oben - unten;
  // Keeps the divisions below from failing on a face without extent in one direction.
  if (dx == 0) dx += 0.0001;
  if (dy == 0) dy += 0.0001;
  // Picks the tighter direction so that the whole face fits: a face 10 wide and 4 high in a frame
  // 20 by 10 gives 0.5 > 0.4, so the width sets the scale.
  if (dx / Unten.Breite() <= dy / Unten.Hoehe()) {
    MassFront = Unten.Hoehe() / dy;
    MassSeite = Oben.Hoehe() / dy;
  } else {
    MassFront = Unten.Breite() / dx;
    MassSeite = Oben.Breite() / dx;
  }
  // The reversed order makes Front[0] and Front[1] the lower corners and Front[2] and Front[3] the
  // upper ones. Front[3]-Front[0] is one side edge and Front[2]-Front[1] the other, as XAufKante
  // is called.
  for (int i : {3, 2, 1, 0}) Front.Add(ZuFront(e[i]));
  Seite.Add(ZuSeite(e[2]));
  Seite.Add(ZuSeite(e[0]));

  if (index < 0) {
    // Seite[0] is the eave and Seite[1] the top of the face, so the new dormer starts with its
    // foot at 25 %, its front top at 65 % and its upper end at 75 % of the rise.
    const Punkt2D s0 = Seite[0], s1 = Seite[1];
    L(100) = s0.y + 0.75 * (s1.y - s0.y);
    L(200) = s0.y + 0.65 * (s1.y - s0.y);
    L(300) = s0.y + 0.25 * (s1.y - s0.y);
    L(400) = 0.47 * haus.Eingabehoehe;
    L(500) = 0.53 * haus.Eingabehoehe;
  }
  for (int i = 0; i < haus.Gauben.GetSize(); ++i) {
    const Gaube* g = haus.Gauben[i];
    if (!g || g->Dachflaechencode != dachflaeche.Code) continue;
    const Plane& fuss = g->Flaechen[5];
    if (i == index) {
      // Corners 0 and 2 of the stored footprint lie diagonally opposite, so they give both sides
      // and both heights. Which one is left depends on the winding used when it was stored, hence
      // min and max.
      const double a = ZuFront(Drehe(fuss.Ecken[0], Rho)).x;
      const double b = ZuFront(Drehe(fuss.Ecken[2], Rho)).x;
      L(400) = std::min(a, b);
      L(500) = std::max(a, b);
      L(100) = ZuSeite(fuss.Ecken[0]).y;
      L(300) = ZuSeite(fuss.Ecken[2]).y;
      // Corner 3 of the dormer roof is the top of the front wall, wherever the attic
      // ceiling cuts the dormer.
      L(200) = ZuSeite(g->Flaechen[0].Ecken[3]).y;
    } else {
      // Other dormers on the same face are appended as four points each, without separators;
      // Pruefe reads them back in steps of four.
      for (int k : {3, 2, 1, 0}) Andere.Add(ZuFront(Drehe(fuss.Ecken[static_cast<std::size_t>(k)], Rho)));
    }
  }
  const double h = Dachbodenhoehe(haus);
  // The attic ceiling gets a line only where it passes strictly between the lower and upper edge
  // of the face; -1 stands for no line.
  Dachbodenlinie = h > Hoehe(e[3]) && h < Hoehe(e[0]) ? ZuSeite(Punkt3D(0, h, 0)).y : -1;
  Update(haus);
}

bool CGaubenEingabe::Greife(const Haus& haus, Punkt2D p) {
  if (Zeichnen != 0) return false;
  // The grid width doubles as the catch distance.
  const double raster = haus.Rasterweite;
  auto teste = [&](int linie, double wert) {
    // Every line within reach jumps to the pointer, and the one tested last is grabbed. Where
    // lines lie close together, 300 therefore wins over 200 and 100, and 400 over 500.
    if (std::fabs(L(linie) - wert) < raster) {
      L(linie) = wert;
      Zeichnen = 1;
      Gegriffen = linie;
    }
  };
  // The upper half holds the side view with the three height lines, the lower half the front view
  // with the two side lines. P and Q keep their old values until the next Update.
  if (p.y > haus.Eingabehoehe / 2) {
    if (Seite.GetSize() == 2) {
      p.y = std::clamp(p.y, std::min(Seite[0].y, Seite[1].y), std::max(Seite[0].y, Seite[1].y));
    }
    for (int linie : {100, 200, 300}) teste(linie, p.y);
  } else {
    for (int linie : {500, 400}) teste(linie, p.x);
  }
  return Zeichnen != 0;
}

// Follows the straight line through the two corners, also beyond their ends. A level edge yields
// the x of its first corner instead of dividing by zero.
double CGaubenEingabe::XAufKante(int von, int bis, double y) const {
  const Punkt2D a = Front[von], b = Front[bis];
  if (a.y == b.y) return a.x;
  return a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
}

// Limits the height to the roof line and x to the face's width at the height of t, not of p,
// because the dormer's critical corner may lie at another height than the pointer.
void CGaubenEingabe::Begrenze(Punkt2D& p, const Punkt2D& t) const {
  if (Seite.GetSize() == 2) {
    p.y = std::clamp(p.y, std::min(Seite[0].y, Seite[1].y), std::max(Seite[0].y, Seite[1].y));
  }
  if (Front.GetSize() == 4) {
    const double links = XAufKante(3, 0, t.y), rechts = XAufKante(2, 1, t.y);
    p.x = std::clamp(p.x, std::min(links, rechts), std::max(links, rechts));
  }
}

void CGaubenEingabe::Ziehe(const Haus& haus, Punkt2D p) {
  if (Zeichnen == 0 || Gegriffen == 0 || Front.GetSize() != 4) return;
  // The side whose edge the dormer reaches first: where the face widens upwards on the
  // grabbed side, the foot of the dormer; otherwise its top.
  const bool untenMass =
      (Gegriffen == 400 && Front[3].x < Front[0].x) || (Gegriffen == 500 && Front[1].x < Front[2].x);
  const Punkt2D t(p.x, untenMass ? Q[0].y : Q[3].y);
  if (!(C2DEingabe::ContainsPunkt(p, Front) && C2DEingabe::ContainsPunkt(t, Front))) Begrenze(p, t);
  switch (Gegriffen) {
    case 100: L(100) = std::max(p.y, L(200)); break;
    case 200: L(200) = std::max(std::min(p.y, L(100)), L(300)); break;
    case 300: L(300) = std::min(p.y, L(200)); break;
    case 400: L(400) = std::min(p.x, L(500)); break;
    case 500: L(500) = std::max(p.x, L(400)); break;
    default: break;
  }
  Update(haus);
}

void CGaubenEingabe::Loslasse(const Haus& haus) {
  Update(haus);
  Gegriffen = 0;
  Zeichnen = 0;
}

void CGaubenEingabe::Update(const Haus& haus) {
  if (Seite.GetSize() != 2) return;
  if (!Kreuzung(Seite[0], Seite[1], L(100), P[2])) P[2] = Seite[1];
  if (!Kreuzung(Seite[0], Seite[1], L(300), P[0])) P[0] = Seite[0];
  P[1] = Punkt2D(P[0].x, L(200));
  const double f300 = SeiteZuFront(L(300)), f200 = SeiteZuFront(L(200)), f100 = SeiteZuFront(L(100));
  // Q runs round the front view from the lower left: foot, top of the front wall on the right,
  // upper end, and back down on the left. Pruefe and Uebernehme depend on this numbering.
  Q[0] = Punkt2D(L(400), f300);
  Q[1] = Punkt2D(L(500), f300);
  Q[2] = Punkt2D(L(500), f200);
  Q[3] = Punkt2D(L(500), f100);
  Q[4] = Punkt2D(L(400), f100);
  Q[5] = Punkt2D(L(400), f200);
  Breite = (L(500) - L(400)) / (kFaktor * MassFront);
  const double boden = haus.Vollgeschosse * haus.Vollgeschosshoehe + haus.Kellerhoehe;
  // Back from view to model, then measured from the floor of the attic storey instead of the
  // model's zero level.
  auto modell = [&](double v) { return (v - Oben.Mitte().y) / (kFaktor * MassSeite) + Zentrum.y - boden; };
  Hoehe300 = modell(L(300));
  Hoehe200 = modell(L(200));
  Hoehe100 = modell(L(100));
}

CGaubenEingabe::Pruefung CGaubenEingabe::Pruefe() const {
  // Written as a negated comparison so that a value that is not a number is rejected too.
  if (!(Breite >= Wertebereiche::kGaubenbreite.min)) return Pruefung::ZuSchmal;
  if (!(Hoehe200 - Hoehe300 >= Wertebereiche::kGaubenfront.min)) return Pruefung::ZuNiedrig;
  Polygon2D umriss;
  for (const Punkt2D& p : Front) {
    // Drops repeated corners, as a triangular face has, so that the outline holds no edge of zero
    // length.
    if (umriss.Find(p) < 0) umriss.Add(p);
  }
  // The closing edge counts like the others: a dormer may touch the face's outline.
  if (umriss.GetSize() > 0) {
    const Punkt2D erster = umriss[0];
    umriss.Add(erster);
  }
  // Corners 2 and 5 can be left out because they lie on the upright sides between 1 and 3 and
  // between 0 and 4.
  for (int i : {0, 1, 3, 4}) {
    if (!umriss.Contains(Q[static_cast<std::size_t>(i)], 1)) return Pruefung::Ueberstand;
  }
  Punkt2DArray gaube;
  for (const Punkt2D& q : Q) gaube.Add(q);
  for (int g = 0; g + 3 < Andere.GetSize(); g += 4) {
    Punkt2DArray andere;
    for (int k = 0; k < 4; ++k) andere.Add(Andere[g + k]);
    // Corners are tested in both directions: when one dormer lies wholly within another, only the
    // inner one has corners inside the other.
    for (const Punkt2D& q : Q) {
      if (C2DEingabe::ContainsPunkt(q, andere)) return Pruefung::Ueberschneidung;
    }
    for (int k = 0; k < 4; ++k) {
      if (C2DEingabe::ContainsPunkt(andere[k], gaube)) return Pruefung::Ueberschneidung;
    }
  }
  return Pruefung::Ok;
}

// Writes the dormer without calling Pruefe, so the check has to come before. It returns the new
// dormer's code and ends the input.
std::int32_t CGaubenEingabe::Uebernehme(Haus& haus) {
  // An edited dormer is removed with all its elements and built anew, so it may come back under a
  // different code.
  if (Index >= 0 && Index < haus.Gauben.GetSize() && haus.Gauben[Index]) {
    DeleteGaubenElemente(haus, haus.Gauben[Index]->Code);
  }
  Index = -1;
  Aktiv = false;
  const Punkt2D fm = Unten.Mitte(), sm = Oben.Mitte();
  // These three undo ZuFront and ZuSeite: x comes from the front view, height and depth from the
  // side view.
  auto x = [&](int i) { return (Q[static_cast<std::size_t>(i)].x - fm.x) / (kFaktor * MassFront) + Zentrum.x; };
  auto hoehe = [&](const Punkt2D& p) { return (p.y - sm.y) / (kFaktor * MassSeite) + Zentrum.y; };
  auto tiefe = [&](const Punkt2D& p) { return (p.x - sm.x) / (kFaktor * MassSeite) + Zentrum.z; };
  std::array<Punkt3D, 6> d;
  d[0] = Punkt3D(x(0), hoehe(P[0]), tiefe(P[0]));
  d[1] = Punkt3D(x(1), hoehe(P[0]), tiefe(P[0]));
  // The front top takes its depth from the foot, which makes the front wall vertical; corners 3
  // and 4 lie further back on the roof face.
  d[2] = Punkt3D(x(2), hoehe(P[1]), tiefe(P[0]));
  d[5] = Punkt3D(x(5), hoehe(P[1]), tiefe(P[0]));
  d[3] = Punkt3D(x(3), hoehe(P[2]), tiefe(P[2]));
  d[4] = Punkt3D(x(4), hoehe(P[2]), tiefe(P[2]));
  // Undoes the turn made in Setup, about the same corner.
  for (Punkt3D& p : d) p = Drehe(p, -Rho);

  int n = 0;
  for (const Gaube* g : haus.Gauben) {
    // One above the highest number in use: with numbers 0 and 2 taken, n becomes 3. Gaps are not
    // refilled, since n also goes into the codes of the dormer's surfaces and must not meet an
    // existing one.
    if (g) n = std::max(n, g->Code - kGaubenbasis + 1);
  }
  auto gaube = std::make_unique<Gaube>();
  const std::int32_t code = kGaubenbasis + n;
  gaube->Code = code;
  gaube->Dachflaechencode = Dach.Code;
  gaube->Dachtraegercode = Dach.Traegercode;
  gaube->Verknuepfungscode = Dach.Verknuepfungscode;

  // The building's winding decides which side of the dormer is A and which is B, so the corner
  // lists below can stay the same for both directions.
  const bool a400 = haus.Umlaufsinn != Haus::kLinksdrehend;
  const Punkt3D A0 = a400 ? d[0] : d[1], A1 = a400 ? d[5] : d[2], A2 = a400 ? d[4] : d[3];
  const Punkt3D B0 = a400 ? d[1] : d[0], B1 = a400 ? d[2] : d[5], B2 = a400 ? d[3] : d[4];

  const double h = Dachbodenhoehe(haus);
  const double h300 = A0.y, h200 = A1.y, h100 = A2.y;
  double tW = 0, tR = 0, tF = 0;
  // Shares below the attic ceiling, for front wall, dormer roof and the line where the cheeks meet
  // the roof face. With heights 5, 7 and 8, a ceiling at 6 gives tW = 0.5, tR = 0 and tF = 1/3; at
  // 7.5 it gives 1, 0.5 and 5/6. The order of the cases also keeps every divisor above zero.
  if (h >= h100) {
    tW = tR = tF = 1;
  } else if (h <= h300) {
    tW = tR = tF = 0;
  } else if (h <= h200) {
    tW = (h - h300) / (h200 - h300);
    tF = (h - h300) / (h100 - h300);
  } else {
    tW = 1;
    tR = (h - h200) / (h100 - h200);
    tF = (h - h300) / (h100 - h300);
  }
  // The cut points at ceiling height: W on the front wall, R on the dormer roof, F on the roof
  // face. With a share of 0 or 1 they coincide with a corner.
  const Punkt3D WA = Zwischen(A0, A1, tW), WB = Zwischen(B0, B1, tW);
  const Punkt3D RA = Zwischen(A1, A2, tR), RB = Zwischen(B1, B2, tR);
  const Punkt3D FA = Zwischen(A0, A2, tF), FB = Zwischen(B0, B2, tF);

  using namespace ElementCode;
  // From here on L is the link code and hides the accessor for the lines.
  const std::int32_t L = Dach.Verknuepfungscode;
  const std::int32_t ohne = TypCodeOf(BandGaubeOhne);
  // Decides the shape of the cheeks: a ceiling below the top of the front wall leaves a triangle,
  // a higher one a four-cornered piece.
  const bool unterDach = h < h200;
  auto flaeche = [&](const Plane& p) { haus.Flaechen.Add(std::make_unique<Plane>(p)); };
  auto steildach = [&](const Plane& p) {
    // A template, if the building has one, supplies the preset values; plane, area and number are
    // then overwritten.
    auto e = haus.VorlageSteildach ? std::make_unique<DSteildach>(*haus.VorlageSteildach)
                                   : std::make_unique<DSteildach>();
    e->Ebene = p;
    e->Flaeche = p.GetFlaeche();
    e->Nummer = haus.Steildaecher.GetSize();
    haus.InitMassnahmen(*e);
    haus.Steildaecher.Add(std::move(e));
  };
  auto wand = [&](const Plane& p) {
    auto e = haus.VorlageWand ? std::make_unique<DWand>(*haus.VorlageWand) : std::make_unique<DWand>();
    e->Ebene = p;
    e->Flaeche = p.GetFlaeche();
    e->Nummer = haus.Waende.GetSize();
    e->Angrenzung = DWand::kAussenluft;
    haus.InitMassnahmen(*e);
    haus.Waende.Add(std::move(e));
  };

  // Each part is entered twice: first its full outline under the code without a number, then, if
  // something remains below the ceiling, that piece under its own code with a roof or wall
  // element.
  flaeche(Teil(ohne, L, code, {A2, B2, B1, A1}));
  if (tR != 0) {
    const Plane p = Teil(TypCodeOf(BandGaubendach) + n, L, code, {RA, RB, B1, A1});
    flaeche(p);
    steildach(p);
  }
  flaeche(Teil(ohne, L - 5000000, code, {A1, B1, B0, A0}));
  if (tW != 0) {
    const Plane p = Teil(TypCodeOf(BandGaubenfront) + n, L - 5000000, code, {WA, WB, B0, A0});
    flaeche(p);
    wand(p);
    gaube->Flaechen[2] = p;
  }
  flaeche(Teil(ohne, L - 5000000, code, {A2, A1, A0, A2}));
  // When the ceiling lies above the whole dormer, RA and FA both fall on A2, and the four-cornered
  // form shrinks to the full triangle.
  if (tF != 0) {
    const Plane p = unterDach ? Teil(TypCodeOf(BandGaubenwangeLinks) + n, L, code, {FA, WA, A0, FA})
                              : Teil(TypCodeOf(BandGaubenwangeLinks) + n, L, code, {RA, A1, A0, FA});
    flaeche(p);
    wand(p);
    gaube->Flaechen[4] = p;
  }
  flaeche(Teil(ohne, L, code, {B1, B2, B2, B0}));
  if (tF != 0) {
    const Plane p = unterDach ? Teil(TypCodeOf(BandGaubenwangeRechts) + n, L, code, {WB, FB, FB, B0})
                              : Teil(TypCodeOf(BandGaubenwangeRechts) + n, L, code, {B1, RB, FB, B0});
    flaeche(p);
    wand(p);
  }
  // Only a ceiling that really cuts the dormer leaves an opening to close; this piece becomes a
  // surface without an element.
  if (tF > 0 && tF < 1) {
    const Plane p = unterDach ? Teil(TypCodeOf(BandGaubeSonstige) + n, 5000000, code, {FA, FB, WB, WA})
                              : Teil(TypCodeOf(BandGaubeSonstige) + n, 5000000, code, {FA, FB, RB, RA});
    flaeche(p);
    gaube->Flaechen[1] = p;
  }
  // Faces 0 and 5 hold the uncut roof and footprint. Setup reads the five lines back from them, so
  // their corner order must not change.
  gaube->Flaechen[0].Ecken = {A2, B2, B1, A1};
  gaube->Flaechen[5].Ecken = {A2, B2, B0, A0};
  haus.Gauben.Add(std::move(gaube));
  haus.UpdatePositionen();
  haus.ModellGeaendert = true;
  return code;
}

// The code is taken by value, which matters because Uebernehme passes it from the very record that
// is deleted here.
void CGaubenEingabe::DeleteGaubenElemente(Haus& haus, std::int32_t code) {
  // A negative code stands for no dormer and must not be matched against the elements.
  if (code < 0) return;
  EntferneGaube(haus.Waende, code);
  EntferneGaube(haus.Decken, code);
  EntferneGaube(haus.Steildaecher, code);
  EntferneGaube(haus.Fenster, code);
  // Surfaces carry the dormer code themselves and not in an Ebene, so the template does not fit
  // them.
  for (int i = haus.Flaechen.GetSize() - 1; i >= 0; --i) {
    if (haus.Flaechen[i] && haus.Flaechen[i]->Gaubencode == code) haus.Flaechen.RemoveAt(i);
  }
  for (int i = haus.Gauben.GetSize() - 1; i >= 0; --i) {
    if (haus.Gauben[i] && haus.Gauben[i]->Code == code) haus.Gauben.RemoveAt(i);
  }
}

Plane CGaubenEingabe::FindFlaeche(const Haus& haus, std::int32_t code) {
  for (const Plane* p : haus.Flaechen) {
    if (p && p->Code == code) return *p;
  }
  return Plane();
}

// Leaves out untouched when no roof element carries the code.
bool CGaubenEingabe::Dachflaeche(const Haus& haus, std::int32_t code, Plane& out) {
  const DSteildach* dach = nullptr;
  for (const DSteildach* s : haus.Steildaecher) {
    if (s && s->Ebene.Traegercode == code) {
      dach = s;
      break;
    }
  }
  if (!dach) return false;
  out = dach->Ebene;
  for (const Plane* p : haus.Flaechen) {
    // Codes and other data come from the roof element, but the corners come from the surface of
    // this band with the same part, storey and number. If there is none, the element's own corners
    // remain.
    if (p && p->GetTypCode() == ElementCode::TypCodeOf(ElementCode::BandDachflaecheOhne) &&
        p->GetTeilNummer() == out.GetTeilNummer() && p->GetGeschoss() == out.GetGeschoss() &&
        p->GetNummer() == out.GetNummer()) {
      out.Ecken = p->Ecken;
      break;
    }
  }
  return true;
}

// Returns the position in Gauben, which is valid only until that list changes, or -1.
int CGaubenEingabe::GaubeZuFlaeche(const Haus& haus, std::int32_t code) {
  const Plane f = FindFlaeche(haus, code);
  if (f.Gaubencode < 0) return -1;
  for (int i = 0; i < haus.Gauben.GetSize(); ++i) {
    if (haus.Gauben[i] && haus.Gauben[i]->Code == f.Gaubencode) return i;
  }
  return -1;
}

namespace {

// A face that rises by less than this carries no dormer: its two views would have no height.
constexpr double kMindestanstieg = 0.01;

// All four corners count towards the rise, so the result does not depend on where the corner order
// starts.
bool Geneigt(const Plane& f) {
  double unten = f.Ecken[0].y, oben = f.Ecken[0].y;
  for (const Punkt3D& e : f.Ecken) {
    unten = std::min(unten, e.y);
    oben = std::max(oben, e.y);
  }
  const Punkt3D n = f.GetNormale();
  // Not flat, and not standing upright either (a face without a horizontal direction).
  return oben - unten >= kMindestanstieg && std::fabs(n.y) > 1e-6 && std::hypot(n.x, n.z) > 1e-6;
}

}  // namespace

// An empty text means there is no objection, and dach is then ready for Setup.
std::string CGaubenEingabe::PruefePlatzieren(const Haus& haus, std::int32_t code, Plane& dach) {
  if (ElementCode::GetBand(code) != ElementCode::BandDachflaeche || !Dachflaeche(haus, code, dach)) {
    return "Auf diese Fläche kann keine Gaube plaziert werden.\nGauben sitzen auf den geneigten Flächen "
           "eines Steildachs.";
  }
  if (!Geneigt(dach)) {
    return "Diese Dachfläche ist nicht geneigt.\nEine Gaube braucht eine geneigte Dachfläche.";
  }
  return {};
}

std::string CGaubenEingabe::PruefeBearbeiten(const Haus& haus, std::int32_t code, int& index, Plane& dach) {
  const int band = ElementCode::GetBand(code);
  // The range test relies on the dormer bands being numbered consecutively from the roof to the
  // ceiling piece.
  index = band >= ElementCode::BandGaubendach && band <= ElementCode::BandGaubeSonstige
              ? GaubeZuFlaeche(haus, code)
              : -1;
  if (index < 0) {
    return "Zu dieser Fläche gehört keine Gaube, die bearbeitet werden könnte.\nWählen Sie eine Fläche der Gaube "
           "(Dach, Front oder Wange).";
  }
  // From here on index is set even if a message follows, so the dormer can still be identified.
  const std::int32_t flaeche = haus.Gauben[index]->Dachflaechencode;
  Plane mitEcken;
  if (!Dachflaeche(haus, flaeche, mitEcken)) {
    return "Die Dachfläche dieser Gaube gibt es nicht mehr.\nDie Gaube kann nur gelöscht werden.";
  }
  // Setup finds a face's dormers by comparing its Code with their Dachflaechencode, so the plane
  // is fetched by that code and only the corners are replaced.
  dach = FindFlaeche(haus, flaeche);
  dach.Ecken = mitEcken.Ecken;
  if (!Geneigt(dach)) {
    return "Die Dachfläche dieser Gaube ist nicht geneigt.\nDie Gaube kann nur gelöscht werden.";
  }
  return {};
}

std::int32_t CGaubenEingabe::GaubencodeZuLoeschen(const Haus& haus, std::int32_t code) {
  std::int32_t gefunden = -1;
  auto suche = [&](const auto& liste) {
    for (const auto* e : liste) {
      // Does not stop at a hit, so the last matching element decides.
      if (e && e->Ebene.Traegercode == code) gefunden = e->Ebene.Gaubencode;
    }
  };
  // The band tells which list can hold the element; codes of other bands never lead to a deletion.
  switch (ElementCode::GetBand(code)) {
    case ElementCode::BandGaubendach: suche(haus.Steildaecher); break;
    case ElementCode::BandGaubenfront:
    case ElementCode::BandGaubenwangeLinks:
    case ElementCode::BandGaubenwangeRechts: suche(haus.Waende); break;
    case ElementCode::BandGaubeSonstige: suche(haus.Decken); break;
    default: return -1;
  }
  // The ceiling piece has no record of its own; its surface names the dormer.
  if (gefunden < 0) gefunden = FindFlaeche(haus, code).Gaubencode;
  return gefunden;
}
