/*
 * Holds the order of the input phases as two switch tables, one for each direction, and derives
 * the rest from them. The step labels look up both neighbours of a phase in these tables, so
 * labels and navigation cannot drift apart. Weiter and Zurueck apply the tables to the building:
 * they do the work tied to leaving the old phase, then store the new one in haus.Phase. The roof
 * shape is passed in on each call, so a changed roof changes the route from the next step on.
 */
#include "app/core/Eingabephasen.h"

#include "graphics/core/Grafikeingabe.h"
#include "model/Haus.h"

namespace Eingabephasen {

using namespace Eingabephase;

// A pitched roof adds pages to the route: from kFenster it runs kSteildach, kFlachdach, kDecke,
// kBoden, otherwise just kFlachdach, kBoden. kDachumrisse is likewise visited only with a pitched
// roof. kErgebnis has no case and so returns itself, which makes it the end of the route.
int Naechste(int phase, int dachform) {
  const bool steil = dachform == Haus::kSteildachform;
  switch (phase) {
    case kIntro: return kProjekt;
    case kProjekt: return kWand;
    case kWand: return kFenster;
    case kFenster: return steil ? kSteildach : kFlachdach;
    case kSteildach: return kFlachdach;
    case kFlachdach: return steil ? kDecke : kBoden;
    case kDecke: return kBoden;
    case kBoden: return kGrundriss;
    case kGrundriss: return kNordrichtung;
    case kNordrichtung: return kHoehen;
    case kHoehen: return steil ? kDachumrisse : k3D;
    case kDachumrisse: return k3D;
    case k3D: return kHeizung;
    // No step leads to kGaube; both directions return from it to the 3D phase.
    case kGaube: return k3D;
    case kHeizung: return kProjekt2;
    case kProjekt2: return kErgebnis;
    default: return phase;
  }
}

// Mirrors Naechste and must be changed together with it: each branch on steil there needs its
// counterpart here, or going back would land on a page that was skipped on the way forward.
int Vorherige(int phase, int dachform) {
  const bool steil = dachform == Haus::kSteildachform;
  switch (phase) {
    case kIntro: return kIntro;
    case kProjekt: return kIntro;
    case kWand: return kProjekt;
    case kFenster: return kWand;
    case kSteildach: return kFenster;
    case kFlachdach: return steil ? kSteildach : kFenster;
    case kDecke: return kFlachdach;
    case kBoden: return steil ? kDecke : kFlachdach;
    case kGrundriss: return kBoden;
    case kNordrichtung: return kGrundriss;
    case kHoehen: return kNordrichtung;
    case kDachumrisse: return kHoehen;
    case k3D: return steil ? kDachumrisse : kHoehen;
    case kGaube: return k3D;
    case kHeizung: return k3D;
    case kProjekt2: return kHeizung;
    case kErgebnis: return kProjekt2;
    default: return phase;
  }
}

namespace {

// The name a step label gives a phase.
const char* Schrittname(int phase) {
  switch (phase) {
    case kIntro: return "Intro";
    case kProjekt: return "Projekt (1)";
    case kWand: return "Wand";
    case kFenster: return "Fenster";
    case kSteildach: return "Steildach";
    case kFlachdach: return "Flachdach";
    case kDecke: return "Decke";
    case kBoden: return "Boden";
    case kGrundriss: return "Grundriß";
    case k3D: return "3D";
    case kHeizung: return "Heizung";
    case kProjekt2: return "Projekt (2)";
    case kErgebnis: return "ENDE";
    default: return "";
  }
}

}  // namespace

bool Schrittnamen(int phase, int dachform, Schritte* out) {
  switch (phase) {
    case kIntro:
    case kProjekt:
    case kWand:
    case kFenster:
    case kSteildach:
    case kFlachdach:
    case kDecke:
    case kBoden:
    case kHeizung:
    case kProjekt2: break;
    default: return false;
  }
  // The labels name the pages "<< Zurück" and "Weiter >>" lead to, so that they never
  // promise a page the buttons skip.
  const int vor = Vorherige(phase, dachform);
  // Only the intro is its own predecessor among the phases let through above, so its left label
  // stays empty instead of repeating its own name.
  Schritte s{vor == phase ? "" : Schrittname(vor), Schrittname(phase), Schrittname(Naechste(phase, dachform))};
  if (out) *out = s;
  return true;
}

std::string Hinweistext(int phase) {
  switch (phase) {
    case kFlachdach:
      return "Wählen Sie die Materialien für das Flachdach. Hat Ihr Haus keines, einfach WEITER drücken.";
    case kHeizung: return "Wählen Sie eine Heizung aus der Datenbank oder geben Sie die Kennwerte der Heizung an.";
    default: return Grafikeingabe::Hinweistext(phase);
  }
}

std::string Hilfethema(int phase) {
  switch (phase) {
    case kIntro: return "intro";
    case kProjekt: return "projekt";
    case kWand: return "wand";
    case kFenster: return "fenster";
    case kSteildach: return "steildach";
    case kFlachdach: return "flachdach";
    case kDecke: return "decke";
    case kBoden: return "boden";
    case kGrundriss: return "grundriss";
    case kNordrichtung: return "nordrichtung";
    case kHoehen: return "hoehen";
    case kDachumrisse: return "dach";
    case k3D: return "3d";
    case kGaube: return "gaube";
    case kHeizung: return "heizung";
    case kProjekt2: return "projekt2";
    case kErgebnis: return "ergebnis";
    default: return {};
  }
}

int Weiter(Haus& haus, BerechnungsStatus* status) {
  // The old phase is kept because haus.Phase is overwritten before the last check below still
  // needs it.
  const int von = haus.Phase;
  switch (von) {
    // Zurueck adds this one back when it enters the floor plan again, so going back and forth
    // leaves the counter balanced.
    case kGrundriss: haus.ZonenZaehler -= 1; break;
    case k3D: haus.UpdatePositionen(); break;
    case kHeizung: haus.ComputeNettoflaechen(); break;
    default: break;
  }
  haus.Phase = Naechste(von, haus.Dachform);
  // The results phase starts from the existing building's final energy. A failed
  // calculation leaves its zeros; the caller shows why.
  if (von == kProjekt2) haus.ComputeEndenergie(0, status);
  return haus.Phase;
}

int Zurueck(Haus& haus) {
  const int von = haus.Phase;
  // Leaving kNordrichtung backwards always leads to kGrundriss, so this is the exact counterpart
  // of the decrement in Weiter. The other computations of Weiter are not undone.
  if (von == kNordrichtung) haus.ZonenZaehler += 1;
  haus.Phase = Vorherige(von, haus.Dachform);
  return haus.Phase;
}

}  // namespace Eingabephasen
