#pragma once

#include <vector>

class DSchicht;
class DSchichtArray;

// Thickness and U-value of a layer build-up by the program's rule: the surface resistances
// together 0.165 m²K/W; every layer counts its thickness; a layer named "Luftschicht" adds the
// resistance of an unventilated air layer in the given heat-flow direction, a layer named
// "Hinterlüftung" brings the resistance to 0.25 plus the layers inside it and ends the count
// (nothing outside a ventilated layer insulates); any other layer adds thickness / lambda when
// both are above 1e-8.
struct UWertErgebnis {
  double Dicke = 0.0;                // total thickness of all layers, m
  double R = 0.0;                    // thermal resistance, m²K/W
  double kWert = 0.0;                // 1 / R rounded to 4 significant digits, W/(m²K)
  bool LuftschichtGefunden = false;  // some layer is an air layer, ventilated or not (a cavity)
};

// direction as for GetLuftschichtWiderstand: 0 horizontal, 1 upward, 2 downward heat flow.
// Layers from inside to outside; null entries are passed over.
UWertErgebnis ComputeUWert(const std::vector<const DSchicht*>& schichten, int richtung = 1);
UWertErgebnis ComputeUWert(const DSchichtArray& schichten, int richtung = 1);
