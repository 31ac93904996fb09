#pragma once

#include "platform/gui/DialogRahmen.h"

class Haus;

// What every part of the program asks of the main window first: the building of its active
// document and the modified mark, besides what any window asks of it (DialogRahmen). The
// interfaces of the parts derive from it (virtually, so the main window is one HausRahmen
// however many of them it serves).
class HausRahmen : public DialogRahmen {
 public:
  virtual ~HausRahmen() = default;
  // The active document's building; null when there is none.
  virtual Haus* GetHaus() = 0;
  virtual void SetModifiedFlag() = 0;
};
