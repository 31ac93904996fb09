#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A drawing as a list of primitives in the integer units of its device: screen pixels with y
// growing downwards, or tenths of a millimetre on the printed page with y growing upwards
// (negative). The charts compute it without a window; a painter puts it on screen or paper.

struct Farbe {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Farbe&) const = default;
};

enum class Schraffur { Voll, DiagonalKreuz, Diagonal, Kreuz };

// The pen of lines and outlines; breite in drawing units, 0 for the device's standard line (a
// hairline on screen, 0.2 mm on paper).
struct Stift {
  Farbe farbe;
  int breite = 0;
  bool operator==(const Stift&) const = default;
};

struct Pinsel {
  Farbe farbe;
  Schraffur schraffur = Schraffur::Voll;
  bool operator==(const Pinsel&) const = default;
};

// Height and average character width in drawing units: a negative height is the height of
// the characters, a positive one that of the character cell; the width's sign does not count.
struct Schrift {
  int hoehe = 0;
  int breite = 0;
  int gewicht = 400;
  bool unterstrichen = false;
  bool kursiv = false;
  bool operator==(const Schrift&) const = default;
};

enum class HAusrichtung { Links, Mitte, Rechts };
enum class VAusrichtung { Oben, Grundlinie, Unten };

struct ZPunkt {
  int x = 0, y = 0;
  bool operator==(const ZPunkt&) const = default;
};

// One primitive of the drawing:
// - Linie: a line with the pen from punkte[0] to punkte[1];
// - Linienzug: an open polyline through the punkte with the pen;
// - Rechteck: corners punkte[0] and punkte[1] in any order, filled with the brush and outlined
//   with the pen;
// - Polygon: the punkte filled with the brush (black unless given) and outlined with the pen;
// - Text: text on a transparent background, placed by its reference point punkte[0].
struct ZElement {
  enum class Art { Linie, Rechteck, Polygon, Text, Linienzug };
  Art art = Art::Linie;
  std::vector<ZPunkt> punkte;
  Pinsel pinsel;
  Stift stift;
  std::string text;
  Schrift schrift;
  HAusrichtung h = HAusrichtung::Links;
  VAusrichtung v = VAusrichtung::Oben;
};

class Zeichnung {
 public:
  void Linie(int x1, int y1, int x2, int y2) {
    ZElement& e = Neu(ZElement::Art::Linie);
    e.punkte = {{x1, y1}, {x2, y2}};
  }
  void Rechteck(int l, int t, int r, int b, const Pinsel& p) {
    ZElement& e = Neu(ZElement::Art::Rechteck);
    e.punkte = {{l, t}, {r, b}};
    e.pinsel = p;
  }
  void Polygon(std::vector<ZPunkt> punkte) { Neu(ZElement::Art::Polygon).punkte = std::move(punkte); }

  // The same with a pen of their own, a brush of its own.
  void Linie(int x1, int y1, int x2, int y2, const Stift& s) {
    Linie(x1, y1, x2, y2);
    elemente.back().stift = s;
  }
  void Rechteck(int l, int t, int r, int b, const Pinsel& p, const Stift& s) {
    Rechteck(l, t, r, b, p);
    elemente.back().stift = s;
  }
  void Polygon(std::vector<ZPunkt> punkte, const Pinsel& p, const Stift& s = {}) {
    Polygon(std::move(punkte));
    elemente.back().pinsel = p;
    elemente.back().stift = s;
  }
  void Linienzug(std::vector<ZPunkt> punkte, const Stift& s) {
    ZElement& e = Neu(ZElement::Art::Linienzug);
    e.punkte = std::move(punkte);
    e.stift = s;
  }
  void Text(int x, int y, std::string text, const Schrift& schrift, HAusrichtung h, VAusrichtung v) {
    ZElement& e = Neu(ZElement::Art::Text);
    e.punkte = {{x, y}};
    e.text = std::move(text);
    e.schrift = schrift;
    e.h = h;
    e.v = v;
  }

  std::vector<ZElement> elemente;

 private:
  ZElement& Neu(ZElement::Art art) {
    elemente.emplace_back();
    elemente.back().art = art;
    return elemente.back();
  }
};
