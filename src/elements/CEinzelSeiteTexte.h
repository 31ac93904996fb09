#pragma once

#include <vector>

// What a wall or a floor of the guided input may border on, in the order of its index.
inline const std::vector<const char*> kAussenliste{"Außenluft",       "beheizt",         "Erdreich",
                                                   "unbeheizt + 2°C", "unbeheizt + 4°C", "unbeheizt + 6°C",
                                                   "unbeheizt + 8°C"};
