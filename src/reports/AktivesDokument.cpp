#include "reports/AktivesDokument.h"

#include "app/CMainFrame.h"
#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"

CMainFrame* HauptRahmen() {
  CZAVIApp* app = CZAVIApp::Instanz();
  return app ? app->GetMainWnd() : nullptr;
}

CZAVIDoc* AktivesDokument() {
  CMainFrame* rahmen = HauptRahmen();
  return rahmen ? rahmen->GetActiveDocument() : nullptr;
}

Haus* AktivesHaus() {
  CZAVIDoc* doc = AktivesDokument();
  return doc ? doc->GetHaus() : nullptr;
}

QString Versionstext() {
  CMainFrame* rahmen = HauptRahmen();
  return rahmen ? rahmen->Versionstext : QString();
}

QString DokumentTitel() {
  CZAVIDoc* doc = AktivesDokument();
  return doc ? doc->GetTitle() : QString();
}
