#pragma once

#include <cstdint>

class DFenster;
class Plane;

// The element code of the j-th window (0-based, in list order) set into the bearing element
// with code traeger: band 50 + the bearing band, storey and number of the bearing element.
// The first ten windows of a bearing element without a part number of two digits carry its
// part digit and the window count in the part digits (the codes stored documents know); later
// windows, and those of parts with two digits, are told apart in the zone digits, so that no
// two windows of one bearing surface share a code (up to 110 windows on each of the first ten
// rows, ten on each later one).
std::int32_t FensterCode(std::int32_t traeger, int j);

// Gives the j-th window of the bearing surface its code and its links: the surface it lies on
// (the bearing surface's surface code), the bearing element, the dormer and the linked code.
void VerknuepfeFenster(DFenster& fenster, const Plane& traeger, int j);
