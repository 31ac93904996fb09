#pragma once

#include <cstdint>

// Which of the two copies of an input view a 2D or 3D view is: the main window's, which takes
// the input, or the view tab's, which only shows the building.
enum class Ansichtsart : std::uint8_t { Eingabe, Anzeige };
