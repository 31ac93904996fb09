#pragma once

#include "model/Haus.h"
#include "model/SanBauteilZeile.h"
#include "model/SanFensterZeile.h"
#include "renovation/core/SanKandidat.h"

// The element list of a kind.
template <SanArt A>
auto& GetSanListe(Haus& h) {
  if constexpr (A == SanArt::Flachdach) return h.Flachdaecher;
  else if constexpr (A == SanArt::Steildach) return h.Steildaecher;
  else if constexpr (A == SanArt::Decke) return h.Decken;
  else if constexpr (A == SanArt::Wand) return h.Waende;
  else if constexpr (A == SanArt::Boden) return h.Boeden;
  else return h.Fenster;
}

// A candidate of one of the five opaque kinds, with its catalogue row.
template <SanArt A>
class XDBOpakSanKandidat : public SanBauteilKandidat {
  static_assert(A != SanArt::Fenster && A != SanArt::Heizung);

 public:
  XDBOpakSanKandidat() = default;
  explicit XDBOpakSanKandidat(const SanBauteilZeile& zeile) : Zeile(zeile) {}

  SanArt GetArt() const override { return A; }

  bool ApplyKandidat(Haus& haus, int v) const override {
    bool genommen = KeineMassnahme != 0;
    for (auto* e : GetSanListe<A>(haus)) {
      if (!e) continue;
      // The slot is emptied first, so that a measure the element refuses leaves no earlier
      // measure behind.
      e->GetMassnahme(v).Reset();
      if (!KeineMassnahme && e->ApplyMassnahme(v, Zeile)) genommen = true;
    }
    return genommen;
  }

  SanBauteilZeile Zeile;
};

using XDBFlachdachSanKandidat = XDBOpakSanKandidat<SanArt::Flachdach>;
using XDBSteildachSanKandidat = XDBOpakSanKandidat<SanArt::Steildach>;
using XDBDeckeSanKandidat = XDBOpakSanKandidat<SanArt::Decke>;
using XDBWandSanKandidat = XDBOpakSanKandidat<SanArt::Wand>;
using XDBBodenSanKandidat = XDBOpakSanKandidat<SanArt::Boden>;

// A window candidate, with its row of the window measures.
class XDBFensterSanKandidat : public SanBauteilKandidat {
 public:
  XDBFensterSanKandidat() = default;
  explicit XDBFensterSanKandidat(const SanFensterZeile& zeile) : Zeile(zeile) {}

  SanArt GetArt() const override { return SanArt::Fenster; }

  bool ApplyKandidat(Haus& haus, int v) const override {
    bool genommen = KeineMassnahme != 0;
    for (DFenster* f : haus.Fenster) {
      if (!f) continue;
      f->ResetMassnahme(v);
      if (!KeineMassnahme && f->ApplyMassnahme(v, Zeile)) genommen = true;
    }
    return genommen;
  }

  SanFensterZeile Zeile;
};
