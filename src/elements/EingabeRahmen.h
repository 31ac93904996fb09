#pragma once

#include "platform/gui/HausRahmen.h"

// What the pages of the guided input need of the main window: the building of its active
// document, the modified mark, the step to the next or the previous input phase, and the
// news that a page has gone.
class EingabeRahmen : public virtual HausRahmen {
 public:
  virtual ~EingabeRahmen() = default;
  virtual void NextPhase() = 0;
  virtual void PreviousPhase() = 0;
  virtual void OnHeizungPageClosed() = 0;
};
