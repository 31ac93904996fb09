// The polygon clipper as an event sweep over the edges (after Martínez, Rueda and Feito): a
// vertical line sweeps from left to right over the edges' endpoints; the edges it crosses are
// kept ordered from bottom to top in a balanced tree, an edge is tested for crossings only with
// its neighbours there, and every edge learns from the one below it whether it bounds the
// inside of its own polygon and lies inside the other. The edges of the result are then joined
// into contours. Each endpoint and crossing costs a few steps of logarithmic cost, so the whole
// grows as (n + k) log n for n vertices and k crossings, however many edges a line crosses.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <queue>
#include <set>
#include <vector>

#include "model/PolygonClip.h"

namespace {

enum Kantentyp : unsigned char { Normal, NichtBeitragend, GleicherUebergang, AndererUebergang };

struct Ereignis;

// Orders the edges the sweep line crosses from bottom to top.
struct UnterOben {
  bool operator()(const Ereignis* a, const Ereignis* b) const;
};

struct Ereignis {
  // Ordered by size, so that an event takes 64 bytes.
  ClipVertex p;
  Ereignis* anderes = nullptr;
  Ereignis* vorherImErgebnis = nullptr;
  std::multiset<Ereignis*, UnterOben>::iterator inLinie;
  int kontur = 0;
  int uebergang = 0;  // +1: above the edge is inside the result, -1: outside, 0: not in it
  int ergebnisKontur = -1;
  int position = 0;
  Kantentyp typ = Normal;
  bool links = false;
  bool subjekt = false;
  // The edge is the lower side of its own polygon's inside (seen from below: it leads out),
  // and whether the point below it lies outside the other polygon.
  bool innenAussen = false;
  bool anderesInnenAussen = false;
  bool aufLinie = false;

  bool ImErgebnis() const { return uebergang != 0; }
  bool Senkrecht() const { return p.x == anderes->p.x; }
  bool Unterhalb(const ClipVertex& q) const;
  bool Oberhalb(const ClipVertex& q) const { return !Unterhalb(q); }
};

double Flaeche(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
  return (a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y);
}

bool Gleich(const ClipVertex& a, const ClipVertex& b) { return a.x == b.x && a.y == b.y; }

bool Ereignis::Unterhalb(const ClipVertex& q) const {
  return links ? Flaeche(p, anderes->p, q) > 0 : Flaeche(anderes->p, p, q) > 0;
}

// 1 when a comes after b in the sweep: by x, then y; at one point right ends before left
// ends, then the lower edge first, then the clip's before the subject's.
int Vergleiche(const Ereignis* a, const Ereignis* b) {
  if (a->p.x > b->p.x) return 1;
  if (a->p.x < b->p.x) return -1;
  if (a->p.y != b->p.y) return a->p.y > b->p.y ? 1 : -1;
  if (a->links != b->links) return a->links ? 1 : -1;
  if (Flaeche(a->p, a->anderes->p, b->anderes->p) != 0) return !a->Unterhalb(b->anderes->p) ? 1 : -1;
  return !a->subjekt && b->subjekt ? 1 : -1;
}

// An event in the queue with its point beside it: most comparisons end there, without a look
// into the event.
struct Eintrag {
  double x, y;
  Ereignis* e;
};

struct Spaeter {
  bool operator()(const Eintrag& a, const Eintrag& b) const {
    if (a.x != b.x) return a.x > b.x;
    if (a.y != b.y) return a.y > b.y;
    return Vergleiche(a.e, b.e) > 0;
  }
};

int VergleicheKanten(const Ereignis* a, const Ereignis* b) {
  if (a == b) return 0;
  if (Flaeche(a->p, a->anderes->p, b->p) != 0 || Flaeche(a->p, a->anderes->p, b->anderes->p) != 0) {
    // Not on one line.
    if (Gleich(a->p, b->p)) return a->Unterhalb(b->anderes->p) ? -1 : 1;
    if (a->p.x == b->p.x) return a->p.y < b->p.y ? -1 : 1;
    if (Vergleiche(a, b) == 1) return b->Oberhalb(a->p) ? -1 : 1;
    return a->Unterhalb(b->p) ? -1 : 1;
  }
  if (a->subjekt == b->subjekt) {
    ClipVertex p1 = a->p, p2 = b->p;
    if (Gleich(p1, p2)) {
      p1 = a->anderes->p;
      p2 = b->anderes->p;
      if (Gleich(p1, p2)) return 0;
      return a->kontur > b->kontur ? 1 : -1;
    }
  } else {
    return a->subjekt ? -1 : 1;
  }
  return Vergleiche(a, b) == 1 ? 1 : -1;
}

bool UnterOben::operator()(const Ereignis* a, const Ereignis* b) const { return VergleicheKanten(a, b) < 0; }

// Crossing points of two segments: none, one, or the two ends of their overlap.
int Schnitt(const ClipVertex& a1, const ClipVertex& a2, const ClipVertex& b1, const ClipVertex& b2,
            ClipVertex out[2]) {
  const ClipVertex va{a2.x - a1.x, a2.y - a1.y};
  const ClipVertex vb{b2.x - b1.x, b2.y - b1.y};
  const ClipVertex e{b1.x - a1.x, b1.y - a1.y};
  auto kreuz = [](const ClipVertex& u, const ClipVertex& v) { return u.x * v.y - u.y * v.x; };
  auto punkt = [](const ClipVertex& p, double s, const ClipVertex& d) {
    return ClipVertex{p.x + s * d.x, p.y + s * d.y};
  };
  double k = kreuz(va, vb);
  if (k * k > 0) {
    const double s = kreuz(e, vb) / k;
    if (s < 0 || s > 1) return 0;
    const double t = kreuz(e, va) / k;
    if (t < 0 || t > 1) return 0;
    if (s == 0 || s == 1) {
      out[0] = punkt(a1, s, va);
      return 1;
    }
    if (t == 0 || t == 1) {
      out[0] = punkt(b1, t, vb);
      return 1;
    }
    out[0] = punkt(a1, s, va);
    return 1;
  }
  // Parallel: apart, or on one line.
  k = kreuz(e, va);
  if (k * k > 0) return 0;
  const double laenge = va.x * va.x + va.y * va.y;
  const double sa = (va.x * e.x + va.y * e.y) / laenge;
  const double sb = sa + (va.x * vb.x + va.y * vb.y) / laenge;
  const double smin = std::min(sa, sb);
  const double smax = std::max(sa, sb);
  if (smin <= 1 && smax >= 0) {
    if (smin == 1) {
      out[0] = punkt(a1, smin > 0 ? smin : 0, va);
      return 1;
    }
    if (smax == 0) {
      out[0] = punkt(a1, smax < 1 ? smax : 1, va);
      return 1;
    }
    out[0] = punkt(a1, smin > 0 ? smin : 0, va);
    out[1] = punkt(a1, smax < 1 ? smax : 1, va);
    return 2;
  }
  return 0;
}

class Sweep {
 public:
  Sweep(int op, const ClipPolygon& subject, const ClipPolygon& clip) : m_op(op) {
    Fuelle(subject, true);
    Fuelle(clip, false);
    // Crossings add events; far more than any honest count of crossings means that rounding
    // keeps splitting edges at points that do not quite lie on them.
    m_hoechstens = std::max<std::size_t>(64 * m_ereignisse.size(), 1u << 20);
  }

  // False, leaving result as it is, for what this sweep does not take: edges of one polygon
  // that overlap one another, and splitting without end.
  bool Run(ClipPolygon& result);

 private:
  Ereignis* Neu(const ClipVertex& p, bool links, Ereignis* anderes, bool subjekt) {
    m_ereignisse.emplace_back();
    Ereignis* e = &m_ereignisse.back();
    e->p = p;
    e->links = links;
    e->anderes = anderes;
    e->subjekt = subjekt;
    return e;
  }

  void Fuelle(const ClipPolygon& polygon, bool subjekt) {
    for (const ClipContour& c : polygon.contours) {
      const int kontur = m_konturen++;
      const std::size_t n = c.vertices.size();
      for (std::size_t i = 0; i < n; ++i) {
        const ClipVertex& a = c.vertices[i];
        const ClipVertex& b = c.vertices[(i + 1) % n];
        if (Gleich(a, b)) continue;
        Ereignis* e1 = Neu(a, false, nullptr, subjekt);
        Ereignis* e2 = Neu(b, false, e1, subjekt);
        e1->anderes = e2;
        e1->kontur = e2->kontur = kontur;
        if (Vergleiche(e1, e2) > 0) {
          e2->links = true;
        } else {
          e1->links = true;
        }
        Einreihen(e1);
        Einreihen(e2);
      }
    }
  }

  bool InErgebnis(const Ereignis* e) const {
    switch (e->typ) {
      case Normal:
        switch (m_op) {
          case ClipIntersection: return !e->anderesInnenAussen;
          case ClipUnion: return e->anderesInnenAussen;
          case ClipDifference: return e->subjekt ? e->anderesInnenAussen : !e->anderesInnenAussen;
          case ClipExclusiveOr: return true;
          default: return false;
        }
      case GleicherUebergang: return m_op == ClipIntersection || m_op == ClipUnion;
      case AndererUebergang: return m_op == ClipDifference;
      case NichtBeitragend: return false;
    }
    return false;
  }

  int Uebergang(const Ereignis* e) const {
    const bool dieses = !e->innenAussen;
    const bool jenes = !e->anderesInnenAussen;
    bool innen = false;
    switch (m_op) {
      case ClipIntersection: innen = dieses && jenes; break;
      case ClipUnion: innen = dieses || jenes; break;
      case ClipExclusiveOr: innen = dieses != jenes; break;
      case ClipDifference: innen = e->subjekt ? dieses && !jenes : jenes && !dieses; break;
      default: break;
    }
    return innen ? 1 : -1;
  }

  void Felder(Ereignis* e, const Ereignis* unten) const {
    if (!unten) {
      e->innenAussen = false;
      e->anderesInnenAussen = true;
    } else {
      if (e->subjekt == unten->subjekt) {
        e->innenAussen = !unten->innenAussen;
        e->anderesInnenAussen = unten->anderesInnenAussen;
      } else {
        e->innenAussen = !unten->anderesInnenAussen;
        e->anderesInnenAussen = unten->Senkrecht() ? !unten->innenAussen : unten->innenAussen;
      }
      e->vorherImErgebnis =
          (!InErgebnis(unten) || unten->Senkrecht()) ? unten->vorherImErgebnis : const_cast<Ereignis*>(unten);
    }
    e->uebergang = InErgebnis(e) ? Uebergang(e) : 0;
  }

  // Splits the edge of e at p into two.
  void Teile(Ereignis* e, const ClipVertex& p) {
    if (m_ereignisse.size() > m_hoechstens) {
      m_abgebrochen = true;
      return;
    }
    Ereignis* r = Neu(p, false, e, e->subjekt);
    Ereignis* l = Neu(p, true, e->anderes, e->subjekt);
    r->kontur = l->kontur = e->kontur;
    // Rounding must not let the new left end come after the old right end.
    if (Vergleiche(l, e->anderes) > 0) {
      e->anderes->links = true;
      l->links = false;
    }
    e->anderes->anderes = l;
    e->anderes = r;
    Einreihen(l);
    Einreihen(r);
  }

  // 0 nothing, 1 a crossing, 2 overlapping edges that share their left end, 3 other overlaps.
  int Kreuzung(Ereignis* a, Ereignis* b) {
    ClipVertex s[2];
    const int n = Schnitt(a->p, a->anderes->p, b->p, b->anderes->p, s);
    if (n == 0) return 0;
    if (n == 1 && (Gleich(a->p, b->p) || Gleich(a->anderes->p, b->anderes->p))) return 0;
    // Edges of one polygon that cross, touch or overlap one another away from their shared
    // ends: such outlines are left to the scan beams.
    if (a->subjekt == b->subjekt) {
      m_abgebrochen = true;
      return 0;
    }
    if (n == 1) {
      if (!Gleich(a->p, s[0]) && !Gleich(a->anderes->p, s[0])) Teile(a, s[0]);
      if (!Gleich(b->p, s[0]) && !Gleich(b->anderes->p, s[0])) Teile(b, s[0]);
      return 1;
    }
    std::vector<Ereignis*> ereignisse;
    bool linksGleich = false;
    bool rechtsGleich = false;
    if (Gleich(a->p, b->p)) {
      linksGleich = true;
    } else if (Vergleiche(a, b) == 1) {
      ereignisse = {b, a};
    } else {
      ereignisse = {a, b};
    }
    if (Gleich(a->anderes->p, b->anderes->p)) {
      rechtsGleich = true;
    } else if (Vergleiche(a->anderes, b->anderes) == 1) {
      ereignisse.push_back(b->anderes);
      ereignisse.push_back(a->anderes);
    } else {
      ereignisse.push_back(a->anderes);
      ereignisse.push_back(b->anderes);
    }
    if (linksGleich) {
      // Equal edges, or edges from one left end: the second does not count, the first is a
      // boundary of both (the same transition or opposite ones).
      b->typ = NichtBeitragend;
      a->typ = b->innenAussen == a->innenAussen ? GleicherUebergang : AndererUebergang;
      if (!rechtsGleich) Teile(ereignisse[1]->anderes, ereignisse[0]->p);
      return 2;
    }
    if (rechtsGleich) {
      Teile(ereignisse[0], ereignisse[1]->p);
      return 3;
    }
    if (ereignisse[0] != ereignisse[3]->anderes) {
      // Neither contains the other.
      Teile(ereignisse[0], ereignisse[1]->p);
      Teile(ereignisse[1], ereignisse[2]->p);
      return 3;
    }
    // One contains the other.
    Teile(ereignisse[0], ereignisse[1]->p);
    Teile(ereignisse[3]->anderes, ereignisse[2]->p);
    return 3;
  }

  Ereignis* Unter(Ereignis* e) const {
    if (e->inLinie == m_linie.begin()) return nullptr;
    return *std::prev(e->inLinie);
  }
  Ereignis* Ueber(Ereignis* e) const {
    auto it = std::next(e->inLinie);
    return it == m_linie.end() ? nullptr : *it;
  }

  void Unterteile(std::vector<Ereignis*>& sortiert);
  void Verbinde(const std::vector<Ereignis*>& sortiert, ClipPolygon& result) const;

  int m_op;
  int m_konturen = 0;
  std::size_t m_hoechstens = 0;
  bool m_abgebrochen = false;
  std::deque<Ereignis> m_ereignisse;
  void Einreihen(Ereignis* e) { m_warteschlange.push(Eintrag{e->p.x, e->p.y, e}); }

  std::priority_queue<Eintrag, std::vector<Eintrag>, Spaeter> m_warteschlange;
  std::multiset<Ereignis*, UnterOben> m_linie;
};

void Sweep::Unterteile(std::vector<Ereignis*>& sortiert) {
  while (!m_warteschlange.empty() && !m_abgebrochen) {
    Ereignis* e = m_warteschlange.top().e;
    m_warteschlange.pop();
    sortiert.push_back(e);
    if (e->links) {
      e->inLinie = m_linie.insert(e);
      e->aufLinie = true;
      Ereignis* unten = Unter(e);
      Ereignis* oben = Ueber(e);
      Felder(e, unten);
      if (oben && Kreuzung(e, oben) == 2) {
        Felder(e, unten);
        Felder(oben, e);
      }
      if (unten && Kreuzung(unten, e) == 2) {
        Felder(unten, Unter(unten));
        Felder(e, unten);
      }
    } else {
      Ereignis* l = e->anderes;
      if (!l->aufLinie) continue;
      Ereignis* unten = Unter(l);
      Ereignis* oben = Ueber(l);
      m_linie.erase(l->inLinie);
      l->aufLinie = false;
      if (unten && oben) Kreuzung(unten, oben);
    }
  }
}

void Sweep::Verbinde(const std::vector<Ereignis*>& sortiert, ClipPolygon& result) const {
  std::vector<Ereignis*> ereignisse;
  for (Ereignis* e : sortiert) {
    if ((e->links && e->ImErgebnis()) || (!e->links && e->anderes->ImErgebnis())) ereignisse.push_back(e);
  }
  // Overlapping edges may have left the order unsorted in places.
  std::stable_sort(ereignisse.begin(), ereignisse.end(),
                   [](const Ereignis* a, const Ereignis* b) { return Vergleiche(a, b) < 0; });
  for (std::size_t i = 0; i < ereignisse.size(); ++i) ereignisse[i]->position = static_cast<int>(i);
  for (Ereignis* e : ereignisse) {
    if (!e->links) std::swap(e->position, e->anderes->position);
  }

  struct Kontur {
    std::vector<ClipVertex> punkte;
    int lochVon = -1;
    int tiefe = 0;
  };
  std::vector<Kontur> konturen;
  std::vector<char> erledigt(ereignisse.size(), 0);
  const int anzahl = static_cast<int>(ereignisse.size());
  // Arrived at a point by the edge of event pos: on along the edge next to it counter-clockwise
  // among those not yet taken, so that a contour never crosses itself where it touches
  // itself; back at the start when none is left.
  auto naechste = [&](int pos, int start) {
    const Ereignis* an = ereignisse[static_cast<std::size_t>(pos)];
    const ClipVertex p = an->p;
    int lo = pos;
    while (lo > 0 && Gleich(ereignisse[static_cast<std::size_t>(lo - 1)]->p, p)) --lo;
    const double zurueck = std::atan2(an->anderes->p.y - p.y, an->anderes->p.x - p.x);
    int beste = -1;
    double besterWinkel = 0;
    for (int j = lo; j < anzahl && Gleich(ereignisse[static_cast<std::size_t>(j)]->p, p); ++j) {
      if (j == pos || erledigt[static_cast<std::size_t>(j)]) continue;
      const Ereignis* e = ereignisse[static_cast<std::size_t>(j)];
      double w = std::atan2(e->anderes->p.y - p.y, e->anderes->p.x - p.x) - zurueck;
      while (w <= 0) w += 2 * M_PI;
      while (w > 2 * M_PI) w -= 2 * M_PI;
      if (beste < 0 || w < besterWinkel) {
        beste = j;
        besterWinkel = w;
      }
    }
    if (beste >= 0) return beste;
    return Gleich(p, ereignisse[static_cast<std::size_t>(start)]->p) ? start : -1;
  };
  for (int i = 0; i < anzahl; ++i) {
    if (erledigt[static_cast<std::size_t>(i)]) continue;
    const int id = static_cast<int>(konturen.size());
    Kontur k;
    // Below the contour's first edge: outside the result (an outer contour of the same
    // depth), or inside it (a hole of the contour below, or of that contour's owner).
    const Ereignis* unten = ereignisse[static_cast<std::size_t>(i)]->vorherImErgebnis;
    if (unten && unten->ergebnisKontur >= 0) {
      const Kontur& tiefer = konturen[static_cast<std::size_t>(unten->ergebnisKontur)];
      if (unten->uebergang > 0) {
        k.lochVon = tiefer.lochVon >= 0 ? tiefer.lochVon : unten->ergebnisKontur;
        k.tiefe = tiefer.lochVon >= 0 ? tiefer.tiefe : tiefer.tiefe + 1;
      } else {
        k.tiefe = tiefer.tiefe;
      }
    }
    auto markiere = [&](int pos) {
      erledigt[static_cast<std::size_t>(pos)] = 1;
      ereignisse[static_cast<std::size_t>(pos)]->ergebnisKontur = id;
    };
    int pos = i;
    k.punkte.push_back(ereignisse[static_cast<std::size_t>(i)]->p);
    for (;;) {
      markiere(pos);
      pos = ereignisse[static_cast<std::size_t>(pos)]->position;
      markiere(pos);
      k.punkte.push_back(ereignisse[static_cast<std::size_t>(pos)]->p);
      pos = naechste(pos, i);
      if (pos == i || pos < 0 || pos >= anzahl) break;
    }
    konturen.push_back(std::move(k));
  }

  ClipPolygon out;
  for (Kontur& k : konturen) {
    std::vector<ClipVertex> v;
    for (const ClipVertex& p : k.punkte) {
      if (v.empty() || !Gleich(v.back(), p)) v.push_back(p);
    }
    while (v.size() > 1 && Gleich(v.front(), v.back())) v.pop_back();
    if (v.size() < 3) continue;
    out.AddContour(std::move(v), k.lochVon >= 0 ? 1 : 0);
  }
  result = std::move(out);
}

bool Sweep::Run(ClipPolygon& result) {
  std::vector<Ereignis*> sortiert;
  sortiert.reserve(m_ereignisse.size() * 2);
  Unterteile(sortiert);
  if (m_abgebrochen) return false;
  Verbinde(sortiert, result);
  return true;
}

}  // namespace

bool PolygonClipEreignisse(int op, const ClipPolygon& subject, const ClipPolygon& clip, ClipPolygon& result) {
  if (op < ClipDifference || op > ClipUnion) {
    FreeClipPolygon(result);
    return true;
  }
  // The events copy every vertex they need, so the result may be one of the inputs.
  Sweep sweep(op, subject, clip);
  return sweep.Run(result);
}
