#pragma once

#include <string>
#include <vector>

#include "platform/Layoutregeln.h"
#include "platform/Zahlenstil.h"
#include "reports/core/GlaserDiagramm.h"
#include "reports/core/Zeichnung.h"

class BilanzGrafik;
class DBedarf;
class Haus;

// The yearly energy flows of one result record, per m² and year, and each flow's share of its
// side: the supply (heating energy, usable solar and internal gains) and the losses (roof,
// walls, windows, ventilation, floors and the heating system's own).
struct SankeyWerte {
  double qH = 0, qS = 0, qI = 0;                          // supply
  double qD = 0, qW = 0, qF = 0, qL = 0, qB = 0, qV = 0;  // losses; qV < 0 for flue-gas gains
  double ein = 0, aus = 0;                                // the two sums; qV only when positive
  double sH = 0, sS = 0, sI = 0;
  double sD = 0, sW = 0, sF = 0, sL = 0, sB = 0, sV = 0;

  // A side whose sum is 0 has shares of 0: its bands are drawn without thickness.
  static SankeyWerte Aus(const DBedarf& b);
};

// The drawing rectangle: left, top, width and height, the height negative on the printed page.
struct SankeyFlaeche {
  double links = 0, oben = 0, breite = 0, hoehe = 0;
  int X(double a) const;
  int Y(double a) const;
};

// A heading of the figure as placed: its text and font, its reference point on the baseline,
// its alignment there and the rectangle it covers by the measure (drawing units, top < bottom).
struct SankeyKopf {
  std::string text;
  Schrift schrift;
  int x = 0, y = 0;
  HAusrichtung h = HAusrichtung::Links;
  Rechteck platz;
};

// The headings of the supply (left, from X(0.054)), of the losses (right, up to X(0.969))
// and, when mitte is given, of the heating-system losses centred at X(0.5) on the baseline
// Y(mitteY). Measured with the measure, they never cover each other: a heading that shares
// the row of the others keeps a gap to them, and when the row is too narrow for all three
// every font shrinks alike until it fits.
std::vector<SankeyKopf> SankeyKoepfe(const SankeyFlaeche& f, const Schrift& kopf, const Schrift& text,
                                     const std::string& links, const std::string& rechts, const char* mitte,
                                     double mitteY, const TextMass& mass);

// The three filled polygons of the figure: the grey central block, the red supply bands and the
// blue loss bands with the branch of the heating-system losses.
void DrawSankeyBaender(Zeichnung& z, const SankeyFlaeche& f, const SankeyWerte& w, bool drucken);

// The panel: the figure of the variant's result record as it stands, filling the client area
// (pixels), with headings and labels. Nothing when the area is empty, without a building, with
// a building whose input has not reached the results phase, or for a variant it does not have.
void DrawSankeyPanel(Zeichnung& z, const Rechteck& client, const Haus* haus, int variante,
                     const TextMass& mass = TextMass());

// The energy-balance dialog's Sankey kind on screen and on the page, from the variant's result
// record as it stands: value boxes with the flows and their shares, the reference area and, for
// heating-system gains, a note. The figures in the user's number style, in the one form of
// every view; the reference area in whole m², as the side bar and the report show it.
void DrawSankeyDialog(BilanzGrafik& g, Zeichnung& z, const Zahlenstil& stil, const TextMass& mass = TextMass());
