#include "app/FensterUmgebung.h"

#include <QString>

#include "app/CMainFrame.h"
#include "platform/gui/Benutzerdialoge.h"

namespace {
std::function<void()>& Bedarfsanzeige() {
  static std::function<void()> anzeige;
  return anzeige;
}
}  // namespace

FensterUmgebung::FensterUmgebung(CMainFrame* rahmen, QWidget* parent) : rahmen_(rahmen), parent_(parent) {}

QString FensterUmgebung::TextVariantenLoeschen() {
  return QStringLiteral(
      "Für Änderungen am bestehenden Gebäude müssen alle\nSanierungsvarianten gelöscht werden. Jetzt löschen?");
}

void FensterUmgebung::SetBedarfsanzeige(std::function<void()> anzeige) { Bedarfsanzeige() = std::move(anzeige); }

void FensterUmgebung::RefreshBedarf() {
  if (Bedarfsanzeige()) Bedarfsanzeige()();
}

bool FensterUmgebung::FrageVariantenLoeschen() {
  return ZeigeMeldung(parent_, TextVariantenLoeschen(), Knoepfe::JaNein, Symbol::Keins, Antwort::Nein) ==
         Antwort::Ja;
}

void FensterUmgebung::SchliesseVariantenEditoren() {
  // The main window discards every open editor first, then the variants go.
  if (rahmen_) rahmen_->DeleteAllVarianten();
}
