// What the views, the result windows and the renovation pages ask of the main window.
#include "app/CMainFrame.h"
#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "platform/gui/Befehle.h"
#include "widgets/CHideBar.h"

// No active document gives nullopt, which a caller can tell apart from a document whose title is
// empty.
std::optional<QString> CMainFrame::DokumentTitel() const {
  const CZAVIDoc* doc = GetActiveDocument();
  if (!doc) return std::nullopt;
  return doc->GetTitle();
}

// Unlike DokumentTitel, a missing document and an empty path look the same here: both give an
// empty string.
QString CMainFrame::DokumentPfad() const {
  const CZAVIDoc* doc = GetActiveDocument();
  return doc ? doc->GetPathName() : QString();
}

QString CMainFrame::GetStartordner() const { return startordner_; }

const DOptionen& CMainFrame::GetProgrammoptionen() const { return programmoptionen_; }

QString CMainFrame::GetVersionstext() const { return versionstext_; }

QWidget* CMainFrame::Fenster() { return this; }

NachrichtenZiel* CMainFrame::Nachrichtenziel() { return this; }

// Null while there is no right bar, so test the result before using it as a parent.
QWidget* CMainFrame::RechteLeisteClient() const { return rechteLeiste_ ? rechteLeiste_->Client() : nullptr; }

void CMainFrame::ZeigeHilfe() { app_.Router().Ausfuehren(Befehl::Hilfe); }

int CMainFrame::GetOffeneEditoren() const { return offeneEditoren_; }

// Stores the count as given, with no range check or notification.
void CMainFrame::SetOffeneEditoren(int anzahl) { offeneEditoren_ = anzahl; }
