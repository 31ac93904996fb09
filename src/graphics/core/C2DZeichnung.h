#pragma once

#include <vector>

#include "model/Punkt2D.h"

class C2DEingabe;
class CGaubenEingabe;
class Haus;
struct DachFuellung;
struct DachZeichnung;

// One line of the 2D view's picture, in model coordinates.
struct Strich {
  Punkt2D a;
  Punkt2D b;
  float r = 0;
  float g = 0;
  float bl = 0;
  float breite = 1;
  bool gestrichelt = false;  // stipple pattern 0x3333, factor 1

  static Strich Von(Punkt2D a, Punkt2D b, float r, float g, float bl, float breite = 1, bool gestrichelt = false) {
    Strich s;
    s.a = a;
    s.b = b;
    s.r = r;
    s.g = g;
    s.bl = bl;
    s.breite = breite;
    s.gestrichelt = gestrichelt;
    return s;
  }
};

// The picture of the 2D input view as a list of lines: grid, zone outlines, crossing marker,
// north arrow and the height section. The view hands the list to OpenGL; it is built without
// a window so that what is drawn can be checked by itself.
class C2DZeichnung {
 public:
  // The picture of one phase (8, 10, 13 or 14; the others draw nothing here). The display-
  // only copy always gets the phase-8 picture without grid.
  static std::vector<Strich> Bild(const Haus& haus, const C2DEingabe& eingabe, int phase);

  // The part of the input view beyond the drawing area, shaded below the grid so that the
  // area's border shows (input view with the grid only).
  static std::vector<DachFuellung> Aussenbereich(const Haus& haus, const C2DEingabe& eingabe, int phase);
  static void Raster(const Haus& haus, double aspekt, std::vector<Strich>& out);
  static void Grundrisse(const Haus& haus, const C2DEingabe& eingabe, int phase, std::vector<Strich>& out);
  // While the outline is drawn: a square on its first corner, and the rubber band in red
  // where its end lies beyond the drawing area.
  static void Eingabehilfen(const Haus& haus, const C2DEingabe& eingabe, std::vector<Strich>& out);
  static void Marker(const Haus& haus, const C2DEingabe& eingabe, std::vector<Strich>& out);
  static void Nordpfeil(const Haus& haus, std::vector<Strich>& out);
  // The section of the heights phase: basement, full storeys, knee wall and the roof the
  // building has, with the attic floor under a pitched roof.
  static void Hoehenschnitt(const Haus& haus, std::vector<Strich>& out);
  // The outline of the building's roof across its ridge, as points (t, q): t from 0 to 1 across
  // the roof's base, q the height as a share of the roof height, from eave to eave. Empty for a
  // flat roof. The largest finished roof of a pitched-roof building stands for all; before one
  // is drawn, a gable roof.
  static std::vector<Punkt2D> Dachprofil(const Haus& haus);
  // The dormer layout of the 3D and dormer phases: the side view of the roof face above, its front
  // view below, the five lines, the other dormers and the dormer itself.
  static DachZeichnung Gaube(const CGaubenEingabe& g);
};
