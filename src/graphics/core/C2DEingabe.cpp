#include "graphics/core/C2DEingabe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Wertepruefung.h"
#include "model/Zone.h"
#include "platform/Zahlenstil.h"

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

Zone* GetZone(Haus& haus, int i) {
  if (i < 0 || i >= haus.Zonen.GetSize()) return nullptr;
  return haus.Zonen[i];
}

// Narrower than a room either way: the extent of its corners along x or y.
bool ZuSchmal(const Punkt2DArray& ecken) {
  if (ecken.GetSize() == 0) return false;
  double xMin = ecken[0].x, xMax = xMin, yMin = ecken[0].y, yMax = yMin;
  for (const Punkt2D& p : ecken) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  return std::min(xMax - xMin, yMax - yMin) < Wertebereiche::kGrundrissmass.min;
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
  m_xMin = m_yMin = 0;
  // A view taller than wide centres the drawing area of the floor-plan, north and roof input
  // rather than leave it at the bottom.
  const bool feld = haus.Phase == Eingabephase::kGrundriss || haus.Phase == Eingabephase::kNordrichtung ||
                    haus.Phase == Eingabephase::kDachumrisse;
  if (!NurAnzeige() && feld && m_yMax > haus.Eingabehoehe) {
    m_yMin = (haus.Eingabehoehe - m_yMax) / 2;
    m_yMax += m_yMin;
  }
  // The display copy is shaped otherwise than the input view the plan was drawn in: it shows
  // the whole plan in its middle, as large as its box allows with a little margin around it.
  if (!NurAnzeige() || !(m_xMax > 0) || !(m_yMax > 0)) return;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool punkte = false;
  for (const Zone* z : haus.Zonen) {
    if (!z) continue;
    for (const Punkt2D& q : z->Umriss) {
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
      x0 = punkte ? std::min(x0, q.x) : q.x;
      x1 = punkte ? std::max(x1, q.x) : q.x;
      y0 = punkte ? std::min(y0, q.y) : q.y;
      y1 = punkte ? std::max(y1, q.y) : q.y;
      punkte = true;
    }
  }
  // Without a plan of some extent the copy shows the input area as the view does.
  if (!punkte || (x1 - x0 <= 0 && y1 - y0 <= 0)) return;
  const double seitenverhaeltnis = static_cast<double>(w) / h;  // width over height of the box
  const double breite = std::max(x1 - x0, (y1 - y0) * seitenverhaeltnis) * 1.1;
  const double hoehe = breite / seitenverhaeltnis;
  m_xMin = (x0 + x1 - breite) / 2;
  m_xMax = m_xMin + breite;
  m_yMin = (y0 + y1 - hoehe) / 2;
  m_yMax = m_yMin + hoehe;
}

Punkt2D C2DEingabe::FensterZuModell(const Haus& haus, double px, double py, bool snap) const {
  Punkt2D p;
  if (m_breite > 0 && m_hoehe > 0) {
    p.x = m_xMin + px / m_breite * (m_xMax - m_xMin);
    p.y = m_yMin + (m_hoehe - py) / m_hoehe * (m_yMax - m_yMin);
  }
  return snap ? Rasterpunkt(haus, p) : p;
}

Punkt2D C2DEingabe::ModellZuFenster(const Punkt2D& p) const {
  if (m_xMax == m_xMin || m_yMax == m_yMin) return Punkt2D();
  return Punkt2D((p.x - m_xMin) / (m_xMax - m_xMin) * m_breite,
                 m_hoehe - (p.y - m_yMin) / (m_yMax - m_yMin) * m_hoehe);
}

double C2DEingabe::Rasterwert(double v, double s) {
  if (!(s > 0)) return v;
  return std::trunc(v / s + 0.5) * s;
}

Punkt2D C2DEingabe::Rasterpunkt(const Haus& haus, const Punkt2D& p) {
  return Punkt2D(Rasterwert(p.x, haus.Rasterweite), Rasterwert(p.y, haus.Rasterweite));
}

int C2DEingabe::TestSegmente(const Punkt2D& a1, const Punkt2D& a2, const Punkt2D& b1, const Punkt2D& b2,
                             Punkt2D& out) {
  std::array<Punkt2D, 4> enden{};
  const int art = Ebene::SchneideSegmente(a1, a2, b1, b2, out, enden);
  if (art == 0) return 0;
  Segmentpunkte = enden;
  Segmentart = art;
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

int C2DEingabe::IsRechtsdrehend(const Haus& haus, int zone) {
  if (zone < 0 || zone >= haus.Zonen.GetSize()) return Haus::kLinksdrehend;
  const Punkt2DArray& u = haus.Zonen[zone]->Umriss;
  if (u.GetSize() < 2) return Haus::kLinksdrehend;
  const Punkt2D m = (u[0] + u[1]) * 0.5;
  double a = GetRichtung(u[0], u[1]) + 90;
  if (a > 360) a -= 360;
  const double r = haus.Rasterweite3D;
  const Punkt2D t = m + Punkt2D(r * std::cos(a * kGradZuRad), r * std::sin(a * kGradZuRad));
  return ContainsPunkt(t, u) ? Haus::kLinksdrehend : Haus::kRechtsdrehend;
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
  if (haus.GrundrissStatus == Haus::kGrundrissKreuzungsfrei) {
    for (int z = std::min(k - 2, haus.Zonen.GetSize() - 1); z >= 0; --z) {
      if (TestKreuzung(q, p, haus.Markierungspunkt, haus.Zonen[z]->Umriss, 0)) {
        haus.GrundrissStatus = Haus::kGrundrissKreuzt;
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
  if (haus.GrundrissStatus == Haus::kGrundrissKreuzungsfrei && n >= 3) {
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
  if (haus.GrundrissStatus != Haus::kGrundrissKreuzungsfrei) return m_ergebnis = Grundrissergebnis::Kreuzt;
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
  if (haus.GrundrissStatus != Haus::kGrundrissKreuzungsfrei) {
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
  if (ZuSchmal(ecken)) {
    // Stopped as after a crossing, without a marker: the right button goes on drawing.
    Zeichnen = 0;
    m_ergebnis = Grundrissergebnis::ZuSchmal;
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
  haus.GrundrissStatus = Haus::kGrundrissKreuzt;
  haus.Markierungspunkt = punkt;
  Segmentpunkte = kanten;
  Segmentart = 1;
  m_ergebnis = Grundrissergebnis::Selbstkreuzung;
  // The corners keep the order they were drawn in: going on and taking back with the right
  // button work from the last one. Only a closed outline is put into the stored sense.
}

double C2DEingabe::GrundrissAusdehnung(const Haus& haus) {
  double weite = 0;
  for (const Zone* z : haus.Zonen) {
    if (!z) continue;
    for (const Punkt2D& p : z->Umriss) weite = std::max({weite, p.x, p.y});
  }
  return weite;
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
    case Grundrissergebnis::ZuSchmal:
      return "Nicht geschlossen: der Grundriss ist schmaler als " +
             Wertebereiche::Grenztext(Wertebereiche::kGrundrissmass.min, Zahlenstil::Deutsch()) +
             " m. - rechte Maustaste: weiterzeichnen";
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
  if (!Zeichnen && haus.GrundrissStatus != Haus::kGrundrissKreuzungsfrei) {
    return "Der Grundriss ist nicht geschlossen, weil sich seine Linien kreuzen (rot markiert).\nÖffnen Sie "
           "ihn mit der rechten Maustaste wieder, nehmen Sie Punkte zurück und schließen Sie ihn ohne "
           "Kreuzung.";
  }
  if (!Zeichnen && n >= kMindestEcken && ZuSchmal(zone->Umriss)) {
    // Refused when it was closed: the width is the reason, not the number of corners.
    return "Der Grundriss ist nicht geschlossen, weil er schmaler als " +
           Wertebereiche::Grenztext(Wertebereiche::kGrundrissmass.min, Zahlenstil::Deutsch()) +
           " m ist.\nÖffnen Sie ihn mit der rechten Maustaste wieder, nehmen Sie Punkte zurück und setzen Sie "
           "die Ecken weiter auseinander.";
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
  haus.GrundrissStatus = Haus::kGrundrissKreuzungsfrei;
  // The empty zone that follows the outline may still be there from an earlier closing that
  // a right click took back; it is used again rather than piling up empty zones.
  if (haus.Zonen.GetSize() < haus.ZonenZaehler + 1) haus.Zonen.Add(std::make_unique<Zone>());
  haus.Zonen[0]->Geschlossen = Zone::kGeschlossen;
  haus.ZonenZaehler += 1;
  NormiereUmlaufsinn(haus);
}

void C2DEingabe::NormiereUmlaufsinn(Haus& haus) {
  haus.Umlaufsinn = IsRechtsdrehend(haus, 0);
  if (haus.Umlaufsinn == Haus::kLinksdrehend && haus.Zonen.GetSize() > 0) ReversePunkte(haus.Zonen[0]->Umriss);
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
      if (zone->Geschlossen == Zone::kOffen) zone->Umriss.Add(zone->Umriss[m]);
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
    haus.GrundrissStatus = Haus::kGrundrissKreuzungsfrei;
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
