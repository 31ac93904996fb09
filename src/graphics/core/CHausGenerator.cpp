#include "graphics/core/CHausGenerator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/DBoden.h"
#include "model/Dach.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Polygon2D.h"
#include "model/Polygon3D.h"
#include "model/Zone.h"
#include "platform/Zahlen.h"

namespace {

// Share of a roof's base that may lie over no zone before the generation is reported as
// faulty: drawn corner to corner, a roof lies on its outline.
constexpr double kUeberstandAnteil = 0.01;

// The part of the roof's base (m² of the 2D input) that lies over none of the zones.
double UeberNichts(const CDach& dach, const ZoneArray& zonen) {
  const Polygon2D grundriss = dach.GetGrundriss();
  double frei = grundriss.GetFlaeche();
  for (const Zone* z : zonen) {
    if (!z) continue;
    Polygon2D umriss;
    for (const Punkt2D& q : z->Umriss) {
      if (umriss.Find(q) < 0) umriss.Add(q);
    }
    if (umriss.GetSize() < 3) continue;
    Polygon2D schnitt;
    frei -= grundriss.Intersect(umriss, schnitt);
  }
  return frei;
}

}  // namespace

CHausGenerator::CHausGenerator(Haus* haus) : m_pHaus(haus) { m_Dachflaechen.clear(); }

double CHausGenerator::GetMassstab() const {
  const double x = m_pHaus->Eingabebreite;
  const double s = m_pHaus->Eingabebreite3D / x;
  // A stored input width of 0 would scale everything away.
  return std::isfinite(s) && s > 0 ? s : 1.0;
}

std::int32_t CHausGenerator::GenerateHaus() {
  if (!m_pHaus) return 0;
  Haus& haus = *m_pHaus;

  // Generation always starts from nothing: windows, dormers and edits are lost.
  haus.Flaechen.RemoveAll();
  haus.Waende.RemoveAll();
  haus.Fenster.RemoveAll();
  haus.Flachdaecher.RemoveAll();
  haus.Boeden.RemoveAll();
  haus.Decken.RemoveAll();
  haus.Steildaecher.RemoveAll();
  haus.Gauben.RemoveAll();

  m_Dachflaechen.assign(static_cast<std::size_t>(haus.Daecher.GetSize()), 0);
  for (int i = 0; i < haus.Daecher.GetSize(); ++i) {
    CDach* dach = haus.Daecher[i];
    if (!dach) continue;
    dach->SetHaus(&haus);
    const int n = dach->GenerateFlaechen(haus.Zonen, haus.Flaechen);
    m_Dachflaechen[static_cast<std::size_t>(i)] = n;
    // A roof that yields nothing is missing from the envelope; one that stands partly over
    // no zone (drawn over the bounding box of a concave outline) brings roof faces and a
    // ceiling over empty ground into the losses.
    if (n == 0 || UeberNichts(*dach, haus.Zonen) > kUeberstandAnteil * dach->GetGrundriss().GetFlaeche()) {
      m_bErfolg = 0;
    }
  }

  for (int i = 0; i < haus.Zonen.GetSize(); ++i) {
    m_pZone = haus.Zonen[i];
    m_nZone = i;
    if (!m_pZone || m_pZone->Umriss.GetSize() == 0) continue;
    if (!CodesPassen()) {
      m_bErfolg = 0;
      continue;
    }
    if (i == 0 && haus.Dachform != Haus::kSteildachform) GenerateFlachdach();
    GenerateKellerwaende();
    GenerateBoden();
    GenerateGeschosswaende();
    GenerateDrempelwaende();
  }
  m_pZone = nullptr;
  m_nZone = -1;

  haus.ComputeNettoflaechen();
  haus.UpdatePositionen();
  haus.DachFehlerhaft = m_bErfolg == 0;
  return m_bErfolg;
}

void CHausGenerator::PruefeDach(Haus& haus) {
  if (haus.Flaechen.GetSize() == 0) {
    haus.DachFehlerhaft = false;
    return;
  }
  // On a copy: generating again would throw away the windows, dormers and edits.
  Haus probe(haus);
  probe.Daecher = haus.Daecher;
  probe.Gauben = haus.Gauben;
  probe.Gratlinien = haus.Gratlinien;
  haus.DachFehlerhaft = CHausGenerator(&probe).GenerateHaus() == 0;
}

bool CHausGenerator::CodesPassen() const {
  const int kanten = m_pZone->Umriss.GetSize() - 1;
  const int geschosse = std::max(m_pZone->Vollgeschosse - 1, 0);
  return ElementCode::Make(m_nZone, ElementCode::BandGeschosswand, 0, geschosse, std::max(kanten, 0)).has_value();
}

void CHausGenerator::GenerateWaende(int band, int geschoss, double b, double t, bool element,
                                    std::optional<int> angrenzung) {
  Haus& haus = *m_pHaus;
  const Punkt2DArray& umriss = m_pZone->Umriss;
  const int c = umriss.GetSize();
  if (c - 1 <= 0) return;
  const double s = GetMassstab();
  // Edge k runs from point k + 1 back to point k, the last edge first.
  for (int k = c - 1; k >= 0; --k) {
    const Punkt2D a = umriss[(k + 1) % c] * s;
    const Punkt2D e = umriss[k] * s;
    const auto code = ElementCode::Make(m_nZone, band, 0, geschoss, k);
    const auto verknuepfung = ElementCode::Make(0, ElementCode::BandGeschosswand, 0, 0, k);
    if (!code || !verknuepfung) {
      m_bErfolg = 0;
      continue;
    }
    Plane wand;
    wand.Ecken = {Punkt3D(a.x, t, a.y), Punkt3D(e.x, t, e.y), Punkt3D(e.x, b, e.y), Punkt3D(a.x, b, a.y)};
    wand.SetCodes(*code, *verknuepfung);
    if (element) {
      auto w = haus.VorlageWand ? std::make_unique<DWand>(*haus.VorlageWand) : std::make_unique<DWand>();
      w->Ebene = wand;
      w->Nummer = haus.Waende.GetSize();
      w->Flaeche = RoundSignificant(wand.GetFlaeche(), 3);
      if (angrenzung) w->Angrenzung = *angrenzung;
      haus.InitMassnahmen(*w);
      haus.Waende.Add(std::move(w));
    }
    haus.Flaechen.Add(std::make_unique<Plane>(wand));
  }
}

void CHausGenerator::GenerateKellerwaende() {
  const double hk = m_pZone->Kellerhoehe;
  if (!(hk > 0)) return;
  // Walls of an unheated basement stand in the model but are no part of the envelope.
  GenerateWaende(ElementCode::BandKellerwand, 0, 0, hk, m_pHaus->KellerBeheizt != Haus::kKellerUnbeheizt,
                 DWand::kErdreich);
}

void CHausGenerator::GenerateGeschosswaende() {
  const double h = m_pZone->Vollgeschosshoehe;
  const int n = m_pZone->Vollgeschosse;
  if (!(h > 0) || n < 1) return;
  const double hk = m_pZone->Kellerhoehe;
  for (int i = 0; i < n; ++i) {
    GenerateWaende(ElementCode::BandGeschosswand, i, hk + i * h, hk + (i + 1) * h, true, std::nullopt);
  }
}

void CHausGenerator::GenerateDrempelwaende() {
  const double hd = m_pZone->Drempelhoehe;
  if (!(hd > 0)) return;
  const double b = m_pZone->Kellerhoehe + m_pZone->Vollgeschosse * m_pZone->Vollgeschosshoehe;
  GenerateWaende(ElementCode::BandDrempel, 0, b, b + hd, m_pHaus->DachraumBeheizt != Haus::kDachraumUnbeheizt,
                 std::nullopt);
}

bool CHausGenerator::BandEbene(int band, double hoehe, Plane& ebene) {
  const auto code = ElementCode::Make(m_nZone, band, 0, 0, 0);
  if (!code) {
    m_bErfolg = 0;
    return false;
  }
  ebene.SetCodes(*code, ElementCode::TypCodeOf(band));
  // A floor or flat roof holds its area by value, not its outline.
  ebene.SetFlaeche(GetSchnittflaeche(hoehe, m_nZone));
  return true;
}

void CHausGenerator::GenerateBoden() {
  Haus& haus = *m_pHaus;
  const double hk = m_pZone->Kellerhoehe;
  const bool keller = haus.KellerBeheizt != Haus::kKellerUnbeheizt && hk != 0;
  const int band = keller ? ElementCode::BandBodenKeller : ElementCode::BandBodenUnten;
  Plane ebene;
  if (!BandEbene(band, keller ? 0 : hk, ebene)) return;

  auto boden = haus.VorlageBoden ? std::make_unique<DBoden>(*haus.VorlageBoden) : std::make_unique<DBoden>();
  boden->Ebene = ebene;
  boden->Nummer = haus.Boeden.GetSize();
  boden->Flaeche = ebene.GetFlaeche();
  // On the ground without a basement, above an unheated basement otherwise.
  boden->Angrenzung = keller || hk == 0 ? DBoden::kErdreich : DBoden::kUnbeheizt8K;
  haus.InitMassnahmen(*boden);
  haus.Boeden.Add(std::move(boden));
}

void CHausGenerator::GenerateFlachdach() {
  Haus& haus = *m_pHaus;
  // Old documents still carry their roof as ridge and hip lines.
  if (haus.Gratlinien.GetSize() > 0) return;
  Plane ebene;
  if (!BandEbene(ElementCode::BandFlachdach,
                 m_pZone->Vollgeschosse * m_pZone->Vollgeschosshoehe + m_pZone->Kellerhoehe, ebene))
    return;

  auto dach = haus.VorlageFlachdach ? std::make_unique<DFlachdach>(*haus.VorlageFlachdach)
                                    : std::make_unique<DFlachdach>();
  dach->Ebene = ebene;
  dach->Nummer = haus.Flachdaecher.GetSize();
  dach->Flaeche = ebene.GetFlaeche();
  dach->Angrenzung = DFlachdach::kAussenluft;
  haus.InitMassnahmen(*dach);
  haus.Flachdaecher.Add(std::move(dach));
}

double CHausGenerator::GetSchnittflaeche(double h, int z) const {
  if (!m_pHaus || z < 0 || z >= m_pHaus->Zonen.GetSize() || !m_pHaus->Zonen[z]) return 0;
  const Zone& zone = *m_pHaus->Zonen[z];
  const double traufe = zone.Vollgeschosse * zone.Vollgeschosshoehe + zone.Kellerhoehe + zone.Drempelhoehe;
  const double first = traufe + zone.Dachhoehe;
  if (h <= traufe) {
    Polygon2D umriss;
    for (const Punkt2D& p : zone.Umriss) {
      if (umriss.Find(p) < 0) umriss.Add(p);
    }
    return umriss.GetFlaeche();
  }
  if (!(h < first)) return 0;

  // In the roof space: where the rafters of every roof face cross the height.
  const Polygon3D ebene{Punkt3D(0, h, 0), Punkt3D(1, h, 0), Punkt3D(1, h, 1), Punkt3D(0, h, 1)};
  Polygon2D schnitt;
  for (const Plane* f : m_pHaus->Flaechen) {
    if (!f || f->GetTypCode() != ElementCode::TypCodeOf(ElementCode::BandDachflaeche)) continue;
    const auto& e = f->Ecken;
    const bool dreieck = e[0] == e[1];
    const Linie3D linien[2] = {Linie3D(e[0], e[3]), dreieck ? Linie3D(e[0], e[2]) : Linie3D(e[1], e[2])};
    for (const Linie3D& l : linien) {
      Punkt3D x;
      if (ebene.IntersectLinie(l, x)) schnitt.AddPunktXZ(x);
    }
  }
  schnitt.SortEcken(1);
  return schnitt.GetFlaeche();
}
