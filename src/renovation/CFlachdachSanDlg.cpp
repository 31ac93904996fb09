#include "renovation/CFlachdachSanDlg.h"

#include "catalogdialogs/CSanierungFlachdachDlg.h"
#include "model/Haus.h"

CFlachdachSanDlg::CFlachdachSanDlg(CSanEingabeDlg* editor) : CBauteilSanDlg(editor) {}

CFlachdachSanDlg::~CFlachdachSanDlg() = default;

const CBauteilSanDlg::Art& CFlachdachSanDlg::GetArt() const {
  static const Art art{BenutzerMassnahmen::Tabelle::Flachdach, "Bitte die zu sanierenden Flachdächer bestimmen!",
                       "Sanierungsmaßnahme für Flachdach Nr. ", true, "Flachdächer"};
  return art;
}

int CFlachdachSanDlg::Anzahl() const { return haus_ ? haus_->Flachdaecher.GetSize() : 0; }

DBauteilOpaque* CFlachdachSanDlg::Element(int i) const {
  return haus_ && i >= 0 && i < Anzahl() ? haus_->Flachdaecher[i] : nullptr;
}

bool CFlachdachSanDlg::WaehleMassnahme(Wahl& wahl) { return LassWaehlen<CSanierungFlachdachDlg>(wahl); }
