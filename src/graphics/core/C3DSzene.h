#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Punkt3D.h"

class Haus;

// A colour of the 3D view (RGBA), used as ambient-and-diffuse material.
struct Farbe3D {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Farbe3D&) const = default;

  static constexpr Farbe3D Weiss() { return {1, 1, 1, 1}; }
  static constexpr Farbe3D Grau50() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Farbe3D Grau70() { return {0.7f, 0.7f, 0.7f, 1}; }
  static constexpr Farbe3D Grau95() { return {0.95f, 0.95f, 0.95f, 1}; }
  static constexpr Farbe3D Hellrot() { return {1, 0.5f, 0.5f, 1}; }
  static constexpr Farbe3D Markerblau() { return {0.3f, 0.3f, 1, 1}; }
  static constexpr Farbe3D Blau() { return {0, 0, 1, 1}; }
  static constexpr Farbe3D Schwarz() { return {0, 0, 0, 1}; }
};

// One primitive of the 3D picture, already in scene coordinates, with the selection name it
// carries. Vierecke are drawn as given; a Vieleck is a polygon for the tessellator (points
// in the order they are handed over); Linien are pairs of points.
struct Primitiv3D {
  enum class Art { Viereck, Vieleck, Linien };
  Art art = Art::Viereck;
  std::int32_t name = 0;
  Farbe3D farbe;
  bool beideSeiten = false;  // material for front and back faces
  Punkt3D normale;           // tessellation normal of a Vieleck
  bool vorne = false;        // drawn over everything else, whatever lies before it
  std::vector<Punkt3D> punkte;
};

// What the 3D view shows besides the building, and how far the exploding animation has
// pushed the surfaces out (m).
struct Anzeige3D {
  bool flaechen = true;
  bool decken = true;  // flat roofs and attic ceilings of old documents
  bool boeden = true;
  bool nordpfeil = true;
  bool kanten = true;
  bool normalen = false;
  double animation = 0;
};

// Camera of the 3D view: rotation by mouse, zoom by keys, perspective from the client size.
struct C3DKamera {
  static constexpr double kSichtwinkel = 10;  // vertical field of view, degrees
  static constexpr double kNahebene = 1;

  double ZentrumX = 0;  // scene centre x, also used for the other horizontal axis
  double ZentrumY = 0;
  double Augabstand = 0;
  double Fernebene = 0;
  double BasisAugabstand = 0;
  double DrehungX = 60;  // degrees, neither limited nor wrapped
  double DrehungY = 60;
  double Zoom = 1.0;
  // The point the camera looks at and turns about, in scene coordinates.
  Punkt3D Blickpunkt;
  // The radius of the sphere about Blickpunkt that fits the view at zoom 1 (0 before the
  // camera was fitted): what lies inside it is seen however the building is turned.
  double Radius = 0;
  // Where the north arrow starts (a model point below Blickpunkt) and its scale, the arrow
  // being 0.6 of it long; set when the camera is fitted (scale 0 before).
  Punkt3D Nordpfeilfuss;
  double Nordpfeilmass = 0;

  // The fitted sphere is this much wider than the building's, which leaves a margin round it.
  static constexpr double kRand = 1.05;

  // Centre and distances from the building's grid width and view height extent; the camera
  // looks at the scene centre.
  void Init(const Haus& haus);
  // Fits the camera to the building for a client of the given size: it looks at the centre
  // of the box around every corner of the building's surfaces and stands where the sphere
  // about that centre through the farthest corner fits the view at zoom 1, so that the whole
  // building stays in view however it is turned. The north arrow starts below that centre and
  // reaches a tenth beyond the building's outline as far as that sphere holds it (the sphere is
  // the building's alone, so the arrow never shrinks the building). Rotation and zoom are kept. A building without surfaces keeps the camera as it is.
  void Einpassen(const Haus& haus, int breite, int hoehe);
  // The eye distance at which a sphere of the radius about the point looked at just fits
  // inside the narrower of the two half-angles of a view of the aspect (width / height).
  static double Passabstand(double radius, double aspekt);
  // A mouse move of (dx, dy) pixels with the left button: half a degree per pixel, each
  // half truncated toward zero.
  void Drehen(int dx, int dy);
  // Page Up: closer, down to zoom 0.5; Page Down: farther, up to 2.0.
  void Naeher();
  void Weiter();
  // Width / height; the width when the height is 0.
  static double Aspekt(int breite, int hoehe);

  // A model point (x, y vertical, z) in scene coordinates.
  Punkt3D Szenenpunkt(const Punkt3D& p) const { return Punkt3D(ZentrumX - p.x, p.y - ZentrumY, p.z - ZentrumX); }
};

// The content of the 3D view's display list, built without a window: surfaces coloured by
// their kind, floors and the flat roofs and attic ceilings of old documents as polygons, and
// the overlays of edges, north arrow and normals.
class C3DSzene {
 public:
  static constexpr int kMaxUmrisspunkte = 100;
  // Names below this are overlays and are never picked.
  static constexpr std::int32_t kMinElementname = 1000000;

  static std::vector<Primitiv3D> Baue(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera);

  // The colour of a generated surface of the given code, or false when it is not drawn in
  // this building (by its band, the heated basement and roof space and its zone's kind).
  static bool Flaechenfarbe(const Haus& haus, std::int32_t code, Farbe3D& farbe);

  // Direction in degrees of the horizontal vector from one point to another, measured from
  // the x axis towards z; -1 when the points coincide horizontally.
  static double GetRichtungswinkel(const Punkt3D& von, const Punkt3D& nach);

  static void Flaechen(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                       std::vector<Primitiv3D>& out);
  static void AlteDecken(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                         std::vector<Primitiv3D>& out);
  static void Flachdaecher(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                           std::vector<Primitiv3D>& out);
  static void Boeden(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                     std::vector<Primitiv3D>& out);
  static void Kanten(const Haus& haus, const Anzeige3D& anzeige, const C3DKamera& kamera,
                     std::vector<Primitiv3D>& out);
  // The north arrow at basement height: from the camera's arrow foot at its scale once the
  // camera is fitted, before that from the grid's centre, 0.6 grid widths long. It is drawn
  // over the building, which would hide it where it points away from the eye.
  static void Nordpfeil(const Haus& haus, const C3DKamera& kamera, std::vector<Primitiv3D>& out);
  static void Normalen(const Haus& haus, const C3DKamera& kamera, std::vector<Primitiv3D>& out);
};
