#pragma once

#include <string>
#include <vector>

#include "platform/Layoutregeln.h"
#include "reports/core/Zeichnung.h"

class GlaserBerechnung;

// Measures texts in a font of a drawing, in drawing units. The windows answer with the metrics
// of the device; without one, the base estimates them from the font size.
class TextMass {
 public:
  virtual ~TextMass() = default;
  // The height of a line of text (the character cell).
  virtual int Hoehe(const Schrift& schrift) const;
  virtual int Breite(const std::string& text, const Schrift& schrift) const;
};

// Where a Glaser diagram goes; the pens follow it.
enum class GlaserAusgabe { Bildschirm, Farbdrucker, Schwarzweissdrucker };

// The Glaser diagram of a condensation check as a drawing: the layers as grey bands as wide as
// their diffusion-equivalent thickness, the temperature profile, the saturation curve, the
// vapour-pressure line and the condensation plane or zone over a temperature and a pressure
// scale; below it the legend of the layers, the winter condensate and the summer evaporation.
// On screen the drawing is in pixels of the control; on paper in device pixels of the printer.
class GlaserDiagramm {
 public:
  // The calculation drawn; not owned, read at every drawing (its saturation curve is sampled
  // into it on first use).
  explicit GlaserDiagramm(GlaserBerechnung& berechnung) : Berechnung(&berechnung) {}

  // The layer brushes: grey, darker from layer to layer, wrapping round after 13 layers.
  static Pinsel Schichtpinsel(int k);
  static Pinsel Kondensationspinsel();
  // The four pens of an output; pixelProMm converts the widths on paper.
  struct Stifte {
    Stift achsen, saettigung, dampfdruck, temperatur;
    bool operator==(const Stifte&) const = default;
  };
  static Stifte StifteFuer(GlaserAusgabe ausgabe, double pixelProMm);

  // The diagram in the control's client rectangle (pixels).
  void PaintBildschirm(Zeichnung& z, const Rechteck& r, const TextMass& mass);
  // The diagram on the printable rectangle of a page (device pixels, y down).
  void PrintDiagramm(Zeichnung& z, const Rechteck& r, bool farbe, double pixelProMm, const TextMass& mass);

  // The drawing steps. teiler: the share of the height the legend takes (1 / teiler);
  // drucken moves the legend down on paper.
  void ComputeLayout(Zeichnung& z, const Rechteck& r, int teiler, int drucken, const TextMass& mass);
  void DrawDiagramm(Zeichnung& z, int x0, int y0) const;
  void DrawLegende(Zeichnung& z, const Rechteck& legende, const TextMass& mass) const;

  // Numbers on the scales and in the legend.
  std::string dezimaltrenner = ",";

  // The state of the last drawing.
  GlaserBerechnung* Berechnung;
  int Texthoehe = 0;
  int Rand = 0;
  int LinkerRand = 0;
  int DoppelRand = 0;
  int Strichlaenge = 0;
  int Breite = 0;  // width of the diagram area
  int Hoehe = 0;   // height of the diagram area
  int Legendenhoehe = 0;
  Rechteck Legende;  // where the legend went
  Stifte stifte = StifteFuer(GlaserAusgabe::Bildschirm, 0);
  std::vector<Pinsel> Fuellungen;  // one per layer, then the condensation range
  Schrift schrift;

 private:
  void ErstellePinsel();
  int Xpx(int x0, double x) const;
  std::string Zahl(const char* format, double v) const;
  // The left edge of the rectangle drawn, for the legend's value column.
  int links_ = 0;
};
