/*
 * Builds a roof from one corner, two extents and a rotation angle, and derives its outline, faces,
 * rafters, volume and snap points. The type fixes the number of points and the face table; points
 * 0 to 3 are the base corners, and later ones are ridge ends, an apex or break points. Punkte has
 * to be sized and InitKanten run before BuildDachkoerper places the points, and the break heights
 * depend on those points. Plan coordinates are x and y, but in 3D the plan y becomes z and the
 * height becomes y. Height 0 is the eaves.
 */
#include "model/Dach.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/Haus.h"
#include "model/Polygon3D.h"
#include "platform/Archive.h"
#include "platform/ArchiveException.h"

ZAVI_REGISTER_PERSISTENT(CDach)

namespace {

// Face tables per type. Corners are point/height code.
constexpr DachFlaechenDef kFlachdach[] = {
    {0, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
};
// A triangle repeats its ridge point as the first two corners, so each entry has four. The leading
// 1 sits on the two gable faces at ridge points 4 and 5; the hipped roof below has the same
// corners with 0 there.
constexpr DachFlaechenDef kSatteldach[] = {
    {0, {{{5, 1}, {4, 1}, {1, 0}, {2, 0}}}},
    {0, {{{4, 1}, {5, 1}, {3, 0}, {0, 0}}}},
    {1, {{{4, 1}, {4, 1}, {0, 0}, {1, 0}}}},
    {1, {{{5, 1}, {5, 1}, {2, 0}, {3, 0}}}},
};
constexpr DachFlaechenDef kWalmdach[] = {
    {0, {{{5, 1}, {4, 1}, {1, 0}, {2, 0}}}},
    {0, {{{4, 1}, {5, 1}, {3, 0}, {0, 0}}}},
    {0, {{{4, 1}, {4, 1}, {0, 0}, {1, 0}}}},
    {0, {{{5, 1}, {5, 1}, {2, 0}, {3, 0}}}},
};
// Points 7 and 8 use height code 2, points 6 and 9 code 3, because the two sides of the gable can
// break at different heights. GetHoehe turns the codes into heights.
constexpr DachFlaechenDef kKrueppelwalmdach[] = {
    {0, {{{5, 1}, {4, 1}, {7, 2}, {8, 2}}}}, {0, {{{8, 2}, {7, 2}, {1, 0}, {2, 0}}}},
    {0, {{{4, 1}, {5, 1}, {9, 3}, {6, 3}}}}, {0, {{{6, 3}, {9, 3}, {3, 0}, {0, 0}}}},
    {0, {{{4, 1}, {4, 1}, {6, 3}, {7, 2}}}}, {0, {{{5, 1}, {5, 1}, {8, 2}, {9, 3}}}},
    {1, {{{7, 2}, {6, 3}, {0, 0}, {1, 0}}}}, {1, {{{9, 3}, {8, 2}, {2, 0}, {3, 0}}}},
};
// The break ring 6 to 9 has one common height, so code 3 does not occur.
constexpr DachFlaechenDef kMansarddach[] = {
    {0, {{{5, 1}, {4, 1}, {7, 2}, {8, 2}}}}, {0, {{{8, 2}, {7, 2}, {1, 0}, {2, 0}}}},
    {0, {{{4, 1}, {5, 1}, {9, 2}, {6, 2}}}}, {0, {{{6, 2}, {9, 2}, {3, 0}, {0, 0}}}},
    {0, {{{4, 1}, {4, 1}, {6, 2}, {7, 2}}}}, {0, {{{7, 2}, {6, 2}, {0, 0}, {1, 0}}}},
    {0, {{{5, 1}, {5, 1}, {8, 2}, {9, 2}}}}, {0, {{{9, 2}, {8, 2}, {2, 0}, {3, 0}}}},
};
constexpr DachFlaechenDef kZeltdach[] = {
    {0, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
};

// A local vector of the rectangle as fractions of its extents.
struct Anteil {
  double x;
  double y;
};

int Vorzeichen(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Coinciding points enter once and the order is kept, so a collapsed rectangle gives fewer than
// four corners.
Polygon2D Verschieden(std::initializer_list<Punkt2D> punkte) {
  Polygon2D p;
  for (const Punkt2D& q : punkte) {
    if (p.Find(q) < 0) p.Add(q);
  }
  return p;
}

// Crossing of the unbounded plan lines through a and b; false when they run parallel.
bool SchneideGeraden(const Linie2D& a, const Linie2D& b, Punkt2D& out) {
  const Punkt2D r = a.B - a.A;
  const Punkt2D s = b.B - b.A;
  const double det = r.x * s.y - r.y * s.x;
  // The determinant grows with both line lengths, so a line of zero length also counts as
  // parallel. The output point stays untouched in that case.
  if (std::fabs(det) < 1e-6) return false;
  const Punkt2D q = b.A - a.A;
  // t is the position along a and may lie outside 0 to 1. For a from (0,0) to (4,0) and b from
  // (2,-1) to (2,1), det is 8 and t is 4 / 8 = 0.5, which gives (2,0).
  const double t = (q.x * s.y - q.y * s.x) / det;
  out = a.A + r * t;
  return true;
}

Linie2D ImGrundriss(const Linie3D& l) { return Linie2D(Punkt2D(l.A.x, l.A.z), Punkt2D(l.B.x, l.B.z)); }

// The point at height h on the line from a (height ha) to b (height hb), extrapolated beyond
// them; a line without rise gives its lower point.
Punkt2D AufHoehe(const Punkt3D& a, const Punkt3D& b, double h) {
  const double dh = b.y - a.y;
  const double t = dh != 0 ? (h - a.y) / dh : 0.0;
  // Equal coordinates are taken over directly, so a large t from a nearly level line cannot
  // disturb them.
  const double x = a.x == b.x ? a.x : a.x + (b.x - a.x) * t;
  const double y = a.z == b.z ? a.z : a.z + (b.z - a.z) * t;
  return Punkt2D(x, y);
}

// Sums over the edges instead of crossing two of them, so the repeated corner of a triangle adds
// nothing and does no harm. A face without area gives the zero vector. The unit square (0,0),
// (1,0), (1,1), (0,1) in x and z at height 0 sums to y = -2 and gives a normal pointing down.
Punkt3D Newell(const std::array<Punkt3D, 4>& e) {
  Punkt3D n;
  for (std::size_t i = 0; i < 4; ++i) {
    const Punkt3D& a = e[i];
    const Punkt3D& b = e[(i + 1) % 4];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  const double l = n.GetLaenge();
  return l > 0 ? n / l : Punkt3D();
}

}  // namespace

// Sets the type alone; the points and edges still have to be created by GetPunktzahl and
// InitKanten.
CDach::CDach(int typ) : Typ(static_cast<std::uint8_t>(typ)) {}

CDach::CDach(int typ, Haus& haus) : Typ(static_cast<std::uint8_t>(typ)) { UebernimmHaus(&haus); }

// A null house changes nothing. The heights come from the first zone; a house without zones leaves
// the roof's own heights in place.
void CDach::UebernimmHaus(Haus* haus) {
  if (!haus) return;
  m_pHaus = haus;
  if (haus->Zonen.GetSize() > 0) {
    Dachhoehe = haus->Zonen[0]->Dachhoehe;
    Dachgeschosshoehe = haus->Zonen[0]->Dachgeschosshoehe;
  }
  // The break height is reset to two thirds of the roof height even when no zone supplied one: 4.5
  // gives 3.0.
  Mansardhoehe = Dachhoehe * 0.6666666666666666;
}

// The tables have static lifetime, which lets BuildFlaechen2D keep pointers into them. An unknown
// type gives an empty span and so no faces.
std::span<const DachFlaechenDef> CDach::GetFlaechenTabelle(int typ) {
  switch (typ) {
    case Flachdach: return kFlachdach;
    case Satteldach: return kSatteldach;
    case Walmdach: return kWalmdach;
    case Krueppelwalmdach: return kKrueppelwalmdach;
    case Mansarddach: return kMansarddach;
    case Zeltdach: return kZeltdach;
    default: return {};
  }
}

int CDach::GetPunktzahl(int typ) {
  switch (typ) {
    case Flachdach: return 4;
    case Satteldach:
    case Walmdach: return 6;
    case Krueppelwalmdach:
    case Mansarddach: return 10;
    case Zeltdach: return 5;
    default: return 0;
  }
}

void CDach::GetPunktzahl() { Punkte.SetSize(GetPunktzahl(Typ)); }

// Kanten holds pairs of point indices: 0 to 3 are the base edges, 4 the ridge and 5 to 8 the
// mansard's break ring. Punktkanten gives, for each point, the index of the edge it belongs to,
// with -1 for none. An unknown type leaves both lists empty.
void CDach::InitKanten() {
  Kanten.clear();
  Punktkanten.clear();
  if (Typ < Flachdach || Typ > Zeltdach) return;
  Kanten = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
  if (Typ >= Satteldach && Typ <= Mansarddach) Kanten.push_back({4, 5});
  if (Typ == Mansarddach) {
    for (const auto& k : {std::array<std::int32_t, 2>{6, 7}, {7, 8}, {8, 9}, {9, 6}}) {
      Kanten.push_back(k);
    }
  }
  switch (Typ) {
    case Flachdach: Punktkanten = {3, 1, 1, 3}; break;
    case Satteldach:
    case Walmdach: Punktkanten = {3, 1, 1, 3, 4, 4}; break;
    case Krueppelwalmdach: Punktkanten = {3, 1, 1, 3, 4, 4, 0, 0, 2, 2}; break;
    case Mansarddach: Punktkanten = {3, 1, 1, 3, 4, 4, 5, 5, 7, 7}; break;
    default: Punktkanten = {-1, -1, -1, -1, -1}; break;
  }
}

// Gives 1 when the ridge runs along the local x extent and 0 when it runs along y. The longer side
// wins regardless of sign, and a square gives 0: 10 by 8 gives 1, 8 by 8 gives 0. FirstGedreht
// inverts the result.
int CDach::GetFirstRichtung() const {
  int o = std::fabs(Ausdehnung.y) < std::fabs(Ausdehnung.x) ? 1 : 0;
  if (FirstGedreht) o = 1 - o;
  return o;
}

// Recomputes the points from point 0, which stays where it is, so positions changed by dragging
// are lost. The number of points is taken as it stands and is not adjusted here.
void CDach::BuildDachkoerper() {
  const int n = Punkte.GetSize();
  // Dragging may have moved points off their edges; a rebuild puts every point back.
  auto setzeKante = [&](int i, int k) {
    if (i < static_cast<int>(Punktkanten.size())) Punktkanten[static_cast<std::size_t>(i)] = k;
  };
  if (Typ == Zeltdach) {
    for (std::int32_t& k : Punktkanten) k = -1;
  } else {
    setzeKante(0, 3);
    setzeKante(1, 1);
    setzeKante(2, 1);
    setzeKante(3, 3);
    if (Typ == Krueppelwalmdach || Typ == Mansarddach) {
      // Break points lie on base edges 0 and 2 of a hip-gable roof, but on ring edges 5 and 7 of a
      // mansard roof.
      const int basis = Typ == Krueppelwalmdach ? 0 : 5;
      setzeKante(6, basis);
      setzeKante(7, basis);
      setzeKante(8, basis + 2);
      setzeKante(9, basis + 2);
    }
  }
  if (n == 0) return;

  const int o = GetFirstRichtung();
  std::vector<Anteil> v(static_cast<std::size_t>(n), Anteil{0, 0});
  auto setze = [&](int i, double x, double y) {
    if (i < n) v[static_cast<std::size_t>(i)] = Anteil{x, y};
  };
  // The corner numbering turns with the ridge: edges 0 and 2 cross the ridge ends, while 1 and 3
  // run parallel to it. The face tables and the eaves used for snapping rely on this. It also
  // reverses the winding between the two directions, so the winding of a face has to be computed.
  if (o == 1) {
    setze(1, 0, 1);
    setze(2, 1, 1);
    setze(3, 1, 0);
  } else {
    setze(1, 1, 0);
    setze(2, 1, 1);
    setze(3, 0, 1);
  }
  switch (Typ) {
    case Satteldach:
      // The ridge runs from gable to gable.
      if (o == 1) {
        setze(4, 0, 0.5);
        setze(5, 1, 0.5);
      } else {
        setze(4, 0.5, 0);
        setze(5, 0.5, 1);
      }
      break;
    case Walmdach:
    case Krueppelwalmdach:
    case Mansarddach:
      // The ridge runs from a quarter to three quarters of the long side.
      if (o == 1) {
        // A 12 by 8 roof gets its ridge from (3,4) to (9,4) before rotation.
        setze(4, 0.25, 0.5);
        setze(5, 0.75, 0.5);
      } else {
        setze(4, 0.5, 0.25);
        setze(5, 0.5, 0.75);
      }
      break;
    case Zeltdach: setze(4, 0.5, 0.5); break;
    default: break;
  }
  if (Typ == Krueppelwalmdach) {
    if (o == 1) {
      setze(6, 0, 0.25);
      setze(7, 0, 0.75);
      setze(8, 1, 0.75);
      setze(9, 1, 0.25);
    } else {
      setze(6, 0.25, 0);
      setze(7, 0.75, 0);
      setze(8, 0.75, 1);
      setze(9, 0.25, 1);
    }
  } else if (Typ == Mansarddach) {
    // The break ring lies an eighth of each extent inside the base rectangle.
    setze(6, 0.125, 0.125);
    if (o == 1) {
      setze(7, 0.125, 0.875);
      setze(9, 0.875, 0.125);
    } else {
      setze(7, 0.875, 0.125);
      setze(9, 0.125, 0.875);
    }
    setze(8, 0.875, 0.875);
  }

  const double c = std::cos(Drehwinkel);
  const double s = std::sin(Drehwinkel);
  const Punkt2D p0 = Punkte[0];
  for (int i = 1; i < n; ++i) {
    const double x = v[static_cast<std::size_t>(i)].x * Ausdehnung.x;
    const double y = v[static_cast<std::size_t>(i)].y * Ausdehnung.y;
    // A positive angle turns clockwise with y pointing up: at a quarter turn, (10,0) becomes
    // (0,-10) relative to point 0.
    Punkte[i] = p0 + Punkt2D(x * c + y * s, y * c - x * s);
  }
  // Comes last because the hip-gable heights are measured from the placed points.
  ComputeKnickhoehen();
}

void CDach::ComputeKnickhoehen() {
  if (Typ == Mansarddach) {
    Knickhoehe1 = Mansardhoehe;
  } else if (Typ == Krueppelwalmdach && Punkte.GetSize() >= 10) {
    // The break points lie on the straight rake from the eaves corner up to the gable top X.
    // Without a gable top (no ridge direction, or a corner at X) there is no rake to follow.
    Punkt2D x;
    // The gable top is where the extended ridge line meets base edge 0-1. This end alone is
    // measured; points 8 and 9 take the same two heights.
    const bool gefunden = SchneideGeraden(Linie2D(P(4), P(5)), Linie2D(P(0), P(1)), x);
    const double l1 = (P(1) - x).GetLaenge();
    const double l0 = (P(0) - x).GetLaenge();
    // Similar triangles: with roof height 5, the gable top 4 from corner 1 and point 7 at 2 from
    // it, the break height is 5 * 2 / 4 = 2.5.
    Knickhoehe1 = gefunden && l1 > 1e-9 ? Dachhoehe * (P(1) - P(7)).GetLaenge() / l1 : 0.0;
    Knickhoehe2 = gefunden && l0 > 1e-9 ? Dachhoehe * (P(0) - P(6)).GetLaenge() / l0 : 0.0;
  }
}

void CDach::BuildFlaechen2D() {
  Flaechen.clear();
  for (const DachFlaechenDef& def : GetFlaechenTabelle(Typ)) {
    Polygon2D umriss;
    for (const DachEcke& e : def.ecken) {
      if (e.punkt < Punkte.GetSize() && umriss.Find(P(e.punkt)) < 0) umriss.Add(P(e.punkt));
    }
    const int n = umriss.GetSize();
    int summe = 0;
    // An empty outline must not enter the loop, since the index is taken modulo n. The range
    // includes n, so the first turn is counted again and a convex quadrilateral sums to 5 or -5.
    for (int i = 0; n > 0 && i <= n; ++i) {
      const Punkt2D& a = umriss[i % n];
      const Punkt2D& b = umriss[(i + 1) % n];
      const Punkt2D& c = umriss[(i + 2) % n];
      const Punkt2D u = b - a;
      const Punkt2D w = c - b;
      summe += Vorzeichen(u.x * w.y - u.y * w.x);
    }
    DachFlaeche f;
    // Counter-clockwise turns in x and y give -1, clockwise ones 1. A face whose plan outline
    // collapses to a line gives 0.
    f.vorzeichen = summe > 0 ? -1 : (summe < 0 ? 1 : 0);
    f.def = &def;
    Flaechen.push_back(f);
  }
}

void CDach::SetFirstvektoren(bool fallback) {
  Firstvektor[0] = Punkt2D(0, 0);
  if (Punkte.GetSize() < 4) {
    Firstvektor[1] = Punkt2D(0, 0);
    return;
  }
  Firstvektor[1] = GetFirstRichtung() == 1 ? P(2) - P(1) : P(0) - P(1);
  // The fallback replaces a vector of practically no length with the edge from corner 0 to corner
  // 3.
  if (fallback && Firstvektor[1].GetLaenge() < 1e-8) Firstvektor[1] = P(3) - P(0);
}

// Break points are not considered here. With fewer than four points the outline is empty.
Polygon2D CDach::GetGrundriss() const {
  if (Punkte.GetSize() < 4) return Verschieden({});
  const Polygon2D ecken = Verschieden({P(0), P(1), P(2), P(3)});
  if (Punkte.GetSize() < 6 || Typ == Zeltdach) return ecken;
  // A ridge point dragged out beyond the rectangle widens the outline.
  const bool vier = ecken.Contains(P(4), 1) == 0;
  const bool fuenf = ecken.Contains(P(5), 1) == 0;
  Polygon2D umriss;
  auto add = [&](const Punkt2D& p) {
    if (umriss.Find(p) < 0) umriss.Add(p);
  };
  add(P(0));
  // Each ridge point goes between the two corners of its own end, which keeps the outline in
  // walking order.
  if (vier) add(P(4));
  add(P(1));
  add(P(2));
  if (fuenf) add(P(5));
  add(P(3));
  return umriss;
}

Polygon2D CDach::GetFlaechenUmriss(int flaeche) const {
  Polygon2D umriss;
  if (flaeche < 0 || flaeche >= static_cast<int>(Flaechen.size())) return umriss;
  const DachFlaechenDef* def = Flaechen[static_cast<std::size_t>(flaeche)].def;
  if (!def) return umriss;
  for (const DachEcke& e : def->ecken) {
    if (e.punkt < Punkte.GetSize() && umriss.Find(P(e.punkt)) < 0) umriss.Add(P(e.punkt));
  }
  return umriss;
}

// An unknown edge, or one whose points do not exist yet, gives a default line rather than an
// out-of-range access.
Linie2D CDach::GetKante(int kante) const {
  if (kante < 0 || kante >= static_cast<int>(Kanten.size())) return Linie2D();
  const auto& k = Kanten[static_cast<std::size_t>(kante)];
  if (k[0] >= Punkte.GetSize() || k[1] >= Punkte.GetSize()) return Linie2D();
  return Linie2D(P(k[0]), P(k[1]));
}

double CDach::GetHoehe(int code) const {
  switch (code) {
    case 1: return Dachhoehe;
    case 2: return Knickhoehe1;
    case 3: return Knickhoehe2;
    default: return 0;
  }
}

int CDach::GetSparrenzahl() const {
  switch (Typ) {
    case Satteldach:
    case Walmdach:
    case Zeltdach: return 4;
    case Krueppelwalmdach:
    case Mansarddach: return 8;
    default: return 1;
  }
}

Linie3D CDach::GetSparren(int linie) const {
  auto punkt = [&](int i, double h) {
    if (i >= Punkte.GetSize()) return Punkt3D(0, h, 0);
    return Punkt3D(P(i).x, h, P(i).y);
  };
  auto linie3D = [&](int a, double ha, int b, double hb) { return Linie3D(punkt(a, ha), punkt(b, hb)); };
  const int n = GetSparrenzahl();
  if (linie >= 0 && linie < n) {
    switch (Typ) {
      case Satteldach:
      case Walmdach: {
        static constexpr int kOben[] = {4, 4, 5, 5};
        return linie3D(linie, 0, kOben[linie], Dachhoehe);
      }
      case Zeltdach: return linie3D(linie, 0, 4, Dachhoehe);
      case Krueppelwalmdach:
      case Mansarddach: {
        // Points 6 and 9 of the hip-gable roof stand at the second break height.
        auto knick = [&](int i) {
          return Typ == Krueppelwalmdach && (i == 6 || i == 9) ? Knickhoehe2 : Knickhoehe1;
        };
        if (linie < 4) return linie3D(linie, 0, linie + 6, knick(linie + 6));
        static constexpr int kOben[] = {4, 4, 5, 5};
        return linie3D(linie + 2, knick(linie + 2), kOben[linie - 4], Dachhoehe);
      }
      default: break;
    }
  }
  return Linie3D(punkt(0, 0), punkt(0, 0));
}

// Cuts the rafters at height h and takes the area of the polygon through the cuts. A tent roof of
// 8 by 8 with height 4 and a centred apex, cut at h = 2, gives a 4 by 4 square, so 16. Cuts that
// coincide are added once.
double CDach::GetQuerschnitt(double h) const {
  Polygon2D schnitt;
  auto add = [&](const Punkt2D& p) {
    if (schnitt.Find(p) < 0) schnitt.Add(p);
  };
  switch (Typ) {
    case Satteldach:
    case Walmdach:
    case Zeltdach:
      for (int i = 0; i < 4; ++i) {
        const Linie3D l = GetSparren(i);
        add(AufHoehe(l.A, l.B, h));
      }
      break;
    case Krueppelwalmdach:
    case Mansarddach: {
      if (Punkte.GetSize() < 10 || h > Dachhoehe) return 0;
      // Each corner climbs to its break point, then on to the ridge: the section takes the
      // line of the band that h lies in. Between the two break heights of a hip-gable roof
      // the section also crosses the sloping top edge of the gable wall.
      auto kette = [&](int i) {
        const Linie3D unten = GetSparren(i);
        const Linie3D oben = GetSparren(i + 4);
        // At exactly the break height the lower line is used; both lines pass through the break
        // point there.
        add(h <= unten.B.y ? AufHoehe(unten.A, unten.B, h) : AufHoehe(oben.A, oben.B, h));
      };
      auto giebelkante = [&](int a, int b) {
        const Linie3D la = GetSparren(a);
        const Linie3D lb = GetSparren(b);
        const double lo = std::min(la.B.y, lb.B.y);
        const double hi = std::max(la.B.y, lb.B.y);
        if (Typ == Krueppelwalmdach && h > lo && h < hi) add(AufHoehe(la.B, lb.B, h));
      };
      kette(0);
      // The order of these calls is the order of the polygon's corners, so an edge cut has to come
      // between the two corner cuts it separates.
      giebelkante(0, 1);
      kette(1);
      kette(2);
      giebelkante(2, 3);
      kette(3);
      break;
    }
    default: return 0;
  }
  return schnitt.IsEmpty() ? 0 : schnitt.GetFlaeche();
}

double CDach::ComputeVolumen() const {
  const double a = Dachgeschosshoehe;
  const int n = m_pHaus ? m_pHaus->Dachvolumenschritte : 10;
  // The negated comparisons also reject values that are not a number.
  if (!(a > 0) || !(Dachhoehe > 0) || n <= 0) return 0;
  const double d = a / n;
  double v = 0;
  // Midpoint rule up to the attic height, not up to the ridge: with height 2.5 and 10 slices, d is
  // 0.25 and the sections lie at 0.125, 0.375 and so on to 2.375.
  for (int i = 0; i < n; ++i) v += GetQuerschnitt(d / 2 + i * d) * d;
  return v;
}

Linie3D CDach::GetFirstLinie() const {
  const int n = Punkte.GetSize();
  if (n == 0) return Linie3D();
  if (Typ >= Satteldach && Typ <= Mansarddach && n >= 6) {
    return Linie3D(Punkt3D(P(4).x, Dachhoehe, P(4).y), Punkt3D(P(5).x, Dachhoehe, P(5).y));
  }
  // Roofs without a ridge start at their last point, which is the apex of a tent roof and corner 3
  // of a flat one. SetFirstvektoren must have run before this.
  const Punkt2D a = P(n - 1) + Firstvektor[0];
  const Punkt2D b = P(n - 1) + Firstvektor[1];
  return Linie3D(Punkt3D(a.x, Dachhoehe, a.y), Punkt3D(b.x, Dachhoehe, b.y));
}

Linie3D CDach::GetTraufLinie(int kante) const {
  const Linie2D k = GetKante(kante);
  return Linie3D(Punkt3D(k.A.x, 0, k.A.y), Punkt3D(k.B.x, 0, k.B.y));
}

Plane CDach::GetFlaeche3D(int j) const {
  Plane f;
  if (j < 0 || j >= static_cast<int>(Flaechen.size()) || !Flaechen[static_cast<std::size_t>(j)].def) {
    return f;
  }
  const DachFlaechenDef& def = *Flaechen[static_cast<std::size_t>(j)].def;
  for (std::size_t i = 0; i < 4; ++i) {
    const DachEcke& e = def.ecken[i];
    // A point that does not exist yet is replaced by a default point instead of being read out of
    // range.
    const Punkt2D p = e.punkt < Punkte.GetSize() ? P(e.punkt) : Punkt2D();
    f.Ecken[i] = Punkt3D(p.x, GetHoehe(e.hoehe), p.y);
  }
  // A normal pointing in over the base turns the face round. Both pairs change places: taking
  // only the last two would cross a quadrilateral over itself (for a triangle, whose first two
  // corners coincide, it is the same).
  const Punkt3D n = Newell(f.Ecken);
  if (GetGrundriss().ContainsXZ(f.Ecken[3] + n, 1)) {
    // Order 5, 4, 1, 2 becomes 4, 5, 2, 1, the same ring walked backwards.
    std::swap(f.Ecken[0], f.Ecken[1]);
    std::swap(f.Ecken[2], f.Ecken[3]);
  }
  return f;
}

void CDach::IntersectHausDaecher() {
  if (!m_pHaus) return;
  std::vector<CDach*> daecher(m_pHaus->Daecher.begin(), m_pHaus->Daecher.end());
  // A roof not yet in the house's list is added to this temporary list, so it takes part in the
  // intersection too.
  if (std::find(daecher.begin(), daecher.end(), this) == daecher.end()) daecher.push_back(this);
  if (daecher.size() > 1) IntersectDaecher(daecher);
}

void CDach::SetDachhoehe(double h) {
  Dachhoehe = h;
  // An unfinished roof just takes the number. On a finished one the break heights come first,
  // because the intersection reads them through the faces.
  if (!IsFertig()) return;
  ComputeKnickhoehen();
  IntersectHausDaecher();
}

void CDach::SetMansardhoehe(double h) {
  Mansardhoehe = h;
  if (!IsFertig()) return;
  ComputeKnickhoehen();
  IntersectHausDaecher();
}

// The rebuild applies the new direction and discards dragged positions before the snap points are
// computed.
void CDach::RotateFirst() {
  FirstGedreht = !FirstGedreht;
  BuildDachkoerper();
  IntersectHausDaecher();
}

void CDach::IntersectDaecher(OwnedArray<CDach>& daecher) {
  const std::vector<CDach*> liste(daecher.begin(), daecher.end());
  IntersectDaecher(liste);
}

// Recomputes the snap points of each finished roof from its ridge line and eaves edges 1 and 3
// against the other finished roofs. Null and unfinished entries are skipped and keep what they
// have. No snap point is read here, so the order of the roofs does not affect which points a roof
// gets.
void CDach::IntersectDaecher(std::span<CDach* const> daecher) {
  for (CDach* c : daecher) {
    if (!c || !c->IsFertig()) continue;
    c->Fangpunkte.RemoveAll();
    const Linie3D linienC[3] = {c->GetFirstLinie(), c->GetTraufLinie(1), c->GetTraufLinie(3)};
    for (CDach* l : daecher) {
      if (!l || l == c || !l->IsFertig()) continue;
      if (std::fabs(c->Dachhoehe - l->Dachhoehe) < 1e-8) {
        // Same height: ridge meets ridge and eaves meet eaves.
        const Linie3D linienL[3] = {l->GetFirstLinie(), l->GetTraufLinie(1), l->GetTraufLinie(3)};
        const Polygon2D grundriss = l->GetGrundriss();
        for (int i = 0; i < 3; ++i) {
          Punkt2D x;
          // Lines are paired by index, ridge with ridge and edge 1 with edge 1, and crossed in
          // plan as unbounded lines. The outline test below then drops crossings away from the
          // other roof.
          if (!SchneideGeraden(ImGrundriss(linienC[i]), ImGrundriss(linienL[i]), x)) continue;
          const Punkt3D r = RoundPunkt3D(Punkt3D(x.x, 0, x.y), 3);
          const Punkt2D p(r.x, r.z);
          if (grundriss.Contains(p, 1)) c->Fangpunkte.Add(p);
        }
        continue;
      }
      for (int j = 0; j < static_cast<int>(l->Flaechen.size()); ++j) {
        const Plane f = l->GetFlaeche3D(j);
        Polygon3D ebene;
        for (const Punkt3D& e : f.Ecken) {
          if (ebene.Find(e) < 0) ebene.Add(e);
        }
        // A face that has collapsed to fewer than three distinct corners spans no plane.
        if (ebene.GetSize() < 3) continue;
        const Polygon2D umriss = l->GetFlaechenUmriss(j);
        for (const Linie3D& linie : linienC) {
          Punkt3D x;
          // The hit on the plane counts when it also falls within the face's own plan outline.
          if (ebene.IntersectLinie(linie, x) && umriss.ContainsXZ(x, 1)) {
            c->Fangpunkte.Add(Punkt2D(x.x, x.z));
          }
        }
      }
    }
  }
}

// Reading must follow the order of writing. Ridge turn, break heights and faces are not stored and
// are set again after reading.
void CDach::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteByte(Typ);
    ar.WriteDouble(Diagonalwinkel);
    ar.WriteDouble(Drehwinkel);
    ar.WriteDouble(Ausdehnung.x);
    ar.WriteDouble(Ausdehnung.y);
    ar.WriteInt(Punkte.GetSize());
    for (const Punkt2D& p : Punkte) {
      ar.WriteDouble(p.x);
      ar.WriteDouble(p.y);
    }
    ar.WriteDouble(Dachhoehe);
    ar.WriteDouble(Dachgeschosshoehe);
    ar.WriteDouble(Mansardhoehe);
    ar.WriteInt(Beheizt);
    return;
  }

  if (auto* haus = dynamic_cast<Haus*>(ar.GetContext().dokument)) m_pHaus = haus;
  Typ = ar.ReadByte();
  // Checked before the type is used to size the points and choose the edges.
  if (Typ < Flachdach || Typ > Zeltdach) {
    throw ArchiveException(ArchiveException::BadValue, "roof type " + std::to_string(static_cast<int>(Typ)));
  }
  Diagonalwinkel = ar.ReadDouble();
  Drehwinkel = ar.ReadDouble();
  Ausdehnung.x = ar.ReadDouble();
  Ausdehnung.y = ar.ReadDouble();
  // The turn is not in the document, so the direction follows from the extents again, while the
  // stored points keep their places.
  FirstGedreht = 0;
  Punkte.RemoveAll();
  GetPunktzahl();
  InitKanten();
  // Sets the points and their edges to the regular shape first; the stored coordinates then
  // overwrite the positions, so dragged points survive a reload.
  BuildDachkoerper();
  const std::int32_t n = ar.ReadInt();
  // The count must match the type, since edges and faces address points by fixed index.
  if (n != Punkte.GetSize()) {
    throw ArchiveException(ArchiveException::BadValue, "roof of type " + std::to_string(static_cast<int>(Typ)) +
                                                           " with " + std::to_string(n) + " points");
  }
  for (int i = 0; i < n; ++i) {
    const double x = ar.ReadDouble();
    const double y = ar.ReadDouble();
    Punkte[i] = Punkt2D(x, y);
  }
  Dachhoehe = ar.ReadDouble();
  Dachgeschosshoehe = ar.ReadDouble();
  Mansardhoehe = ar.ReadDouble();
  // Older documents hold no value per roof, so the house's setting is used; without a house the
  // current value stays.
  if (ar.GetContext().version >= 9) {
    Beheizt = ar.ReadInt();
  } else if (m_pHaus) {
    static_assert(kUnbeheizt == Haus::kDachraumUnbeheizt && kBeheizt == Haus::kDachraumBeheizt);
    Beheizt = m_pHaus->DachraumBeheizt;
  }
  // Repeats the step from BuildDachkoerper, which ran before the stored points and heights were
  // read.
  ComputeKnickhoehen();
  SetFirstvektoren(true);
  BuildFlaechen2D();
  // The snap points are not computed here: the building computes them once for all its roofs
  // when its roof list has been read.
}
