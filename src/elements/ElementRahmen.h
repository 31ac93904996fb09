#pragma once

#include <memory>

#include "platform/gui/HausRahmen.h"

class HausUmgebung;
class QWidget;

// What the element input dialogs need of the main window: the building of its active
// document, the modified mark and what the building's change guard asks of the application.
// The main window hands itself to the dialogs it opens; without it they have no building to
// work on.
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
};
