#include "renovation/CSteildachSanDlg.h"

#include "catalogdialogs/CSanierungSteildachDlg.h"
#include "model/Haus.h"

CSteildachSanDlg::CSteildachSanDlg(CSanEingabeDlg* editor) : CBauteilSanDlg(editor) {}

CSteildachSanDlg::~CSteildachSanDlg() = default;

const CBauteilSanDlg::Art& CSteildachSanDlg::GetArt() const {
  static const Art art{BenutzerMassnahmen::Tabelle::Steildach, "Bitte die zu sanierenden Steildächer bestimmen!",
                       "Sanierungsmaßnahme für Steildach Nr. ", true, "Steildächer"};
  return art;
}

int CSteildachSanDlg::Anzahl() const { return haus_ ? haus_->Steildaecher.GetSize() : 0; }

DBauteilOpaque* CSteildachSanDlg::Element(int i) const {
  return haus_ && i >= 0 && i < Anzahl() ? haus_->Steildaecher[i] : nullptr;
}

bool CSteildachSanDlg::WaehleMassnahme(Wahl& wahl) { return LassWaehlen<CSanierungSteildachDlg>(wahl); }
