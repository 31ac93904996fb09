#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Zahlenstil.h"

// The geometry of the program's windows and controls: the anchoring of a panel's controls,
// where a window opens, the panels' shared character height, the rollup control, the side
// bars and the custom controls (with their value texts), kept apart from the windows so that
// it can be checked on its own. How a text is fitted to a width is in Textregeln.h.

struct Rechteck {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Breite() const { return right - left; }
  int Hoehe() const { return bottom - top; }
  bool operator==(const Rechteck&) const = default;
};

// --- Anchoring of a panel's controls -------------------------------------------------------

// Flag bits, the same for both axes ("near" is left or top, "far" right or bottom). No bit
// set: both edges scale with the parent.
inline constexpr int kAnkerKeepSize = 1;   // keep the registered width (height)
inline constexpr int kAnkerKeepNear = 2;   // the near edge stays
inline constexpr int kAnkerFollowFar = 4;  // the far edge moves by the parent's growth

// Where a child registered at r (in the parent's client coordinates) goes when the parent,
// w0 x h0 at registration, is now w x h. A parent registered with no extent does not scale.
Rechteck VerankertesRechteck(const Rechteck& r, int f, int g, int w0, int h0, int w, int h);

// --- Windows over the program ---------------------------------------------------------------

// Where a window breite x hoehe (its frame included) goes when it opens centred on the point
// (mitteX, mitteY), the middle of the window it belongs to: whole within the work area frei,
// and as large as frei where it is larger.
Rechteck ZentriertesFenster(int breite, int hoehe, int mitteX, int mitteY, const Rechteck& frei);

// --- Shared panel font ----------------------------------------------------------------------

// The width that the text "Geometrische Kenngrößen" must stay below: a quarter of the work
// area less ten frame widths, two thirds of that.
int SchriftBreitenGrenze(int arbeitsbereichBreite, int rahmenBreite);
// The smallest character height a panel's text is readable at, in pixels.
inline constexpr int kMindestSchriftHoehe = 10;
// The character height: from start downwards until breite(h) is below grenze, never below
// kMindestSchriftHoehe (nor above start, when the start is smaller): on a narrow screen the
// panels' texts stay readable, and the side bar scrolls or widens instead.
int SchriftHoeheFuer(int start, int grenze, const std::function<int(int)>& breite);

// --- Rollup control -------------------------------------------------------------------------

inline constexpr int kRollupKnopfHoehe = 18;
inline constexpr int kRollupAbstand = 3;
inline constexpr int kRollupGruppeZu = 16;
inline constexpr int kRollupStreifen = 6;
inline constexpr int kRollupZeile = kRollupKnopfHoehe + kRollupAbstand;  // 21 per page

struct RollupSeite {
  bool expanded = false;
  bool enabled = true;
  int hoehe = 0;  // the page's own height
};

struct RollupPlatz {
  Rechteck gruppe;
  Rechteck seite;  // empty when the page is hidden
  Rechteck knopf;
  bool seiteSichtbar = false;
};

// The height of the stack: 21 per page plus every shown page's height.
int RollupGesamthoehe(const std::vector<RollupSeite>& seiten);
// Pulls the stack down so that no space is left under it, and never above the top.
int KlemmeRollupOffset(int offset, int gesamt, int clientHoehe);
// Places of group boxes, pages and caption buttons for the (already clamped) offset.
std::vector<RollupPlatz> RollupLayout(const std::vector<RollupSeite>& seiten, int offset, int breite);
// The offset that puts page index's caption at the top when forced or when the page reaches
// outside the window; otherwise the offset unchanged.
int RollupOffsetInSicht(const std::vector<RollupSeite>& seiten, int offset, int index, int clientHoehe,
                        bool erzwingen);

struct RollupDaumen {
  int laenge = 0;   // c
  int versatz = 0;  // o, from the strip's inner top
};
// Thumb of the scroll strip of a window clientHoehe high.
RollupDaumen RollupDaumenFuer(int clientHoehe, int gesamt, int offset);
// The grab offset of a click at y in the strip.
int RollupGriff(int y, const RollupDaumen& daumen);
// The offset while the thumb is dragged with the cursor at y.
int RollupOffsetAusStreifen(int y, int griff, int gesamt, int clientHoehe);
// 30 pixels per wheel notch of 120.
int RollupOffsetNachRad(int offset, int delta);

// --- Side bars ------------------------------------------------------------------------------

enum class DockSeite { Oben, Links, Rechts, Unten, Schwebend };

enum class ScrollCode { ZeileLinks, ZeileRechts, SeiteLinks, SeiteRechts, Position, Ziehen, Anderes };
// The scroll position after one scroll-bar notification: lines and pages step by one pixel.
int ScrollSchritt(ScrollCode code, int pos, int min, int max, int zielPosition);

// Edge bits of a side bar: the side facing the frame's centre can be dragged.
inline constexpr int kKanteLinks = 0x01;
inline constexpr int kKanteRechts = 0x02;
inline constexpr int kKanteOben = 0x04;
inline constexpr int kKanteUnten = 0x08;

struct BarClient {
  Rechteck client;
  int kanten = 0;  // edge bits
};
// The client area of a side bar whose frame is fenster: borders around it, the sizing edge on
// the side facing the frame's centre (deflated by kantenBreite when the edges are drawn).
// A hide bar has even borders; its button strip is cut off afterwards (HideBarKnopf).
BarClient SizingBarClient(const Rechteck& fenster, DockSeite seite, bool kantenZeichnen, int kantenBreite,
                          bool hideBar);

struct HideKnopf {
  Rechteck knopf;       // relative to the bar's client frame
  Rechteck client;      // what is left for the bar's children
  bool aussen = false;  // the strip lies on the right (docked left) or at the bottom (top)
};
// Cuts the button strip off the rectangle r of a bar docked at seite; dicke is the strip's
// thickness across the bar.
HideKnopf HideBarKnopf(const Rechteck& r, DockSeite seite, int dicke);
// Width (height) of a collapsed bar.
int HideBarEingeklappt(int knopfBreite, int kantenBreite);
// Whether the button of a bar docked at seite lies across a vertical bar (left or right).
bool HideBarSenkrecht(DockSeite seite);

struct ScrollKind {
  Rechteck kind;
  Rechteck leiste;
  int maximum = 0;         // the largest scroll position
  int seite = 0;           // page size of the scroll bar
  bool mitLeiste = false;  // the scroll bar is shown: the child is wider than the area
};
// Layout with one wide child scrolled sideways above a scroll bar sbHoehe high, in a client
// area w x h; a child no wider than the area fills its height, without a scroll bar.
ScrollKind ScrollLayout(int w, int h, int kindBreite, int position, int sbHoehe);

// --- Custom controls ------------------------------------------------------------------------

inline constexpr unsigned kWertZentriert = 0x0001;
inline constexpr unsigned kWertEinzug = 0x0002;
inline constexpr unsigned kWertOhneEinzug = 0x0004;
inline constexpr unsigned kWertOben = 0x0008;
inline constexpr unsigned kWertKlickbar = 0x0800;
inline constexpr unsigned kWertZweiPaare = 0x1000;
inline constexpr unsigned kWertExponent = 0x2000;
inline constexpr unsigned kWertOhneLocale = 0x4000;
inline constexpr unsigned kWertAlleStellen = 0x8000;

// The value text of a value label.
std::string ValueLabelText(double value, unsigned style, const Zahlenstil& stil);
std::string ValueLabelText(int value, unsigned style, const Zahlenstil& stil);

// How one value-and-unit pair is drawn: in exponent form the mantissa (blanks as middle dots,
// one blank in front), the raised exponent and the unit (one blank in front); otherwise the
// single text " value unit ".
struct WertTeile {
  bool exponentForm = false;
  std::string mantisse;
  std::string exponent;
  std::string einheit;
  std::string text;
};
WertTeile ValuePaarTeile(const std::string& wert, const std::string& einheit, unsigned style);

// Where the two pairs of a label split its width (offset from the left edge): at the half, or
// where a pair wider than its half fits beside the other, as near the half as that allows; a
// pair that fits nowhere is cut at the half as before. gesamt: the width of both; links,
// rechts: the widths the pairs need, gaps included.
int ZweiPaareGrenze(int gesamt, int links, int rechts);

// The exponent font's height: two units smaller, whatever the sign convention of the height.
int ExponentSchriftHoehe(int hoehe);

// The rows of a value label hoehe pixels high whose font line is schrifthoehe high, counted
// from the label's top, last rows included. A clickable label keeps a second row at top and
// bottom for its raised edge. The caption line starts at the top; the frame runs from half a
// line below it to half a line above the bottom; the value line lies below the caption line
// and above the frame's bottom line (at the frame's bottom, or right below the caption for
// kWertOben).
struct WertLabelZeilen {
  int captionOben = 0;
  int rahmenOben = 0;
  int rahmenUnten = 0;
  int wertOben = 0;
  int wertUnten = 0;
};
WertLabelZeilen ValueLabelZeilen(int hoehe, int schrifthoehe, unsigned style);
// The least height at which a value line of that font fits whole between the caption line and
// the frame's bottom line.
int ValueLabelMindesthoehe(int schrifthoehe, unsigned style);

// Hot tracking of clickable labels and flat buttons: 0 normal, 1 mouse over, 2 pressed.
enum class MausEreignis { Bewegung, LinksRunter, LinksHoch };
struct HotSchritt {
  int zustand = 0;
  bool klick = false;  // a click notification goes to the parent
};
HotSchritt HotTracking(int zustand, MausEreignis ereignis, bool innen, bool linksGedrueckt, bool knopfGedrueckt);

// x of the check mark of a flat button: rechts and breite of the deflated rectangle, s the
// mark's side, the caption's text width and height. The mark stays right of the caption but
// within the last six tenths of the button, and never beyond its right edge.
int FlatButtonHakenX(int rechts, int breite, int captionBreite, int captionHoehe, int s);

// Item height of the bitmap combo box for its tallest bitmap.
int BitmapComboItemHoehe(int maxHoehe);
