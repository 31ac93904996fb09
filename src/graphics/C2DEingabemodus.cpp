#include "graphics/C2DEingabemodus.h"

#include "app/core/Eingabephasen.h"
#include "graphics/C2DDachModus.h"
#include "graphics/C2DGaubenModus.h"
#include "graphics/C2DGrundrissModus.h"
#include "graphics/C2DNordModus.h"

std::unique_ptr<C2DEingabemodus> C2DEingabemodus::Fuer(int phase, Eingabeansicht& view) {
  switch (phase) {
    case Eingabephasen::kGrundriss: return std::make_unique<C2DGrundrissModus>(view);
    case Eingabephasen::kNordrichtung: return std::make_unique<C2DNordModus>(view);
    case Eingabephasen::kDachumrisse: return std::make_unique<C2DDachModus>(view);
    case Eingabephasen::kGaube: return std::make_unique<C2DGaubenModus>(view);
    default: return nullptr;
  }
}
