/*
 * Calculates the geometry and states of the user interface's controls: anchored rectangles, a
 * scrolling column of rollup pages, docked bars, value labels and mouse tracking. The functions
 * keep nothing between calls; offsets, scroll positions and button states come in as arguments and
 * go back as results, so the caller must store them. The rollup functions belong together: the
 * total height feeds the clamping and the thumb, and a drag on the thumb is turned back into an
 * offset that the layout starts from. Coordinates are integers, and divisions drop the remainder.
 */
#include "platform/Layoutregeln.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Zahlen.h"

namespace {

// Moves the two edges of one axis, where d is the parent's growth and s its scale. For edges 10
// and 50, d = 100 and s = 2: no flags give 20 and 100, KeepSize alone 20 and 60, KeepSize with
// FollowFar 110 and 150, KeepNear with FollowFar 10 and 150. The near edge must be set first,
// since the far one may be derived from it.
void VerankereAchse(int nah, int fern, int flags, int d, double s, int& neuNah, int& neuFern) {
  if (flags & kAnkerKeepNear) {
    neuNah = nah;
  } else if ((flags & kAnkerKeepSize) && (flags & kAnkerFollowFar)) {
    neuNah = nah + d;
  } else {
    neuNah = static_cast<int>(nah * s);
  }
  if (flags & kAnkerFollowFar) {
    neuFern = fern + d;
  } else if (flags & kAnkerKeepSize) {
    neuFern = fern - nah + neuNah;
  } else {
    neuFern = static_cast<int>(fern * s);
  }
}

bool Sichtbar(const RollupSeite& s) { return s.expanded && s.enabled; }

std::string MitTrenner(std::string s, const Zahlenstil& stil) {
  const auto punkt = s.find('.');
  if (punkt != std::string::npos) s.replace(punkt, 1, stil.dezimaltrenner);
  return s;
}

// %g keeps six significant digits and changes to exponent form for large values: 1234567 becomes
// 1.23457e+06.
std::string G(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return OhneNullVorzeichen(buf);
}

}  // namespace

Rechteck VerankertesRechteck(const Rechteck& r, int f, int g, int w0, int h0, int w, int h) {
  // An original size of 0 gives the scale 1 instead of a division by zero.
  const double sx = w0 > 0 ? static_cast<double>(w) / w0 : 1.0;
  const double sy = h0 > 0 ? static_cast<double>(h) / h0 : 1.0;
  Rechteck n;
  VerankereAchse(r.left, r.right, f, w - w0, sx, n.left, n.right);
  VerankereAchse(r.top, r.bottom, g, h - h0, sy, n.top, n.bottom);
  return n;
}

// Two thirds of a quarter of the work area, less ten frame widths: 1920 and 4 give 440 and then
// 293.
int SchriftBreitenGrenze(int arbeitsbereichBreite, int rahmenBreite) {
  const int viertel = arbeitsbereichBreite / 4 - 10 * rahmenBreite;
  return static_cast<int>(static_cast<float>(viertel) * 0.6666667f);
}

// Shrinks the height step by step until the measured width is below the limit. The floor is never
// above the start, so a font that begins smaller than kMindestSchriftHoehe keeps its height. At
// the floor the text may still be too wide.
int SchriftHoeheFuer(int start, int grenze, const std::function<int(int)>& breite) {
  int h = std::max(1, std::abs(start));
  const int boden = std::min(h, kMindestSchriftHoehe);
  while (h > boden && breite(h) >= grenze) --h;
  return h;
}

// Agrees with the positions from RollupLayout only while kRollupZeile equals kRollupKnopfHoehe +
// kRollupAbstand; change these constants together.
int RollupGesamthoehe(const std::vector<RollupSeite>& seiten) {
  int gesamt = 0;
  for (const RollupSeite& s : seiten) gesamt += kRollupZeile + (Sichtbar(s) ? s.hoehe : 0);
  return gesamt;
}

// The order of the two tests matters. With a height of 800 in a client of 500, -400 is pulled back
// to -300. With a height of 300 the first test gives 200, and the second then puts the short
// column at the top.
int KlemmeRollupOffset(int offset, int gesamt, int clientHoehe) {
  if (offset + gesamt < clientHoehe) offset = clientHoehe - gesamt;
  if (offset > 0) offset = 0;
  return offset;
}

std::vector<RollupPlatz> RollupLayout(const std::vector<RollupSeite>& seiten, int offset, int breite) {
  std::vector<RollupPlatz> plaetze;
  plaetze.reserve(seiten.size());
  int y = offset;
  for (const RollupSeite& s : seiten) {
    RollupPlatz p;
    p.knopf = {6, y, 6 + breite - 18, y + kRollupKnopfHoehe};
    if (Sichtbar(s)) {
      p.gruppe = {2, y, 2 + breite - 9, y + s.hoehe + 20};
      p.seite = {6, y + kRollupKnopfHoehe, 6 + breite - 18, y + kRollupKnopfHoehe + s.hoehe};
      p.seiteSichtbar = true;
      y += kRollupKnopfHoehe + s.hoehe;
    } else {
      p.gruppe = {2, y, 2 + breite - 9, y + kRollupGruppeZu};
      y += kRollupKnopfHoehe;
    }
    y += kRollupAbstand;
    plaetze.push_back(p);
  }
  return plaetze;
}

// Scrolls so that the page's button lands at 0, unless the page is already fully in view and
// nothing forces it. An index out of range leaves the offset alone. The result isn't clamped, so
// near the end of the column it needs KlemmeRollupOffset.
int RollupOffsetInSicht(const std::vector<RollupSeite>& seiten, int offset, int index, int clientHoehe,
                        bool erzwingen) {
  if (index < 0 || index >= static_cast<int>(seiten.size())) return offset;
  int y = offset;
  for (int i = 0; i < index; ++i) {
    y += kRollupZeile +
         (Sichtbar(seiten[static_cast<std::size_t>(i)]) ? seiten[static_cast<std::size_t>(i)].hoehe : 0);
  }
  const RollupSeite& s = seiten[static_cast<std::size_t>(index)];
  const int unten = y + kRollupKnopfHoehe + (Sichtbar(s) ? s.hoehe : 0);
  if (erzwingen || unten > clientHoehe || y < 0) return offset - y;
  return offset;
}

// The thumb covers the visible share of a track 4 shorter than the client. Client 104, total 200
// and offset -50 give a track of 100, a length of 100 - 48 = 52 and a position of 25. If
// everything fits, the thumb fills the track.
RollupDaumen RollupDaumenFuer(int clientHoehe, int gesamt, int offset) {
  const int l = clientHoehe - 4;
  if (l <= 0) return {0, 0};
  if (gesamt > clientHoehe) {
    return {l - (gesamt - clientHoehe) * l / gesamt, -(offset * l / gesamt)};
  }
  return {l, 0};
}

// Returns what must be added to the mouse position to get the thumb's top during a drag. For a
// thumb from 25 to 77, a press at 40 gives -14 and keeps the grip; a press at 90 gives -52, so the
// thumb's end jumps to the mouse. Above the thumb, its top does.
int RollupGriff(int y, const RollupDaumen& d) {
  if (d.versatz < y && y < d.versatz + d.laenge) return d.versatz - y + 1;
  return y < d.versatz + d.laenge / 2 ? 0 : -d.laenge;
}

// The inverse of the position in RollupDaumenFuer: 25 on a track of 100 with total 200 gives -50.
// The result isn't clamped to the column.
int RollupOffsetAusStreifen(int y, int griff, int gesamt, int clientHoehe) {
  const int l = clientHoehe - 4;
  if (l <= 0) return 0;
  return -((y + griff) * gesamt / l);
}

int RollupOffsetNachRad(int offset, int delta) { return offset + delta / 4; }

// Line and page codes both move by one and stop at the limits; a target position is passed on
// unchecked.
int ScrollSchritt(ScrollCode code, int pos, int min, int max, int zielPosition) {
  switch (code) {
    case ScrollCode::ZeileLinks:
    case ScrollCode::SeiteLinks: return std::max(pos - 1, min);
    case ScrollCode::ZeileRechts:
    case ScrollCode::SeiteRechts: return std::min(pos + 1, max);
    case ScrollCode::Position:
    case ScrollCode::Ziehen: return zielPosition;
    case ScrollCode::Anderes: break;
  }
  return pos;
}

// The sizing edge lies opposite the docking side and takes space only when it is drawn. A window
// of 200 by 100 docked at the top, with an edge of 4 and no hide bar, leaves 5, 5, 195, 91. A
// floating bar has no edge.
BarClient SizingBarClient(const Rechteck& fenster, DockSeite seite, bool kantenZeichnen, int kantenBreite,
                          bool hideBar) {
  BarClient b;
  Rechteck& r = b.client;
  r = fenster;
  if (hideBar) {
    r = {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
  } else {
    r = {r.left + 3, r.top + 5, r.right - 3, r.bottom - 3};
    if (seite != DockSeite::Schwebend) r = {r.left + 2, r.top, r.right - 2, r.bottom - 2};
  }
  switch (seite) {
    case DockSeite::Oben: b.kanten = kKanteUnten; break;
    case DockSeite::Unten: b.kanten = kKanteOben; break;
    case DockSeite::Links: b.kanten = kKanteRechts; break;
    case DockSeite::Rechts: b.kanten = kKanteLinks; break;
    case DockSeite::Schwebend: break;
  }
  if (kantenZeichnen) {
    if (b.kanten & kKanteLinks) r.left += kantenBreite;
    if (b.kanten & kKanteRechts) r.right -= kantenBreite;
    if (b.kanten & kKanteOben) r.top += kantenBreite;
    if (b.kanten & kKanteUnten) r.bottom -= kantenBreite;
  }
  return b;
}

// Cuts a strip of the given thickness off the client and centres a button of one eighth of the
// side's length in it: for a width of 160 the button runs from 70 to 90. Docked at the top or
// left, the strip is at the far end and the button starts one pixel beyond the client. A floating
// bar is handled like one docked at the right.
HideKnopf HideBarKnopf(const Rechteck& r, DockSeite seite, int dicke) {
  HideKnopf k;
  k.client = r;
  if (seite == DockSeite::Oben || seite == DockSeite::Unten) {
    const int w = r.Breite();
    const int x = r.left + w / 2 - w / 16;
    int y = 0;
    if (seite == DockSeite::Oben) {
      k.aussen = true;
      k.client.bottom -= dicke;
      y = k.client.bottom + 1;
    } else {
      y = r.top;
      k.client.top += dicke;
    }
    k.knopf = {x, y, x + w / 8, y + dicke};
  } else {
    const int h = r.Hoehe();
    const int y = r.top + h / 2 - h / 16;
    int x = 0;
    if (seite == DockSeite::Links) {
      k.aussen = true;
      k.client.right -= dicke;
      x = k.client.right + 1;
    } else {
      x = r.left;
      k.client.left += dicke;
    }
    k.knopf = {x, y, x + dicke, y + h / 8};
  }
  return k;
}

int HideBarEingeklappt(int knopfBreite, int kantenBreite) { return knopfBreite + 2 * kantenBreite + 2; }

bool HideBarSenkrecht(DockSeite seite) { return seite != DockSeite::Oben && seite != DockSeite::Unten; }

// The child is shifted left by the position, which isn't limited to the maximum here. Without a
// bar, the bar's rectangle has no height.
ScrollKind ScrollLayout(int w, int h, int kindBreite, int position, int sbHoehe) {
  ScrollKind s;
  s.maximum = std::max(0, kindBreite - w);
  s.seite = w;
  // A child no wider than the bar has nothing to scroll: no bar stands under it, and it takes
  // the whole height.
  s.mitLeiste = s.maximum > 0;
  const int leiste = s.mitLeiste ? sbHoehe : 0;
  s.kind = {-position, 0, -position + kindBreite, h - leiste};
  s.leiste = {0, h - leiste, w, h};
  return s;
}

// Half is used if it suits both sides or if they can't both fit. Otherwise the split moves just
// far enough: a total of 100 with needs of 70 and 20 gives 70. The limits passed to clamp are in
// order because both needs fit by then.
int ZweiPaareGrenze(int gesamt, int links, int rechts) {
  const int haelfte = gesamt / 2;
  if ((links <= haelfte && rechts <= gesamt - haelfte) || links + rechts > gesamt) return haelfte;
  // Both fit: any split from what the left one needs to where the right one starts will do.
  return std::clamp(haelfte, links, gesamt - rechts);
}

std::string ValueLabelText(double value, unsigned style, const Zahlenstil& stil) {
  std::string text;
  if (style & kWertExponent) {
    int exponent = 0;
    const double mantisse = SplitZahlExponent(value, &exponent, 3, 3, true);
    if (exponent > 0) {
      char buf[80];
      // ValuePaarTeile later splits this form at the "^" and turns the space into a dot, so the
      // two must change together.
      std::snprintf(buf, sizeof buf, "%g 10^%d", mantisse, exponent);
      return MitTrenner(buf, stil);
    }
    text = G(mantisse);
  } else {
    text = G(value);
  }
  if (style & kWertOhneLocale) return MitTrenner(text, stil);
  std::string formatiert = text;
  // Texts the number style cannot take (exponent forms of very large or small values) stay
  // as they are rather than vanish from the label.
  if (!FormatZahlLocale(formatiert, (style & kWertAlleStellen) == 0, 3, stil)) {
    return MitTrenner(text, stil);
  }
  return formatiert;
}

std::string ValueLabelText(int value, unsigned style, const Zahlenstil& stil) {
  std::string text = std::to_string(value);
  if (style & kWertOhneLocale) return text;
  std::string formatiert = text;
  if (!FormatZahlLocale(formatiert, true, -1, stil)) return text;
  return formatiert;
}

WertTeile ValuePaarTeile(const std::string& wert, const std::string& einheit, unsigned style) {
  WertTeile t;
  // The search starts at the second character, so there is always a mantissa before the "^". "4.5
  // 10^6" yields the mantissa "4.5·10" and the exponent "6".
  const auto dach = wert.size() > 1 ? wert.find('^', 1) : std::string::npos;
  if ((style & kWertExponent) && dach != std::string::npos) {
    t.exponentForm = true;
    std::string m;
    for (char c : wert.substr(0, dach)) {
      if (c == ' ') {
        m += "\u00B7";
      } else {
        m += c;
      }
    }
    t.mantisse = " " + m;
    t.exponent = wert.substr(dach + 1);
    t.einheit = " " + einheit;
  } else {
    t.text = " " + wert + " " + einheit + " ";
  }
  return t;
}

// Reduces the size by 2 for either sign of a font height: 14 becomes 12 and -14 becomes -12.
int ExponentSchriftHoehe(int hoehe) { return hoehe > 0 ? hoehe - 2 : hoehe + 2; }

namespace {

int ValueLabelRand(unsigned style) { return (style & kWertKlickbar) ? 2 : 1; }

}  // namespace

// The frame's top line runs through the middle of the caption. For height 60, font height 12 and
// margin 1, the frame spans 7 to 52 and the value 40 to 51. The max keeps the value below the
// caption when the label is low.
WertLabelZeilen ValueLabelZeilen(int hoehe, int schrifthoehe, unsigned style) {
  const int rand = ValueLabelRand(style);
  const int halb = schrifthoehe / 2;
  WertLabelZeilen z;
  z.captionOben = rand;
  z.rahmenOben = rand + halb;
  z.rahmenUnten = hoehe - 1 - rand - halb;
  z.wertUnten = z.rahmenUnten - 1;
  z.wertOben =
      (style & kWertOben) ? rand + schrifthoehe : std::max(rand + schrifthoehe, z.wertUnten + 1 - schrifthoehe);
  return z;
}

// For font height 12 and margin 1 this gives 33, the height at which ValueLabelZeilen puts the
// value directly under the caption, at 13.
int ValueLabelMindesthoehe(int schrifthoehe, unsigned style) {
  return 2 * ValueLabelRand(style) + 2 * schrifthoehe + schrifthoehe / 2 + 1;
}

// State 0 is idle, 1 is under the mouse and 2 is pressed. Leaving with a button held keeps the
// state, so a press survives until the release; only a release inside reports a click.
HotSchritt HotTracking(int zustand, MausEreignis ereignis, bool innen, bool linksGedrueckt, bool knopfGedrueckt) {
  HotSchritt s{zustand, false};
  switch (ereignis) {
    case MausEreignis::Bewegung:
      if (innen) {
        s.zustand = linksGedrueckt ? 2 : 1;
      } else if (!knopfGedrueckt) {
        s.zustand = 0;
      }
      break;
    case MausEreignis::LinksRunter:
      if (innen) s.zustand = 2;
      break;
    case MausEreignis::LinksHoch:
      if (innen) {
        s.zustand = 1;
        s.klick = true;
      } else {
        s.zustand = 0;
      }
      break;
  }
  return s;
}

int FlatButtonHakenX(int rechts, int breite, int captionBreite, int captionHoehe, int s) {
  return std::min(rechts - s, std::max(rechts - breite * 6 / 10, captionBreite + captionHoehe));
}

int BitmapComboItemHoehe(int maxHoehe) { return maxHoehe + 6; }

// The size is cut to the free area first, which keeps the limits of clamp in order. In an area
// from 0 to 1000, a width of 400 centred on 900 starts at 600 instead of 700.
Rechteck ZentriertesFenster(int breite, int hoehe, int mitteX, int mitteY, const Rechteck& frei) {
  const int b = std::min(breite, frei.Breite());
  const int h = std::min(hoehe, frei.Hoehe());
  const int links = std::clamp(mitteX - b / 2, frei.left, frei.right - b);
  const int oben = std::clamp(mitteY - h / 2, frei.top, frei.bottom - h);
  return {links, oben, links + b, oben + h};
}
