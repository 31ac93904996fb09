#include "renovation/CBodenSanDlg.h"

#include "catalogdialogs/CSanierungBodenDlg.h"
#include "model/Haus.h"

CBodenSanDlg::CBodenSanDlg(CSanEingabeDlg* editor) : CBauteilSanDlg(editor) {}

CBodenSanDlg::~CBodenSanDlg() = default;

const CBauteilSanDlg::Art& CBodenSanDlg::GetArt() const {
  static const Art art{BenutzerMassnahmen::Tabelle::Boden, "Bitte die zu sanierenden Böden bestimmen!",
                       "Sanierungsmaßnahme für Boden Nr. ", false, "Böden"};
  return art;
}

int CBodenSanDlg::Anzahl() const { return haus_ ? haus_->Boeden.GetSize() : 0; }

DBauteilOpaque* CBodenSanDlg::Element(int i) const {
  return haus_ && i >= 0 && i < Anzahl() ? haus_->Boeden[i] : nullptr;
}

bool CBodenSanDlg::WaehleMassnahme(Wahl& wahl) { return LassWaehlen<CSanierungBodenDlg>(wahl); }
