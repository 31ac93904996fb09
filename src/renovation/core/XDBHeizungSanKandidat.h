#pragma once

#include "model/SanHeizkesselZeile.h"
#include "renovation/core/SanKandidat.h"

// A boiler of the catalogue as candidate for the heating of the working copy's variant 1.
class XDBHeizungSanKandidat : public SanKandidat {
 public:
  XDBHeizungSanKandidat() = default;
  explicit XDBHeizungSanKandidat(const SanHeizkesselZeile& zeile) : Zeile(zeile) {}

  SanArt GetArt() const override { return SanArt::Heizung; }

  // Expects heating record 1 of the working copy to hold this boiler already. Rates it against
  // the existing heating and accepts it only when the target admits its cost, its power range
  // suits the building and its fuel is the one the options ask for.
  bool EvaluateMassnahme(Haus& arbeitskopie, const DOptionen& optionen, const SanReferenz& referenz) override;

  // The power test alone: a boiler is refused when the power needed lies below its range, or
  // when its range is wider than 1:3 and the power lies below the harmonic mean of the range.
  static bool IsLeistungPassend(double leistung, double ab, double bis);

  // The power a new boiler must deliver for a norm heat load (kW) with the existing heating:
  // a single-room heating needs a distribution (efficiency 0.95), otherwise the existing
  // distribution's efficiency counts.
  static double GetLeistungsbedarf(double normlast, const class DHeizung& bestand);

  SanHeizkesselZeile Zeile;
};
