#pragma once

#include <cstdint>
#include <vector>

#include "graphics/core/C3DSzene.h"
#include "model/Punkt3D.h"

// Picking in the 3D view without OpenGL: a ray from the eye through a point of the client
// area, under the same perspective and camera the view draws with, tested against the
// triangles of the very primitives the display list is compiled from. The result is exact
// to the pixel and does not depend on the GL driver.
class C3DPicker {
 public:
  struct Treffer {
    std::int32_t name = 0;
    double tiefe = 0;  // distance from the eye along the view axis, m
  };
  // The view keeps at most this many hits, nearest first.
  static constexpr std::size_t kMaxTreffer = 10;

  // breite, hoehe: the client size the projection is set up for.
  C3DPicker(const C3DKamera& kamera, int breite, int hoehe);

  // The ray through client point (x, y) (y downwards) in scene coordinates: the eye and a
  // unit direction.
  void Strahl(double x, double y, Punkt3D& ursprung, Punkt3D& richtung) const;
  // Where a scene point is drawn in the client area; false when it lies behind the eye.
  bool Bildpunkt(const Punkt3D& szene, double& x, double& y) const;
  // A model point (as the building stores it) in the client area.
  bool Modellpunkt(const Punkt3D& modell, double& x, double& y) const {
    return Bildpunkt(m_kamera.Szenenpunkt(modell), x, y);
  }

  // Every element surface under the client point between the near and the far plane,
  // nearest first (equal depths keep the scene's order), at most kMaxTreffer. Overlays
  // (names below C3DSzene::kMinElementname) and lines are never hit.
  std::vector<Treffer> Treffe(const std::vector<Primitiv3D>& szene, double x, double y) const;
  // The name of the nearest hit, -1 when there is none.
  std::int32_t Waehle(const std::vector<Primitiv3D>& szene, double x, double y) const;

  // What a right click on a picked element surface does, by its band.
  enum class Aktion { Nichts, Boden, Wand, Decke, Flachdach, Steildach, MenueDachflaeche, MenueGaube };
  static Aktion AktionFuer(std::int32_t code);
  // What "Fläche editieren" of the popup menu opens: the list dialog's kind and its code.
  static Aktion Bearbeiten(std::int32_t code, std::int32_t& element);

  // Distance along the ray to the triangle a, b, c (both sides), or a negative value.
  static double Dreieck(const Punkt3D& o, const Punkt3D& d, const Punkt3D& a, const Punkt3D& b, const Punkt3D& c);
  // Distance along the ray to the plane polygon (odd winding, as the tessellator fills it),
  // or a negative value.
  static double Vieleck(const Punkt3D& o, const Punkt3D& d, const std::vector<Punkt3D>& punkte);

 private:
  // Eye coordinates of a scene point and back.
  Punkt3D ZuAuge(const Punkt3D& p) const;
  Punkt3D RichtungZurSzene(const Punkt3D& d) const;

  C3DKamera m_kamera;
  int m_breite;
  int m_hoehe;
  double m_tanHalb;
  double m_aspekt;
};
