/*
 * Turns a click into the building surfaces beneath it and the action they call for. Strahl undoes
 * the camera's transform to get a ray in scene coordinates, Treffe intersects it with each
 * pickable surface and sorts the hits by depth, and Waehle takes the front one. AktionFuer maps
 * the surface code to a dialog or a popup menu, and Bearbeiten settles what the menu's edit entry
 * opens. Bildpunkt goes the other way, from scene to client area.
 */
#include "graphics/core/C3DPicker.h"

#include <algorithm>
#include <cmath>

#include "model/ElementCode.h"

namespace {

constexpr double kGradZuRad = 3.14159265358979323846 / 180.0;

// Turns about the x axis, then the y axis, by the angles in degrees (as glRotated does).
Punkt3D DreheX(const Punkt3D& p, double grad) {
  // A positive angle turns y towards z: 90 degrees takes (0, 1, 0) to (0, 0, 1). The same angle
  // negated undoes the turn, which RichtungZurSzene relies on.
  const double c = std::cos(grad * kGradZuRad), s = std::sin(grad * kGradZuRad);
  return Punkt3D(p.x, c * p.y - s * p.z, s * p.y + c * p.z);
}

Punkt3D DreheY(const Punkt3D& p, double grad) {
  const double c = std::cos(grad * kGradZuRad), s = std::sin(grad * kGradZuRad);
  return Punkt3D(c * p.x + s * p.z, p.y, -s * p.x + c * p.z);
}

}  // namespace

// The camera is copied, so after turning, zooming or resizing a new picker is needed. The sizes
// are raised to at least 1 because Strahl divides by them.
C3DPicker::C3DPicker(const C3DKamera& kamera, int breite, int hoehe)
    : m_kamera(kamera),
      m_breite(std::max(breite, 1)),
      m_hoehe(std::max(hoehe, 1)),
      m_tanHalb(std::tan(C3DKamera::kSichtwinkel * 0.5 * kGradZuRad)),
      m_aspekt(C3DKamera::Aspekt(breite, hoehe)) {}

Punkt3D C3DPicker::ZuAuge(const Punkt3D& p) const {
  // The view's model-view matrix: translate by the eye distance, turn about x, then about y,
  // then move the point looked at to the origin.
  Punkt3D q = DreheX(DreheY(p - m_kamera.Blickpunkt, m_kamera.DrehungY), m_kamera.DrehungX);
  q.z -= m_kamera.Augabstand;
  return q;
}

// Inverse of the turns in ZuAuge, so the angles are negated and the order is reversed: x first,
// then y. It moves nothing; a point still needs Blickpunkt added, as Strahl does for the eye.
Punkt3D C3DPicker::RichtungZurSzene(const Punkt3D& d) const {
  return DreheY(DreheX(d, -m_kamera.DrehungX), -m_kamera.DrehungY);
}

void C3DPicker::Strahl(double x, double y, Punkt3D& ursprung, Punkt3D& richtung) const {
  // Client coordinates become -1 to 1 with y upwards: at a width of 800, x = 600 gives 0.5, and y
  // = 0 gives 1.
  const double nx = 2.0 * x / m_breite - 1.0;
  const double ny = 1.0 - 2.0 * y / m_hoehe;
  Punkt3D d(nx * m_tanHalb * m_aspekt, ny * m_tanHalb, -1.0);
  d = d / d.GetLaenge();
  ursprung = RichtungZurSzene(Punkt3D(0, 0, m_kamera.Augabstand)) + m_kamera.Blickpunkt;
  richtung = RichtungZurSzene(d);
}

bool C3DPicker::Bildpunkt(const Punkt3D& szene, double& x, double& y) const {
  const Punkt3D a = ZuAuge(szene);
  // At or behind the eye the division by -a.z would fail or mirror the point; x and y are then
  // left untouched.
  if (!(a.z < 0)) return false;
  const double nx = a.x / (-a.z * m_tanHalb * m_aspekt);
  const double ny = a.y / (-a.z * m_tanHalb);
  x = (nx + 1.0) * 0.5 * m_breite;
  y = (1.0 - ny) * 0.5 * m_hoehe;
  return true;
}

double C3DPicker::Dreieck(const Punkt3D& o, const Punkt3D& d, const Punkt3D& a, const Punkt3D& b,
                          const Punkt3D& c) {
  // Möller-Trumbore; the edges count as inside, so that a click on the seam of two surfaces
  // hits both and the nearer (or the first) wins.
  const Punkt3D e1 = b - a, e2 = c - a;
  const Punkt3D p = d.Cross(e2);
  const double det = e1.Dot(p);
  const double groesse = e1.GetLaenge() * e2.GetLaenge();
  // The limit grows with the edge lengths, so small triangles are not mistaken for ones parallel
  // to the ray. The negated comparison also rejects NaN.
  if (!(std::fabs(det) > 1e-12 * std::max(groesse, 1e-12))) return -1;
  const double inv = 1.0 / det;
  const Punkt3D s = o - a;
  const double u = s.Dot(p) * inv;
  constexpr double eps = 1e-9;
  if (u < -eps || u > 1 + eps) return -1;
  const Punkt3D q = s.Cross(e1);
  const double v = d.Dot(q) * inv;
  if (v < -eps || u + v > 1 + eps) return -1;
  // With a unit d this is the distance. It is negative for a triangle behind the origin, so
  // callers must test the sign.
  return e2.Dot(q) * inv;
}

double C3DPicker::Vieleck(const Punkt3D& o, const Punkt3D& d, const std::vector<Punkt3D>& punkte) {
  const std::size_t n = punkte.size();
  if (n < 3) return -1;
  // Newell's normal holds for any plane outline, convex or not.
  Punkt3D normale;
  for (std::size_t i = 0; i < n; ++i) {
    const Punkt3D& p = punkte[i];
    const Punkt3D& q = punkte[(i + 1) % n];
    normale.x += (p.y - q.y) * (p.z + q.z);
    normale.y += (p.z - q.z) * (p.x + q.x);
    normale.z += (p.x - q.x) * (p.y + q.y);
  }
  const double laenge = normale.GetLaenge();
  // The sum's length is twice the outline's area, so an outline collapsed to a line or point ends
  // here, before the division.
  if (!(laenge > 1e-12)) return -1;
  normale = normale / laenge;
  const double nenner = normale.Dot(d);
  if (std::fabs(nenner) < 1e-12) return -1;
  const double t = normale.Dot(punkte[0] - o) / nenner;
  const Punkt3D s = o + d * t;
  // Point in polygon, projected onto the plane's dominant axes.
  const double ax = std::fabs(normale.x), ay = std::fabs(normale.y), az = std::fabs(normale.z);
  auto u = [&](const Punkt3D& p) { return ax >= ay && ax >= az ? p.y : p.x; };
  auto v = [&](const Punkt3D& p) { return az >= ax && az >= ay ? p.y : p.z; };
  const double su = u(s), sv = v(s);
  bool innen = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double ui = u(punkte[i]), vi = v(punkte[i]), uj = u(punkte[j]), vj = v(punkte[j]);
    // The half-open comparison counts a corner lying exactly at sv for one side only, and it
    // ensures vi and vj differ, so the division cannot be by zero.
    if ((vi > sv) != (vj > sv) && su < (uj - ui) * (sv - vi) / (vj - vi) + ui) innen = !innen;
  }
  return innen ? t : -1;
}

std::vector<C3DPicker::Treffer> C3DPicker::Treffe(const std::vector<Primitiv3D>& szene, double x, double y) const {
  Punkt3D o, d;
  Strahl(x, y, o, d);
  // Depth is measured along the view axis, as the depth buffer orders the hits.
  const Punkt3D achse = RichtungZurSzene(Punkt3D(0, 0, -1));
  // Converts distance along the slanted ray to depth: an eye direction of (0.6, 0, -0.8) gives
  // 0.8, so a hit 10 m along the ray lies 8 m deep.
  const double cosinus = d.Dot(achse);
  std::vector<Treffer> treffer;
  for (const Primitiv3D& p : szene) {
    if (p.name < C3DSzene::kMinElementname || p.art == Primitiv3D::Art::Linien) continue;
    double t = -1;
    if (p.art == Primitiv3D::Art::Viereck) {
      // A quadrilateral is drawn as the fan 0-1-2, 0-2-3.
      for (std::size_t i = 2; i < p.punkte.size(); ++i) {
        const double ti = Dreieck(o, d, p.punkte[0], p.punkte[i - 1], p.punkte[i]);
        // Keeps the nearer triangle if a bent quadrilateral is hit twice.
        if (ti >= 0 && (t < 0 || ti < t)) t = ti;
      }
    } else {
      t = Vieleck(o, d, p.punkte);
    }
    if (t < 0) continue;
    const double tiefe = t * cosinus;
    if (tiefe < C3DKamera::kNahebene || tiefe > m_kamera.Fernebene) continue;
    treffer.push_back({p.name, tiefe});
  }
  std::stable_sort(treffer.begin(), treffer.end(),
                   [](const Treffer& a, const Treffer& b) { return a.tiefe < b.tiefe; });
  // Cut only after sorting, so the farthest hits are dropped. A window marker shares its wall's
  // code, so a name can occur twice.
  if (treffer.size() > kMaxTreffer) treffer.resize(kMaxTreffer);
  return treffer;
}

C3DPicker::Aktion C3DPicker::AktionFuer(std::int32_t code) {
  using namespace ElementCode;
  if (code < C3DSzene::kMinElementname) return Aktion::Nichts;
  switch (GetBand(code)) {
    case BandBodenKeller:
    case BandBodenUnten: return Aktion::Boden;
    case BandKellerwand:
    case BandGeschosswand:
    case BandDrempel:
    case BandGiebelwand: return Aktion::Wand;
    case BandDecke: return Aktion::Decke;
    case BandFlachdach: return Aktion::Flachdach;
    // Roof faces and dormer parts lead to a menu first; Bearbeiten then picks the dialog.
    case BandDachflaeche: return Aktion::MenueDachflaeche;
    case BandGaubendach:
    case BandGaubenfront:
    case BandGaubenwangeLinks:
    case BandGaubenwangeRechts:
    case BandGaubeSonstige: return Aktion::MenueGaube;
    default: return Aktion::Nichts;
  }
}

C3DPicker::Aktion C3DPicker::Bearbeiten(std::int32_t code, std::int32_t& element) {
  using namespace ElementCode;
  // Set before the switch, so the caller gets the code back even with Nichts.
  element = code;
  switch (GetBand(code)) {
    case BandDachflaeche:
    case BandGaubendach: return Aktion::Steildach;
    case BandGaubenfront:
    case BandGaubenwangeLinks:
    case BandGaubenwangeRechts: return Aktion::Wand;
    case BandGaubeSonstige:
      // The ceiling piece of a dormer has no record: the top ceiling's dialog opens.
      element = TypCodeOf(BandDecke);
      return Aktion::Decke;
    default: return Aktion::Nichts;
  }
}

std::int32_t C3DPicker::Waehle(const std::vector<Primitiv3D>& szene, double x, double y) const {
  const std::vector<Treffer> t = Treffe(szene, x, y);
  return t.empty() ? -1 : t.front().name;
}
