/*
 * Maps a phase to the start view's page and the input page to show, as a pure function without
 * state. Both parts come back in one value, so a caller that applies it whole also hides what the
 * previous phase showed.
 */
#include "app/core/Phasenansicht.h"

#include "model/Phase.h"

namespace Phasenansicht {

Sichtbar Von(int phase, bool begonnen) {
  using namespace Eingabephase;
  switch (phase) {
    case kIntro:
      // The flag matters for the intro alone; every other phase gives the same result with or
      // without it.
      return begonnen ? Sichtbar{Startansicht::Verborgen, Seite::Intro} : Sichtbar{Startansicht::Startseite};
    case kProjekt:
    case kProjekt2: return {Startansicht::Verborgen, Seite::Projekt};
    case kWand:
    case kFenster:
    case kSteildach:
    case kFlachdach:
    case kDecke:
    case kBoden: return {Startansicht::Verborgen, Seite::Bauteil};
    case kGrundriss:
    case kNordrichtung:
    case kHoehen:
    case kDachumrisse:
    case kGaube: return {Startansicht::Verborgen, Seite::Ansicht2D};
    case k3D: return {Startansicht::Verborgen, Seite::Ansicht3D};
    case kHeizung: return {Startansicht::Verborgen, Seite::Heizung};
    case kErgebnis: return {Startansicht::Sanierungsseite};
    // A phase no step leads to shows nothing of its own.
    default: return {};
  }
}

}  // namespace Phasenansicht
