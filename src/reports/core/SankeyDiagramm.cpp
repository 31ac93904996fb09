/*
 * Turns one variant's heat balance into an energy flow picture: supply bands enter a grey block
 * from the left, loss bands leave it, each as thick as its share of its own side's sum. Panel and
 * dialog follow the same path: the result record becomes SankeyWerte, a SankeyFlaeche maps
 * fractions of the area to pixels, and one routine draws the bands for both. Headings, and in the
 * dialog the labels too, are sized from measured text widths before they are written. A negative
 * height means that y grows upwards, so lengths along y carry its sign while lengths along x must
 * not.
 */
#include "reports/core/SankeyDiagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "calc/ErgebnisAnzeige.h"
#include "model/DBedarf.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "reports/core/BilanzGrafik.h"

namespace {

// A band's half thickness per unit share (of the height) and its horizontal run at a turn per
// unit share (of the width); the two turn radii (of the height).
constexpr double kDicke = 0.119058;
constexpr double kLauf = 0.0828427;
constexpr double kC1 = 0.0774;
constexpr double kC2 = 0.05952;

constexpr Farbe kSchwarz{0, 0, 0};
constexpr Stift kRand{kSchwarz, 1};

// The quotient is formed before the sum is tested; a sum of 0 then yields infinity or NaN, and
// either is replaced by 0, so a side without flows gets bands of no thickness.
double Anteil(double q, double summe) {
  const double s = q / summe;
  return summe != 0 && std::isfinite(s) ? s : 0.0;
}

void Beschrifte(Zeichnung& z, int x, int y, const char* text, const Schrift& s,
                HAusrichtung h = HAusrichtung::Links) {
  z.Text(x, y, text, s, h, VAusrichtung::Grundlinie);
}

// The rectangle a text covers when anchored at baseline point (x, y). A height of 20 gives 16
// above the baseline and 4 below; min and max keep top <= bottom when y grows upwards, which
// Schneiden relies on.
Rechteck Platz(int x, int y, HAusrichtung h, int breite, int hoehe, bool aufwaerts) {
  const int l = h == HAusrichtung::Links ? x : h == HAusrichtung::Rechts ? x - breite : x - breite / 2;
  // Above the baseline the ascent, below it the descent of the line.
  const int ueber = hoehe * 4 / 5, unter = hoehe - ueber;
  const int a = aufwaerts ? y + ueber : y - ueber;
  const int b = aufwaerts ? y - unter : y + unter;
  return {l, std::min(a, b), l + breite, std::max(a, b)};
}

// The comparisons are strict, so rectangles that merely share an edge do not count as overlapping.
bool Schneiden(const Rechteck& a, const Rechteck& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Scales size and character width alike but keeps their signs, and a 0 stays 0. A height of -20 at
// factor 0.92 becomes -18. Other values stop at 1 or -1, because a shrunken size must not turn
// into 0.
Schrift Verkleinert(const Schrift& s, double faktor) {
  Schrift k = s;
  auto klein = [faktor](int v) {
    if (v == 0) return 0;
    const int n = std::max(1, Trunc(std::abs(v) * faktor));
    return v < 0 ? -n : n;
  };
  k.hoehe = klein(s.hoehe);
  k.breite = klein(s.breite);
  return k;
}

// The labels' font: the one given, or smaller alike until every label fits its side, the
// supply labels from X(0.054) up to the value boxes' right edge X(0.231), clear of the red
// bands' tips at X(0.254), the loss labels from X(0.785) up to X(0.969).
Schrift LabelSchrift(const SankeyFlaeche& f, const Schrift& s, const std::vector<const char*>& links,
                     const std::vector<const char*>& rechts, const TextMass& mass) {
  const int raumLinks = f.X(0.231) - f.X(0.054), raumRechts = f.X(0.969) - f.X(0.785);
  Schrift k = s;
  double faktor = 1;
  // Each try scales the original font, not the previous result, so truncation does not add up. The
  // first try is the unchanged font; after 40 tries the factor is about 0.04 and that font is
  // returned even if a label is still too wide.
  for (int versuch = 0; versuch < 40; ++versuch, faktor *= 0.92) {
    k = Verkleinert(s, faktor);
    bool passt = true;
    for (const char* t : links) passt = passt && mass.Breite(t, k) <= raumLinks;
    for (const char* t : rechts) passt = passt && mass.Breite(t, k) <= raumRechts;
    if (passt) break;
  }
  return k;
}

void Beschrifte(Zeichnung& z, const SankeyKopf& k) {
  z.Text(k.x, k.y, k.text, k.schrift, k.h, VAusrichtung::Grundlinie);
}

}  // namespace

// Lays out the left and right headings on the baseline Y(0.08) and, unless mitte is null, a middle
// one on mitteY. All shrink by one common factor until they fit, so their proportions hold. The
// result is ordered left, right, middle; after the last try it is returned as it stands.
std::vector<SankeyKopf> SankeyKoepfe(const SankeyFlaeche& f, const Schrift& kopf, const Schrift& text,
                                     const std::string& links, const std::string& rechts, const char* mitte,
                                     double mitteY, const TextMass& mass) {
  const bool aufwaerts = f.hoehe < 0;
  const int xl = f.X(0.054), xr = f.X(0.969), xm = f.X(0.5);
  // The gap between neighbours is 2 % of the width, but at least 2 pixels on small areas.
  const int luecke = std::max(2, Trunc(0.02 * std::fabs(f.breite)));
  const int raum = xr - xl;
  const int y = f.Y(0.08), ym = f.Y(mitteY);
  std::vector<SankeyKopf> k;
  double faktor = 1;
  for (int versuch = 0; versuch < 40; ++versuch, faktor *= 0.92) {
    const Schrift sk = Verkleinert(kopf, faktor), st = Verkleinert(text, faktor);
    const int wl = mass.Breite(links, sk), wr = mass.Breite(rechts, sk);
    const int hk = mass.Hoehe(sk);
    k = {{links, sk, xl, y, HAusrichtung::Links, Platz(xl, y, HAusrichtung::Links, wl, hk, aufwaerts)},
         {rechts, sk, xr, y, HAusrichtung::Rechts, Platz(xr, y, HAusrichtung::Rechts, wr, hk, aufwaerts)}};
    bool passt = wl + luecke + wr <= raum;
    if (mitte) {
      const int wm = mass.Breite(mitte, st), hm = mass.Hoehe(st);
      SankeyKopf m{mitte, st, xm, ym, HAusrichtung::Mitte, Platz(xm, ym, HAusrichtung::Mitte, wm, hm, aufwaerts)};
      // Both rectangles run from xl to xr, so the test asks only whether the middle heading shares
      // height with the outer two. If it does, all three must fit side by side; otherwise the
      // middle one has the whole width to itself.
      const Rechteck zeile{xl, std::min(k[0].platz.top, k[1].platz.top), xr,
                           std::max(k[0].platz.bottom, k[1].platz.bottom)};
      const Rechteck band{xl, m.platz.top, xr, m.platz.bottom};
      if (Schneiden(zeile, band)) {
        // In the row of the others: centred over its band, but clear of both.
        passt = passt && wl + wr + wm + 2 * luecke <= raum;
        // Starts from the centred position, then pushes it right of the left heading and left of
        // the right one. With xl 54, xr 969, xm 500, gap 20 and widths 350, 250 and 200, centring
        // gives 400, the left heading demands 424, the right one allows up to 499: x0 is 424 and
        // the centre 524.
        const int links_ = std::max(xm - wm / 2, xl + wl + luecke);
        const int x0 = std::min(links_, xr - wr - luecke - wm);
        m.x = x0 + wm / 2;
        m.platz = Platz(m.x, ym, HAusrichtung::Mitte, wm, hm, aufwaerts);
        m.platz.left = x0;
        m.platz.right = x0 + wm;
      } else {
        passt = passt && wm <= raum;
      }
      k.push_back(m);
    }
    if (passt) break;
  }
  return k;
}

// Supply shares refer to ein and loss shares to aus, so the bands of each side fill their stack
// even when the two sums differ. Roof and ceiling losses are merged into qD, both kinds of
// internal gains into qI.
SankeyWerte SankeyWerte::Aus(const DBedarf& b) {
  SankeyWerte w;
  w.qH = b.Heizenergiebedarf;
  w.qS = b.SolareGewinneNutzbar;
  w.qI = b.InterneGewinneStromNutzbar + b.InterneGewinnePersonenNutzbar;
  w.qD = b.VerlusteFlachdach + b.VerlusteSteildach + b.VerlusteDecke;
  w.qW = b.VerlusteWand;
  w.qF = b.VerlusteFenster;
  w.qL = b.Lueftungsverluste;
  w.qB = b.VerlusteBoden;
  w.qV = b.VerlusteImHeizungssystem;
  w.ein = w.qH + w.qS + w.qI;
  // A negative heating system loss is a gain and must not reduce the sum: with -10 and other
  // losses of 110, aus stays 110. sV is then negative, which is why the drawing code tests qV > 0
  // before using it.
  w.aus = std::max(w.qV, 0.0) + w.qB + w.qL + w.qF + w.qW + w.qD;
  w.sH = Anteil(w.qH, w.ein);
  w.sS = Anteil(w.qS, w.ein);
  w.sI = Anteil(w.qI, w.ein);
  w.sD = Anteil(w.qD, w.aus);
  w.sW = Anteil(w.qW, w.aus);
  w.sF = Anteil(w.qF, w.aus);
  w.sL = Anteil(w.qL, w.aus);
  w.sB = Anteil(w.qB, w.aus);
  w.sV = Anteil(w.qV, w.aus);
  return w;
}

// Fractions of the area become whole pixels here for bands, boxes and texts alike, so elements
// given the same fraction meet exactly.
int SankeyFlaeche::X(double a) const { return Trunc(links + a * breite); }
int SankeyFlaeche::Y(double a) const { return Trunc(oben + a * hoehe); }

// Draws the block, then the red supply, then the blue losses; the later shapes cover the earlier
// ones where they overlap. In print, hatching replaces the solid red and blue. The shares must
// come from SankeyWerte::Aus, since the stacks are laid out for sides that add up to 1.
void DrawSankeyBaender(Zeichnung& z, const SankeyFlaeche& f, const SankeyWerte& w, bool drucken) {
  const double W = f.breite, H = f.hoehe;
  // Offsets along x keep their direction when the page turns y upwards.
  const double Hx = std::fabs(H);
  auto X = [&](double a) { return f.X(a); };
  auto Y = [&](double a) { return f.Y(a); };
  // Half a band's thickness, signed like H. At a height of 1000 a share of 0.6 gives 71.4, so the
  // whole band is about 143 pixels thick.
  auto t = [&](double s) { return s * kDicke * H; };
  auto tx = [&](double s) { return s * kDicke * Hx; };
  const double tH = t(w.sH), tS = t(w.sS), tI = t(w.sI);
  const double tW = t(w.sW), tF = t(w.sF), tL = t(w.sL), tB = t(w.sB);

  z.Polygon({{X(0.292), Y(0.259)}, {X(0.669), Y(0.259)}, {X(0.669), Y(0.835)}, {X(0.292), Y(0.835)}},
            Pinsel{{128, 128, 128}, Schraffur::Voll}, kRand);

  // Supply: heating energy from below, solar and internal gains above it, into the block.
  const int a = Trunc(Y(0.777) - tH);
  // The heating band's lower edge is fixed at Y(0.777) and the band grows upwards: a is its
  // middle, where the tail is notched, and b its upper edge.
  const int b = Trunc(a - tH);
  // The upper edge turns earlier the thicker the band is; with both corners at the same x the band
  // would look narrower across the diagonal.
  const int xh = Trunc(X(0.508) - kC1 * Hx - w.sH * kLauf * W);
  // The rise kC1 * H matches the run kC1 * Hx in the outline, which makes the turn a 45 degree
  // diagonal whatever the aspect ratio. Solar gains start at its upper end.
  const int c = b - Trunc(kC1 * H);
  const int d = Trunc(c - tS);
  const int e = Trunc(d - tS);
  // Left edge of the rising roof band, whose right edge stays at X(0.615). The blue outline uses
  // the same xr, so supply and losses join there without a gap.
  const int xr = Trunc(X(0.615) - 2 * tx(w.sD));
  const int y455 = Y(0.455), y696 = Y(0.696);
  // Some points run out and back along one line, such as X(0.5476) at c and X(0.332) at e; they
  // add no area but draw the dividing lines between the bands. The internal gains end at the fixed
  // Y(0.455): with shares adding up to 1 the stack reaches about 0.777 - 0.0774 - 0.2381 = 0.4615,
  // just below it.
  z.Polygon({{X(0.277), a},
             {X(0.254), b},
             {xh, b},
             {xh + Trunc(kC1 * Hx), c},
             {X(0.5476), c},
             {X(0.254), c},
             {X(0.277), d},
             {X(0.254), e},
             {X(0.332), e},
             {X(0.31), e},
             {X(0.332), Trunc(e - tI)},
             {X(0.31), y455},
             {xr, y455},
             {X(0.508), y696},
             {Trunc(X(0.508) - kC1 * Hx), Trunc(y696 + kC1 * H)},
             {X(0.254), Y(0.777)},
             {X(0.277), a}},
            Pinsel{{255, 0, 0}, drucken ? Schraffur::Diagonal : Schraffur::Voll}, kRand);

  // Losses: roof at the top, walls, windows and ventilation turning out of the block's right
  // side, floors at the bottom, and the heating system's losses rising from the block.
  const double x615 = X(0.615);
  // Top of the stack of walls, windows and ventilation. The formula centres the stack on y696 -
  // kDicke * H: at a height of 1000 and a joint share of 0.6 it starts at 505 and is 143 thick, so
  // its middle lies near 577. From here each edge is derived from the one above, so the order of
  // these lines matters.
  const int g = Trunc(y696 - (1 - w.sF - w.sW - w.sL) * kDicke * H - (w.sL + w.sF + w.sW) * 2 * kDicke * H);
  const int xc = Trunc(x615 + kC2 * Hx);
  // Walls swing up by kC2 and ventilation swings down by it, while the windows between them run
  // straight; this opens the gaps between the three arrows.
  const int h1 = Trunc(g - kC2 * H);
  const int h2 = Trunc(h1 + tW);
  const int h3 = Trunc(h2 + tW);
  const int xw = Trunc(w.sW * kLauf * W + xc);
  const int h4 = Trunc(h3 + kC2 * H);
  const int h5 = Trunc(h4 + tF);
  const int h6 = Trunc(h5 + tF);
  const int xl = Trunc(w.sL * kLauf * W + x615);
  const int h7 = Trunc(h6 + kC2 * H);
  const int h8 = Trunc(h7 + tL);
  const int h9 = Trunc(h8 + tL);
  const int h10 = Trunc(h9 - kC2 * H);
  // The floor band keeps its lower edge near Y(0.857) and grows upwards; its vertical part grows
  // to the left from X(0.615). The roof band likewise stands on Y(0.25).
  const int j1 = Trunc(Y(0.857) - 2 * tB);
  const int j2 = Trunc(j1 + tB);
  const int j3 = Trunc(j2 + tB);
  const int xb = Trunc(x615 - 2 * tx(w.sB));
  const int yDach = Trunc(Y(0.25) - 2 * t(w.sD));
  const int x731 = X(0.731), x754 = X(0.754), x6 = X(0.615);
  std::vector<ZPunkt> verluste = {{xr, y455},
                                  {xr, yDach},
                                  {x731, yDach},
                                  {x754, Trunc(Y(0.25) - t(w.sD))},
                                  {x731, Y(0.25)},
                                  {x6, Y(0.25)},
                                  {x6, g},
                                  {x6, g},
                                  {xc, h1},
                                  {x731, h1},
                                  {x754, h2},
                                  {x731, h3},
                                  {xw, h3},
                                  {Trunc(xw - kC2 * Hx), h4},
                                  {x6, h4},
                                  {x731, h4},
                                  {x754, h5},
                                  {x731, h6},
                                  {x6, h6},
                                  {xl, h6},
                                  {Trunc(xl + kC2 * Hx), h7},
                                  {x731, h7},
                                  {x754, h8},
                                  {x731, h9},
                                  {xc, h9},
                                  {Trunc(xc - kC2 * Hx), h10},
                                  {x6, h10},
                                  {x6, j1},
                                  {x731, j1},
                                  {x754, j2},
                                  {x731, j3},
                                  {xb, j3},
                                  {xb, y696},
                                  {X(0.508), y696}};
  // Only a real loss gets its own arrow. It rises from Y(0.455) to the left of the roof band, 3 %
  // of the width away from it, with its tip 0.02 of the height above its shoulders.
  if (w.qV > 0) {
    const double tVx = tx(w.sV);
    const int xv = Trunc(x615 - 2 * tx(w.sD) - 2 * tVx - 0.03 * W);
    const int yv = Trunc(y455 - 0.232 * H);
    const int xa = Trunc(x615 - 2 * tx(w.sD) - 0.03 * W);
    verluste.insert(verluste.end(),
                    {{xv, y455}, {xv, yv}, {xv + Trunc(tVx), yv - Trunc(0.02 * H)}, {xa, yv}, {xa, y455}});
  } else {
    // Five copies of one point take the arrow's place: the outline keeps its number of points and
    // simply runs along the block's inside.
    verluste.insert(verluste.end(), 5, ZPunkt{X(0.508), y455});
  }
  verluste.push_back({xr, y455});
  z.Polygon(std::move(verluste), Pinsel{{0, 0, 255}, drucken ? Schraffur::Kreuz : Schraffur::Voll}, kRand);
}

// Draws the small view directly from the building. It draws nothing before the result phase or for
// a variant without a record, and a hint in place of the chart when the calculation has no values
// to show.
void DrawSankeyPanel(Zeichnung& z, const Rechteck& client, const Haus* haus, int variante, const TextMass& mass) {
  const int W = client.Breite(), H = client.Hoehe();
  if (W == 0 && H == 0) return;
  if (!haus || haus->Phase < Eingabephase::kErgebnis) return;
  if (variante < 0 || variante >= haus->Ergebnisse.GetSize() || !haus->Ergebnisse[variante]) return;
  const SankeyFlaeche f{static_cast<double>(client.left), static_cast<double>(client.top), static_cast<double>(W),
                        static_cast<double>(H)};
  // The flows of a calculation that failed are zeros: the panel names the reason instead.
  const ErgebnisAnzeige anzeige =
      ErgebnisAnzeigeFuer(*haus, variante, nullptr, haus->Ergebnisse[variante]->Status);
  if (!anzeige.werte) {
    DrawHinweis(z, f.links, f.oben, f.breite, f.hoehe, anzeige.hinweis, 32);
    return;
  }
  const SankeyWerte w = SankeyWerte::Aus(*haus->Ergebnisse[variante]);
  // Heights are negated after truncation: at a client height of 500 the headings get -30 and the
  // labels -25.
  const Schrift kopf{-Trunc(0.06 * H), 0, 700, true};
  const Schrift text{-Trunc(0.05 * H), 0, 700};

  // Bands come first so that a label reaching into one is still written on top of it.
  DrawSankeyBaender(z, f, w, false);
  // The middle heading has its own baseline at 0.15, below the row at 0.08, so it normally does
  // not compete with the outer two for width.
  for (const SankeyKopf& k : SankeyKoepfe(f, kopf, text, "ENERGIEZUFUHR", "WÄRMEVERLUSTE",
                                          w.qV > 0 ? "Heizungsverluste" : nullptr, 0.15, mass)) {
    Beschrifte(z, k);
  }
  const int xl = f.X(0.054), xr = f.X(0.785);
  // These labels are not fitted to their side, so the long word is split over three baselines 0.05
  // of the height apart, which is also the font's height.
  for (auto [y, s] :
       {std::pair{0.3, "Intern"}, {0.475, "Solar"}, {0.64, "Heiz-"}, {0.69, "energie-"}, {0.74, "bedarf"}}) {
    Beschrifte(z, xl, f.Y(y), s, text);
  }
  // The roof's band carries the top-floor ceilings as well: its name says so, as the demand
  // panel and the report name the two apart.
  for (auto [y, s] : {std::pair{0.24, "Dach und"},
                      {0.29, "Decke"},
                      {0.49, "Wand"},
                      {0.58, "Fenster"},
                      {0.67, "Lüftung"},
                      {0.85, "Boden"}}) {
    Beschrifte(z, xr, f.Y(y), s, text);
  }
}

// Draws the full chart with values, shares and area for the variant the dialog currently shows, on
// screen or in print. Order: boxes, title, headings, labels, figures, then bands, and last the
// area line and the note.
void DrawSankeyDialog(BilanzGrafik& g, Zeichnung& z, const Zahlenstil& stil, const TextMass& mass) {
  Haus* haus = g.haus;
  if (!haus) return;
  const int v = g.GezeigteVariante();
  if (v < 0 || v >= haus->Ergebnisse.GetSize() || !haus->Ergebnisse[v]) return;
  const SankeyWerte w = SankeyWerte::Aus(*haus->Ergebnisse[v]);
  const double W = g.diagrammBreite, H = g.diagrammHoehe;
  const SankeyFlaeche f{static_cast<double>(g.diagramm.left), static_cast<double>(g.diagramm.top), W, H};
  const Schrift kopf{-Trunc(0.06 * H), 0, 700, true};
  // Character widths follow W and heights follow H, so the lettering stretches with the chart in
  // both directions. With a negative H the heights change sign as well.
  const Schrift text{Trunc(-0.04 * H), Trunc(-0.012 * W), 700};
  const Schrift wert{Trunc(-0.03 * H), Trunc(-0.01 * W), 300};
  const bool gewinn = w.qV < 0;

  // A framed figure: its edges as fractions of the chart, its value, and whether that value is a
  // share to be written as a percentage.
  struct Kasten {
    double x1, x2, oben, unten, wert;
    bool anteil;
  };
  std::vector<Kasten> kaesten = {
      {0.054, 0.231, 0.095, 0.143, w.ein, false}, {0.054, 0.231, 0.315, 0.363, w.qI, false},
      {0.054, 0.231, 0.482, 0.53, w.qS, false},   {0.054, 0.231, 0.649, 0.697, w.qH, false},
      {0.785, 0.969, 0.095, 0.143, w.aus, false}, {0.785, 0.969, 0.238, 0.286, w.qD, false},
      {0.785, 0.969, 0.381, 0.429, w.qW, false},  {0.785, 0.969, 0.524, 0.572, w.qF, false},
      {0.785, 0.969, 0.667, 0.715, w.qL, false},  {0.785, 0.969, 0.81, 0.853, w.qB, false}};
  // The heating system's two boxes sit in the top centre, the same space the note on heating gains
  // uses; the sign of qV decides, so the two never appear together.
  if (w.qV > 0) kaesten.push_back({0.409, 0.591, 0.095, 0.143, w.qV, false});
  for (const Kasten& k : std::initializer_list<Kasten>{{0.162, 0.231, 0.369, 0.417, w.sI, true},
                                                       {0.162, 0.231, 0.536, 0.584, w.sS, true},
                                                       {0.162, 0.231, 0.703, 0.751, w.sH, true},
                                                       {0.9, 0.969, 0.292, 0.34, w.sD, true},
                                                       {0.9, 0.969, 0.435, 0.483, w.sW, true},
                                                       {0.9, 0.969, 0.578, 0.626, w.sF, true},
                                                       {0.9, 0.969, 0.721, 0.769, w.sL, true},
                                                       {0.9, 0.969, 0.864, 0.912, w.sB, true}}) {
    kaesten.push_back(k);
  }
  if (w.qV > 0) kaesten.push_back({0.52, 0.591, 0.149, 0.197, w.sV, true});
  // The frames are drawn as four separate lines, not filled, so nothing beneath them is covered.
  for (const Kasten& k : kaesten) {
    const int l = f.X(k.x1), r = f.X(k.x2), o = f.Y(k.oben), u = f.Y(k.unten);
    z.Linie(l, o, r, o, kRand);
    z.Linie(r, o, r, u, kRand);
    z.Linie(r, u, l, u, kRand);
    z.Linie(l, u, l, o, kRand);
  }

  const int mitte = g.diagramm.left + (g.diagramm.right - g.diagramm.left) / 2;
  if (g.drucken) {
    // Variant 0 is the existing building; higher ones are named by their number.
    const std::string titel = v == 0 ? std::string("Jährliche Bilanz für den Bestand")
                                     : "Jährliche Bilanz für die Sanierung Nr." + std::to_string(v);
    z.Text(mitte, g.diagramm.top + 100, titel, kopf, HAusrichtung::Mitte, VAusrichtung::Grundlinie);
  }
  // Here the middle heading shares the baseline 0.08 with the outer two, so all three have to fit
  // in one row. The asterisks tie the headings to the note below and widen the texts, so they are
  // part of what is measured.
  for (const SankeyKopf& k : SankeyKoepfe(f, kopf, text, gewinn ? "ENERGIEZUFUHR*" : "ENERGIEZUFUHR",
                                          gewinn ? "*WÄRMEVERLUSTE" : "WÄRMEVERLUSTE",
                                          w.qV > 0 ? "Heizungsverluste" : nullptr, 0.08, mass)) {
    Beschrifte(z, k);
  }
  const int xl = f.X(0.054), xr = f.X(0.785);
  // One font for both sides: the longest label decides the size for all, so the columns match.
  const Schrift label = LabelSchrift(f, text, {"Intern", "Solar", "Heizenergiebedarf"},
                                     {kDachUndDecke, "Wand", "Fenster", "Lüftung", "Boden"}, mass);
  // Each label's baseline lies 0.015 of the height above the top of its value box, on both sides;
  // moving a box means moving its label too.
  for (auto [y, s] : {std::pair{0.3, "Intern"}, {0.467, "Solar"}, {0.634, "Heizenergiebedarf"}}) {
    Beschrifte(z, xl, f.Y(y), s, label);
  }
  for (auto [y, s] : {std::pair{0.223, kDachUndDecke},
                      {0.366, "Wand"},
                      {0.509, "Fenster"},
                      {0.652, "Lüftung"},
                      {0.795, "Boden"}}) {
    Beschrifte(z, xr, f.Y(y), s, label);
  }
  for (const Kasten& k : kaesten) {
    // Shares are stored as fractions: 0.25 is written as 25 with a percent sign, other values as
    // they are with the unit per square metre and year.
    const std::string s = k.anteil ? WertText(k.wert * 100, stil) + " %" : WertText(k.wert, stil) + " kWh/(m²a)";
    z.Text((f.X(k.x1) + f.X(k.x2)) / 2, Trunc(f.Y(k.unten) - 0.005 * H), s, wert, HAusrichtung::Mitte,
           VAusrichtung::Unten);
  }

  DrawSankeyBaender(z, f, w, g.drucken != 0);
  std::string flaeche = std::to_string(static_cast<long long>(haus->GetEnergiebezugsflaecheGerundet()));
  // If the number cannot be formatted, the line shows 0 instead of the raw digits.
  if (!FormatZahlLocale(flaeche, true, -1, stil)) flaeche = "0";
  z.Text(mitte, f.Y(0.9), "Energiebezugsfläche : " + flaeche + " m²", wert, HAusrichtung::Mitte,
         VAusrichtung::Oben);
  // With a heating gain the loss sum leaves it out, so the two totals in the boxes can differ; the
  // note tells the reader why. At exactly 0 neither the note nor the heating loss boxes appear.
  if (gewinn) {
    z.Text(mitte, f.Y(0.06), "*Anmerkung:", wert, HAusrichtung::Mitte, VAusrichtung::Oben);
    const int x = g.diagramm.left + Trunc(0.2631578947368421 * (g.diagramm.right - g.diagramm.left));
    for (auto [y, s] : {std::pair{0.1, "Die Differenz zwischen Energiezufuhr und"},
                        {0.13, "Wärmeverlusten resultiert aus Heizungsgewinnen"},
                        {0.16, "durch Brennwertnutzung des Abgases."}}) {
      z.Text(x, f.Y(y), s, wert, HAusrichtung::Links, VAusrichtung::Oben);
    }
  }
}
