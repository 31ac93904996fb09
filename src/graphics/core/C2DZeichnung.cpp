#include "graphics/core/C2DZeichnung.h"

#include "graphics/core/CDachEingabe.h"
#include "graphics/core/CGaubenEingabe.h"

#include <algorithm>
#include <cmath>

#include "graphics/core/C2DEingabe.h"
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
  int zahl = 0;
  for (double d = erste; limit >= d && zahl < kMaxRasterlinien; d = erste + s * ++zahl) linie(d);
}

void Umriss(const Punkt2DArray& u, std::vector<Strich>& out, float r, float g, float bl, float breite) {
  for (int i = 1; i < u.GetSize(); ++i) Linie(out, u[i - 1], u[i], r, g, bl, breite);
}

}  // namespace

std::vector<Strich> C2DZeichnung::Bild(const Haus& haus, const C2DEingabe& eingabe, int phase) {
  std::vector<Strich> out;
  const bool raster = eingabe.Modus == 0;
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

std::vector<DachFuellung> C2DZeichnung::Aussenbereich(const Haus& haus, const C2DEingabe& eingabe, int phase) {
  std::vector<DachFuellung> out;
  if (eingabe.Modus != 0 || (phase != Eingabephase::kGrundriss && phase != Eingabephase::kNordrichtung &&
                             phase != Eingabephase::kDachumrisse))
    return out;
  const double X = haus.Eingabebreite, Y = haus.Eingabehoehe;
  const double xMax = eingabe.GetXMax(), yMax = eingabe.GetYMax();
  auto rechteck = [&](double x0, double y0, double x1, double y1) {
    if (!(x1 > x0) || !(y1 > y0)) return;
    DachFuellung f;
    f.punkte = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    f.r = f.g = f.b = 0.9f;
    f.a = 1;
    out.push_back(f);
  };
  rechteck(std::max(X, 0.0), 0, xMax, yMax);
  rechteck(0, std::max(Y, 0.0), std::min(X, xMax), yMax);
  return out;
}

void C2DZeichnung::Raster(const Haus& haus, double aspekt, std::vector<Strich>& out) {
  const double G = haus.Eingabebreite3D;
  const double Gy = haus.Eingabehoehe3D;
  const double X = haus.Eingabebreite;
  const double Y = haus.Eingabehoehe;
  const double A = aspekt;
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
  if (G >= 0.5) {
    familien(s / 2, 0.8f, true);
    Linie(out, Punkt2D(0, G), Punkt2D(G, G), 0.5f, 0.5f, 0.5f, 2);
    Linie(out, Punkt2D(G, 0), Punkt2D(G, G), 0.5f, 0.5f, 0.5f, 2);
  }
}

void C2DZeichnung::Grundrisse(const Haus& haus, const C2DEingabe& eingabe, int phase, std::vector<Strich>& out) {
  const int zahl = std::min(haus.ZonenZaehler, haus.Zonen.GetSize());
  for (int z = 0; z < zahl; ++z) {
    const Zone& zone = *haus.Zonen[z];
    const Punkt2DArray& u = zone.Umriss;
    if (u.GetSize() < 2) continue;
    // The closing edge of the outline being drawn is only a hint, no wall yet.
    const bool offen = phase == Eingabephase::kGrundriss && eingabe.Zeichnen && !zone.Geschlossen;
    const float grau = offen ? 0.5f : 0.0f;
    Linie(out, u[u.GetSize() - 1], u[0], grau, grau, grau, 1, offen);
    Umriss(u, out, 0, 0, 0, 1);
  }
  const int h = eingabe.HervorgehobeneZone;
  if (h >= 0 && h < haus.Zonen.GetSize() && haus.Zonen[h]->Umriss.GetSize() >= 2) {
    const Punkt2DArray& u = haus.Zonen[h]->Umriss;
    Linie(out, u[u.GetSize() - 1], u[0], 1, 0.5f, 0.5f, 3);
    Umriss(u, out, 1, 0.5f, 0.5f, 3);
  }
}

void C2DZeichnung::Eingabehilfen(const Haus& haus, const C2DEingabe& eingabe, std::vector<Strich>& out) {
  const Zone* zone = haus.Zonen.GetSize() > 0 ? haus.Zonen[0] : nullptr;
  if (!eingabe.Zeichnen || !zone || zone->Geschlossen || zone->Umriss.GetSize() < 2) return;
  const Punkt2DArray& u = zone->Umriss;
  // The first corner, where a click closes the outline.
  const Punkt2D f = u[0];
  const double e = 2 * haus.Rasterweite3D;
  const Punkt2D ecken[4] = {f + Punkt2D(-e, -e), f + Punkt2D(e, -e), f + Punkt2D(e, e), f + Punkt2D(-e, e)};
  for (int i = 0; i < 4; ++i) Linie(out, ecken[i], ecken[(i + 1) % 4], 0, 0, 1, 2);
  // Beyond the drawing area a click sets no corner: the rubber band says so.
  const Punkt2D ende = u[u.GetSize() - 1];
  if (!C2DEingabe::ImZeichenbereich(haus, ende)) Linie(out, u[u.GetSize() - 2], ende, 1, 0, 0, 2, true);
}

void C2DZeichnung::Marker(const Haus& haus, const C2DEingabe& eingabe, std::vector<Strich>& out) {
  if (!haus.GrundrissStatus) return;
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

void C2DZeichnung::Nordpfeil(const Haus& haus, std::vector<Strich>& out) {
  const double W = haus.Eingabebreite;
  const Punkt2D c(W / 2, W / 2);
  const double t = haus.Nordwinkel * C2DEingabe::kGradZuRad;
  const Punkt2D richtung(std::cos(t), std::sin(t));
  const double e = 0.025 * W;
  Linie(out, c, c + richtung * (0.36 * W), 0, 0, 1);
  const Punkt2D u = c + richtung * (0.36 * W + 1.5 * e);
  const Punkt2D n[4] = {u + Punkt2D(-0.75 * e, -e), u + Punkt2D(-0.25 * e, e), u + Punkt2D(0.25 * e, -e),
                        u + Punkt2D(0.75 * e, e)};
  for (int i = 1; i < 4; ++i) Linie(out, n[i - 1], n[i], 0, 0, 1);
}

void C2DZeichnung::Hoehenschnitt(const Haus& haus, std::vector<Strich>& out) {
  const double W = haus.Eingabebreite;
  // The section stands between 5 % of the input area from its top and from its bottom: the
  // basement's floor line stays in view, not on the view's edge.
  const double A = 0.95 * W, B = 0.05 * W, L = 0.1 * W, R = 0.9 * W, M = 0.5 * W;
  const double hr = haus.Dachhoehe, hg = haus.Dachgeschosshoehe, hd = haus.Drempelhoehe;
  const double hs = haus.Vollgeschosshoehe, hk = haus.Kellerhoehe;
  const int n = std::clamp(haus.Vollgeschosse, 0, kMaxGeschosse);
  const double T = n * hs + hk + hd + hr;
  // Without a height there is no section to draw.
  if (!(T > 0) || !std::isfinite(T)) return;
  auto hoehe = [&](double h) { return (A - B) * h / T; };

  const double yE = A - hoehe(hr);
  Linie(out, Punkt2D(M, A), Punkt2D(L, yE), 1, 0.4f, 0.4f);
  Linie(out, Punkt2D(M, A), Punkt2D(R, yE), 1, 0.4f, 0.4f);

  const double yK = yE - hoehe(hd);
  Grau(out, Punkt2D(L, yK), Punkt2D(R, yK), 0.6f);
  Grau(out, Punkt2D(L, yE), Punkt2D(L, yK), 0.6f);
  Grau(out, Punkt2D(R, yE), Punkt2D(R, yK), 0.6f);

  if (hg > 0 && hg < hr + hd && hr != 0) {
    const double y = A - hoehe(hr + hd - hg);
    if (hg < hd) {
      Linie(out, Punkt2D(L, y), Punkt2D(R, y), 1, 0.4f, 0.4f);
    } else {
      const double f = (hg - hd) / hr;
      Linie(out, Punkt2D(R + (M - R) * f, y), Punkt2D(L + (M - L) * f, y), 1, 0.4f, 0.4f);
    }
  }

  double y = yK;
  for (int i = 0; i < n; ++i) {
    const double y2 = y - hoehe(hs);
    Grau(out, Punkt2D(L, y), Punkt2D(R, y), 0.6f);
    Grau(out, Punkt2D(L, y2), Punkt2D(R, y2), 0.6f);
    Grau(out, Punkt2D(L, y), Punkt2D(L, y2), 0.6f);
    Grau(out, Punkt2D(R, y), Punkt2D(R, y2), 0.6f);
    y = y2;
  }
  const double yG = y;
  // The ground line reaches a little beyond the house on both sides.
  Linie(out, Punkt2D(0.05 * W, yG), Punkt2D(0.95 * W, yG), 0, 0, 0);

  const double yB = yG - hoehe(hk);
  Grau(out, Punkt2D(L, yG), Punkt2D(R, yG), 0.4f);
  Grau(out, Punkt2D(L, yB), Punkt2D(R, yB), 0.4f);
  Grau(out, Punkt2D(L, yG), Punkt2D(L, yB), 0.4f);
  Grau(out, Punkt2D(R, yG), Punkt2D(R, yB), 0.4f);
}

DachZeichnung C2DZeichnung::Gaube(const CGaubenEingabe& g) {
  DachZeichnung z;
  z.flaechenZuletzt = true;
  std::vector<Strich>& out = z.striche;
  const CGaubenEingabe::Rechteck2D& o = g.Oben;
  const CGaubenEingabe::Rechteck2D& u = g.Unten;
  if (g.Dachbodenlinie > 0) {
    Linie(out, {o.links, g.Dachbodenlinie}, {o.rechts, g.Dachbodenlinie}, 0.7f, 1, 0.7f);
  }
  for (int i = 0; i + 3 < g.Andere.GetSize(); i += 4) {
    for (int k = 0; k < 4; ++k) Linie(out, g.Andere[i + k], g.Andere[i + (k + 1) % 4], 1, 0.4f, 0.4f);
    Linie(out, g.Andere[i], g.Andere[i + 2], 1, 0.4f, 0.4f);
    Linie(out, g.Andere[i + 1], g.Andere[i + 3], 1, 0.4f, 0.4f);
  }
  for (int l : {300, 200, 100}) Grau(out, {o.links, g.L(l)}, {o.rechts, g.L(l)}, 0.7f);
  for (int l : {400, 500}) Grau(out, {g.L(l), u.unten}, {g.L(l), u.oben}, 0.7f);
  for (const CGaubenEingabe::Rechteck2D* r : {&o, &u}) {
    const Punkt2D e[4] = {{r->links, r->unten}, {r->rechts, r->unten}, {r->rechts, r->oben}, {r->links, r->oben}};
    for (int k = 0; k < 4; ++k) Grau(out, e[k], e[(k + 1) % 4], 0.7f);
  }
  const int ns = g.Seite.GetSize();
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
  Linie(out, g.P[0], g.P[1], 0.6f, 0.6f, 1);
  Linie(out, g.P[1], g.P[2], 1, 0.6f, 0.6f);
  DachFuellung dach;
  dach.punkte = {g.Q[2], g.Q[3], g.Q[4], g.Q[5]};
  dach.r = 1, dach.g = 0.6f, dach.b = 0.6f, dach.a = 1;
  DachFuellung front;
  front.punkte = {g.Q[0], g.Q[1], g.Q[2], g.Q[5]};
  front.r = 0.6f, front.g = 0.6f, front.b = 1, front.a = 1;
  z.flaechen = {dach, front};
  return z;
}
