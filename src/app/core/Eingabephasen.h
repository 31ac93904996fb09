#pragma once

#include <string>

#include "calc/BerechnungsStatus.h"
#include "model/Phase.h"

class Haus;

// The rules of the guided input that need no window: which phase "Weiter" and "Zurück" lead
// to, the three step labels and the status-bar guidance of a phase, and what leaving a phase
// computes on the building. The phases are those of model/Phase.h.
namespace Eingabephasen {

// The phase "Weiter" and "Zurück" lead to from phase. A number that no transition knows (one
// that names no phase of model/Phase.h) stays where it is.
int Naechste(int phase, int dachform);  // dachform: Haus::Dachform
int Vorherige(int phase, int dachform);

// The texts of the three step labels of a page: the previous, the current and the next step.
struct Schritte {
  std::string vor;
  std::string ist;
  std::string nach;
};
// The page phases, from the intro to the floors, the heating and the second project phase,
// have step labels naming the previous, the current and the next page the buttons lead to;
// false for every other phase.
bool Schrittnamen(int phase, int dachform, Schritte* out);

// The status-bar guidance of a phase; empty when the phase has none. That of the graphical
// input phases is graphics/core/Grafikeingabe's.
std::string Hinweistext(int phase);
// The section of the user guide that explains the phase.
std::string Hilfethema(int phase);

// The computations of a transition that need no window, run on the building before its phase
// changes: the zone counter when the floor plan is left forward or entered back, the position
// codes when the 3D phase is left forward, the net areas when the heating phase is left
// forward, and the final energy of the existing building when the second project phase is left
// forward. Returns the phase the building is in afterwards (it sets Haus::Phase).
int Weiter(Haus& haus, BerechnungsStatus* status = nullptr);
int Zurueck(Haus& haus);

}  // namespace Eingabephasen
