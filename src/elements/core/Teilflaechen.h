#pragma once

#include <string>

class DBauteilOpaque;

// What OK of an element list makes of a partial area (rows 2 and on). The list always shows
// five rows: one the user has not touched is left out without a word. One that has been
// touched is taken only with an area above 0 and a construction (a U-value), so that nothing
// typed into it is lost unseen and no element without losses reaches the building.
namespace Teilflaechen {

enum class Zustand { Leer, Vollstaendig, FlaecheNichtPositiv, OhneKonstruktion };

// fensterzahl: the windows set into the row.
Zustand Pruefe(const DBauteilOpaque& teilflaeche, int fensterzahl);

// The messages; nummer is the row's number in the list.
std::string TextFlaecheNichtPositiv(int nummer);
std::string TextOhneKonstruktion(int nummer);

}  // namespace Teilflaechen
