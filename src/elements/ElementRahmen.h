#pragma once

#include <memory>

#include "platform/gui/HausRahmen.h"

class HausUmgebung;
class QWidget;

// What the element input dialogs need of the main window: the building of its active
// document, the modified mark and what the building's change guard asks of the application.
// The main window installs one; without it the dialogs have no building to work on.
class ElementRahmen : public virtual HausRahmen {
 public:
  // The kinds of the element list dialogs.
  enum class Art { Boden, Decke, Wand, Flachdach, Steildach };

  virtual ~ElementRahmen() = default;
  // The change guard's question belongs to parent.
  virtual std::unique_ptr<HausUmgebung> Umgebung(QWidget* parent) = 0;
  // An element list dialog of that kind ends (after OK has written the building, or on
  // Cancel): the input panel and the views take the input again and show the building.
  virtual void OnListeGeschlossen(Art art) = 0;

  // The building's change guard for a change about to be made from parent: without variants
  // true at once; with variants the question, and after Yes they are gone. False when the
  // change must not be made (No, or no building); true without installed services.
  static bool BestaetigeAenderung(QWidget* parent);

  // Installs the main window's services; returns the ones installed before (null for none).
  static ElementRahmen* Set(ElementRahmen* rahmen);
  static ElementRahmen* Get();
};
