#pragma once

#include "model/DSBauteilOpaque.h"
#include "platform/Zahlen.h"

// The U-value an opaque element takes with a measure: an added layer in series with the
// existing build-up, or a cavity fill that replaces the air layer of its thickness. An element
// without a U-value and a measure without one stay as they are. Taking a variant into the
// building and computing a variant without changing the building both go through here, so
// that they give the same value to the last bit.
template <class Massnahme>
double GetSanierterUWert(double u, const Massnahme& m, int richtung) {
  constexpr double kNull = 1e-8;
  if (u <= kNull) return u;
  if (m.Verwendung == DSBauteilOpaque::VerwendungZwischen && m.Dicke > kNull && m.kWert > kNull) {
    const double r = GetLuftschichtWiderstand(m.Dicke, richtung);
    return 1.0 / (1.0 / u - r + 1.0 / m.kWert);
  }
  if (m.kWert > kNull) return 1.0 / (1.0 / m.kWert + 1.0 / u);
  return u;
}

// The U-value of a window from its glazing, frame and frame share.
inline double GetFensterUWert(double rahmenanteil, double kWertGlas, double kWertRahmen) {
  return (1.0 - rahmenanteil) * kWertGlas + rahmenanteil * kWertRahmen;
}
