#include "elements/core/Bauteillage.h"

#include "model/DFenster.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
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

namespace {

// The storey and the side, either of them may be missing: "Erdgeschoss, Ost".
std::string MitRichtung(const std::string& geschoss, const std::string& richtung) {
  if (richtung.empty()) return geschoss;
  return geschoss.empty() ? richtung : geschoss + ", " + richtung;
}

}  // namespace

std::string Text(const Plane& ebene, const Plane& blick, double nordwinkel) {
  std::string text = Geschoss(ElementCode::GetBand(ebene.Code), ElementCode::GetGeschoss(ebene.Code));
  // A horizontal surface, or one without area, faces no side of the building.
  const bool seite = blick.GetNormale().GetLaenge() > 0.5 && blick.GetNeigungsklasse() != 2;
  if (!seite) return text;
  return MitRichtung(text, Himmelsrichtung(blick.GetOrientierung(nordwinkel)));
}

namespace {

// The generated surface of the building with that kind band and number, if there is one.
const Plane* FindeFlaeche(const Haus& haus, int band, int nummer) {
  const std::int32_t typ = ElementCode::TypCodeOf(band);
  for (const Plane* p : haus.Flaechen) {
    if (p && p->GetTypCode() == typ && p->GetNummer() == nummer) return p;
  }
  return nullptr;
}

}  // namespace

const Plane* Blickflaeche(const Haus& haus, const Plane& ebene, Quelle quelle) {
  using namespace ElementCode;
  switch (quelle) {
    case Quelle::Traeger: return nullptr;
    case Quelle::Wand:
      // A gable wall looks where the gable surface looks.
      if (ebene.GetTypCode() == TypCodeOf(BandGiebelwand)) {
        if (const Plane* p = FindeFlaeche(haus, BandGiebelwandOhne, ebene.GetNummer())) return p;
      }
      return &ebene;
    case Quelle::Steildach:
      if (const Plane* p = FindeFlaeche(haus, BandDachflaecheOhne, ebene.GetNummer())) return p;
      return &ebene;
  }
  return nullptr;
}

std::string Text(const Haus& haus, const Plane& ebene, Quelle quelle) {
  const Plane* blick = Blickflaeche(haus, ebene, quelle);
  return Text(ebene, blick ? *blick : ebene, haus.Nordwinkel);
}

std::string Text(const DFenster& fenster) {
  // The window's own code names the band of the surface it is set into, 50 above it.
  const std::int32_t traeger = fenster.Ebene.Traegercode > 0 ? fenster.Ebene.Traegercode : fenster.Ebene.Code;
  int band = ElementCode::GetBand(traeger);
  if (band > ElementCode::BandFenster && band < ElementCode::BandDachflaecheOhne) band -= ElementCode::BandFenster;
  std::string text = traeger > 0 ? Geschoss(band, ElementCode::GetGeschoss(traeger)) : std::string();
  if (fenster.Neigung == DFenster::kWaagerecht) return text;
  return MitRichtung(text, Himmelsrichtung(fenster.Orientierung));
}

}  // namespace Bauteillage
