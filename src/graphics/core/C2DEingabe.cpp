#include "graphics/core/C2DEingabe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "model/Haus.h"
#include "model/Zone.h"

namespace {

// A corner merges with its neighbours when the two edges at it turn by at most this many
// degrees. The plain difference is compared: 358 and 2 degrees never merge.
constexpr double kGeradeToleranz = 5.0;
// A crossing this close to an end of the tested segment is the joint of two edges.
constexpr double kKreuzungsabstand = 1.0;
// A closed outline keeps at least this many corners.
constexpr int kMindestEcken = 3;

bool IstGerade(double r1, double r2) {
  // A direction of coinciding points says nothing.
  if (r1 < 0 || r2 < 0) return false;
  return std::fabs(r1 - r2) <= kGeradeToleranz;
}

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

Zone* GetZone(Haus& haus, int i) {
  if (i < 0 || i >= haus.Zonen.GetSize()) return nullptr;
  return haus.Zonen[i];
}

}  // namespace

void C2DEingabe::SetupProjektion(const Haus& haus, int w, int h) {
  const double X = haus.Eingabebreite;
  m_breite = w;
  m_hoehe = h;
  if (w > h) {
    Aspekt = static_cast<double>(w) / h;
    m_xMax = Aspekt * X;
    m_yMax = X;
  } else {
    Aspekt = w == 0 ? 0.0 : static_cast<double>(h) / w;
    m_xMax = X;
    m_yMax = Aspekt * X;
  }
  // The display copy is shaped otherwise than the input view the plan was drawn in: it takes
  // in the whole plan, a little margin around it, rather than let it run past its frame.
  if (Modus != 1 || !(m_xMax > 0) || !(m_yMax > 0)) return;
  double faktor = 1;
  for (const Zone* z : haus.Zonen) {
    if (!z) continue;
    for (int i = 0; i < z->Umriss.GetSize(); ++i) {
      const Punkt2D& q = z->Umriss[i];
      if (std::isfinite(q.x)) faktor = std::max(faktor, q.x * 1.05 / m_xMax);
      if (std::isfinite(q.y)) faktor = std::max(faktor, q.y * 1.05 / m_yMax);
    }
  }
  m_xMax *= faktor;
  m_yMax *= faktor;
}

Punkt2D C2DEingabe::FensterZuModell(const Haus& haus, double px, double py, bool snap) const {
  Punkt2D p;
  if (m_breite > 0 && m_hoehe > 0) {
    p.x = px / m_breite * m_xMax;
    p.y = (m_hoehe - py) / m_hoehe * m_yMax;
  }
  return snap ? Rasterpunkt(haus, p) : p;
}

Punkt2D C2DEingabe::ModellZuFenster(const Punkt2D& p) const {
  if (m_xMax == 0 || m_yMax == 0) return Punkt2D();
  return Punkt2D(p.x / m_xMax * m_breite, m_hoehe - p.y / m_yMax * m_hoehe);
}

double C2DEingabe::Rasterwert(double v, double s) {
  if (!(s > 0)) return v;
  return std::trunc(v / s + 0.5) * s;
}

Punkt2D C2DEingabe::Rasterpunkt(const Haus& haus, const Punkt2D& p) {
  return Punkt2D(Rasterwert(p.x, haus.Rasterweite), Rasterwert(p.y, haus.Rasterweite));
}

double C2DEingabe::GetRichtung(const Punkt2D& a, const Punkt2D& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double l = std::sqrt(dx * dx + dy * dy);
  if (!(l > 0)) return -1;
  const double w = std::acos(std::clamp(dx / l, -1.0, 1.0)) * kRadZuGrad;
  if (dy >= 0) return w;
  const double r = 360 - w;
  return r >= 360 ? 0 : r;
}

double C2DEingabe::GetAbstand(const Punkt2D& a, const Punkt2D& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

int C2DEingabe::TestSegmente(const Punkt2D& a1, const Punkt2D& a2, const Punkt2D& b1, const Punkt2D& b2,
                             Punkt2D& out) {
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
    s = Punkt2D(a.start.x, a.m > 0 ? oben : unten);
    art = 2;
  } else {
    const Strecke& v = a.senkrecht ? a : b;
    const Strecke& o = a.senkrecht ? b : a;
    const double x = v.start.x;
    const double y = o.Y(x);
    if (!(v.start.y < y && y < v.ende.y)) return 0;
    if (!(o.start.x < x && x < o.ende.x)) return 0;
    s = Punkt2D(x, y);
    art = 2;
  }
  Segmentpunkte = {a.start, a.ende, b.start, b.ende};
  Segmentart = art;
  out = s;
  return art;
}

int C2DEingabe::SnapLot(Haus& haus, const Punkt2D& s1, const Punkt2D& s2, const Punkt2D& p, Punkt2D& out) {
  const double a = GetRichtung(s1, s2);
  if (a < 0) return 0;
  const double X = haus.Eingabebreite;
  const double Y = haus.Eingabehoehe;
  const Punkt2D l1 = p + Punkt2D(X * std::cos((a + 90) * kGradZuRad), Y * std::sin((a + 90) * kGradZuRad));
  const Punkt2D l2 = p + Punkt2D(X * std::cos((a - 90) * kGradZuRad), Y * std::sin((a - 90) * kGradZuRad));
  Punkt2D fuss;
  const int art = TestSegmente(s1, s2, l1, l2, fuss);
  if (art == 0) return 0;
  if (GetAbstand(fuss, p) > 4 * haus.Rasterweite3D) return 0;
  Segmentpunkte = {s1, s2, l1, l2};
  haus.Markierungspunkt = fuss;
  out = fuss;
  return art;
}

int C2DEingabe::TestKreuzung(const Punkt2D& a, const Punkt2D& b, Punkt2D& out, const Punkt2DArray& liste,
                             int modus) {
  const int n = liste.GetSize();
  int e;
  if (modus == 0) {
    e = n - 1;
  } else if (modus == 1) {
    e = n - 2;
  } else {
    return 0;
  }
  if (e <= 0) return 0;
  auto pruefe = [&](const Punkt2D& k1, const Punkt2D& k2) {
    Punkt2D s;
    const int art = TestSegmente(a, b, k1, k2, s);
    if (art == 0) return 0;
    if (GetAbstand(s, a) < kKreuzungsabstand || GetAbstand(s, b) < kKreuzungsabstand) return 0;
    out = s;
    return art;
  };
  for (int i = e; i >= 1; --i) {
    if (const int art = pruefe(liste[i], liste[i - 1])) return art;
  }
  if (modus == 0) return pruefe(liste[e], liste[0]);
  return 0;
}

int C2DEingabe::ContainsPunkt(const Punkt2D& p, const Punkt2DArray& umriss) {
  const int n = umriss.GetSize();
  bool innen = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const Punkt2D& pi = umriss[i];
    const Punkt2D& pj = umriss[j];
    if ((pi.y <= p.y && p.y < pj.y) || (pj.y <= p.y && p.y < pi.y)) {
      const double x = pi.x + (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y);
      if (x > p.x) innen = !innen;
    }
  }
  return innen ? 1 : 0;
}

int C2DEingabe::IsRechtsdrehend(const Haus& haus, int zone) {
  if (zone < 0 || zone >= haus.Zonen.GetSize()) return 0;
  const Punkt2DArray& u = haus.Zonen[zone]->Umriss;
  if (u.GetSize() < 2) return 0;
  const Punkt2D m = (u[0] + u[1]) * 0.5;
  double a = GetRichtung(u[0], u[1]) + 90;
  if (a > 360) a -= 360;
  const double r = haus.Rasterweite3D;
  const Punkt2D t = m + Punkt2D(r * std::cos(a * kGradZuRad), r * std::sin(a * kGradZuRad));
  return ContainsPunkt(t, u) ? 0 : 1;
}

void C2DEingabe::ReversePunkte(Punkt2DArray& punkte) {
  for (int i = 0, j = punkte.GetSize() - 1; i < j; ++i, --j) std::swap(punkte[i], punkte[j]);
}

Grundrissanzeige C2DEingabe::GrundrissBewegung(Haus& haus, const Punkt2D& p) {
  Grundrissanzeige anzeige;
  anzeige.position = p;
  const int k = haus.ZonenZaehler;
  Zone* zone = GetZone(haus, k - 1);
  if (!zone) return anzeige;
  Punkt2DArray& u = zone->Umriss;
  const int m = u.GetSize() - 1;
  if (!Zeichnen || m < 1) return anzeige;
  u[m] = p;
  const Punkt2D q = u[m - 1];
  anzeige.linie = true;
  anzeige.laenge = GetAbstand(q, p);
  anzeige.xVersatz = std::fabs(p.x - q.x);
  anzeige.yVersatz = std::fabs(p.y - q.y);
  haus.GrundrissStatus = TestKreuzung(q, p, haus.Markierungspunkt, u, 1);
  if (haus.GrundrissStatus == 0) {
    for (int z = std::min(k - 2, haus.Zonen.GetSize() - 1); z >= 0; --z) {
      if (TestKreuzung(q, p, haus.Markierungspunkt, haus.Zonen[z]->Umriss, 0)) {
        haus.GrundrissStatus = 1;
        break;
      }
    }
  }
  return anzeige;
}

Grundrissergebnis C2DEingabe::AddGrundrissPunkt(Haus& haus, const Punkt2D& p) {
  m_ergebnis = Grundrissergebnis::Nichts;
  Zone* zone = GetZone(haus, 0);
  if (!zone) return m_ergebnis;
  Punkt2DArray& u = zone->Umriss;
  const int n = u.GetSize();
  const bool offen = n == 0 || (n >= 2 && Zeichnen);
  // A click on the first corner closes the outline also where it falls just beyond the border
  // of the area: it means that corner, which lies inside.
  const bool amAnfang = n >= 4 && Zeichnen && GetAbstand(p, u[0]) <= 4 * haus.Rasterweite3D;
  if (offen && !ImZeichenbereich(haus, p) && !amAnfang) return m_ergebnis = Grundrissergebnis::Ausserhalb;
  if (n == 0) {
    u.Add(p);
    u.Add(p);
    Zeichnen = 1;
    return m_ergebnis;
  }
  if (!offen) return m_ergebnis;

  const Punkt2D q = u[n - 2];
  const Punkt2D f = u[0];
  haus.GrundrissStatus = TestKreuzung(q, p, haus.Markierungspunkt, u, 1);

  bool qGerade = false;
  bool fGerade = false;
  if (haus.GrundrissStatus == 0 && n >= 3) {
    const Punkt2D r = u[n - 3];
    const Punkt2D s = u[1];
    const double qp = GetRichtung(q, p);
    qGerade = IstGerade(qp, GetRichtung(r, q));
    if (p == f) fGerade = IstGerade(GetRichtung(p, s), qp);
  }

  const double fang = 4 * haus.Rasterweite3D;
  const double abstandF = GetAbstand(p, f);
  // A click near the first corner closes the outline on that corner: the click means the
  // first corner, not a new one. The outline it closes must not cross itself.
  if (abstandF <= fang && n >= 4) {
    Punkt2DArray ecken = u;
    ecken.RemoveAt(n - 1);
    if (qGerade && ecken.GetSize() > kMindestEcken) ecken.RemoveAt(ecken.GetSize() - 1);
    if (fGerade && ecken.GetSize() > kMindestEcken) ecken.RemoveAt(0);
    SchliesseMitEcken(haus, u, ecken);
    return m_ergebnis;
  }
  if (haus.GrundrissStatus != 0) return m_ergebnis = Grundrissergebnis::Kreuzt;
  if (p != q && abstandF > fang) {
    // The moving end stays where the last mouse move put it and becomes a corner.
    u.Add(p);
    if (qGerade) u.RemoveAt(n - 2);
  }
  return m_ergebnis;
}

bool C2DEingabe::GrundrissDoppelklick(Haus& haus) {
  m_ergebnis = Grundrissergebnis::Nichts;
  Zone* zone = GetZone(haus, 0);
  if (!zone) return false;
  Punkt2DArray& u = zone->Umriss;
  const int n = u.GetSize();
  if (!Zeichnen || haus.ZonenZaehler != 1) return false;
  if (haus.GrundrissStatus != 0) {
    m_ergebnis = Grundrissergebnis::Kreuzt;
    return false;
  }
  if (n < 4) {
    if (n >= 2) m_ergebnis = Grundrissergebnis::ZuWenigEcken;
    return false;
  }

  const Punkt2D q = u[n - 2];
  const Punkt2D f = u[0];
  const Punkt2D r = u[n - 3];
  Punkt2DArray ecken = u;
  ecken.RemoveAt(n - 1);
  const double d = GetRichtung(q, f);
  if (IstGerade(d, GetRichtung(r, q)) && ecken.GetSize() > kMindestEcken) ecken.RemoveAt(ecken.GetSize() - 1);
  if (IstGerade(d, GetRichtung(ecken[0], ecken[1])) && ecken.GetSize() > kMindestEcken) ecken.RemoveAt(0);
  if (!SchliesseMitEcken(haus, u, ecken)) return false;
  // The double click tests the orientation once more, so its flag tells the stored sense.
  NormiereUmlaufsinn(haus);
  return true;
}

bool C2DEingabe::SchliesseMitEcken(Haus& haus, Punkt2DArray& umriss, const Punkt2DArray& ecken) {
  // The moving end goes either way.
  umriss.RemoveAt(umriss.GetSize() - 1);
  Punkt2D punkt;
  std::array<Punkt2D, 4> kanten{};
  if (Selbstkreuzung(ecken, punkt, kanten)) {
    WeiseSchliessenAb(haus, punkt, kanten);
    return false;
  }
  Zeichnen = 0;
  umriss = ecken;
  SchliesseGrundriss(haus);
  m_ergebnis = Grundrissergebnis::Geschlossen;
  return true;
}

void C2DEingabe::WeiseSchliessenAb(Haus& haus, const Punkt2D& punkt, const std::array<Punkt2D, 4>& kanten) {
  // Stopped: the corners stay for the user to take back with the right button.
  Zeichnen = 0;
  haus.GrundrissStatus = 1;
  haus.Markierungspunkt = punkt;
  Segmentpunkte = kanten;
  Segmentart = 1;
  m_ergebnis = Grundrissergebnis::Selbstkreuzung;
  // The corners keep the order they were drawn in: going on and taking back with the right
  // button work from the last one. Only a closed outline is put into the stored sense.
}

namespace {

// Points this close to a line lie on it; far below the raster of any input.
constexpr double kLageToleranz = 1e-9;

// The side of the line a-b that c lies on: 1 left, -1 right, 0 on it.
int Seite(const Punkt2D& a, const Punkt2D& b, const Punkt2D& c) {
  const double k = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (std::fabs(k) <= kLageToleranz * std::max(C2DEingabe::GetAbstand(a, b), 1.0)) return 0;
  return k > 0 ? 1 : -1;
}

// c, on the line through a and b, lies between them.
bool Zwischen(const Punkt2D& a, const Punkt2D& b, const Punkt2D& c) {
  return c.x >= std::min(a.x, b.x) - kLageToleranz && c.x <= std::max(a.x, b.x) + kLageToleranz &&
         c.y >= std::min(a.y, b.y) - kLageToleranz && c.y <= std::max(a.y, b.y) + kLageToleranz;
}

// Whether the segments a-b and c-d meet (crossing or touching), and where.
bool Treffen(const Punkt2D& a, const Punkt2D& b, const Punkt2D& c, const Punkt2D& d, Punkt2D& s) {
  const int s1 = Seite(a, b, c), s2 = Seite(a, b, d), s3 = Seite(c, d, a), s4 = Seite(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) {
    const double ka = (d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x);
    const double kb = (d.x - c.x) * (b.y - c.y) - (d.y - c.y) * (b.x - c.x);
    s = a + (b - a) * (ka / (ka - kb));
    return true;
  }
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

bool C2DEingabe::Selbstkreuzung(const Punkt2DArray& ecken, Punkt2D& punkt, std::array<Punkt2D, 4>& kanten) {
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

std::string C2DEingabe::Hinweis(Grundrissergebnis ergebnis) {
  // Short enough for the status line of a small screen.
  switch (ergebnis) {
    case Grundrissergebnis::Ausserhalb:
      return "Punkt außerhalb der Zeichenfläche: bitte innerhalb des umrandeten Bereichs klicken.";
    case Grundrissergebnis::Kreuzt:
      return "Die neue Linie kreuzt den Grundriss (rot markiert): kein Punkt gesetzt.";
    case Grundrissergebnis::Selbstkreuzung:
      return "Nicht geschlossen: die Linien kreuzen sich (rot). - rechte Maustaste: weiterzeichnen";
    case Grundrissergebnis::ZuWenigEcken: return "Ein Grundriss braucht mindestens drei Ecken.";
    case Grundrissergebnis::Geschlossen:
      return "Grundriss geschlossen. - Weiter >>: Nordrichtung - rechte Maustaste: wieder öffnen";
    case Grundrissergebnis::Nichts: break;
  }
  return {};
}

std::string C2DEingabe::GrundrissFehlt(const Haus& haus) const {
  const Zone* zone = haus.Zonen.GetSize() > 0 ? haus.Zonen[0] : nullptr;
  const int n = zone ? zone->Umriss.GetSize() : 0;
  if (n == 0) {
    return "Es ist noch kein Grundriss gezeichnet.\nSetzen Sie die Ecken des Gebäudes mit der linken Maustaste "
           "in die umrandete Zeichenfläche und schließen Sie den Grundriss mit einem Klick auf den ersten Punkt "
           "oder einem Doppelklick.";
  }
  if (!Zeichnen && haus.ZonenZaehler >= 2 && n >= kMindestEcken) return {};
  if (!Zeichnen && haus.GrundrissStatus != 0) {
    return "Der Grundriss ist nicht geschlossen, weil sich seine Linien kreuzen (rot markiert).\nÖffnen Sie "
           "ihn mit der rechten Maustaste wieder, nehmen Sie Punkte zurück und schließen Sie ihn ohne "
           "Kreuzung.";
  }
  if (!Zeichnen || n < 2) {
    return "Der Grundriss ist noch nicht geschlossen.\nSchließen Sie ihn mit einem Klick auf den ersten Punkt "
           "oder einem Doppelklick; ein Grundriss braucht mindestens drei Ecken.";
  }
  // Drawn as the picture shows it: the fixed corners, the rubber band to the mouse and the
  // dashed closing edge to the first corner, which a square marks.
  const int ecken = n - 1;
  std::string text = "Der Grundriss ist noch nicht geschlossen: ";
  if (ecken < kMindestEcken) {
    text += "er hat erst " + std::to_string(ecken) + (ecken == 1 ? " Ecke" : " Ecken") +
            ", ein Grundriss braucht mindestens drei.";
  } else {
    text += "die gestrichelte Linie zum ersten Punkt (blaues Quadrat) ist noch keine Wand.";
  }
  if (m_ergebnis == Grundrissergebnis::Ausserhalb) {
    text += "\nDer letzte Klick lag außerhalb der umrandeten Zeichenfläche und hat keine Ecke gesetzt.";
  }
  if (ecken < kMindestEcken) {
    text +=
        "\nSetzen Sie weitere Ecken mit der linken Maustaste in die umrandete Zeichenfläche und schließen "
        "Sie ihn dann mit einem Klick auf das blaue Quadrat oder einem Doppelklick.";
  } else {
    text += "\nSchließen Sie ihn mit einem Klick auf das blaue Quadrat oder einem Doppelklick.";
  }
  return text;
}

bool C2DEingabe::ImZeichenbereich(const Haus& haus, const Punkt2D& p) {
  return p.x > 0 && p.x < haus.Eingabebreite && p.y > 0 && p.y < haus.Eingabehoehe;
}

void C2DEingabe::SchliesseGrundriss(Haus& haus) {
  haus.GrundrissStatus = 0;
  // The empty zone that follows the outline may still be there from an earlier closing that
  // a right click took back; it is used again rather than piling up empty zones.
  if (haus.Zonen.GetSize() < haus.ZonenZaehler + 1) haus.Zonen.Add(std::make_unique<Zone>());
  haus.Zonen[0]->Geschlossen = 1;
  haus.ZonenZaehler += 1;
  NormiereUmlaufsinn(haus);
}

void C2DEingabe::NormiereUmlaufsinn(Haus& haus) {
  haus.Umlaufsinn = IsRechtsdrehend(haus, 0);
  if (haus.Umlaufsinn == 0 && haus.Zonen.GetSize() > 0) ReversePunkte(haus.Zonen[0]->Umriss);
}

void C2DEingabe::GrundrissRechtsklick(Haus& haus) {
  m_ergebnis = Grundrissergebnis::Nichts;
  int k = haus.ZonenZaehler;
  Zone* zone = GetZone(haus, k - 1);
  if (!zone) return;
  const int m = zone->Umriss.GetSize() - 1;
  if (m > 1) {
    if (!Zeichnen) {
      // Going on after a refused closing: the rubber band starts again at the last corner,
      // which stays where it was drawn.
      Zeichnen = 1;
      if (!zone->Geschlossen) zone->Umriss.Add(zone->Umriss[m]);
    } else {
      zone->Umriss.SetSize(m);
    }
  } else if (m == 1) {
    zone->Umriss.RemoveAll();
    Zeichnen = 0;
  } else {
    Zeichnen = 0;
    if (k > 1) {
      haus.ZonenZaehler = --k;
      zone = GetZone(haus, k - 1);
    }
  }
  if (zone && zone->Umriss.GetSize() >= 2) {
    Zeichnen = 1;
    haus.GrundrissStatus = 0;
  }
}

bool C2DEingabe::Nordrichtung(Haus& haus, const Punkt2D& p) {
  const double w = haus.Eingabebreite;
  const double a = GetRichtung(Punkt2D(w / 2, w / 2), p);
  if (a < 0) return false;
  haus.Nordwinkel = a;
  return true;
}

void C2DEingabe::SnapToGrundriss(Haus& haus, Punkt2D& p) {
  double d = 4 * haus.Rasterweite3D;
  bool gefunden = false;
  Punkt2D kandidat;
  const int zonen = std::min(haus.ZonenZaehler, haus.Zonen.GetSize());
  for (int z = 0; z < zonen; ++z) {
    if (!haus.Zonen[z]) continue;
    for (const Punkt2D& q : haus.Zonen[z]->Umriss) {
      const double a = GetAbstand(p, q);
      if (a < d) {
        kandidat = q;
        d = a;
        gefunden = true;
      }
    }
  }
  for (int z = 0; !gefunden && z < zonen; ++z) {
    if (haus.Zonen[z] && SnapToKante(haus, p, kandidat, haus.Zonen[z]->Umriss, 0) >= 0) gefunden = true;
  }
  if (gefunden) p = kandidat;
}

int C2DEingabe::SnapToKante(Haus& haus, const Punkt2D& p, Punkt2D& out, const Punkt2DArray& umriss, int modus) {
  (void)modus;
  double t = 2 * std::max(haus.Eingabebreite, haus.Eingabehoehe);
  int index = -1;
  Punkt2D best;
  const int n = umriss.GetSize();
  for (int i = 1; i < n; ++i) {
    Punkt2D fuss;
    if (SnapLot(haus, umriss[i], umriss[i - 1], p, fuss) == 0) continue;
    const double a = GetAbstand(fuss, p);
    if (a < t) {
      t = a;
      best = fuss;
      index = i - 1;
    }
  }
  if (index < 0 && n >= 2) {
    Punkt2D fuss;
    if (SnapLot(haus, umriss[n - 1], umriss[0], p, fuss) != 0) {
      best = fuss;
      index = n - 1;
    }
  }
  if (index >= 0) out = best;
  return index;
}
