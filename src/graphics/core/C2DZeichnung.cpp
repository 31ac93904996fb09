/*
 * Turns the building and the state of the 2D input into lists of coloured strokes and filled areas
 * in model coordinates; the building and the input state come in as const and stay unchanged. The
 * picture for a phase is put together by appending to one list, where order counts: a stroke meant
 * to lie over another is added after it. C2DEingabe::SetupProjektion has to run first, because the
 * grid needs its aspect and the grey border its extents, and the red marker repeats what the last
 * crossing test left behind. The height section takes a roof profile scaled to 0..1 and stretches
 * it to the building's heights, while the dormer picture is built from the dormer input alone.
 */
#include "graphics/core/C2DZeichnung.h"

#include "graphics/core/CDachEingabe.h"
#include "graphics/core/CGaubenEingabe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "graphics/core/C2DEingabe.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Zone.h"

namespace {

// A document can hold any grid width or storey count; beyond these counts the lines would lie
// closer than a pixel anyway.
constexpr int kMaxRasterlinien = 2000;
constexpr int kMaxGeschosse = 200;

void Linie(std::vector<Strich>& out, Punkt2D a, Punkt2D b, float r, float g, float bl, float breite = 1,
           bool gestrichelt = false) {
  out.push_back(Strich::Von(a, b, r, g, bl, breite, gestrichelt));
}

void Grau(std::vector<Strich>& out, Punkt2D a, Punkt2D b, float grau) { Linie(out, a, b, grau, grau, grau); }

// Lines of one family of the grid at d = erste, erste + s, ... while limit >= d.
template <class F>
void Familie(double erste, double s, double limit, F&& linie) {
  // Each position is worked out from the line's number, not by adding s again and again, so
  // rounding errors do not pile up over many lines. Counting the lines also ends the loop when s
  // is too small to move d. With erste 1, s 2 and limit 6 the lines stand at 1, 3 and 5.
  int zahl = 0;
  for (double d = erste; limit >= d && zahl < kMaxRasterlinien; d = erste + s * ++zahl) linie(d);
}

// Draws the outline as an open run of edges; the closing edge is left to the caller, which may
// want it in another style. Fewer than two points give no stroke.
void Umriss(const Punkt2DArray& u, std::vector<Strich>& out, float r, float g, float bl, float breite) {
  for (int i = 1; i < u.GetSize(); ++i) Linie(out, u[i - 1], u[i], r, g, bl, breite);
}

}  // namespace

// A phase without a case of its own gives an empty list. The marker comes last where it is used,
// so that its red lies over the outlines.
std::vector<Strich> C2DZeichnung::Bild(const Haus& haus, const C2DEingabe& eingabe, int phase) {
  std::vector<Strich> out;
  const bool raster = !eingabe.NurAnzeige();
  switch (phase) {
    case Eingabephase::kGrundriss:
      if (raster) Raster(haus, eingabe.Aspekt, out);
      Grundrisse(haus, eingabe, phase, out);
      Eingabehilfen(haus, eingabe, out);
      Marker(haus, eingabe, out);
      break;
    case Eingabephase::kNordrichtung:
      Raster(haus, eingabe.Aspekt, out);
      Grundrisse(haus, eingabe, phase, out);
      Nordpfeil(haus, out);
      Marker(haus, eingabe, out);
      break;
    case Eingabephase::kHoehen: Hoehenschnitt(haus, out); break;
    case Eingabephase::kDachumrisse:
      Raster(haus, eingabe.Aspekt, out);
      Grundrisse(haus, eingabe, phase, out);
      Marker(haus, eingabe, out);
      break;
    default: break;
  }
  return out;
}

// Greys what the view shows beyond the input area X by Y: to the right, above and below. Nothing
// is needed on the left, as the input view's projection starts at x = 0. With X = Y = 20 in a
// window of 400 x 800 the projection runs from y = -10 to 30, so the strips 20..30 and -10..0 are
// filled and the one on the right is empty.
std::vector<DachFuellung> C2DZeichnung::Aussenbereich(const Haus& haus, const C2DEingabe& eingabe, int phase) {
  std::vector<DachFuellung> out;
  if (eingabe.NurAnzeige() || (phase != Eingabephase::kGrundriss && phase != Eingabephase::kNordrichtung &&
                               phase != Eingabephase::kDachumrisse))
    return out;
  const double X = haus.Eingabebreite, Y = haus.Eingabehoehe;
  const double xMax = eingabe.GetXMax(), yMin = eingabe.GetYMin(), yMax = eingabe.GetYMax();
  auto rechteck = [&](double x0, double y0, double x1, double y1) {
    // Written as negated comparisons so that a NaN bound is dropped as well as an empty or
    // inverted rectangle.
    if (!(x1 > x0) || !(y1 > y0)) return;
    DachFuellung f;
    f.punkte = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    f.r = f.g = f.b = 0.9f;
    f.a = 1;
    out.push_back(f);
  };
  // This strip takes the full height; the other two end at X, so the three do not overlap.
  rechteck(std::max(X, 0.0), yMin, xMax, yMax);
  rechteck(0, std::max(Y, 0.0), std::min(X, xMax), yMax);
  rechteck(0, yMin, std::min(X, xMax), std::min(0.0, yMax));
  return out;
}

// Positions d count in units of G (Gy for the rows) and are scaled to X and Y. Both families and
// their lengths are stretched by the aspect A, so the grid also fills the longer side of the view.
// An aspect of 0, from a client area without width, gives no grid lines.
void C2DZeichnung::Raster(const Haus& haus, double aspekt, std::vector<Strich>& out) {
  const double G = haus.Eingabebreite3D;
  const double Gy = haus.Eingabehoehe3D;
  const double X = haus.Eingabebreite;
  const double Y = haus.Eingabehoehe;
  const double A = aspekt;
  // The step grows with G to keep the grid readable: 25, 50, 75 and 100 units all give 25 full
  // lines at aspect 1. Above 100 the step stays 4 and the count grows up to the cap.
  const double s = G <= 25 ? 1 : G <= 50 ? 2 : G <= 75 ? 3 : 4;
  auto familien = [&](double erste, float grau, bool gestrichelt) {
    Familie(erste, s, G * A, [&](double d) {
      Linie(out, Punkt2D(d / G * X, 0), Punkt2D(d / G * X, Y * A), grau, grau, grau, 1, gestrichelt);
    });
    Familie(erste, s, Gy * A, [&](double d) {
      Linie(out, Punkt2D(0, d / Gy * Y), Punkt2D(X * A, d / Gy * Y), grau, grau, grau, 1, gestrichelt);
    });
  };
  if (G >= 1) familien(s, 0.8f, false);
  // The lower bound on G also keeps the divisions by G sound. Gy needs no test of its own: its
  // lines are reached when Gy * A is at least the positive first position, so Gy is not 0 there.
  if (G >= 0.5) {
    // Starting half a step in while keeping the full step puts the dashed lines midway between the
    // solid ones: for s = 2 at 1, 3, 5 and so on.
    familien(s / 2, 0.8f, true);
    Linie(out, Punkt2D(0, G), Punkt2D(G, G), 0.5f, 0.5f, 0.5f, 2);
    Linie(out, Punkt2D(G, 0), Punkt2D(G, G), 0.5f, 0.5f, 0.5f, 2);
  }
}

void C2DZeichnung::Grundrisse(const Haus& haus, const C2DEingabe& eingabe, int phase, std::vector<Strich>& out) {
  // The counter and the array can differ, since a closing that was taken back leaves its empty
  // zone in the array; the smaller of the two is the bound.
  const int zahl = std::min(haus.ZonenZaehler, haus.Zonen.GetSize());
  for (int z = 0; z < zahl; ++z) {
    const Zone& zone = *haus.Zonen[z];
    const Punkt2DArray& u = zone.Umriss;
    // Also skips the empty zone that closing an outline appends and counts.
    if (u.GetSize() < 2) continue;
    // The closing edge of the outline being drawn is only a hint, no wall yet.
    const bool offen = phase == Eingabephase::kGrundriss && eingabe.Zeichnen && zone.Geschlossen == Zone::kOffen;
    const float grau = offen ? 0.5f : 0.0f;
    // The closing edge goes in before the solid edges. With just one corner and the moving end it
    // lies on the same line as the rubber band, which then covers it.
    Linie(out, u[u.GetSize() - 1], u[0], grau, grau, grau, 1, offen);
    Umriss(u, out, 0, 0, 0, 1);
  }
  // Added after all outlines so that the wide pink line covers the black one of the same zone; -1
  // means no highlight.
  const int h = eingabe.HervorgehobeneZone;
  if (h >= 0 && h < haus.Zonen.GetSize() && haus.Zonen[h]->Umriss.GetSize() >= 2) {
    const Punkt2DArray& u = haus.Zonen[h]->Umriss;
    Linie(out, u[u.GetSize() - 1], u[0], 1, 0.5f, 0.5f, 3);
    Umriss(u, out, 1, 0.5f, 0.5f, 3);
  }
}

void C2DZeichnung::Eingabehilfen(const Haus& haus, const C2DEingabe& eingabe, std::vector<Strich>& out) {
  const Zone* zone = haus.Zonen.GetSize() > 0 ? haus.Zonen[0] : nullptr;
  if (!eingabe.Zeichnen || !zone || zone->Geschlossen != Zone::kOffen || zone->Umriss.GetSize() < 2) return;
  const Punkt2DArray& u = zone->Umriss;
  // The first corner, where a click closes the outline.
  const Punkt2D f = u[0];
  // Half the side of the square. It is half the catch distance of 4 raster units used by
  // AddGrundrissPunkt, so a click somewhat outside the square still closes the outline once it has
  // enough corners.
  const double e = 2 * haus.Rasterweite3D;
  const Punkt2D ecken[4] = {f + Punkt2D(-e, -e), f + Punkt2D(e, -e), f + Punkt2D(e, e), f + Punkt2D(-e, e)};
  for (int i = 0; i < 4; ++i) Linie(out, ecken[i], ecken[(i + 1) % 4], 0, 0, 1, 2);
  // Beyond the drawing area a click sets no corner: the rubber band says so.
  const Punkt2D ende = u[u.GetSize() - 1];
  if (!C2DEingabe::ImZeichenbereich(haus, ende)) Linie(out, u[u.GetSize() - 2], ende, 1, 0, 0, 2, true);
}

void C2DZeichnung::Marker(const Haus& haus, const C2DEingabe& eingabe, std::vector<Strich>& out) {
  // The status decides alone whether the marker shows. The segment points are not cleared when a
  // crossing goes away, so without this test an old crossing would stay on the picture.
  if (haus.GrundrissStatus == Haus::kGrundrissKreuzungsfrei) return;
  const auto& s = eingabe.Segmentpunkte;
  // Drawn wide, over the black edges it marks.
  Linie(out, s[0], s[1], 1, 0, 0, 2);
  Linie(out, s[2], s[3], 1, 0, 0, 2);
  // A small square marks the crossing point itself.
  const Punkt2D m = haus.Markierungspunkt;
  const double e = 2 * haus.Rasterweite3D;
  const Punkt2D ecken[4] = {m + Punkt2D(-e, -e), m + Punkt2D(e, -e), m + Punkt2D(e, e), m + Punkt2D(-e, e)};
  for (int i = 0; i < 4; ++i) Linie(out, ecken[i], ecken[(i + 1) % 4], 1, 0, 0, 2);
}

// The arrow starts at the point from which C2DEingabe::Nordrichtung measures the angle, so it
// points towards the place that was clicked. The angle counts in degrees from the x axis towards
// the y axis.
void C2DZeichnung::Nordpfeil(const Haus& haus, std::vector<Strich>& out) {
  const double W = haus.Eingabebreite;
  const Punkt2D c(W / 2, W / 2);
  const double t = haus.Nordwinkel * C2DEingabe::kGradZuRad;
  const Punkt2D richtung(std::cos(t), std::sin(t));
  const double e = 0.025 * W;
  Linie(out, c, c + richtung * (0.36 * W), 0, 0, 1);
  // The letter N stands beyond the tip and is not turned with the arrow, so it stays upright. For
  // W = 20 the shaft is 7.2 long and the letter's centre lies 7.95 from the middle, which keeps it
  // within the square of side W at every angle.
  const Punkt2D u = c + richtung * (0.36 * W + 1.5 * e);
  const Punkt2D n[4] = {u + Punkt2D(-0.75 * e, -e), u + Punkt2D(-0.25 * e, e), u + Punkt2D(0.25 * e, -e),
                        u + Punkt2D(0.75 * e, e)};
  for (int i = 1; i < 4; ++i) Linie(out, n[i - 1], n[i], 0, 0, 1);
}

// Gives the section through the roof as points from left to right, x as a share of the section's
// width and y as a share of the roof height. An empty result means no sloping roof to show, which
// Hoehenschnitt draws as flat. A steep roof form without a finished roof gets a plain symmetrical
// gable.
std::vector<Punkt2D> C2DZeichnung::Dachprofil(const Haus& haus) {
  if (haus.Dachform != Haus::kSteildachform) return {};
  const CDach* dach = nullptr;
  double groesste = -1;
  for (const CDach* d : haus.Daecher) {
    if (!d || !d->IsFertig() || d->GetTyp() < CDach::Flachdach || d->GetTyp() > CDach::Zeltdach) continue;
    const double a = std::fabs(d->Ausdehnung.x * d->Ausdehnung.y);
    // The roof with the largest extent stands for the building; of equal ones the first is kept.
    // Starting at -1 lets a roof of extent 0 be chosen too.
    if (a > groesste) {
      groesste = a;
      dach = d;
    }
  }
  if (!dach) return {{0, 0}, {0.5, 1}, {1, 0}};
  // Points 0 to 3 are the base corners and point 4 is the apex or one ridge end, so fewer than
  // five cannot be cut.
  if (dach->GetTyp() == CDach::Flachdach || !(dach->Dachhoehe > 0) || dach->Punkte.GetSize() < 5) return {};
  const Punkt2DArray& p = dach->Punkte;
  // Across the ridge through its middle; a tent roof's apex has no ridge, the section runs
  // along the base's first side.
  const bool first = dach->GetTyp() != CDach::Zeltdach && p.GetSize() >= 6;
  const Punkt2D mitte = first ? (p[4] + p[5]) * 0.5 : p[4];
  // The ridge direction turned by 90 degrees: a ridge from (2, 5) to (8, 5) gives (0, 6), a
  // section along y. If both ridge ends coincide, the first base side serves instead.
  Punkt2D quer = first ? Punkt2D(p[4].y - p[5].y, p[5].x - p[4].x) : p[1] - p[0];
  if (!(quer.GetLaenge() > 1e-9)) quer = p[1] - p[0];
  if (!(quer.GetLaenge() > 1e-9)) return {};
  quer = quer / quer.GetLaenge();
  double sMin = 0, sMax = 0;
  // Projects the base corners onto the section line to find how far it reaches on either side of
  // its middle. A base from y = 0 to 10 with the ridge at 5 gives -5 to 5.
  for (int i = 0; i < 4; ++i) {
    const Punkt2D d = p[i] - mitte;
    const double s = d.x * quer.x + d.y * quer.y;
    sMin = std::min(sMin, s);
    sMax = std::max(sMax, s);
  }
  if (!(sMax - sMin > 1e-9)) return {};
  // Each roof face's plane as a height a + b s along the section; the roof is the lowest of
  // them (the roof body is convex), vertical faces have no height of their own.
  std::vector<std::pair<double, double>> geraden;
  auto ebene = [&](const Punkt3D& e, const Punkt3D& u, const Punkt3D& v) {
    const Punkt3D n = (u - e).Cross(v - e);
    // The limit grows with the length of the normal, so large faces are judged by their tilt and
    // not by their size.
    if (!(std::fabs(n.y) > 1e-9 * std::max(1.0, n.GetLaenge()))) return;
    auto h = [&](double s) {
      const Punkt2D q = mitte + quer * s;
      return e.y - (n.x * (q.x - e.x) + n.z * (q.y - e.z)) / n.y;
    };
    // The height is linear along the section, so its values at 0 and 1 give both the offset and
    // the slope.
    geraden.emplace_back(h(0), h(1) - h(0));
  };
  if (dach->GetTyp() == CDach::Zeltdach) {
    // The tent roof's four faces run from the apex down to the four edges.
    const Punkt3D spitze(p[4].x, dach->Dachhoehe, p[4].y);
    for (int i = 0; i < 4; ++i) {
      ebene(spitze, Punkt3D(p[i].x, 0, p[i].y), Punkt3D(p[(i + 1) % 4].x, 0, p[(i + 1) % 4].y));
    }
  }
  // The tent roof has had its faces built from the apex above and is left out here, so they are
  // not entered twice.
  for (int j = 0; j < static_cast<int>(dach->Flaechen.size()) && dach->GetTyp() != CDach::Zeltdach; ++j) {
    const DachFlaeche& fl = dach->Flaechen[static_cast<std::size_t>(j)];
    if (!fl.def || fl.def->art != 0) continue;
    // Three corners that span the face (a triangle repeats one).
    const Plane f = dach->GetFlaeche3D(j);
    std::vector<Punkt3D> ecken;
    for (const Punkt3D& e : f.Ecken) {
      if (std::none_of(ecken.begin(), ecken.end(), [&](const Punkt3D& q) { return (q - e).GetLaenge() < 1e-9; }))
        ecken.push_back(e);
    }
    if (ecken.size() >= 3) ebene(ecken[0], ecken[1], ecken[2]);
  }
  if (geraden.empty()) return {};
  // Results within 1e-9 of 0 or 1 become exactly that, because the tests for a raised end further
  // down compare with 0.
  auto profil = [&](double s) {
    double h = std::numeric_limits<double>::infinity();
    for (const auto& [a, b] : geraden) h = std::min(h, a + b * s);
    // Rounding must not lift an eave off the ground line.
    const double q = std::clamp(h / dach->Dachhoehe, 0.0, 1.0);
    return q < 1e-9 ? 0.0 : q > 1 - 1e-9 ? 1.0 : q;
  };
  std::vector<double> stellen = {sMin, sMax};
  for (std::size_t i = 0; i < geraden.size(); ++i) {
    // The lowest of several straight lines can bend only where two of them cross, so the ends and
    // all crossings between them are enough. For 4 + 0.8 s and 4 - 0.8 s over -5 to 5 the crossing
    // is at s = 0, which gives (0, 0), (0.5, 1), (1, 0). Crossings that lie above the roof add
    // points on a straight run, which are dropped below.
    for (std::size_t k = i + 1; k < geraden.size(); ++k) {
      const double db = geraden[i].second - geraden[k].second;
      if (std::fabs(db) < 1e-12) continue;
      const double s = (geraden[k].first - geraden[i].first) / db;
      if (s > sMin && s < sMax) stellen.push_back(s);
    }
  }
  std::sort(stellen.begin(), stellen.end());
  // A ridge over an edge (a mono-pitch roof) rises straight from that eave.
  std::vector<Punkt2D> out;
  if (profil(sMin) > 0) out.emplace_back(0, 0);
  for (double s : stellen) {
    const Punkt2D q((s - sMin) / (sMax - sMin), profil(s));
    // Points on a straight run between their neighbours add nothing.
    while (out.size() >= 2) {
      const Punkt2D& a = out[out.size() - 2];
      const Punkt2D& b = out.back();
      // Compares by cross product instead of slope, so the vertical rise at a raised end needs no
      // special case.
      if (std::fabs((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) > 1e-9) break;
      out.pop_back();
    }
    if (out.empty() || std::fabs(q.x - out.back().x) > 1e-9 || std::fabs(q.y - out.back().y) > 1e-9)
      out.push_back(q);
  }
  // The counterpart to the raised left end: a single face rising to the right gives (0, 0), (1,
  // 1), (1, 0).
  if (out.back().y > 0) out.emplace_back(1, 0);
  return out;
}

// Stacks roof, knee wall, storeys and basement from the top down, each step subtracting its scaled
// height. For W = 20, two storeys of 3, a basement of 2, no knee wall and a roof of 4, the total
// of 12 fills 18 units: the eaves lie at 13, the ground at 4 and the basement floor at 1. Widths
// are fixed shares of W, so roof slopes are not to scale.
void C2DZeichnung::Hoehenschnitt(const Haus& haus, std::vector<Strich>& out) {
  const double W = haus.Eingabebreite;
  // The section stands between 5 % of the input area from its top and from its bottom: the
  // basement's floor line stays in view, not on the view's edge.
  const double A = 0.95 * W, B = 0.05 * W, L = 0.1 * W, R = 0.9 * W;
  const std::vector<Punkt2D> profil = Dachprofil(haus);
  // A flat roof closes the top storey: no roof height, knee wall or attic storey stand above it.
  const bool flach = profil.size() < 2;
  const double hr = flach ? 0 : haus.Dachhoehe, hg = haus.Dachgeschosshoehe, hd = flach ? 0 : haus.Drempelhoehe;
  const double hs = haus.Vollgeschosshoehe, hk = haus.Kellerhoehe;
  const int n = std::clamp(haus.Vollgeschosse, 0, kMaxGeschosse);
  // The attic storey height is not part of the sum, as it lies within the knee wall and roof. The
  // storey count used here is the limited one that is drawn, so the stack ends at B.
  const double T = n * hs + hk + hd + hr;
  // Without a height there is no section to draw.
  if (!(T > 0) || !std::isfinite(T)) return;
  auto hoehe = [&](double h) { return (A - B) * h / T; };

  const double yE = A - hoehe(hr);
  auto punkt = [&](const Punkt2D& q) { return Punkt2D(L + (R - L) * q.x, yE + hoehe(q.y * hr)); };
  if (!flach) {
    // From the top down to either eave.
    const auto spitze = std::max_element(profil.begin(), profil.end(),
                                         [](const Punkt2D& a, const Punkt2D& b) { return a.y < b.y; });
    // Of several equally high points this is the first; the two loops meet here and draw each
    // piece of the profile once.
    const auto i = static_cast<std::size_t>(spitze - profil.begin());
    for (std::size_t k = i; k > 0; --k) Linie(out, punkt(profil[k]), punkt(profil[k - 1]), 1, 0.4f, 0.4f);
    for (std::size_t k = i; k + 1 < profil.size(); ++k) {
      Linie(out, punkt(profil[k]), punkt(profil[k + 1]), 1, 0.4f, 0.4f);
    }
  }

  const double yK = yE - hoehe(hd);
  if (!flach) {
    Grau(out, Punkt2D(L, yK), Punkt2D(R, yK), 0.6f);
    Grau(out, Punkt2D(L, yE), Punkt2D(L, yK), 0.6f);
    Grau(out, Punkt2D(R, yE), Punkt2D(R, yK), 0.6f);
  }

  // The attic line is measured upwards from the top of the full storeys and is left out when it
  // would reach the ridge. The test of hr protects the division below.
  if (!flach && hg > 0 && hg < hr + hd && hr != 0) {
    const double y = A - hoehe(hr + hd - hg);
    // Below the eaves the line ends at the knee walls, so it spans the full width.
    if (hg < hd) {
      Linie(out, Punkt2D(L, y), Punkt2D(R, y), 1, 0.4f, 0.4f);
    } else {
      // The attic floor spans the roof where it stands higher than the floor.
      const double f = (hg - hd) / hr;
      // The limits start the wrong way round, so a profile that does not reach f leaves them so
      // and no line is drawn. With knee wall 1, attic height 2.5 and roof 4, f is 0.375, and a
      // symmetrical gable is cut at 0.1875 and 0.8125.
      double links = 1, rechts = 0;
      auto nimm = [&](double x) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      };
      for (std::size_t k = 0; k + 1 < profil.size(); ++k) {
        const Punkt2D& a = profil[k];
        const Punkt2D& b = profil[k + 1];
        if (a.y >= f) nimm(a.x);
        if (b.y >= f) nimm(b.x);
        // The ends lie on different sides of f, so their heights differ and the division is sound.
        if ((a.y < f) != (b.y < f)) nimm(a.x + (b.x - a.x) * (f - a.y) / (b.y - a.y));
      }
      if (rechts >= links) {
        Linie(out, Punkt2D(L + (R - L) * rechts, y), Punkt2D(L + (R - L) * links, y), 1, 0.4f, 0.4f);
      }
    }
  }

  // Runs down storey by storey and ends on the ground line; with no storeys that is the starting
  // line itself.
  double y = yK;
  for (int i = 0; i < n; ++i) {
    const double y2 = y - hoehe(hs);
    Grau(out, Punkt2D(L, y), Punkt2D(R, y), 0.6f);
    Grau(out, Punkt2D(L, y2), Punkt2D(R, y2), 0.6f);
    Grau(out, Punkt2D(L, y), Punkt2D(L, y2), 0.6f);
    Grau(out, Punkt2D(R, y), Punkt2D(R, y2), 0.6f);
    y = y2;
  }
  // Drawn over the top storey's line, which it is.
  if (flach) Linie(out, Punkt2D(L, A), Punkt2D(R, A), 1, 0.4f, 0.4f, 2);
  const double yG = y;
  // The ground line reaches a little beyond the house on both sides.
  Linie(out, Punkt2D(0.05 * W, yG), Punkt2D(0.95 * W, yG), 0, 0, 0);

  const double yB = yG - hoehe(hk);
  Grau(out, Punkt2D(L, yG), Punkt2D(R, yG), 0.4f);
  Grau(out, Punkt2D(L, yB), Punkt2D(R, yB), 0.4f);
  Grau(out, Punkt2D(L, yG), Punkt2D(L, yB), 0.4f);
  Grau(out, Punkt2D(R, yG), Punkt2D(R, yB), 0.4f);
}

// Collects the dormer picture from points the dormer input has already worked out; nothing is
// computed here beyond the corner of the slope triangle.
DachZeichnung C2DZeichnung::Gaube(const CGaubenEingabe& g) {
  DachZeichnung z;
  z.flaechenZuletzt = true;
  std::vector<Strich>& out = z.striche;
  const CGaubenEingabe::Rechteck2D& o = g.Oben;
  const CGaubenEingabe::Rechteck2D& u = g.Unten;
  if (g.Dachbodenlinie > 0) {
    Linie(out, {o.links, g.Dachbodenlinie}, {o.rechts, g.Dachbodenlinie}, 0.7f, 1, 0.7f);
  }
  // Four points in a row make one figure, drawn with both diagonals; an incomplete group at the
  // end is left out.
  for (int i = 0; i + 3 < g.Andere.GetSize(); i += 4) {
    for (int k = 0; k < 4; ++k) Linie(out, g.Andere[i + k], g.Andere[i + (k + 1) % 4], 1, 0.4f, 0.4f);
    Linie(out, g.Andere[i], g.Andere[i + 2], 1, 0.4f, 0.4f);
    Linie(out, g.Andere[i + 1], g.Andere[i + 3], 1, 0.4f, 0.4f);
  }
  // L gives a y position for the first three lines, drawn across the upper rectangle, and an x
  // position for the other two, drawn through the lower one.
  for (int l : {300, 200, 100}) Grau(out, {o.links, g.L(l)}, {o.rechts, g.L(l)}, 0.7f);
  for (int l : {400, 500}) Grau(out, {g.L(l), u.unten}, {g.L(l), u.oben}, 0.7f);
  for (const CGaubenEingabe::Rechteck2D* r : {&o, &u}) {
    const Punkt2D e[4] = {{r->links, r->unten}, {r->rechts, r->unten}, {r->rechts, r->oben}, {r->links, r->oben}};
    for (int k = 0; k < 4; ++k) Grau(out, e[k], e[(k + 1) % 4], 0.7f);
  }
  const int ns = g.Seite.GetSize();
  // The side is an open line, while the front further down is closed by the modulo.
  for (int i = ns - 1; i > 0; --i) Linie(out, g.Seite[i], g.Seite[i - 1], 1, 0.4f, 0.4f);
  if (ns >= 2) {
    // The slope triangle of the face.
    const Punkt2D& a = g.Seite[0];
    const Punkt2D& b = g.Seite[ns - 1];
    Grau(out, a, {b.x, a.y}, 0.4f);
    Grau(out, {b.x, a.y}, b, 0.4f);
  }
  const int nf = g.Front.GetSize();
  for (int i = 0; i < nf; ++i) Linie(out, g.Front[i], g.Front[(i + 1) % nf], 1, 0.4f, 0.4f);
  // The two strokes use the colours of the front and roof fills below, so the parts can be matched
  // between the views.
  Linie(out, g.P[0], g.P[1], 0.6f, 0.6f, 1);
  Linie(out, g.P[1], g.P[2], 1, 0.6f, 0.6f);
  DachFuellung dach;
  // Roof and front share the edge from Q[2] to Q[5], so a change to either point moves both areas.
  dach.punkte = {g.Q[2], g.Q[3], g.Q[4], g.Q[5]};
  dach.r = 1, dach.g = 0.6f, dach.b = 0.6f, dach.a = 1;
  DachFuellung front;
  front.punkte = {g.Q[0], g.Q[1], g.Q[2], g.Q[5]};
  front.r = 0.6f, front.g = 0.6f, front.b = 1, front.a = 1;
  z.flaechen = {dach, front};
  return z;
}
