#pragma once

#include <string>

class DFenster;
class Haus;
class Plane;

// Where an element lies in the building, in words: the storey its position code stands for
// and, for a wall or a roof face, the side of the building it faces ("Erdgeschoss, Ost").
namespace Bauteillage {

// The storey or part of the building of an element code's kind band and storey, as its position
// code names it ("Kellergeschoss", "Erdgeschoss", "1. Obergeschoss", "Drempel", "Dachgeschoss",
// "Gaube", "oberstes Geschoss"); empty for a band without element.
std::string Geschoss(int band, int geschoss);

// One of the eight compass sectors 0-7 of Plane::GetOrientierung in words ("Nord" ...
// "Nordwest"); empty outside 0-7.
std::string Himmelsrichtung(int sektor);

// The storey of the element on the surface ebene and, unless the surface faces nowhere
// (horizontal or without area), the direction that blick, the surface it looks out of,
// faces against the building's north angle: "Erdgeschoss, Ost", "oberstes Geschoss".
std::string Text(const Plane& ebene, const Plane& blick, double nordwinkel);

// Which surface an element's side is taken from: a floor, ceiling or flat roof its own; a wall
// its own, a gable wall the building's whole gable surface of its number; a roof face the
// building's whole roof face of its number.
enum class Quelle { Traeger, Wand, Steildach };

// The surface an element on ebene looks out of, as its list's kind takes it (above); null for
// a floor, ceiling or flat roof, which take their own.
const Plane* Blickflaeche(const Haus& haus, const Plane& ebene, Quelle quelle);

// Text(ebene, blick) of an element of the building, with its surface looked out of and the
// building's north angle: the words the element dialogs' titles give it.
std::string Text(const Haus& haus, const Plane& ebene, Quelle quelle);

// A window's storey, that of the surface it is set into, and the direction it faces as it
// stores it; a horizontal window faces no side: "Erdgeschoss, Süd".
std::string Text(const DFenster& fenster);

}  // namespace Bauteillage
