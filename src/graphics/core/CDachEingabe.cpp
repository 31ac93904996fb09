// Editing a roof with the mouse in the 2D view, and its picture there.
#include "graphics/core/CDachEingabe.h"

#include <algorithm>
#include <cmath>

#include "graphics/core/DachAnsicht.h"
#include "model/Haus.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Foot of p on the line through a and b; a for a degenerate line.
Punkt2D Fusspunkt(const Punkt2D& a, const Punkt2D& b, const Punkt2D& p) {
  const Punkt2D d = b - a;
  const double l2 = d.x * d.x + d.y * d.y;
  // l2 is the squared length, so this limit corresponds to a length of 1e-8 and keeps the division
  // below away from zero.
  if (l2 < 1e-16) return a;
  // t is not limited to 0..1, so the foot may lie beyond the segment: for a = (0, 0), b = (4, 0),
  // p = (6, 3) it is 24 / 16 = 1.5 and the foot is (6, 0). Callers that need a point on the edge
  // itself must check that separately, as HitTest does.
  const double t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2;
  return a + d * t;
}

// A vector turned by the angle w (radians), as the roof turns its local frame.
Punkt2D Drehe(const Punkt2D& v, double w) {
  const double c = std::cos(w);
  const double s = std::sin(w);
  // A positive angle turns from the y axis towards the x axis: (1, 0) turned by a quarter becomes
  // (0, -1). Aufziehen applies the inverse of this formula, so the two signs must change together.
  return Punkt2D(v.x * c + v.y * s, v.y * c - v.x * s);
}

// The crossing of the unbounded lines through both segments; false when they run parallel.
bool Schnittpunkt(const Linie2D& a, const Linie2D& b, Punkt2D& out) { return a.Intersect(b, out) != -1; }

// Stricter than Schnittpunkt: only the result 1 counts, not every result other than -1.
bool SchneidetInnerhalb(const Linie2D& a, const Linie2D& b) {
  Punkt2D x;
  return a.Intersect(b, x) == 1;
}

void Linie(std::vector<Strich>& out, const Punkt2D& a, const Punkt2D& b, float r, float g, float bl,
           float breite = 1) {
  out.push_back(Strich::Von(a, b, r, g, bl, breite));
}

void Kreis(std::vector<Strich>& out, const Punkt2D& m, double radius, float r, float g, float bl) {
  constexpr int kSegmente = 50;
  for (int i = 0; i < kSegmente; ++i) {
    const double w0 = 2 * kPi * i / kSegmente;
    const double w1 = 2 * kPi * (i + 1) / kSegmente;
    Linie(out, m + Punkt2D(std::cos(w0), std::sin(w0)) * radius, m + Punkt2D(std::cos(w1), std::sin(w1)) * radius,
          r, g, bl);
  }
}

}  // namespace

void CDachEingabe::StartEingabe() {
  m_dach.GetPunktzahl();
  m_dach.InitKanten();
  m_dach.Bearbeitungszustand = CDach::kNeu;
}

void CDachEingabe::RotateFirst() {
  m_dach.RotateFirst();
  if (View()) View()->NeuZeichnen();
}

// The outline snap comes first and the snap points are measured from its result. The first one in
// list order within three grid widths wins, not the nearest; with a grid of 0.1 the reach is just
// under 0.3.
Punkt2D CDachEingabe::SnapPunkt(const Punkt2D& p) const {
  Punkt2D q = p;
  if (View()) View()->SnapToGrundriss(q);
  const double r = m_dach.GetHaus() ? m_dach.GetHaus()->Rasterweite3D : 0.1;
  for (const Punkt2D& f : m_dach.Fangpunkte) {
    if ((f - q).GetLaenge() < 3 * r) return f;
  }
  return q;
}

// Both the diagonal and the sides are tested: 1.5 by 1.5 has a diagonal of about 2.12 and passes,
// 1.2 by 1.2 has about 1.70 and fails. Extents are negative when the mouse was pulled to the left
// or down, hence the absolute values.
bool CDachEingabe::GrossGenug(const Punkt2D& q) const {
  return m_dach.Punkte.GetSize() > 0 && (P(0) - q).GetLaenge() > 2.0 && std::fabs(m_dach.Ausdehnung.x) > 1.0 &&
         std::fabs(m_dach.Ausdehnung.y) > 1.0;
}

void CDachEingabe::Aufziehen(const Punkt2D& q) {
  if (m_dach.Punkte.GetSize() < 4) return;
  // The first move without the turning keys ends the turning mode and puts the pointer on corner
  // 2, the corner that sizing moves.
  if (m_dach.Bearbeitungszustand & CDach::kDrehen) {
    m_dach.Bearbeitungszustand &= ~CDach::kDrehen;
    if (View()) View()->SetzeMauszeiger(P(2));
  }
  // Point 2 lands on the mouse: the extents are the diagonal in the rectangle's own frame.
  // They are taken from the diagonal by the inverse turn rather than from its length and
  // angle, so that an unturned rectangle gets exactly the sides the mouse gave (a square
  // stays a square and keeps its ridge direction).
  const Punkt2D v = q - P(0);
  // Diagonalwinkel and Drehwinkel together make up pi minus the direction of the diagonal. Drehen
  // solves the same equation for the other angle, so both places must agree. An unturned diagonal
  // at 45 degrees gives 135 here; moving the mouse to 30 degrees while turning then gives a
  // Drehwinkel of 180 - 30 - 135 = 15.
  m_dach.Diagonalwinkel = kPi - std::atan2(v.y, v.x) - m_dach.Drehwinkel;
  const double c = std::cos(m_dach.Drehwinkel);
  const double s = std::sin(m_dach.Drehwinkel);
  // With a turn of 90 degrees and a diagonal of (2, -3), c is 0 and s is 1, which gives the
  // extents (3, 2).
  m_dach.Ausdehnung = m_dach.Drehwinkel == 0 ? v : Punkt2D(v.x * c - v.y * s, v.x * s + v.y * c);
  m_dach.BuildDachkoerper();
  m_dach.IntersectHausDaecher();
}

// Changes only the angle and leaves the extents alone, so the rectangle turns with its size kept.
// A mouse exactly on corner 0 gives no direction and is ignored.
void CDachEingabe::Drehen(const Punkt2D& p) {
  if (m_dach.Punkte.GetSize() < 4) return;
  const Punkt2D v = p - P(0);
  if (v.GetLaenge() <= 0) return;
  m_dach.Drehwinkel = kPi - std::atan2(v.y, v.x) - m_dach.Diagonalwinkel;
  m_dach.Bearbeitungszustand |= CDach::kDrehen;
  m_dach.BuildDachkoerper();
  m_dach.IntersectHausDaecher();
}

// Closes the drawing phase: from here on OnLButtonDown grabs points and edges, and OnMouseMove
// drags them instead of sizing the rectangle. The redraw comes last so that it shows the finished
// state.
void CDachEingabe::Vollende() {
  if (View()) View()->SetMausfang(false);
  m_dach.BuildFlaechen2D();
  m_dach.SetFirstvektoren(false);
  m_dach.Bearbeitungszustand = CDach::kFertig;
  m_dach.IntersectHausDaecher();
  if (View()) View()->NeuZeichnen();
}

void CDachEingabe::OnLButtonDown(unsigned flags, const Punkt2D& p) {
  (void)flags;
  const Punkt2D q = SnapPunkt(p);
  switch (m_dach.GetZustand()) {
    case CDach::kNeu:
      // The loop below writes corners 0 to 3, so a roof with fewer than four points is set up
      // first.
      if (m_dach.Punkte.GetSize() < 4) StartEingabe();
      if (View()) View()->SetMausfang(true);
      m_dach.InitKanten();
      // All corners start at the pressed point; corner 0 is the anchor from which GrossGenug,
      // Aufziehen and Drehen measure.
      for (int i = 0; i < 4; ++i) m_dach.Punkte[i] = q;
      break;
    case CDach::kErsteEcke:
      m_dach.BuildDachkoerper();
      m_dach.IntersectHausDaecher();
      m_dach.BuildFlaechen2D();
      break;
    case CDach::kFertig: HitTest(q, true); break;
    default: break;
  }
}

// While a roof is being drawn, no held left button is required. So the rectangle can be pulled
// open in one drag, or by a click, a move and a second click. Turning uses the raw mouse position,
// sizing and dragging the snapped one.
void CDachEingabe::OnMouseMove(unsigned flags, const Punkt2D& p) {
  const int zustand = m_dach.GetZustand();
  if (zustand == CDach::kNeu || zustand == CDach::kErsteEcke) {
    if (flags & (kMausRechts | kMausStrg)) {
      Drehen(p);
    } else {
      Aufziehen(SnapPunkt(p));
    }
  } else if (zustand == CDach::kFertig && (flags & kMausLinks) && m_dach.HasPunkte()) {
    DragTo(SnapPunkt(p));
  }
}

void CDachEingabe::OnLButtonUp(unsigned flags, const Punkt2D& p) {
  (void)flags;
  const Punkt2D q = SnapPunkt(p);
  int zustand = m_dach.GetZustand();
  if (zustand == CDach::kNeu) {
    // Only the state is replaced; the turning bit is carried over so that the next Aufziehen still
    // notices that a turn came before.
    m_dach.Bearbeitungszustand = (m_dach.Bearbeitungszustand & CDach::kDrehen) | CDach::kErsteEcke;
    m_dach.InitKanten();
    // Too small a rectangle stays in kErsteEcke: later moves go on sizing it and a later release
    // can finish it.
    if (!GrossGenug(q)) return;
    m_dach.BuildDachkoerper();
    m_dach.BuildFlaechen2D();
    // The local copy follows, so a rectangle that is large enough is finished by this same
    // release.
    zustand = CDach::kErsteEcke;
  }
  if (zustand == CDach::kErsteEcke && GrossGenug(q)) Vollende();
}

// Returns 2 for a point and 1 for an edge that was not grabbed before, otherwise 0. Points are
// searched first and hide the edges beneath them. With grab the find is kept for DragTo together
// with its guide; without it the earlier grabbed point and edge are put back at the end.
int CDachEingabe::HitTest(const Punkt2D& p, bool grab) {
  const std::int32_t alterPunkt = m_dach.GegriffenerPunkt;
  const std::int32_t alteKante = m_dach.GegriffeneKante;
  m_dach.GegriffenerPunkt = -1;
  m_dach.GegriffeneKante = -1;
  int treffer = 0;
  const int n = m_dach.Punkte.GetSize();
  // A Mansard roof's corners lie on its break line edges; only its ridge points are points.
  const int von = m_dach.Typ == CDach::Mansarddach ? 4 : 0;
  const int bis = m_dach.Typ == CDach::Mansarddach ? std::min(n, 6) : n;
  bool punkt = false;
  for (int i = von; i < bis; ++i) {
    if ((P(i) - p).GetLaenge() >= kTrefferweite) continue;
    punkt = true;
    treffer = 2;
    if (grab) {
      m_dach.GegriffenerPunkt = i;
      m_dach.Ziehursprung = P(i);
      // Punktkanten names the edge along which a point may slide; -1 leaves the point free to
      // follow the mouse.
      m_dach.GegriffeneKante =
          i < static_cast<int>(m_dach.Punktkanten.size()) ? m_dach.Punktkanten[static_cast<std::size_t>(i)] : -1;
      if (m_dach.GegriffeneKante != -1) {
        const Linie2D k = m_dach.GetKante(m_dach.GegriffeneKante);
        m_dach.Ziehfuehrung = {k.A, k.B};
        // An edge shrunk to a single point, such as a ridge of length zero, has no direction to
        // slide along. The ridge vector then supplies the guide through the grabbed point, turned
        // by a quarter for points from 6 on.
        if ((k.A - k.B).GetLaenge() < 1e-8) {
          if (alterPunkt != -1 && alterPunkt != m_dach.GegriffenerPunkt) m_dach.GegriffenerPunkt = alterPunkt;
          const Punkt2D zweiter = i > 5 ? Drehe(m_dach.Firstvektor[1], kPi / 2) : m_dach.Firstvektor[1];
          m_dach.Ziehfuehrung = {m_dach.Firstvektor[0] + m_dach.Ziehursprung, zweiter + m_dach.Ziehursprung};
        }
      }
    }
    break;
  }
  if (!punkt) {
    for (int k = 0; k < static_cast<int>(m_dach.Kanten.size()); ++k) {
      const Linie2D kante = m_dach.GetKante(k);
      const double d = kante.GetAbstand(p);
      if (!(d > -1 && d < kTrefferweite)) continue;
      const Punkt2D fuss = Fusspunkt(kante.A, kante.B, p);
      // The foot is taken on the unbounded line, so a mouse beside the edge's extension would pass
      // the distance test alone.
      if (!kante.ContainsPunkt(fuss)) continue;
      m_dach.GegriffeneKante = k;
      // An edge that is already grabbed does not end the search. Where two edges overlap, a
      // further click therefore moves on to the other one.
      if (k != alteKante) {
        m_dach.Ziehursprung = p;
        ++treffer;
        break;
      }
    }
  }
  if (!grab) {
    m_dach.GegriffenerPunkt = alterPunkt;
    m_dach.GegriffeneKante = alteKante;
  } else if (m_dach.GegriffenerPunkt == -1 && m_dach.GegriffeneKante != -1) {
    // An edge moves at right angles to its guide.
    Punkt2D zweiter = m_dach.Firstvektor[1];
    if (m_dach.GetFirstRichtung() == 0) zweiter = Drehe(zweiter, kPi / 2);
    const int k = m_dach.GegriffeneKante;
    // These edges get one more quarter turn. With the turn above, (1, 0) goes through (0, -1) to
    // (-1, 0), which is the same line direction as before, and DragTo uses the guide only as a
    // line.
    if (k == 0 || k == 2 || k == 5 || k == 7) zweiter = Drehe(zweiter, kPi / 2);
    m_dach.Ziehfuehrung = {m_dach.Firstvektor[0], zweiter};
  }
  return treffer;
}

int CDachEingabe::HitTestDach(const Punkt2D& p) {
  // The two results are added, so 2 can mean a point outside the outline or an edge inside it.
  const int innen = m_dach.GetGrundriss().Contains(p, 1) ? 1 : 0;
  return innen + HitTest(p, false);
}

double CDachEingabe::GetKantenlaenge() const {
  // A grabbed point with a guide edge sets GegriffeneKante as well, so its guide's length is
  // returned then.
  if (m_dach.GegriffeneKante < 0) return 0;
  const Linie2D k = m_dach.GetKante(m_dach.GegriffeneKante);
  return (k.B - k.A).GetLaenge();
}

void CDachEingabe::DragTo(const Punkt2D& p) {
  // The point is tested first because GegriffeneKante may be set along with it, and then means
  // only its guide. A guided point goes to the foot of the mouse on that guide, so it cannot leave
  // the line.
  if (m_dach.GegriffenerPunkt >= 0 && m_dach.GegriffenerPunkt < m_dach.Punkte.GetSize()) {
    const Punkt2D ziel =
        m_dach.GegriffeneKante == -1 ? p : Fusspunkt(m_dach.Ziehfuehrung[0], m_dach.Ziehfuehrung[1], p);
    m_dach.Ziehursprung = ziel;
    ApplyVerschiebung(ziel, nullptr);
    return;
  }
  if (m_dach.GegriffeneKante < 0) return;
  const Linie2D kante = m_dach.GetKante(m_dach.GegriffeneKante);
  const double d = kante.GetAbstand(p);
  if (!(d > 0.0001)) return;
  // The guide, shifted through p's foot on the edge, gives the direction across the edge.
  const Punkt2D fuss = Fusspunkt(kante.A, kante.B, p);
  const Punkt2D richtung = m_dach.Ziehfuehrung[1] - m_dach.Ziehfuehrung[0];
  // f is the part of the way from the edge to the mouse that lies across the guide; it is then
  // scaled to the distance d. For the edge (0, 0)-(4, 0), a guide along x and the mouse at (2, 3),
  // f is (0, 3) and the edge moves to (0, 3)-(4, 3). If nothing remains across the guide, there is
  // no direction and the move is dropped.
  Punkt2D f = p - Fusspunkt(fuss, fuss + richtung, p);
  const double l = f.GetLaenge();
  if (!(l > 0.0001)) return;
  f = f * (d / l);
  const Punkt2D b = kante.B + f;
  ApplyVerschiebung(kante.A + f, &b);
}

// Gives the index in Flaechen of the face whose outline ApplyVerschiebung tests when this point
// moves; -1 means that no outline is tested.
int CDachEingabe::GeprueftePunktflaeche(int punkt) const {
  switch (m_dach.Typ) {
    case CDach::Flachdach:
    case CDach::Zeltdach: return 0;
    case CDach::Satteldach:
    case CDach::Walmdach:
      if (punkt == 0 || punkt == 3) return 1;
      return 0;
    case CDach::Krueppelwalmdach:
    case CDach::Mansarddach:
      if (punkt == 0 || punkt == 3) return 3;
      if (punkt == 1 || punkt == 2) return 1;
      if (punkt == 6 || punkt == 9) return 2;
      return 0;
    default: return -1;
  }
}

// The same for a moved edge. A Satteldach gets -1 here, so its edges are held only by the rules in
// Typregel.
int CDachEingabe::GeprueftKantenflaeche(int kante) const {
  switch (m_dach.Typ) {
    case CDach::Flachdach:
    case CDach::Zeltdach: return kante <= 3 ? 0 : -1;
    case CDach::Walmdach:
    case CDach::Krueppelwalmdach:
      if (kante == 0 || kante == 3) return m_dach.Typ == CDach::Walmdach ? 1 : 3;
      if (kante == 1 || kante == 2) return m_dach.Typ == CDach::Walmdach ? 0 : 1;
      return -1;
    case CDach::Mansarddach: return kante == 8 ? 2 : 0;
    default: return -1;
  }
}

// Moves the points that depend on the dragged ones and returns false to refuse the move. P(i)
// still reads the old position, neu holds the new ones; b is null when a single point is dragged.
// When lines are parallel, schneide leaves its target point unchanged.
bool CDachEingabe::Typregel(Punkt2DArray& neu, const Punkt2D& a, const Punkt2D* b) const {
  const Linie2D first = m_dach.Punkte.GetSize() >= 6 ? Linie2D(P(4), P(5)) : Linie2D();
  auto schneide = [&](const Linie2D& l, int ziel) {
    Punkt2D x;
    if (Schnittpunkt(l, first, x)) neu[ziel] = x;
  };
  if (m_dach.Typ == CDach::Satteldach) {
    if (!b) {
      const int i = m_dach.GegriffenerPunkt;
      if (i <= 3) {
        // A moved corner tilts its gable line; the ridge ends are set where the old ridge line
        // meets both gable lines.
        schneide(Linie2D(neu[0], neu[1]), 4);
        schneide(Linie2D(neu[2], neu[3]), 5);
      } else if (i == 4 || i == 5) {
        // A dragged ridge end takes its gable along by the same offset: point 4 moves corners 0
        // and 1, point 5 corners 2 and 3.
        const Punkt2D versatz = a - P(i);
        const int e0 = i == 4 ? 0 : 2;
        neu[e0] = P(e0) + versatz;
        neu[e0 + 1] = P(e0 + 1) + versatz;
      }
      return true;
    }
    switch (m_dach.GegriffeneKante) {
      case 0:
      case 2:
        if ((P(5) - P(4)).GetLaenge() < 1e-8) return false;
        schneide(Linie2D(a, *b), m_dach.GegriffeneKante == 0 ? 4 : 5);
        return true;
      case 1:
      case 3:
        schneide(Linie2D(neu[0], neu[1]), 4);
        schneide(Linie2D(neu[2], neu[3]), 5);
        return true;
      case 4: {
        const Linie2D ridge(a, *b);
        Punkt2D x01;
        Punkt2D x23;
        // The moved ridge must cross side 0-1 between its corners, while for side 2-3 it is enough
        // not to be parallel. Its ends are then cut to the two sides.
        if (ridge.Intersect(Linie2D(P(0), P(1)), x01) != 1) return false;
        if (!Schnittpunkt(ridge, Linie2D(P(2), P(3)), x23)) return false;
        neu[4] = x01;
        neu[5] = x23;
        return true;
      }
      default: return true;
    }
  }
  if (m_dach.Typ == CDach::Krueppelwalmdach) {
    if (!b) {
      const int i = m_dach.GegriffenerPunkt;
      if (i >= 6 && i <= 9) {
        // Points 6 and 9 face each other across the roof, as do 7 and 8. Each pair moves by one
        // offset, and the move is refused once their line leaves side 0-1.
        const int partner = i == 6 ? 9 : (i == 9 ? 6 : (i == 7 ? 8 : 7));
        neu[partner] = P(partner) + (a - P(i));
        return SchneidetInnerhalb(Linie2D(neu[partner], a), Linie2D(P(0), P(1)));
      }
      if (i == 0 || i == 1) {
        const Linie2D seite(neu[0], neu[1]);
        Punkt2D x;
        if (Schnittpunkt(seite, Linie2D(P(6), P(9)), x)) neu[6] = x;
        if (Schnittpunkt(seite, Linie2D(P(7), P(8)), x)) neu[7] = x;
      } else if (i == 2 || i == 3) {
        const Linie2D seite(neu[2], neu[3]);
        Punkt2D x;
        if (Schnittpunkt(seite, Linie2D(P(6), P(9)), x)) neu[9] = x;
        if (Schnittpunkt(seite, Linie2D(P(7), P(8)), x)) neu[8] = x;
      }
      return true;
    }
    switch (m_dach.GegriffeneKante) {
      case 0:
        neu[6] = Fusspunkt(a, *b, P(6));
        neu[7] = Fusspunkt(a, *b, P(7));
        return true;
      case 2:
        neu[8] = Fusspunkt(a, *b, P(8));
        neu[9] = Fusspunkt(a, *b, P(9));
        return true;
      case 4: {
        const Punkt2D fuss = Fusspunkt(P(6), P(7), a);
        return SchneidetInnerhalb(Linie2D(fuss, *b), Linie2D(P(6), P(7)));
      }
      default: return true;
    }
  }
  if (m_dach.Typ == CDach::Mansarddach && b) {
    if (m_dach.GegriffeneKante == 4) {
      const Linie2D l78(P(7), P(8));
      const Linie2D l96(P(9), P(6));
      // Between the two lines both distances add up to their spacing: 6 - 4 - 2 = 0 passes. One
      // unit outside gives 6 - 7 - 1 = -2 and is refused; the tolerance absorbs rounding.
      return l78.GetAbstand(P(9)) - l78.GetAbstand(a) - l96.GetAbstand(a) >= -0.01;
    }
    if (m_dach.GegriffeneKante == 5 || m_dach.GegriffeneKante == 7)
      return !SchneidetInnerhalb(Linie2D(a, *b), first);
  }
  return true;
}

bool CDachEingabe::ApplyVerschiebung(const Punkt2D& a, const Punkt2D* b) {
  const int n = m_dach.Punkte.GetSize();
  // All changes go into this copy, and the roof is written only after every check has passed, so a
  // refused move leaves its points as they were.
  Punkt2DArray neu = m_dach.Punkte;
  int flaeche = -1;
  int i0 = -1;
  int i1 = -1;
  if (!b) {
    i0 = m_dach.GegriffenerPunkt;
    if (i0 < 0 || i0 >= n) return false;
    neu[i0] = a;
    flaeche = GeprueftePunktflaeche(i0);
  } else {
    if (m_dach.GegriffeneKante < 0 || m_dach.GegriffeneKante >= static_cast<int>(m_dach.Kanten.size()))
      return false;
    i0 = m_dach.Kanten[static_cast<std::size_t>(m_dach.GegriffeneKante)][0];
    i1 = m_dach.Kanten[static_cast<std::size_t>(m_dach.GegriffeneKante)][1];
    if (i0 >= n || i1 >= n) return false;
    neu[i0] = a;
    neu[i1] = *b;
    flaeche = GeprueftKantenflaeche(m_dach.GegriffeneKante);
  }

  // The checked face's outline with the new points, distinct points only.
  std::vector<Punkt2D> umriss;
  if (flaeche >= 0 && flaeche < static_cast<int>(m_dach.Flaechen.size()) &&
      m_dach.Flaechen[static_cast<std::size_t>(flaeche)].def) {
    auto add = [&](const Punkt2D& q) {
      for (const Punkt2D& u : umriss) {
        if (u == q) return;
      }
      umriss.push_back(q);
    };
    // Edges 0 to 3 of a Mansarddach are judged by the four corners instead of the face's own
    // outline.
    if (m_dach.Typ == CDach::Mansarddach && b && m_dach.GegriffeneKante <= 3) {
      for (int i = 0; i < 4; ++i) add(neu[i]);
    } else {
      for (const DachEcke& e : m_dach.Flaechen[static_cast<std::size_t>(flaeche)].def->ecken) {
        if (e.punkt < n) add(neu[e.punkt]);
      }
    }
  } else {
    flaeche = -1;
  }
  int s = flaeche < 0 ? 0 : m_dach.Flaechen[static_cast<std::size_t>(flaeche)].vorzeichen;
  if (m_dach.FirstGedreht) s = -s;
  if (!umriss.empty()) {
    const Punkt2D q = umriss[0];
    for (std::size_t i = 0; i < umriss.size(); ++i) {
      const Punkt2D& r = umriss[i];
      const Punkt2D& t = umriss[(i + 1) % umriss.size()];
      const Punkt2D u = r - q;
      const Punkt2D w = t - r;
      // The sign of each turn along the outline is compared with the face's expected one. For the
      // square (0, 0), (1, 0), (1, 1), (0, 1), i = 1 gives u = (1, 0), w = (0, 1) and the product
      // 1: refused for s = 1, accepted for s = -1. With s = 0 nothing is refused.
      if ((u.x * w.y - u.y * w.x) * s > 0) return false;
    }
  }
  if (!Typregel(neu, a, b)) return false;

  m_dach.GeprueftFlaeche = flaeche;
  m_dach.Bearbeitungsflags |= CDach::kFirstFest;
  // The points must be stored before the two calls below, which work on the roof itself and not on
  // the copy.
  m_dach.Punkte = neu;
  m_dach.ComputeKnickhoehen();
  m_dach.IntersectHausDaecher();
  return true;
}

DachZeichnung CDachEingabe::Draw(const CDach& dach, bool aktuell) {
  // Hides the member of the same name, so that the picture is made from the roof passed in.
  auto P = [&](int i) -> const Punkt2D& { return dach.Punkte[i]; };
  DachZeichnung z;
  const int n = dach.Punkte.GetSize();
  if (n < 4) return z;
  for (int i = 0; i < 4; ++i) Linie(z.striche, P(i), P((i + 1) % 4), 0, 0, 0);
  if (aktuell) {
    for (std::size_t j = 0; j < dach.Flaechen.size(); ++j) {
      if (!dach.Flaechen[j].def || dach.Flaechen[j].def->art != 0) continue;
      const Polygon2D u = dach.GetFlaechenUmriss(static_cast<int>(j));
      if (u.GetSize() < 3) continue;
      DachFuellung f;
      for (int k = 0; k < u.GetSize(); ++k) f.punkte.push_back(u[k]);
      z.flaechen.push_back(std::move(f));
    }
  }
  // The range test relies on the order of the roof types; a type inserted between these two would
  // get a ridge line as well.
  if (dach.Typ >= CDach::Satteldach && dach.Typ <= CDach::Mansarddach && n >= 6)
    Linie(z.striche, P(4), P(5), 1, 0.2f, 1);
  auto rot = [&](int a, int b) {
    // Lines to points the roof does not have are left out, so a roof still being set up can be
    // drawn.
    if (a < n && b < n) Linie(z.striche, P(a), P(b), 1, 0.5f, 0.5f);
  };
  switch (dach.Typ) {
    case CDach::Walmdach:
      rot(0, 4);
      rot(1, 4);
      rot(2, 5);
      rot(3, 5);
      break;
    case CDach::Krueppelwalmdach:
      rot(4, 6);
      rot(4, 7);
      rot(5, 8);
      rot(5, 9);
      break;
    case CDach::Mansarddach:
      rot(4, 6);
      rot(4, 7);
      rot(5, 8);
      rot(5, 9);
      for (int i = 0; i < 4; ++i) rot(i, i + 6);
      rot(6, 7);
      rot(7, 8);
      rot(8, 9);
      rot(9, 6);
      break;
    case CDach::Zeltdach:
      for (int i = 0; i < 4; ++i) rot(4, i);
      break;
    default: break;
  }
  if (!aktuell) return z;
  for (const Punkt2D& f : dach.Fangpunkte) {
    Kreis(z.striche, f, kTrefferweite, 1, 0.5f, 0.5f);
    Linie(z.striche, f - Punkt2D(0.05, 0), f + Punkt2D(0.05, 0), 0, 0, 0);
    Linie(z.striche, f - Punkt2D(0, 0.05), f + Punkt2D(0, 0.05), 0, 0, 0);
  }
  // The point goes before the edge for the same reason as in DragTo. Its circle has the radius
  // within which HitTest catches it.
  if (dach.GegriffenerPunkt >= 0 && dach.GegriffenerPunkt < n) {
    Kreis(z.striche, P(dach.GegriffenerPunkt), kTrefferweite, 1, 0.5f, 0.5f);
  } else if (dach.GegriffeneKante >= 0) {
    const Linie2D k = dach.GetKante(dach.GegriffeneKante);
    if (dach.GegriffeneKante == 4) {
      Linie(z.striche, k.A, k.B, 1, 0.2f, 1, 3);
    } else {
      Linie(z.striche, k.A, k.B, 1, 0.5f, 0.5f, 3);
    }
  }
  return z;
}
