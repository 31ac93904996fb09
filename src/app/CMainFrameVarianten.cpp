// The main window's variant commands: the automatic renovation and deleting variants.
#include "app/CMainFrame.h"

#include "app/CZAVIApp.h"
#include "model/Haus.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "renovation/CProgSan.h"
#include "renovation/CProgSanDlg.h"
#include "renovation/CSanLoeschenDlg.h"
#include "renovation/KatalogSanMassnahmenQuelle.h"

// ---- Automatic renovation ----

QString CMainFrame::TextOptionenEingestellt() {
  return QStringLiteral("Haben Sie schon die Optionen für die programmgesteuerte Sanierung eingestellt?");
}

void CMainFrame::OnAutomatischeSanierung() {
  HideStartView();
  const Antwort a =
      ZeigeMeldung(this, TextOptionenEingestellt(), Knoepfe::JaNeinAbbrechen, Symbol::Frage, Antwort::Ja);
  if (a == Antwort::Abbrechen) {
    ShowSanierungPage();
    return;
  }
  if (a == Antwort::Nein) OnOptionen();
  repaint();
  Haus* haus = GetHaus();
  if (!haus) return;
  KatalogSanMassnahmenQuelle quelle;
  CProgSanDlg anzeige(this);
  anzeige.SetSanierungsseite([this] { ShowSanierungPage(); });
  CProgSan optimierer(*haus, Programmoptionen, quelle, anzeige, BenutzerZahlenstil());
  if (optimierer.RunOptimierung()) {
    if (optimierer.AddVarianten(*haus) > 0) SetModifiedFlag();
  }
}

// ---- Deleting variants ----

QString CMainFrame::TextAlleVariantenLoeschen() { return QStringLiteral("Alle Sanierungsvarianten löschen?"); }

void CMainFrame::OnVarianteLoeschen() {
  CSanLoeschenDlg dlg(this);
  const int n = dlg.DoModal();
  if (n < 1) return;
  // The building is asked for only now: the dialog's modal loop may have replaced it.
  Haus* haus = GetHaus();
  if (!haus || n > haus->AnzahlVarianten) return;
  haus->DeleteVariante(n);
  SetModifiedFlag();
  RedrawViews();
  app_.Router().AktualisiereAlle();
}

void CMainFrame::OnAlleVariantenLoeschen() {
  if (ZeigeMeldung(this, TextAlleVariantenLoeschen(), Knoepfe::JaNein, Symbol::Frage, Antwort::Ja) != Antwort::Ja) {
    return;
  }
  Haus* haus = GetHaus();
  const bool hatte = haus && haus->AnzahlVarianten > 0;
  DeleteAllVarianten();
  // The deleted variants are a change of the project; without the mark closing would not ask.
  if (hatte) SetModifiedFlag();
  app_.Router().AktualisiereAlle();
}
