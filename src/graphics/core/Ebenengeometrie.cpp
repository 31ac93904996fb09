/*
 * Answers plane questions from coordinates alone, with no state kept between calls. Two segment
 * tests stand side by side: SchneideSegmente orders its segments through Strecke and compares
 * slopes and heights exactly, while Selbstkreuzung goes through Treffen, Seite and Zwischen, which
 * decide by the side of a line within kLageToleranz. Their answers at touching ends can therefore
 * differ, so one does not simply replace the other. Outlines count as closed: the last corner
 * joins the first without being repeated.
 */
#include "graphics/core/Ebenengeometrie.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Ebene {

namespace {

// A segment ordered by x, as the segment test needs it.
struct Strecke {
  Punkt2D start;
  Punkt2D ende;
  bool senkrecht = false;
  double m = 0;  // slope; +1000 or -1000 for a vertical segment
  double c = 0;

  Strecke(const Punkt2D& p, const Punkt2D& q) {
    if (p.x < q.x) {
      start = p;
      ende = q;
    } else {
      start = q;
      ende = p;
    }
    // A vertical segment starts at its lower end; the sign of m keeps the direction it was given
    // in, -1000 for upward and 1000 otherwise, which SchneideSegmente reads for overlaps.
    if (start.x == ende.x) {
      senkrecht = true;
      if (start.y <= ende.y) {
        m = 1000;
      } else {
        std::swap(start, ende);
        m = -1000;
      }
    } else {
      m = (ende.y - start.y) / (ende.x - start.x);
      c = start.y - m * start.x;
    }
  }
  double Y(double x) const { return m * x + c; }
};

// Points this close to a line lie on it; far below the raster of any input.
constexpr double kLageToleranz = 1e-9;

// The side of the line a-b that c lies on: 1 left, -1 right, 0 on it.
int Seite(const Punkt2D& a, const Punkt2D& b, const Punkt2D& c) {
  const double k = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  // k is the distance of c from the line times the length of a-b, so the tolerance is scaled by
  // that length too; below length 1 it stays unscaled.
  if (std::fabs(k) <= kLageToleranz * std::max(Abstand(a, b), 1.0)) return 0;
  return k > 0 ? 1 : -1;
}

// c, on the line through a and b, lies between them.
bool Zwischen(const Punkt2D& a, const Punkt2D& b, const Punkt2D& c) {
  // Tests only the box around a and b, so Seite must have given 0 first.
  return c.x >= std::min(a.x, b.x) - kLageToleranz && c.x <= std::max(a.x, b.x) + kLageToleranz &&
         c.y >= std::min(a.y, b.y) - kLageToleranz && c.y <= std::max(a.y, b.y) + kLageToleranz;
}

// Whether the segments a-b and c-d meet (crossing or touching), and where.
bool Treffen(const Punkt2D& a, const Punkt2D& b, const Punkt2D& c, const Punkt2D& d, Punkt2D& s) {
  const int s1 = Seite(a, b, c), s2 = Seite(a, b, d), s3 = Seite(c, d, a), s4 = Seite(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) {
    const double ka = (d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x);
    const double kb = (d.x - c.x) * (b.y - c.y) - (d.y - c.y) * (b.x - c.x);
    // ka and kb have opposite signs here, so the divisor is not 0; ka = 1 and kb = -3 put s a
    // quarter of the way from a to b.
    s = a + (b - a) * (ka / (ka - kb));
    return true;
  }
  // Without a proper crossing, an end lying on the other segment still counts; for overlapping
  // segments on one line the first match in this order is reported.
  const std::pair<const Punkt2D*, bool> enden[] = {{&c, s1 == 0 && Zwischen(a, b, c)},
                                                   {&d, s2 == 0 && Zwischen(a, b, d)},
                                                   {&a, s3 == 0 && Zwischen(c, d, a)},
                                                   {&b, s4 == 0 && Zwischen(c, d, b)}};
  for (const auto& [punkt, trifft] : enden) {
    if (trifft) {
      s = *punkt;
      return true;
    }
  }
  return false;
}

}  // namespace

double Richtung(const Punkt2D& a, const Punkt2D& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double l = std::sqrt(dx * dx + dy * dy);
  if (!(l > 0)) return -1;
  const double w = std::acos(std::clamp(dx / l, -1.0, 1.0)) * kRadZuGrad;
  if (dy >= 0) return w;
  // acos covers only 0 to 180, so a downward direction is mirrored: straight down gives 90, then
  // 270. A tiny w can round to 360, which must become 0.
  const double r = 360 - w;
  return r >= 360 ? 0 : r;
}

double Abstand(const Punkt2D& a, const Punkt2D& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

int SchneideSegmente(const Punkt2D& a1, const Punkt2D& a2, const Punkt2D& b1, const Punkt2D& b2, Punkt2D& out,
                     std::array<Punkt2D, 4>& enden) {
  const Strecke a(a1, a2);
  const Strecke b(b1, b2);
  int art = 0;
  Punkt2D s;
  if (!a.senkrecht && !b.senkrecht) {
    const double lo = std::max(a.start.x, b.start.x);
    const double hi = std::min(a.ende.x, b.ende.x);
    if (lo > hi) return 0;
    const double yaLo = a.Y(lo), yaHi = a.Y(hi), ybLo = b.Y(lo), ybHi = b.Y(hi);
    const double minA = std::min(yaLo, yaHi), maxA = std::max(yaLo, yaHi);
    const double minB = std::min(ybLo, ybHi), maxB = std::max(ybLo, ybHi);
    if (std::max(minA, minB) > std::min(maxA, maxB)) return 0;
    // The same sign at both ends of the shared x range means one segment stays above the other. A
    // 0 is a touch and goes on, so parallel segments at different heights end here.
    if ((yaHi - ybHi) * (yaLo - ybLo) > 0) return 0;
    if (a.m == b.m) {
      // Collinear and overlapping: the middle of the overlap stands for the crossing.
      s.x = 0.5 * (lo + hi);
    } else {
      s.x = (b.c - a.c) / (a.m - b.m);
    }
    s.y = a.Y(s.x);
    art = 1;
  } else if (a.senkrecht && b.senkrecht) {
    if (a.start.x != b.start.x) return 0;
    const double unten = std::max(a.start.y, b.start.y);
    const double oben = std::min(a.ende.y, b.ende.y);
    if (!(unten < oben)) return 0;
    // Takes the end of the overlap nearest a1: with a from y = 10 down to 0 and b from 2 to 5, m
    // is 1000 and the point lies at 5.
    s = Punkt2D(a.start.x, a.m > 0 ? oben : unten);
    art = 2;
  } else {
    const Strecke& v = a.senkrecht ? a : b;
    const Strecke& o = a.senkrecht ? b : a;
    const double x = v.start.x;
    const double y = o.Y(x);
    // Both comparisons are strict: merely touching at an end gives 0 in this branch.
    if (!(v.start.y < y && y < v.ende.y)) return 0;
    if (!(o.start.x < x && x < o.ende.x)) return 0;
    s = Punkt2D(x, y);
    art = 2;
  }
  enden = {a.start, a.ende, b.start, b.ende};
  out = s;
  return art;
}

bool Enthaelt(const Punkt2DArray& umriss, const Punkt2D& p) {
  const int n = umriss.GetSize();
  bool innen = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const Punkt2D& pi = umriss[i];
    const Punkt2D& pj = umriss[j];
    // Half-open in y, so a corner level with p is not counted twice where the outline passes
    // through it; horizontal edges drop out, which keeps the divisor below from being 0.
    if ((pi.y <= p.y && p.y < pj.y) || (pj.y <= p.y && p.y < pi.y)) {
      const double x = pi.x + (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y);
      if (x > p.x) innen = !innen;
    }
  }
  return innen;
}

void Umkehren(Punkt2DArray& punkte) {
  for (int i = 0, j = punkte.GetSize() - 1; i < j; ++i, --j) std::swap(punkte[i], punkte[j]);
}

bool Selbstkreuzung(const Punkt2DArray& ecken, Punkt2D& punkt, std::array<Punkt2D, 4>& kanten) {
  // A corner given twice in a row is one corner.
  std::vector<Punkt2D> e;
  for (const Punkt2D& p : ecken) {
    if (e.empty() || p != e.back()) e.push_back(p);
  }
  while (e.size() > 1 && e.back() == e.front()) e.pop_back();
  const std::size_t n = e.size();
  if (n < 3) return false;
  auto ende = [&](std::size_t i) { return e[(i + 1) % n]; };
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      Punkt2D s;
      bool trifft = false;
      if (j == i + 1 || (i == 0 && j == n - 1)) {
        // Neighbours share a corner; they only meet elsewhere when one folds back along the
        // other.
        const Punkt2D& gemeinsam = j == i + 1 ? e[j] : e[0];
        // For the closing pair, edges 0 and n - 1, the shared corner is e[0] and the far ends are
        // e[1] and e[n - 1].
        const Punkt2D& x = j == i + 1 ? e[i] : ende(0);
        const Punkt2D& y = j == i + 1 ? ende(j) : e[j];
        if (Seite(gemeinsam, x, y) == 0 && Zwischen(gemeinsam, x, y)) {
          s = y;
          trifft = true;
        } else if (Seite(gemeinsam, y, x) == 0 && Zwischen(gemeinsam, y, x)) {
          s = x;
          trifft = true;
        }
      } else {
        trifft = Treffen(e[i], ende(i), e[j], ende(j), s);
      }
      if (trifft) {
        punkt = s;
        kanten = {e[i], ende(i), e[j], ende(j)};
        return true;
      }
    }
  }
  return false;
}

}  // namespace Ebene
