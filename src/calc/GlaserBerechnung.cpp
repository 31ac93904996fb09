#include "calc/GlaserBerechnung.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/CSanAufbau.h"
#include "model/SchichtenText.h"
#include "platform/Zahlen.h"

namespace {

// Magnus constants over water (above 0 °C) and over ice.
constexpr double kP0 = 610.7;
constexpr double kBWasser = 17.27, kCWasser = 237.3;
constexpr double kBEis = 21.87, kCEis = 265.5;

double SaettigungsdruckSteigung(double theta) {
  const double b = theta > 0 ? kBWasser : kBEis;
  const double c = theta > 0 ? kCWasser : kCEis;
  return GetSaettigungsdruck(theta) * b * c / ((c + theta) * (c + theta));
}

// A point of the sampled saturation curve, with the layer it lies in.
struct Probe {
  double x;
  double p;
  int schicht;  // -1 for the two end points of the vapour-pressure line
};

// Indices of the lower convex hull of points sorted by x (one point per x).
std::vector<std::size_t> UntereHuelle(const std::vector<Probe>& punkte) {
  std::vector<std::size_t> h;
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const Probe& q = punkte[i];
    while (h.size() >= 2) {
      const Probe& o = punkte[h[h.size() - 2]];
      const Probe& a = punkte[h.back()];
      const double kreuz = (a.x - o.x) * (q.p - o.p) - (a.p - o.p) * (q.x - o.x);
      if (kreuz > 0) break;
      h.pop_back();
    }
    h.push_back(i);
  }
  return h;
}

bool Endlich(double v) { return std::isfinite(v); }

}  // namespace

std::string GetGlaserStatusText(GlaserStatus status) {
  switch (status) {
    case GlaserStatus::NichtBerechnet: return "Die Tauwasserberechnung wurde noch nicht durchgeführt.";
    case GlaserStatus::Berechnet: return "";
    case GlaserStatus::KeinAufbau: return "Kein Schichtaufbau vorhanden: Tauwasserberechnung nicht möglich.";
    case GlaserStatus::UngueltigeSchichten:
      return "Die Schichten der Maßnahme sind fehlerhaft: Tauwasserberechnung nicht möglich.";
    case GlaserStatus::NichtBerechenbar:
      return "Der Schichtaufbau enthält ungültige Werte (Wärmeleitfähigkeit oder "
             "Diffusionswiderstand 0): Tauwasserberechnung nicht möglich.";
  }
  return "";
}

double GetSaettigungsdruck(double theta) {
  if (theta > 0) return kP0 * std::exp(kBWasser * theta / (kCWasser + theta));
  return kP0 * std::exp(kBEis * theta / (kCEis + theta));
}

double GlaserBerechnung::Bewertung(double tauwasser, double verdunstung) {
  if (tauwasser > kGrenzwert) return -tauwasser;
  if (tauwasser > verdunstung) return tauwasser - verdunstung;
  return 0;
}

void GlaserBerechnung::LeereErgebnisse() {
  Tauwasser = Verdunstung = Ergebnis = Waermestrom = 0;
  SdWerte.clear();
  SdGesamt = 0;
  Temperaturen.clear();
  Saettigungsdruecke.clear();
  ErsteKondensationsschicht = LetzteKondensationsschicht = -1;
  Saettigungskurve.clear();
  Dampfdrucklinie.clear();
  m_x.clear();
  m_status = GlaserStatus::NichtBerechnet;
}

void GlaserBerechnung::Reset() {
  LeereErgebnisse();
  Massnahmenschichten.clear();
  m_textFehler = false;
}

void GlaserBerechnung::SetAufbau(CSanAufbau* aufbau) {
  Reset();
  Aufbau = aufbau;
}

bool GlaserBerechnung::ParseSanSchichten(const std::string& text) {
  Reset();
  const bool gelesen = ParseSchichtenText(text, Massnahmenschichten);
  m_textFehler = !gelesen;
  if (Aufbau) Aufbau->InsertSchichten(Massnahmenschichten);
  return gelesen;
}

double GlaserBerechnung::DruckInSchicht(int k, double x) const {
  const std::size_t i = static_cast<std::size_t>(k);
  const double sd = SdWerte[i];
  const double t = sd > 0 ? std::clamp((x - m_x[i]) / sd, 0.0, 1.0) : 0.0;
  return GetSaettigungsdruck(Temperaturen[i] + (Temperaturen[i + 1] - Temperaturen[i]) * t);
}

double GlaserBerechnung::SteigungInSchicht(int k, double x) const {
  const std::size_t i = static_cast<std::size_t>(k);
  const double sd = SdWerte[i];
  if (!(sd > 0)) return 0;
  const double t = std::clamp((x - m_x[i]) / sd, 0.0, 1.0);
  const double dTheta = Temperaturen[i + 1] - Temperaturen[i];
  return SaettigungsdruckSteigung(Temperaturen[i] + dTheta * t) * dTheta / sd;
}

double GlaserBerechnung::SaettigungsdruckBei(double x) const {
  if (SdWerte.empty() || Temperaturen.size() != SdWerte.size() + 1) return 0;
  const int n = static_cast<int>(SdWerte.size());
  // The outermost layer whose inner face lies at or before x; zero-thickness layers at the
  // same position are passed over, so the curve takes the lower value of a jump.
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (m_x[static_cast<std::size_t>(i)] <= x) k = i;
  }
  if (!(SdWerte[static_cast<std::size_t>(k)] > 0)) {
    return Saettigungsdruecke[static_cast<std::size_t>(k) + 1];
  }
  return DruckInSchicht(k, x);
}

bool GlaserBerechnung::ComputeTauwasser() {
  const bool textFehler = m_textFehler;
  LeereErgebnisse();
  if (textFehler) {
    m_status = GlaserStatus::UngueltigeSchichten;
    return false;
  }
  const GlaserStatus status = Berechne();
  if (status != GlaserStatus::Berechnet) {
    // Nothing half-computed stays behind for the diagram to draw.
    LeereErgebnisse();
    m_status = status;
    return false;
  }
  m_status = status;
  return Dampfdrucklinie.size() > 2;
}

GlaserStatus GlaserBerechnung::Berechne() {
  if (!Aufbau) return GlaserStatus::KeinAufbau;
  std::vector<const DSchicht*> schichten;
  for (const DSchicht* s : Aufbau->GetSchichten()) {
    if (s) schichten.push_back(s);
  }
  if (schichten.empty()) return GlaserStatus::KeinAufbau;
  const std::size_t n = schichten.size();

  // Thermal resistances and diffusion-equivalent thicknesses.
  std::vector<double> widerstand(n);
  double rGesamt = kRse + kRsi;
  SdWerte.resize(n);
  m_x.assign(n + 1, 0.0);
  for (std::size_t k = 0; k < n; ++k) {
    const DSchicht& s = *schichten[k];
    if (!Endlich(s.Dicke) || !Endlich(s.Lambda) || !Endlich(s.Mu) || s.Dicke < 0) {
      return GlaserStatus::NichtBerechenbar;
    }
    if (s.IsLuftschicht()) {
      widerstand[k] = GetLuftschichtWiderstand(s.Dicke, 1);
    } else if (s.Dicke == 0) {
      widerstand[k] = 0;
    } else if (s.Lambda > 0) {
      widerstand[k] = s.Dicke / s.Lambda;
    } else {
      return GlaserStatus::NichtBerechenbar;
    }
    rGesamt += widerstand[k];
    SdWerte[k] = std::fabs(s.Mu * s.Dicke);
    SdGesamt += SdWerte[k];
    m_x[k + 1] = m_x[k] + SdWerte[k];
  }
  if (!(SdGesamt > 0) || !Endlich(SdGesamt) || !Endlich(rGesamt)) {
    return GlaserStatus::NichtBerechenbar;
  }
  Waermestrom = (kInnentemperatur - kAussentemperatur) / rGesamt;

  // Temperatures and saturation pressures at the faces.
  Temperaturen.resize(n + 1);
  Saettigungsdruecke.resize(n + 1);
  Temperaturen[0] = kInnentemperatur - Waermestrom * kRsi;
  for (std::size_t k = 0; k < n; ++k) {
    Temperaturen[k + 1] = Temperaturen[k] - Waermestrom * widerstand[k];
  }
  for (std::size_t k = 0; k <= n; ++k) Saettigungsdruecke[k] = GetSaettigungsdruck(Temperaturen[k]);

  const double pInnen = kFeuchteInnen * Saettigungsdruecke[0];
  const double pAussen = kFeuchteAussen * Saettigungsdruecke[n];
  auto linie = [&](double x) { return pInnen + x * (pAussen - pInnen) / SdGesamt; };
  Dampfdrucklinie.emplace_back(0.0, pInnen);

  // Where the straight line rises above the saturation curve: a sign change of the distance
  // between the curve and the line against the layer's inner face.
  std::vector<int> probenJeSchicht(n, 0);
  for (std::size_t k = 0; k < n; ++k) {
    const double sd = SdWerte[k];
    if (!(sd > 0)) continue;
    const int teile = std::max(4, static_cast<int>(100.0 * sd / SdGesamt));
    probenJeSchicht[k] = teile;
    const int ki = static_cast<int>(k);
    const double d0 = Saettigungsdruecke[k] - linie(m_x[k]);
    bool kondensation = false;
    for (int j = 0; j < teile && !kondensation; ++j) {
      const double x = m_x[k + 1] - j * sd / teile;
      kondensation = d0 * (DruckInSchicht(ki, x) - linie(x)) < 0;
    }
    if (kondensation) {
      if (ErsteKondensationsschicht < 0) ErsteKondensationsschicht = ki;
      LetzteKondensationsschicht = ki;
    }
  }
  if (ErsteKondensationsschicht < 0) {
    Dampfdrucklinie.emplace_back(SdGesamt, pAussen);
    return GlaserStatus::Berechnet;
  }

  // A layer without diffusion resistance at either end can drop the curve to the vapour
  // pressure of the air itself: condensation right at the surface, with no resistance to
  // carry the flux there.
  for (std::size_t k = 0; k <= n; ++k) {
    if ((m_x[k] <= 0 && Saettigungsdruecke[k] <= pInnen) ||
        (m_x[k] >= SdGesamt && Saettigungsdruecke[k] <= pAussen)) {
      return GlaserStatus::NichtBerechenbar;
    }
  }

  // The bent vapour-pressure line is the lower convex hull of its two end points and the
  // saturation curve: it never rises above the curve, and its first and last contact points
  // are the tangent points A and B. The curve is sampled on a grid that holds the points of
  // the test above, so the hull cannot miss what the test found.
  std::vector<Probe> proben;
  proben.push_back({0.0, pInnen, -1});
  for (std::size_t k = 0; k < n; ++k) {
    const int test = probenJeSchicht[k];
    if (test == 0) continue;
    const int teile = test * ((64 + test - 1) / test);
    for (int j = 0; j <= teile; ++j) {
      const double x = m_x[k] + SdWerte[k] * j / teile;
      proben.push_back({x, DruckInSchicht(static_cast<int>(k), x), static_cast<int>(k)});
    }
  }
  proben.push_back({SdGesamt, pAussen, -1});
  // One point per position, the lowest: a layer without diffusion resistance makes the curve
  // jump down at one position, and the line then follows the foot of the jump. The end points
  // lie below every curve point at their positions (checked above), so they stay.
  std::stable_sort(proben.begin(), proben.end(),
                   [](const Probe& p, const Probe& q) { return p.x < q.x || (p.x == q.x && p.p < q.p); });
  std::vector<Probe> kurve;
  for (const Probe& q : proben) {
    if (!kurve.empty() && q.x <= kurve.back().x) continue;
    kurve.push_back(q);
  }
  if (kurve.size() < 3) return GlaserStatus::NichtBerechenbar;

  const std::vector<std::size_t> huelle = UntereHuelle(kurve);
  std::size_t ia = 0, ib = 0;
  if (huelle.size() > 2) {
    ia = huelle[1];
    ib = huelle[huelle.size() - 2];
  } else {
    // Only rounding kept the hull straight: the deepest point below the line stands for both.
    ia = 1;
    for (std::size_t i = 2; i + 1 < kurve.size(); ++i) {
      if (kurve[i].p - linie(kurve[i].x) < kurve[ia].p - linie(kurve[ia].x)) ia = i;
    }
    ib = ia;
  }

  // The tangent point is refined on the curve itself between the neighbouring samples. The
  // tangent condition (x - x0) p'(x) - (p(x) - p0) rises through zero at the touching point,
  // or jumps through it at a face where the curve bends; bisection finds either. A refined
  // point is taken only when its line still stays below every sample.
  auto schichtBei = [&](double x) {
    int k = -1;
    for (std::size_t i = 0; i < n; ++i) {
      if (SdWerte[i] > 0 && (k < 0 || m_x[i] <= x)) k = static_cast<int>(i);
    }
    return k;
  };
  auto verfeinere = [&](std::size_t i, double x0, double p0) {
    Probe punkt = kurve[i];
    if (punkt.schicht < 0 || i == 0 || i + 1 >= kurve.size()) return punkt;
    auto f = [&](double x) {
      const int k = schichtBei(x);
      return (x - x0) * SteigungInSchicht(k, x) - (DruckInSchicht(k, x) - p0);
    };
    double lo = kurve[i - 1].x, hi = kurve[i + 1].x;
    double flo = f(lo);
    if (!(flo * f(hi) < 0)) return punkt;
    double x = punkt.x;
    for (int schritt = 0; schritt < 200; ++schritt) {
      x = 0.5 * (lo + hi);
      const double fx = f(x);
      if (std::fabs(fx) < 1e-6 || hi - lo < 1e-14) break;
      if ((fx < 0) == (flo < 0)) {
        lo = x;
        flo = fx;
      } else {
        hi = x;
      }
    }
    const double p = DruckInSchicht(schichtBei(x), x);
    if (!Endlich(p) || x == x0) return punkt;
    const double steigung = (p - p0) / (x - x0);
    const double toleranz = 1e-9 * std::max(1.0, std::fabs(p0));
    for (const Probe& q : kurve) {
      if (q.schicht >= 0 && q.p < p0 + steigung * (q.x - x0) - toleranz) return punkt;
    }
    punkt.x = x;
    punkt.p = p;
    return punkt;
  };
  const Probe a = verfeinere(ia, 0.0, pInnen);
  Probe b = verfeinere(ib, SdGesamt, pAussen);
  if (b.x < a.x) b = a;

  Dampfdrucklinie.emplace_back(a.x, a.p);
  if (b.x - a.x > 0.00001) {
    Dampfdrucklinie.emplace_back(b.x, b.p);
  } else {
    b = a;
  }
  Dampfdrucklinie.emplace_back(SdGesamt, pAussen);

  const double innenSd = a.x;
  const double aussenSd = SdGesamt - b.x;
  if (!(innenSd > 0) || !(aussenSd > 0)) return GlaserStatus::NichtBerechenbar;
  Tauwasser = std::fabs((pInnen - a.p) / (kDiffusionswiderstand * innenSd) -
                        (b.p - pAussen) / (kDiffusionswiderstand * aussenSd)) *
              kTauperiode;
  Verdunstung = (kVerdunstungsdruck / (kDiffusionswiderstand * aussenSd) +
                 kVerdunstungsdruck / (kDiffusionswiderstand * innenSd)) *
                kVerdunstungsperiode;
  if (!Endlich(Tauwasser) || !Endlich(Verdunstung)) return GlaserStatus::NichtBerechenbar;
  Ergebnis = Bewertung(Tauwasser, Verdunstung);
  return GlaserStatus::Berechnet;
}
