#pragma once

// What the main window shows in each phase of a project: the start view's page and the one
// page or input view of the phase. Whatever way the phase was entered (a step, a new
// project, a document opened from the menu, the recent list, the command line or a drop),
// nothing else stays on the screen.
namespace Phasenansicht {

enum class Startansicht { Verborgen, Startseite, Sanierungsseite };
enum class Seite { Keine, Intro, Projekt, Bauteil, Heizung, Ansicht2D, Ansicht3D };

struct Sichtbar {
  Startansicht start = Startansicht::Verborgen;
  Seite seite = Seite::Keine;
  bool operator==(const Sichtbar&) const = default;
};

// begonnen: a project is under way (a new one or an opened document). Before that, and
// after the intro's "Zurück", the intro phase is the start page with the recent projects; once
// begun it is the intro page, and the start page is gone.
Sichtbar Von(int phase, bool begonnen);

}  // namespace Phasenansicht
