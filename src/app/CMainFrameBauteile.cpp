// The main window and the element list dialogs it runs for the elements picked in the views.
#include "app/CMainFrame.h"

#include "app/FensterUmgebung.h"
#include "elements/Boden.h"
#include "elements/Decke.h"
#include "elements/Flachdach.h"
#include "elements/Steildach.h"
#include "elements/Wand.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "model/Haus.h"
#include "model/Phase.h"

// ---- Element list dialogs ----

std::unique_ptr<HausUmgebung> CMainFrame::Umgebung(QWidget* parent) {
  return std::make_unique<FensterUmgebung>(this, parent);
}

bool CMainFrame::BestaetigeAenderung(QWidget* parent) {
  Haus* haus = GetHaus();
  if (!haus) return false;
  const std::unique_ptr<HausUmgebung> umgebung = Umgebung(parent);
  return haus->ConfirmAenderung(1, umgebung.get()) != 0;
}

void CMainFrame::OnListeGeschlossen(ElementRahmen::Art art) {
  switch (art) {
    case ElementRahmen::Art::Wand: OnWandDlgClosed(); break;
    case ElementRahmen::Art::Boden: OnBodenDlgClosed(); break;
    case ElementRahmen::Art::Decke: OnDeckeDlgClosed(); break;
    case ElementRahmen::Art::Flachdach: OnFlachdachDlgClosed(); break;
    case ElementRahmen::Art::Steildach: OnSteildachDlgClosed(); break;
  }
}

void CMainFrame::EnableEingabe(bool enable) {
  if (ansicht2D_) ansicht2D_->setEnabled(enable);
  if (ansicht3D_) ansicht3D_->setEnabled(enable);
}

void CMainFrame::EditWand(int code) {
  Haus* haus = GetHaus();
  if (!haus) return;
  haus->AktuellesElement = code;
  Wand dlg(this, this);
  dlg.DoModal();
}

int CMainFrame::EditListe(QPointer<CElementListeDlg>& slot, CElementListeDlg* dlg, int code) {
  Haus* haus = GetHaus();
  if (!haus) {
    delete dlg;
    return IDCANCEL;
  }
  EnableEingabe(false);
  haus->AktuellesElement = code;
  slot = dlg;
  const QPointer<CElementListeDlg> lauf = dlg;
  const int ergebnis = dlg->DoModal();
  // The dialog deletes itself once it has ended; a second request is harmless and covers an
  // end that did not pass through it.
  if (lauf) lauf->deleteLater();
  slot = nullptr;
  return ergebnis;
}

void CMainFrame::EditBoden(int code) { EditListe(bodenDlg_, new Boden(this, this), code); }
void CMainFrame::EditDecke(int code) { EditListe(deckeDlg_, new Decke(this, this), code); }
void CMainFrame::EditFlachdach(int code) { EditListe(flachdachDlg_, new Flachdach(this, this), code); }
int CMainFrame::EditSteildach(int code) { return EditListe(steildachDlg_, new Steildach(this, this), code); }

void CMainFrame::OnWandDlgClosed() {
  EnableEingabe(true);
  RedrawViews();
  // The element's areas and build-up are the side bar's figures too.
  UpdateRollupPages();
}

void CMainFrame::OnBodenDlgClosed() {
  bodenDlg_ = nullptr;
  OnWandDlgClosed();
}

void CMainFrame::OnDeckeDlgClosed() {
  deckeDlg_ = nullptr;
  OnWandDlgClosed();
}

void CMainFrame::OnFlachdachDlgClosed() {
  flachdachDlg_ = nullptr;
  OnWandDlgClosed();
}

void CMainFrame::OnSteildachDlgClosed() {
  steildachDlg_ = nullptr;
  OnWandDlgClosed();
}

// ---- The dormer phase ----

void CMainFrame::BeendeGaubeneingabe() {
  Haus* haus = GetHaus();
  if (!haus || haus->Phase != Eingabephase::kGaube || !ansicht2D_) return;
  ansicht2D_->ApplyGaube();
  // The input is over whatever the answer: a refused dormer is dropped.
  ansicht2D_->Gaube().Aktiv = false;
  ansicht2D_->update();
}

int CMainFrame::OnHausbild(const QString& name) {
  // Without a name the view would write the document's companion picture instead.
  if (!ansicht3D_ || name.isEmpty()) return 0;
  return ansicht3D_->SaveBild(name) ? 1 : 0;
}
