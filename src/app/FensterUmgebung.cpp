#include "app/FensterUmgebung.h"

#include <QString>

#include "app/CMainFrame.h"
#include "platform/gui/Benutzerdialoge.h"
#include "reports/CBedarfDlg.h"

FensterUmgebung::FensterUmgebung(CMainFrame* rahmen, QWidget* parent) : rahmen_(rahmen), parent_(parent) {}

QString FensterUmgebung::TextVariantenLoeschen() {
  return QStringLiteral(
      "Für Änderungen am bestehenden Gebäude müssen alle\nSanierungsvarianten gelöscht werden. Jetzt löschen?");
}

void FensterUmgebung::RefreshBedarf() {
  // A variant editor's working copy is no longer what the panel shows.
  if (CBedarfDlg* panel = rahmen_ ? rahmen_->BedarfPanel() : nullptr) panel->ShowBedarf(nullptr);
}

bool FensterUmgebung::FrageVariantenLoeschen() {
  return ZeigeMeldung(parent_, TextVariantenLoeschen(), Knoepfe::JaNein, Symbol::Keins, Antwort::Nein) ==
         Antwort::Ja;
}

void FensterUmgebung::SchliesseVariantenEditoren() {
  // The main window discards every open editor first, then the variants go.
  if (rahmen_) rahmen_->DeleteAllVarianten();
}
