#pragma once

#include "model/Haus.h"
#include "renovation/CBauteilSanDlg.h"

// The measure page of one opaque kind: liste the building's list of the kind (&Haus::Boeden),
// Picker the catalogue's picker of its measures, the Art given by the kind's class.
template <auto liste, class Picker>
class CBauteilSanArt : public CBauteilSanDlg {
 protected:
  CBauteilSanArt(const Art& art, CSanEingabeDlg* editor) : CBauteilSanDlg(editor), art_(art) {}

  const Art& GetArt() const override { return art_; }
  int Anzahl() const override { return haus_ ? (haus_->*liste).GetSize() : 0; }
  DBauteilOpaque* Element(int i) const override {
    return haus_ && i >= 0 && i < Anzahl() ? (haus_->*liste)[i] : nullptr;
  }
  bool WaehleMassnahme(Wahl& wahl) override { return LassWaehlen<Picker>(wahl); }

 private:
  const Art art_;
};
