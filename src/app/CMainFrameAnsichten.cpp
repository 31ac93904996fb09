// The views of the main area: the result views over the start view and the history that restores it.
#include "app/CMainFrame.h"

#include <QLayout>

#include "app/CZAVIApp.h"
#include "app/CZAVIView.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "reports/CBedarfView.h"
#include "reports/CFlaechenView.h"

// ---- Main-area views ----

bool CMainFrame::PushViewHistory(const VerlaufEintrag& eintrag) { return verlauf_.Push(eintrag); }

void CMainFrame::WechsleZu(QWidget* ansicht, QWidget* eigenesPanel) {
  QWidget* vorher = GetActiveView();
  if (ansicht != vorher) {
    // A full history still switches; it only records nothing.
    PushViewHistory({vorher, SichtbaresPanel(), eigenesPanel});
    const int id = GetControlId(ansicht);
    SetControlId(ansicht, kErstePaneId);
    SetControlId(vorher, id);
    ansicht->show();
    vorher->hide();
    aktiveAnsicht_ = ansicht;
    RecalcLayout();
  }
  HideStartView();
  ansicht->show();
  // The commands of the new main-area view (print) are live now.
  app_.Router().AktualisiereAlle();
}

void CMainFrame::SchliesseAnsicht(QWidget* ansicht) {
  if (ansicht != GetActiveView()) {
    // Closed out of order: the main area stays as it is.
    verlauf_.Entferne(ansicht);
    SetControlId(ansicht, 0);
    ansicht->hide();
    ansicht->deleteLater();
    return;
  }
  QWidget* zurueck = nullptr;
  const VerlaufEintrag eintrag = verlauf_.Pop();
  zurueck = eintrag.Ansicht;
  // An empty history or a view that is gone gives the main area back to the start view; the
  // view being closed never becomes the active one.
  if (!zurueck || zurueck == ansicht) zurueck = startansicht_;
  SetControlId(zurueck, kErstePaneId);
  SetControlId(ansicht, 0);
  zurueck->show();
  aktiveAnsicht_ = zurueck == startansicht_ ? nullptr : zurueck;
  ansicht->hide();
  // The close may come from inside the view's own handler.
  ansicht->deleteLater();
  if (eintrag.Verbergen) eintrag.Verbergen->hide();
  if (eintrag.Zeigen) eintrag.Zeigen->show();
  RecalcLayout();
  app_.Router().AktualisiereAlle();
}

void CMainFrame::ShowSanierungPage() {
  if (GetActiveView() != startansicht_) return;
  startansicht_->SetMode(2);
  startansicht_->show();
  startansicht_->LoadFromResource(CZAVIView::kSanierungsseite);
  ZeigeVariantenPanel();
}

int CMainFrame::OnFlaechenAnsicht(int wparam) {
  if (wparam == Nachricht::Schliessen) {
    if (flaechenAnsicht_) {
      CFlaechenView* ansicht = flaechenAnsicht_;
      flaechenAnsicht_ = nullptr;
      SchliesseAnsicht(ansicht);
    }
    return 1;
  }
  if (!flaechenAnsicht_) {
    flaechenAnsicht_ = new CFlaechenView(this, hauptflaeche_);
    hauptflaeche_->layout()->addWidget(flaechenAnsicht_);
    flaechenAnsicht_->hide();
    flaechenAnsicht_->OnInitialUpdate();
  }
  WechsleZu(flaechenAnsicht_, nullptr);
  return 1;
}
