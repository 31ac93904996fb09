#pragma once

class QFont;
class QPaintDevice;
class QPainter;
class Zeichnung;
struct Schrift;

// How the units of a drawing become device pixels: screen drawings are in pixels already;
// printed ones are in tenths of a millimetre with y growing upwards.
struct Abbildung {
  double faktor = 1.0;     // device pixels per drawing unit
  bool yNachOben = false;  // the drawing's y grows upwards (the page)

  static Abbildung Bildschirm() { return {}; }
  // dpi: the printer's resolution.
  static Abbildung Seite(int dpi) { return {dpi / 254.0, true}; }
};

// Puts the drawing on the painter's device.
void MaleZeichnung(QPainter& painter, const Zeichnung& zeichnung, const Abbildung& abbildung);

// The font a drawing's text is put in on that device, for measuring texts the way they are drawn.
QFont SchriftFont(const Schrift& schrift, const Abbildung& abbildung, const QPaintDevice* device);
