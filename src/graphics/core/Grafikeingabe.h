#pragma once

#include <string>

#include "platform/Zahlenstil.h"

// The rules of the graphical input phases (floor plan to dormer) that need no window: the
// status-bar guidance of each, and the north angle as the input panel shows it.
namespace Grafikeingabe {

// The status-bar guidance of a graphical input phase; empty for every other phase.
std::string Hinweistext(int phase);

// The angle of row A in the north-direction phase: 90 minus the north angle up to 90.5, 450
// minus it above, rounded to whole degrees; always from 0 up to below 360.
double NordwinkelAnzeige(double nordwinkel);
std::string NordwinkelText(double nordwinkel, const Zahlenstil& stil);

}  // namespace Grafikeingabe
