// The main window in the graphical input phases: the 2D and 3D views over the main area.
#include "app/CMainFrame.h"

#include <QStatusBar>

#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "widgets/CHideBar.h"

// ---- The graphical input phases ----

CEingabeassistentDlg* CMainFrame::Eingabeassistent() const { return eingabeassistent_; }
CDacheingabeDlg* CMainFrame::Dacheingabe() const { return dacheingabe_; }
CHoehenangabenDlg* CMainFrame::Hoehenangaben() const { return hoehenangaben_; }

void CMainFrame::ErzeugeGrafikPanels(int phase) {
  QWidget* leiste = rechteLeiste_ ? rechteLeiste_->Client() : static_cast<QWidget*>(this);
  if (!eingabeassistent_) {
    eingabeassistent_ = new CEingabeassistentDlg(this, leiste);
    eingabeassistent_->CreatePanel();
    eingabeassistent_->hide();
  }
  if (ansicht2D_) ansicht2D_->SetEingabeanzeige(eingabeassistent_);
  if (phase == Eingabephase::kDachumrisse && !dacheingabe_) {
    dacheingabe_ = new CDacheingabeDlg(ansicht2D_, this, leiste);
    dacheingabe_->CreatePanel();
    dacheingabe_->hide();
  }
  if ((phase == Eingabephase::kHoehen || phase == Eingabephase::k3D) && !hoehenangaben_) {
    hoehenangaben_ = new CHoehenangabenDlg(this, leiste);
    hoehenangaben_->CreatePanel();
    hoehenangaben_->hide();
  }
  PlatziereGrafikPanels();
}

void CMainFrame::PlatziereGrafikPanels() {
  if (!rechteLeiste_) return;
  const QRect seite = rechteLeiste_->Client()->rect();
  for (QWidget* p : {static_cast<QWidget*>(eingabeassistent_.data()), static_cast<QWidget*>(dacheingabe_.data()),
                     static_cast<QWidget*>(hoehenangaben_.data())}) {
    if (p) p->setGeometry(seite);
  }
}

void CMainFrame::VerbergeGrafikPanels() {
  for (QWidget* p : {static_cast<QWidget*>(eingabeassistent_.data()), static_cast<QWidget*>(dacheingabe_.data()),
                     static_cast<QWidget*>(hoehenangaben_.data())}) {
    if (p) p->hide();
  }
}

void CMainFrame::LoescheGrafikPanels() {
  // A panel may still be in its own handler: it goes once that has returned.
  if (ansicht2D_) {
    ansicht2D_->SetEingabeanzeige(nullptr);
    ansicht2D_->SetDachPanel(nullptr);
  }
  for (QWidget* p : {static_cast<QWidget*>(eingabeassistent_.data()), static_cast<QWidget*>(dacheingabe_.data()),
                     static_cast<QWidget*>(hoehenangaben_.data())}) {
    if (!p) continue;
    p->hide();
    p->deleteLater();
    ausgedient_.push_back(p);
  }
  eingabeassistent_ = nullptr;
  dacheingabe_ = nullptr;
  hoehenangaben_ = nullptr;
}

void CMainFrame::SetupGrafikphase(int phase) {
  Haus* haus = GetHaus();
  if (phase == Eingabephase::k3D) haus->UpdatePositionen();
  CreateEingabeViews(true, true);
  ErzeugeGrafikPanels(phase);
  switch (phase) {
    case Eingabephase::kHoehen:
      repaint();
      ansicht2D_->HighlightZone(0);
      break;
    case Eingabephase::kDachumrisse:
    case Eingabephase::k3D: repaint(); break;
    default: break;
  }
  // Each panel lays itself out for the phase: the phase's own shows, and its title is the
  // 2D view's; the others hide.
  QString titel;
  const auto zeige = [&](auto* panel) {
    if (panel && panel->ZeigePhase(phase)) titel = panel->windowTitle();
  };
  zeige(dacheingabe_.data());
  zeige(hoehenangaben_.data());
  zeige(eingabeassistent_.data());
  if (phase == Eingabephase::k3D) {
    // The 3D phase draws the building anew.
    haus->ModellGeaendert = true;
    ansicht2D_->hide();
  } else {
    ansicht2D_->setWindowTitle(titel);
    ansicht2D_->setGeometry(hauptflaeche_->geometry());
    ansicht2D_->show();
    ansicht2D_->raise();
    // The view shown already holds the picture of the phase before; the phase that opens draws
    // its own at once, not at the next click or move of the pointer over it.
    ansicht2D_->NeuZeichnen();
  }
  Zeige3DAnsicht(phase == Eingabephase::k3D);
  SetzeHinweis(phase);
}

void CMainFrame::CreateEingabeViews(bool mit2D, bool mit3D) {
  if (mit2D && !ansicht2D_) {
    vorherigeAnsicht_ = GetActiveView();
    ansicht2D_ = new C2DView(this, C2DEingabe::Ansichtsart::Eingabe, this);
    SetControlId(ansicht2D_, kErstePaneId);
    ansicht2D_->hide();
  }
  if (ansicht2D_) ansicht2D_->setGeometry(hauptflaeche_->geometry());
  if (mit3D) Erzeuge3DAnsicht();
}

// ---- The 3D view ----

void CMainFrame::Erzeuge3DAnsicht() {
  if (!ansicht3D_) {
    if (!vorherigeAnsicht_) vorherigeAnsicht_ = GetActiveView();
    ansicht3D_ = new C3DView(this, C3DView::Ansichtsart::Eingabe, this);
    SetControlId(ansicht3D_, kErstePaneId);
    ansicht3D_->hide();
  }
  ansicht3D_->setGeometry(hauptflaeche_->geometry());
}

void CMainFrame::Zeige3DAnsicht(bool zeigen) {
  if (!ansicht3D_) return;
  if (!zeigen) {
    ansicht3D_->hide();
    return;
  }
  ansicht3D_->setWindowTitle(QStringLiteral("3D-Editiermodus"));
  ansicht3D_->setGeometry(hauptflaeche_->geometry());
  if (ansicht3D_->isVisible()) {
    ansicht3D_->update();
  } else {
    ansicht3D_->show();
  }
  ansicht3D_->raise();
}

bool CMainFrame::Befehl3D(int id) {
  Haus* haus = GetHaus();
  if (!ansicht3D_ || !haus || haus->Phase != Eingabephase::k3D) return false;
  if (id == Befehl::Drucken) {
    ansicht3D_->PrintHausansicht();
  } else if (id == Befehl::Bildschirmfoto) {
    ansicht3D_->SaveBildschirmfoto();
  } else {
    return false;
  }
  return true;
}

void CMainFrame::SetzeHausbildAus3D() {
  // The view writes the picture under the document title in the start folder, which is the
  // name the document asks for.
  hausbildSchreiber_ = [this](const QString&) { return ansicht3D_ && ansicht3D_->SaveBild(); };
}
