/*
 * Turns the layer temperatures and sd values left by ComputeTauwasser into a saturation-pressure
 * polyline, walking from inside to outside.
 */
#include "calc/GlaserKurve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/GlaserBerechnung.h"

void ComputeSaettigungskurve(GlaserBerechnung& b, int breite) {
  // A new width alone does not resample; the curve must first be emptied, as ComputeTauwasser
  // does.
  if (!b.Saettigungskurve.empty()) return;
  const std::size_t n = b.SdWerte.size();
  if (n == 0 || b.Temperaturen.size() != n + 1 || !(b.SdGesamt > 0)) return;
  breite = std::max(breite, 0);
  double x0 = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double sd = b.SdWerte[k];
    // At breite 400, 0.5 m of 2 m gives 100 points.
    const double anteil = breite * sd / b.SdGesamt;
    // A very wide drawing of a thin layer must not ask for more points than can be held.
    const int m = std::max(1, static_cast<int>(std::min(anteil, 100000.0)));
    const double t0 = b.Temperaturen[k], t1 = b.Temperaturen[k + 1];
    // Stops before the outer face, which the next layer's first point supplies at the same
    // temperature.
    for (int j = 0; j < m; ++j) {
      const double f = static_cast<double>(j) / m;
      b.Saettigungskurve.emplace_back(x0 + sd * f, GetSaettigungsdruck(t0 + (t1 - t0) * f));
    }
    x0 += sd;
  }
  b.Saettigungskurve.emplace_back(b.SdGesamt, GetSaettigungsdruck(b.Temperaturen[n]));
}
