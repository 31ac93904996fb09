#pragma once

#include <string>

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

}  // namespace Bauteillage
