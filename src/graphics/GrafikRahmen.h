#pragma once

#include "platform/gui/HausRahmen.h"

class C2DView;
class C3DView;
class QWidget;

// What the panels of the graphical input need of the main window: the active document's
// building, the modified mark, the steps between the input phases, the two input views
// (either may not exist yet), the building's change guard and deleting every renovation
// variant.
class GrafikRahmen : public virtual HausRahmen {
 public:
  virtual ~GrafikRahmen() = default;
  virtual void NextPhase() = 0;
  virtual void PreviousPhase() = 0;
  virtual C2DView* Ansicht2D() const = 0;
  virtual C3DView* Ansicht3D() const = 0;
  // Closes the variant editors and deletes every variant of the building.
  virtual void DeleteAllVarianten() = 0;
  // The building's change guard for a change about to be made from parent: without variants
  // true at once; with variants the question, and after Yes they are gone. False when the
  // change must not be made (No, or no building).
  virtual bool BestaetigeAenderung(QWidget* parent) = 0;
};
