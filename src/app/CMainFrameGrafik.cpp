// The main window in the graphical input phases: the 2D and 3D views over the main area.
#include "app/CMainFrame.h"

#include <QStatusBar>

#include "app/Eingabephasen.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CHausGenerator.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

// ---- The graphical input phases ----

void CMainFrame::SetupGrafikphase(int phase) {
  Haus* haus = GetHaus();
  if (phase == Eingabephasen::k3D) haus->UpdatePositionen();
  CreateEingabeViews(true, true);
  QString titel;
  bool zeige2D = true;
  switch (phase) {
    case Eingabephasen::kGrundriss: titel = QStringLiteral("Grundrißeingabe"); break;
    case Eingabephasen::kNordrichtung: titel = QStringLiteral("Geographische Ausrichtung"); break;
    case Eingabephasen::kHoehen:
      titel = QStringLiteral("Höhenangaben");
      repaint();
      ansicht2D_->HighlightZone(0);
      break;
    case Eingabephasen::kDachumrisse:
      titel = QStringLiteral("Dacheingabe");
      repaint();
      break;
    case Eingabephasen::k3D:
      // The 3D phase draws the building anew.
      repaint();
      haus->ModellGeaendert = 1;
      zeige2D = false;
      break;
    case Eingabephasen::kGaube: titel = QStringLiteral("Gaubeneingabe"); break;
    default: break;
  }
  if (zeige2D) {
    ansicht2D_->setWindowTitle(titel);
    ansicht2D_->setGeometry(hauptflaeche_->geometry());
    ansicht2D_->show();
    ansicht2D_->raise();
  } else {
    ansicht2D_->hide();
  }
  Zeige3DAnsicht(phase == Eingabephasen::k3D);
  SetzeHinweis(phase);
}

void CMainFrame::CreateEingabeViews(bool mit2D, bool mit3D) {
  // The 3D view is not part of the program yet; only the 2D view is made.
  (void)mit3D;
  if (mit2D && !ansicht2D_) {
    VorherigeAnsicht = GetActiveView();
    ansicht2D_ = new C2DView(this, 0);
    SetControlId(ansicht2D_, kErstePaneId);
    ansicht2D_->hide();
  }
  if (ansicht2D_) ansicht2D_->setGeometry(hauptflaeche_->geometry());
  if (mit3D) Erzeuge3DAnsicht();
}

// ---- The 3D view ----

void CMainFrame::Erzeuge3DAnsicht() {
  if (!ansicht3D_) {
    if (!VorherigeAnsicht) VorherigeAnsicht = GetActiveView();
    ansicht3D_ = new C3DView(this, 0);
    ansicht3D_->SetHausQuelle([this] { return GetHaus(); });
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

bool CMainFrame::ErzeugeHausmodell() {
  Haus* haus = GetHaus();
  if (!haus) return false;
  CHausGenerator generator(this, haus);
  const std::int32_t ergebnis = generator.GenerateHaus();
  SetModifiedFlag();
  // The 3D view compiles the new surfaces at its next paint.
  haus->ModellGeaendert = 1;
  if (ergebnis != 0) return true;
  Meldung m;
  m.titel = QStringLiteral("Dach Generator Warnung");
  m.text = QStringLiteral(
      "Das Dach konnte nicht ohne Schnittpunkte mit den Wänden konstruiert werden.\n\nMöchten Sie dennoch "
      "fortfahren?\n\nWarnung: Die Berechnung kann nicht korrekt durchgeführt werden.");
  m.knoepfe = Knoepfe::JaNein;
  m.symbol = Symbol::Warnung;
  m.vorgabe = Antwort::Ja;
  return ZeigeMeldung(this, m) == Antwort::Ja;
}

bool CMainFrame::Befehl3D(int id) {
  Haus* haus = GetHaus();
  if (!ansicht3D_ || !haus || haus->Phase != Eingabephasen::k3D) return false;
  if (id == Befehl::Drucken) {
    ansicht3D_->PrintHausansicht();
  } else if (id == Befehl::Bildschirmfoto) {
    ansicht3D_->SaveBildschirmfoto();
  } else {
    return false;
  }
  return true;
}

void CMainFrame::SetzeHausbildSchreiber() {
  // The view writes the picture under the document title in the start folder, which is the
  // name the document asks for.
  HausbildSchreiber = [this](const QString&) { return ansicht3D_ && ansicht3D_->SaveBild(); };
}
