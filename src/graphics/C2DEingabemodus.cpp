/*
 * Makes the mode object for an input phase; the caller owns it, and the view must outlive it
 * because the mode keeps a reference.
 */
#include "graphics/C2DEingabemodus.h"

#include "graphics/C2DDachModus.h"
#include "graphics/C2DGaubenModus.h"
#include "graphics/C2DGrundrissModus.h"
#include "graphics/C2DNordModus.h"
#include "model/Phase.h"

std::unique_ptr<C2DEingabemodus> C2DEingabemodus::Fuer(int phase, Eingabeansicht& view) {
  switch (phase) {
    case Eingabephase::kGrundriss: return std::make_unique<C2DGrundrissModus>(view);
    case Eingabephase::kNordrichtung: return std::make_unique<C2DNordModus>(view);
    case Eingabephase::kDachumrisse: return std::make_unique<C2DDachModus>(view);
    case Eingabephase::kGaube: return std::make_unique<C2DGaubenModus>(view);
    // Callers have to expect null here and handle the mouse without a mode.
    default: return nullptr;
  }
}
