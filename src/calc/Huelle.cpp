/*
 * Copies what the calculations need from a building's element lists into flat buffers, either as
 * the elements stand or with the measures of one variant taken in. The building is only read. The
 * spans handed out by Sicht point into these buffers, so the buffer must outlive them, and a
 * refill while they are in use can leave them dangling.
 */
#include "calc/Huelle.h"

#include "model/Haus.h"
#include "model/SanierterUWert.h"

namespace {

// Null both for an index outside the list and for an empty slot, so callers test only the result.
template <class Element>
const auto* MassnahmeAt(const Element& e, int k) {
  return k >= 0 && k < e.Massnahmen.GetSize() ? e.Massnahmen[k] : nullptr;
}

// Heat-flow direction of the air layers: upwards for roofs and ceilings, horizontal for
// walls, downwards for floors.
constexpr int kRichtung[5] = {1, 1, 1, 0, 2};

template <class Liste>
void FuelleOpak(const Liste& liste, int variante, int richtung, std::vector<OpakWerte>& werte) {
  // A refilled buffer keeps its old entries, so each pass must set or reset every field of each
  // one.
  werte.resize(static_cast<std::size_t>(liste.GetSize()));
  for (int i = 0; i < liste.GetSize(); ++i) {
    OpakWerte& w = werte[static_cast<std::size_t>(i)];
    const auto* e = liste[i];
    if (!e) {
      w = OpakWerte{};
      continue;
    }
    w.Vorhanden = true;
    w.Flaeche = e->Flaeche;
    w.kWert = e->kWert;
    if constexpr (requires { e->Angrenzung; }) {
      w.Angrenzung = e->Angrenzung;
    } else {
      // A pitched roof keeps no adjoinment: it lies against the outside air, as a flat roof does.
      w.Angrenzung = DFlachdach::kAussenluft;
    }
    if (variante > 0) {
      if (const auto* m = MassnahmeAt(*e, variante)) w.kWert = GetSanierterUWert(w.kWert, *m, richtung);
    }
  }
}

void FuelleFenster(const DFensterArray& liste, int variante, std::vector<FensterWerte>& werte) {
  werte.resize(static_cast<std::size_t>(liste.GetSize()));
  for (int i = 0; i < liste.GetSize(); ++i) {
    FensterWerte& w = werte[static_cast<std::size_t>(i)];
    const DFenster* f = liste[i];
    if (!f) {
      w = FensterWerte{};
      continue;
    }
    w.Vorhanden = true;
    w.Flaeche = f->Flaeche;
    w.kWertGlas = f->kWertGlas;
    w.gWert = f->gWert;
    w.kWertRahmen = f->kWertRahmen;
    w.Rahmenanteil = f->Rahmenanteil;
    w.Reduktionsfaktor = f->Reduktionsfaktor;
    w.Orientierung = f->Orientierung;
    w.Neigung = f->Neigung;
    if (variante > 0) {
      const auto* m = MassnahmeAt(*f, variante);
      // A window measure replaces the glass and frame values; area, orientation, tilt and
      // reduction factor stay those of the existing window.
      if (m && m->IstMassnahme()) {
        w.kWertGlas = m->kWertGlas;
        w.gWert = m->gWert;
        w.kWertRahmen = m->kWertRahmen;
        w.Rahmenanteil = m->Rahmenanteil;
      }
    }
    // Must follow the variant block, otherwise the U-value would still be that of the old glass
    // and frame.
    w.UWert = GetFensterUWert(w.Rahmenanteil, w.kWertGlas, w.kWertRahmen);
  }
}

}  // namespace

// The kind's number also indexes kRichtung and Opak. Both have five entries, so windows, number 5,
// must use their own list.
void HuellenPuffer::FuelleArt(const Haus& h, HuellenArt art, int variante) {
  const std::size_t i = static_cast<std::size_t>(art);
  switch (art) {
    case HuellenArt::Flachdach: FuelleOpak(h.Flachdaecher, variante, kRichtung[i], Opak[i]); break;
    case HuellenArt::Steildach: FuelleOpak(h.Steildaecher, variante, kRichtung[i], Opak[i]); break;
    case HuellenArt::Decke: FuelleOpak(h.Decken, variante, kRichtung[i], Opak[i]); break;
    case HuellenArt::Wand: FuelleOpak(h.Waende, variante, kRichtung[i], Opak[i]); break;
    case HuellenArt::Boden: FuelleOpak(h.Boeden, variante, kRichtung[i], Opak[i]); break;
    case HuellenArt::Fenster: FuelleFenster(h.Fenster, variante, Fenster); break;
  }
}

void HuellenPuffer::Fuelle(const Haus& h, int variante) {
  for (int a = 0; a < 6; ++a) FuelleArt(h, static_cast<HuellenArt>(a), variante);
}

// Filled by position: the five opaque lists share one type, so the compiler would not notice a
// swap.
Huelle HuellenPuffer::Sicht() const { return {Opak[0], Opak[1], Opak[2], Opak[3], Opak[4], Fenster}; }
