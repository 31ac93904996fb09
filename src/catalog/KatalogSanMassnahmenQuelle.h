#pragma once

#include "catalog/KatalogDatenbank.h"
#include "renovation/core/SanMassnahmenQuelle.h"

// The optimiser's measures from the renovation-measure catalogue. The connection is its own
// and stays open from Oeffne to the end of the object.
class KatalogSanMassnahmenQuelle : public SanMassnahmenQuelle {
 public:
  KatalogSanMassnahmenQuelle() = default;
  // A catalogue file of the caller's choice in place of the user's copy (the tests).
  explicit KatalogSanMassnahmenQuelle(const QString& pfad) : Pfad(pfad) {}

  void Oeffne() override;
  std::vector<SanBauteilZeile> GetFlachdachZeilen(int warmdach) override;
  std::vector<SanBauteilZeile> GetBauteilZeilen(SanArt art, int aussen, int innen, int zwischen) override;
  std::vector<SanFensterZeile> GetFensterZeilen() override;
  std::vector<SanHeizkesselZeile> GetHeizkesselZeilen() override;

  // The filter of the four opaque kinds other than flat roofs: a row qualifies when one of its
  // placements is offered and the element allows it.
  static const char* PlatzierungsFilter();

 private:
  QString Pfad;
  KatalogDatenbank Db;
};
