#include "elements/core/Bauteillage.h"

#include "model/ElementCode.h"
#include "model/Plane.h"

namespace Bauteillage {

std::string Geschoss(int band, int geschoss) {
  using namespace ElementCode;
  switch (band) {
    case BandBodenKeller:
    case BandKellerwand: return "Kellergeschoss";
    case BandBodenUnten: return "Erdgeschoss";
    case BandDecke:
    case BandFlachdach: return "oberstes Geschoss";
    case BandDrempel: return "Drempel";
    case BandGiebelwand:
    case BandDachflaeche: return "Dachgeschoss";
    case BandGaubendach:
    case BandGaubenfront:
    case BandGaubenwangeLinks:
    case BandGaubenwangeRechts: return "Gaube";
    case BandGeschosswand:
    case BandTeilwand:
      return geschoss == 0 ? std::string("Erdgeschoss") : std::to_string(geschoss) + ". Obergeschoss";
    default: return {};
  }
}

std::string Himmelsrichtung(int sektor) {
  static const char* const kRichtungen[8] = {"Nord", "Nordost", "Ost",  "Südost",
                                             "Süd",  "Südwest", "West", "Nordwest"};
  return sektor >= 0 && sektor < 8 ? kRichtungen[sektor] : std::string();
}

std::string Text(const Plane& ebene, const Plane& blick, double nordwinkel) {
  std::string text = Geschoss(ElementCode::GetBand(ebene.Code), ElementCode::GetGeschoss(ebene.Code));
  // A horizontal surface, or one without area, faces no side of the building.
  const bool seite = blick.GetNormale().GetLaenge() > 0.5 && blick.GetNeigungsklasse() != 2;
  if (!seite) return text;
  const std::string richtung = Himmelsrichtung(blick.GetOrientierung(nordwinkel));
  if (richtung.empty()) return text;
  return text.empty() ? richtung : text + ", " + richtung;
}

}  // namespace Bauteillage
