#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Plane.h"
#include "model/Punkt2D.h"
#include "model/Punkt2DArray.h"
#include "model/Punkt3D.h"

class Haus;

// The dormer input of the 2D view without a window: one roof face shown in two schematic
// views (the side view above, the front view below, in the view's model metres), five
// draggable lines that fix the dormer (300 foot, 200 top of the front wall, 100 where the
// dormer roof meets the roof face, as side-view heights; 400 and 500 the sides, as front-view
// x), the checks against the face and the other dormers, and what accepting the input makes
// in the building: the dormer record, its surfaces and its element records.
class CGaubenEingabe {
 public:
  // Dormer codes are 10000000 + a running number.
  static constexpr std::int32_t kGaubenbasis = 10000000;
  static constexpr double kFaktor = 0.9;
  // Read-outs of the input-assistant panel.
  static constexpr int kBreite = 1330;
  static constexpr int kHoehe300 = 1011;
  static constexpr int kHoehe200 = 1010;
  static constexpr int kHoehe100 = 1009;

  enum class Pruefung { Ok, Ueberstand, Ueberschneidung, ZuSchmal, ZuNiedrig };

  struct Rechteck2D {
    double links = 0, unten = 0, rechts = 0, oben = 0;
    double Breite() const { return rechts - links; }
    double Hoehe() const { return oben - unten; }
    Punkt2D Mitte() const { return Punkt2D((links + rechts) / 2, (unten + oben) / 2); }
  };

  // Prepares the views and lines for the roof face (a copy of the building's face) and the
  // dormer of that index in the building's list, -1 for a new one.
  void Setup(const Haus& haus, const Plane& dachflaeche, int index);

  // Left button down at model point p (not snapped): grabs the line within one raster unit.
  bool Greife(const Haus& haus, Punkt2D p);
  // Mouse move while a line is held, p snapped to the raster.
  void Ziehe(const Haus& haus, Punkt2D p);
  void Loslasse(const Haus& haus);
  // Dormer points and read-outs from the lines.
  void Update(const Haus& haus);

  // The size (width and front wall, as the read-outs show them), the outline test, then the
  // test against the other dormers of the face.
  Pruefung Pruefe() const;
  // Writes the dormer into the building: an edited dormer is removed first and made anew.
  // Returns the new dormer's code.
  std::int32_t Uebernehme(Haus& haus);

  // Removes every wall, ceiling, pitched-roof and window record and every surface that
  // belongs to the dormer, and the dormer record itself. A code below 0 names no dormer.
  static void DeleteGaubenElemente(Haus& haus, std::int32_t code);
  // A copy of the first building surface with that element code, a default surface when none.
  static Plane FindFlaeche(const Haus& haus, std::int32_t code);
  // The roof face a dormer is placed on: the pitched-roof record of the surface code with
  // the corners of the generated roof face (band 90) of the same part, storey and number.
  // False when there is no such record.
  static bool Dachflaeche(const Haus& haus, std::int32_t code, Plane& out);
  // The dormer a picked dormer surface belongs to: its index in the building's list, -1.
  static int GaubeZuFlaeche(const Haus& haus, std::int32_t code);
  // Why a new dormer cannot go onto the picked surface ("Gaube plazieren"): it must be a
  // pitched roof face with its element. Empty when it can; dach is then the face to use.
  static std::string PruefePlatzieren(const Haus& haus, std::int32_t code, Plane& dach);
  // Why the dormer of the picked surface cannot be edited ("Gaube bearbeiten"): the surface
  // must belong to a dormer whose pitched roof face is still there. Empty when it can; index
  // and dach are then the dormer and its face.
  static std::string PruefeBearbeiten(const Haus& haus, std::int32_t code, int& index, Plane& dach);
  // The dormer code "Gaube löschen" acts on: the dormer link of the last record of the
  // picked surface's kind (band 11 pitched roofs, 12-14 walls, 15 ceilings), -1 for none.
  static std::int32_t GaubencodeZuLoeschen(const Haus& haus, std::int32_t code);

  // Attic ceiling height in the model: full storeys, basement and the attic storey.
  static double Dachbodenhoehe(const Haus& haus);

  // View state. Aktiv while an input is prepared and neither applied nor dropped.
  bool Aktiv = false;
  int Index = -1;
  Plane Dach;  // the turned face
  double Rho = 0;
  Punkt3D Zentrum;
  double MassFront = 1;
  double MassSeite = 1;
  Punkt2DArray Front;             // corners 3, 2, 1, 0 of the turned face, front view
  Punkt2DArray Seite;             // corner 2 (eave) and corner 0 (top), side view
  Punkt2DArray Andere;            // four footprint corners per other dormer on the face, front view
  std::array<double, 6> Linie{};  // Linie[1] .. Linie[5] = lines 100 .. 500
  int Gegriffen = 0;
  int Zeichnen = 0;
  std::array<Punkt2D, 3> P{};  // side view: foot, top of the front wall, meeting the face
  std::array<Punkt2D, 6> Q{};  // front view q0 .. q5
  double Dachbodenlinie = -1;
  Rechteck2D Oben;   // side view
  Rechteck2D Unten;  // front view
  // Read-outs: width, and the heights of lines 300, 200, 100 above the attic floor.
  double Breite = 0;
  double Hoehe300 = 0;
  double Hoehe200 = 0;
  double Hoehe100 = 0;

  double& L(int linie) { return Linie[static_cast<std::size_t>(linie / 100)]; }
  double L(int linie) const { return Linie[static_cast<std::size_t>(linie / 100)]; }

  // Mappings between the turned face and the two views.
  Punkt2D ZuFront(const Punkt3D& p) const;
  Punkt2D ZuSeite(const Punkt3D& p) const;
  // A side-view height in the front view.
  double SeiteZuFront(double v) const;
  // A face corner turned by rho about the original corner 3, and back.
  Punkt3D Drehe(const Punkt3D& p, double winkel) const;

 private:
  Rechteck2D Rahmen(const Haus& haus, bool oben) const;
  void Begrenze(Punkt2D& p, const Punkt2D& t) const;
  double XAufKante(int von, int bis, double y) const;
};
