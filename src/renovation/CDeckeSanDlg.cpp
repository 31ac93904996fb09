#include "renovation/CDeckeSanDlg.h"

#include "catalogdialogs/CSanierungDeckeDlg.h"
#include "model/Haus.h"

CDeckeSanDlg::CDeckeSanDlg(CSanEingabeDlg* editor) : CBauteilSanDlg(editor) {}

CDeckeSanDlg::~CDeckeSanDlg() = default;

const CBauteilSanDlg::Art& CDeckeSanDlg::GetArt() const {
  static const Art art{BenutzerMassnahmen::Tabelle::Decke, "Bitte die zu sanierenden Decken bestimmen!",
                       "Sanierungsmaßnahme für Decke Nr. ", false, "Decken"};
  return art;
}

int CDeckeSanDlg::Anzahl() const { return haus_ ? haus_->Decken.GetSize() : 0; }

DBauteilOpaque* CDeckeSanDlg::Element(int i) const {
  return haus_ && i >= 0 && i < Anzahl() ? haus_->Decken[i] : nullptr;
}

bool CDeckeSanDlg::WaehleMassnahme(Wahl& wahl) { return LassWaehlen<CSanierungDeckeDlg>(wahl); }
