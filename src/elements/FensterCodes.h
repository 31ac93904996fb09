#pragma once

#include <cstdint>

class DFenster;
class Plane;

// The element code of the j-th window (0-based, in list order) set into the bearing element
// with code traeger: band 50 + the bearing band, the window count in the part digits. The
// first ten windows of a bearing element without a part number of two digits keep its part
// digit; from the eleventh window on (or on a part of two digits) the part digits count the
// windows alone.
std::int32_t FensterCode(std::int32_t traeger, int j);

// Gives the j-th window of the bearing surface its code and its links: the surface it lies on
// (the bearing surface's surface code), the bearing element, the dormer and the linked code.
void VerknuepfeFenster(DFenster& fenster, const Plane& traeger, int j);
