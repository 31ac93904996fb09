#pragma once

#include <QStringList>

class QWidget;

// A page of the input whose typed input the building does not have yet: a page that writes
// what the user typed only on its forward or back button, or one that takes each field as the
// user leaves it (Feldverlassen::Uebernehmen) with a field typed into and not left. Open input
// counts as a change of the project for every save question, and "Speichern" writes it first.
class OffeneEingabe {
 public:
  // Something on the page differs from what it showed of the building.
  virtual bool HatOffeneEingabe() const = 0;
  // Writes the page into the building as its forward button would, without moving on; false,
  // after the page has said why, when a check refuses the input.
  virtual bool UebernimmEingabe() = 0;

 protected:
  ~OffeneEingabe() = default;
};

// What the user can change on a page, field by field (texts, selections, check marks): two
// states differ exactly when a field was changed in between. Hidden fields do not count.
QStringList Feldstand(const QWidget* seite);
