#include "graphics/core/C3DSzene.h"

#include <algorithm>
#include <cmath>

#include "graphics/core/C2DEingabe.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Plane.h"
#include "model/Zone.h"

namespace {

constexpr double kRadZuGrad = 57.29577957855229;
// Length of the north arrow's shaft as a share of the grid width.
constexpr double kNordpfeillaenge = 0.6;
// The fitted arrow is this much longer than the building's outline reaches from its centre,
// so that its tip and letter stand clear of the walls.
constexpr double kNordpfeilUeberstand = 1.1;
// Scale from the input area to the 3D grid, as the generator places the outline.
double Umrissmassstab(const Haus& haus) {
  const double s = haus.Eingabebreite3D / haus.Eingabebreite;
  return std::isfinite(s) && s > 0 ? s : 1.0;
}

bool ZoneBeheizt(const Haus& haus, int zone) {
  return zone >= 0 && zone < haus.Zonen.GetSize() && haus.Zonen[zone] &&
         haus.Zonen[zone]->Bodenabschluss == DBoden::kBeheizt;
}

Punkt3D Mitte(const Plane& p) { return (p.Ecken[0] + p.Ecken[1] + p.Ecken[2] + p.Ecken[3]) * 0.25; }

Primitiv3D Linien(std::int32_t name, Farbe3D farbe) {
  Primitiv3D l;
  l.art = Primitiv3D::Art::Linien;
  l.name = name;
  l.farbe = farbe;
  return l;
}

// A polygon of model points for the tessellator: its first points only, handed over from
// the last to the first.
Primitiv3D Vieleck(std::int32_t name, Farbe3D farbe, double normaleY, const std::vector<Punkt3D>& modell,
                   const C3DKamera& kamera) {
  Primitiv3D v;
  v.art = Primitiv3D::Art::Vieleck;
  v.name = name;
  v.farbe = farbe;
  v.normale = Punkt3D(0, normaleY, 0);
  const std::size_t n = std::min<std::size_t>(modell.size(), C3DSzene::kMaxUmrisspunkte);
  for (std::size_t i = n; i-- > 0;) v.punkte.push_back(kamera.Szenenpunkt(modell[i]));
  return v;
}

// The zone's outline at height y, on the 3D grid.
std::vector<Punkt3D> Umriss(const Haus& haus, const Zone& zone, double y) {
  const double s = Umrissmassstab(haus);
  std::vector<Punkt3D> out;
  const int n = std::min(zone.Umriss.GetSize(), C3DSzene::kMaxUmrisspunkte);
  for (int i = 0; i < n; ++i) out.emplace_back(zone.Umriss[i].x * s, y, zone.Umriss[i].y * s);
  return out;
}

// Zone numbers that fit into an element code; there are never more.
int Zonenzahl(const Haus& haus) { return std::min(haus.Zonen.GetSize(), ElementCode::kMaxZone + 1); }

}  // namespace

void C3DKamera::Init(const Haus& haus) {
  ZentrumX = haus.Eingabebreite3D / 2;
  ZentrumY = haus.Reserve5 / 2;
  const double ausdehnung = haus.Eingabebreite3D / 2 < haus.Reserve5 ? haus.Reserve5 : haus.Eingabebreite3D;
  BasisAugabstand = Augabstand = 10 * ausdehnung;
  Fernebene = 5 * Augabstand;
  Blickpunkt = Punkt3D();
  Radius = 0;
  Nordpfeilfuss = Punkt3D();
  Nordpfeilmass = 0;
}

double C3DKamera::Passabstand(double radius, double aspekt) {
  const double tanVertikal = std::tan(kSichtwinkel * 0.5 / kRadZuGrad);
  // A sphere fits a cone of half-angle a from the distance r / sin(a); the view's cone is the
  // narrower of its vertical and horizontal half-angles.
  const double tanHalb = aspekt > 0 && aspekt < 1 ? tanVertikal * aspekt : tanVertikal;
  const double sinHalb = tanHalb / std::sqrt(1 + tanHalb * tanHalb);
  // Zoomed in to half the distance, the sphere still lies beyond the near plane.
  return std::max(radius * kRand / sinHalb, 2 * (radius + kNahebene));
}

void C3DKamera::Einpassen(const Haus& haus, int breite, int hoehe) {
  // What is drawn of the building: every surface (those not filled show their edges) and the
  // floors, which are drawn from the zones' outlines.
  std::vector<Punkt3D> punkte;
  for (const Plane* f : haus.Flaechen) {
    if (!f) continue;
    for (const Punkt3D& e : f->Ecken) punkte.push_back(Szenenpunkt(e));
  }
  std::vector<Primitiv3D> boeden;
  C3DSzene::Boeden(haus, Anzeige3D(), *this, boeden);
  for (const Primitiv3D& b : boeden) punkte.insert(punkte.end(), b.punkte.begin(), b.punkte.end());
  std::erase_if(
      punkte, [](const Punkt3D& p) { return !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z); });
  if (haus.Flaechen.GetSize() == 0 || punkte.empty()) return;
  Punkt3D min = punkte[0], max = punkte[0];
  for (const Punkt3D& p : punkte) {
    min = Punkt3D(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    max = Punkt3D(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
  }
  const Punkt3D mitte = (min + max) * 0.5;
  double umriss = 0;
  for (const Punkt3D& p : punkte) umriss = std::max(umriss, std::hypot(p.x - mitte.x, p.z - mitte.z));
  Blickpunkt = mitte;
  Nordpfeilfuss = Punkt3D(ZentrumX - mitte.x, haus.Kellerhoehe - 0.01, mitte.z + ZentrumX);
  double radius = 0;
  for (const Punkt3D& p : punkte) radius = std::max(radius, (p - mitte).GetLaenge());
  Radius = radius;
  // The arrow is as long as the building's sphere lets it be, up to its overhang: a sphere
  // widened for it would shrink the building in a narrow view. Its points lie at the foot's
  // height and scale about the foot, which stands below the centre.
  Nordpfeilmass = umriss > 0 ? kNordpfeilUeberstand * umriss / kNordpfeillaenge : 0;
  std::vector<Primitiv3D> pfeil;
  if (Nordpfeilmass > 0) C3DSzene::Nordpfeil(haus, *this, pfeil);
  const Punkt3D fuss = Szenenpunkt(Nordpfeilfuss);
  double faktor = 1;
  for (const Primitiv3D& l : pfeil) {
    for (const Punkt3D& p : l.punkte) {
      const double waagrecht = std::hypot(p.x - fuss.x, p.z - fuss.z);
      const double senkrecht = p.y - mitte.y;
      const double frei = radius * radius - senkrecht * senkrecht;
      if (waagrecht > 0) faktor = std::min(faktor, frei > 0 ? std::sqrt(frei) / waagrecht : 0.0);
    }
  }
  Nordpfeilmass *= faktor;
  BasisAugabstand = Passabstand(radius, Aspekt(breite, hoehe));
  Augabstand = BasisAugabstand * Zoom;
  // Zoomed out to twice the distance, the far side of the sphere stays before the far plane.
  Fernebene = 5 * BasisAugabstand;
}

void C3DKamera::Drehen(int dx, int dy) {
  DrehungX += dy / 2;
  DrehungY += dx / 2;
}

void C3DKamera::Naeher() {
  Zoom = std::max(Zoom - 0.1, 0.5);
  Augabstand = BasisAugabstand * Zoom;
}

void C3DKamera::Weiter() {
  Zoom = std::min(Zoom + 0.1, 2.0);
  Augabstand = BasisAugabstand * Zoom;
}

double C3DKamera::Aspekt(int breite, int hoehe) {
  return hoehe == 0 ? static_cast<double>(breite) : static_cast<double>(breite) / hoehe;
}

double C3DSzene::GetRichtungswinkel(const Punkt3D& von, const Punkt3D& nach) {
  const double dz = nach.z - von.z;
  const double dx = nach.x - von.x;
  const double r = std::sqrt(dx * dx + dz * dz);
  if (!(r > 0)) return -1;
  const double w = std::acos(std::clamp(dx / r, -1.0, 1.0)) * kRadZuGrad;
  return dz >= 0 ? w : 360 - w;
}

bool C3DSzene::Flaechenfarbe(const Haus& haus, std::int32_t code, Farbe3D& farbe) {
  const bool zone = ZoneBeheizt(haus, ElementCode::GetZone(code));
  const bool dach = haus.DachraumBeheizt != Haus::kDachraumUnbeheizt && zone;
  using namespace ElementCode;
  switch (GetBand(code)) {
    case BandKellerwand: farbe = Farbe3D::Grau50(); return haus.KellerBeheizt != Haus::kKellerUnbeheizt;
    case BandGeschosswand: farbe = Farbe3D::Grau95(); return zone;
    // The ceiling under an unheated roof space closes the storeys from above; an old document
    // has no such surface and draws an outline polygon there instead.
    case BandDecke: farbe = Farbe3D::Grau70(); return dach || (zone && haus.Version >= 8);
    case BandGaubeSonstige: farbe = Farbe3D::Grau70(); return dach;
    case BandDrempel:
    case BandGiebelwand:
    case BandGaubenfront:
    case BandGaubenwangeLinks:
    case BandGaubenwangeRechts: farbe = Farbe3D::Grau95(); return dach;
    case BandFlachdach:
    case BandDachflaeche:
    case BandGaubendach: farbe = Farbe3D::Hellrot(); return dach;
    default: return false;
  }
}

std::vector<Primitiv3D> C3DSzene::Baue(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera) {
  std::vector<Primitiv3D> out;
  if (anzeige.flaechen) Flaechen(haus, anzeige, kamera, out);
  if (haus.Version < 8 && anzeige.decken && anzeige.flaechen) AlteDecken(haus, anzeige, kamera, out);
  if (haus.Version >= 8 && anzeige.decken && anzeige.flaechen) Flachdaecher(haus, anzeige, kamera, out);
  if (anzeige.boeden && anzeige.flaechen) Boeden(haus, anzeige, kamera, out);
  if (anzeige.kanten) Kanten(haus, anzeige, kamera, out);
  if (anzeige.nordpfeil) Nordpfeil(haus, kamera, out);
  if (anzeige.normalen) Normalen(haus, kamera, out);
  return out;
}

void C3DSzene::Flaechen(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                        std::vector<Primitiv3D>& out) {
  for (int i = haus.Flaechen.GetSize() - 1; i >= 0; --i) {
    const Plane* f = haus.Flaechen[i];
    if (!f) continue;
    Farbe3D farbe;
    if (!Flaechenfarbe(haus, f->Code, farbe)) continue;
    const Punkt3D n = f->GetNormale();
    Primitiv3D v;
    v.name = f->Code;
    v.farbe = farbe;
    v.normale = n;
    for (const Punkt3D& e : f->Ecken) v.punkte.push_back(kamera.Szenenpunkt(e + n * anzeige.animation));
    out.push_back(std::move(v));
    if (f->Wert1 == Plane::kMitFenster) {
      // A surface with windows carries a blue marker a little in front of it.
      const Plane k = f->GetSkaliert(0.25);
      Primitiv3D m;
      m.name = f->Code;
      m.farbe = Farbe3D::Markerblau();
      const Punkt3D versatz = n * 0.01 + n * anzeige.animation;
      for (int e : {0, 3, 2, 1}) m.punkte.push_back(kamera.Szenenpunkt(k.Ecken[e] + versatz));
      out.push_back(std::move(m));
    }
  }
}

void C3DSzene::AlteDecken(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                          std::vector<Primitiv3D>& out) {
  const bool steil = haus.Dachform == Haus::kSteildachform;
  const bool dachraum = haus.DachraumBeheizt != Haus::kDachraumUnbeheizt;
  const double oben = haus.Vollgeschosse * haus.Vollgeschosshoehe + haus.Kellerhoehe;
  const double keller0 = haus.Zonen.GetSize() > 0 && haus.Zonen[0] ? haus.Zonen[0]->Kellerhoehe : 0;
  for (int i = 0; i < Zonenzahl(haus); ++i) {
    const Zone* z = haus.Zonen[i];
    if (!z || z->Bodenabschluss != DBoden::kBeheizt || z->Umriss.GetSize() == 0) continue;
    if (steil && !dachraum) {
      out.push_back(Vieleck(ElementCode::TypCodeOf(ElementCode::BandDecke), Farbe3D::Grau70(), 1,
                            Umriss(haus, *z, oben + anzeige.animation), kamera));
    } else if (!steil) {
      const double y = z->Vollgeschosse * z->Vollgeschosshoehe + keller0 + z->HoeheUeberGrund;
      out.push_back(Vieleck(ElementCode::TypCodeOf(ElementCode::BandFlachdach) + i * 100000000, Farbe3D::Hellrot(),
                            1, Umriss(haus, *z, y + anzeige.animation), kamera));
    }
  }
  if (!steil || !dachraum || haus.Drempelhoehe + haus.Dachhoehe == haus.Dachgeschosshoehe) return;
  // The attic ceiling of a heated roof space lies where the roof faces reach the attic
  // storey height.
  const double E = oben + haus.Drempelhoehe;
  const double C = oben + haus.Dachgeschosshoehe;
  const double R = E + haus.Dachhoehe;
  std::vector<Punkt3D> punkte;
  for (int i = 0; i < haus.Flaechen.GetSize(); ++i) {
    const Plane* f = haus.Flaechen[i];
    if (!f) continue;
    const int band = ElementCode::GetBand(f->Code);
    if (band != ElementCode::BandDachflaecheOhne && band != ElementCode::BandGiebelwandOhne) continue;
    if (f->Ecken[3].y != E) continue;
    Punkt3D p = f->Ecken[3] + (f->Ecken[0] - f->Ecken[3]) * ((C - E) / (R - E));
    p.y += anzeige.animation;
    punkte.push_back(p);
  }
  if (!punkte.empty()) {
    out.push_back(Vieleck(ElementCode::TypCodeOf(ElementCode::BandDecke), Farbe3D::Grau70(), 1, punkte, kamera));
  }
}

void C3DSzene::Flachdaecher(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                            std::vector<Primitiv3D>& out) {
  // The flat roof record holds only its area; the view closes the storeys with it, or the
  // building would stand open and show its floor from above.
  if (haus.Dachform == Haus::kSteildachform) return;
  for (int i = 0; i < Zonenzahl(haus); ++i) {
    const Zone* z = haus.Zonen[i];
    if (!z || z->Bodenabschluss != DBoden::kBeheizt || z->Umriss.GetSize() == 0) continue;
    const double y = z->Kellerhoehe + z->Vollgeschosse * z->Vollgeschosshoehe + z->Drempelhoehe;
    out.push_back(Vieleck(ElementCode::TypCodeOf(ElementCode::BandFlachdach) + i * 100000000, Farbe3D::Hellrot(),
                          1, Umriss(haus, *z, y + anzeige.animation), kamera));
  }
}

void C3DSzene::Boeden(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                      std::vector<Primitiv3D>& out) {
  const double keller0 = haus.Zonen.GetSize() > 0 && haus.Zonen[0] ? haus.Zonen[0]->Kellerhoehe : 0;
  for (int i = 0; i < Zonenzahl(haus); ++i) {
    const Zone* z = haus.Zonen[i];
    if (!z || z->Umriss.GetSize() == 0) continue;
    std::int32_t name;
    double y;
    if (haus.KellerBeheizt != Haus::kKellerUnbeheizt) {
      name = ElementCode::TypCodeOf(ElementCode::BandBodenKeller) + i * 100000000;
      y = keller0 - z->Kellerhoehe + z->HoeheUeberGrund;
    } else {
      name = ElementCode::TypCodeOf(ElementCode::BandBodenUnten) + i * 100000000;
      y = z->HoeheUeberGrund + keller0;
    }
    Primitiv3D v = Vieleck(name, Farbe3D::Schwarz(), -1, Umriss(haus, *z, y - anzeige.animation), kamera);
    v.beideSeiten = true;
    out.push_back(std::move(v));
  }
}

void C3DSzene::Kanten(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                      std::vector<Primitiv3D>& out) {
  Primitiv3D l = Linien(0, Farbe3D::Schwarz());
  for (int i = haus.Flaechen.GetSize() - 1; i >= 0; --i) {
    const Plane* f = haus.Flaechen[i];
    if (!f) continue;
    const Plane k = f->GetSkaliert(0.98);
    const Punkt3D versatz = f->GetNormale() * (anzeige.animation + 0.01);
    auto ecke = [&](int e) { return kamera.Szenenpunkt(k.Ecken[e] + versatz); };
    for (auto [a, b] : {std::pair{3, 0}, {3, 2}, {0, 1}, {2, 1}}) {
      l.punkte.push_back(ecke(a));
      l.punkte.push_back(ecke(b));
    }
  }
  out.push_back(std::move(l));
}

void C3DSzene::Nordpfeil(const Haus& haus, const C3DKamera& kamera, std::vector<Primitiv3D>& out) {
  const double h = haus.Kellerhoehe - 0.01;
  const bool eingepasst = kamera.Nordpfeilmass > 0;
  const double w = eingepasst ? kamera.Nordpfeilmass : haus.Eingabebreite3D;
  const double g = C2DEingabe::kGradZuRad;
  const Punkt3D c = eingepasst ? kamera.Nordpfeilfuss : Punkt3D(w / 2, h, w / 2);
  const double n = haus.Nordwinkel;
  const double laenge = kNordpfeillaenge * w;
  const Punkt3D t = c + Punkt3D(std::cos(n * g) * laenge, 0, std::sin(n * g) * laenge);
  const double a = GetRichtungswinkel(c, t);
  auto um = [&](const Punkt3D& m, double winkel, double r) {
    return m + Punkt3D(std::cos(winkel * g) * r, 0, std::sin(winkel * g) * r);
  };
  Primitiv3D l = Linien(0, Farbe3D::Blau());
  auto strich = [&](const Punkt3D& p, const Punkt3D& q) {
    l.punkte.push_back(kamera.Szenenpunkt(p));
    l.punkte.push_back(kamera.Szenenpunkt(q));
  };
  l.vorne = true;
  const double kopf = 0.05 * w;
  strich(c, t);
  strich(t, um(t, a + 150, kopf));
  strich(t, um(t, a - 150, kopf));
  // The letter N beyond the tip.
  const Punkt3D p = c + (t - c) * (1 + 0.05 * 1.1 * w / laenge);
  const Punkt3D n1 = um(p, a + 123, 0.625 * kopf);
  const Punkt3D n2 = um(p, a + 14, 0.52 * kopf);
  const Punkt3D n3 = um(p, a + 194, 0.52 * kopf);
  const Punkt3D n4 = um(p, a - 47, 0.625 * kopf);
  strich(n1, n2);
  strich(n3, n2);
  strich(n3, n4);
  out.push_back(std::move(l));
}

void C3DSzene::Normalen(const Haus& haus, const C3DKamera& kamera, std::vector<Primitiv3D>& out) {
  Primitiv3D l = Linien(0, Farbe3D::Blau());
  for (int i = haus.Flaechen.GetSize() - 1; i >= 0; --i) {
    const Plane* f = haus.Flaechen[i];
    if (!f) continue;
    const Punkt3D m = Mitte(*f);
    l.punkte.push_back(kamera.Szenenpunkt(m));
    l.punkte.push_back(kamera.Szenenpunkt(m + f->GetNormale()));
  }
  out.push_back(std::move(l));
}
