// The main window's variant commands: variants by hand in their editors, the variant entries
// of the menus, the variant panel, the automatic renovation and deleting variants.
#include "app/CMainFrame.h"

#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTabBar>

#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "app/CZAVIView.h"
#include "catalog/KatalogSanMassnahmenQuelle.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "renovation/CProgSanDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanLoeschenDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/core/CProgSan.h"
#include "reports/CSanDetail.h"
#include "widgets/CHideBar.h"

namespace {

QString VarianteText(int n) { return QStringLiteral("Variante &") + QString::number(n); }

}  // namespace

// ---- Commands ----

void CMainFrame::OnSanVariante(int id) {
  HideStartView();
  Haus* haus = GetHaus();
  if (haus && id - Befehl::SanVariante <= haus->AnzahlVarianten) OpenSanEingabeDlg(id - Befehl::SanVariante);
}

void CMainFrame::OnNeueVariante() {
  HideStartView();
  Haus* haus = GetHaus();
  if (!haus || haus->Phase != Eingabephase::kErgebnis) return;
  const int n = haus->AddVariante(true, programmoptionen_);
  UpdateVariantenPanel(n);
  OpenSanEingabeDlg(n);
}

// ---- Editors ----

CSanEingabeDlg* CMainFrame::SanEingabe(int variante) const { return sanierungsfenster_.Get(variante); }

CSanEingabeDlg* CMainFrame::OpenSanEingabeDlg(int variante) {
  if (variante < 1) return nullptr;
  QPointer<CSanEingabeDlg>& slot = sanierungsfenster_.Platz(variante);
  if (slot) {
    slot->Vorholen();
    return slot;
  }
  slot = new CSanEingabeDlg(this, variante);
  slot->Create();
  return slot;
}

void CMainFrame::OnSanEingabeDlgClosed(int variante, bool entfernt) {
  sanierungsfenster_.Geschlossen(variante, entfernt);
  // An empty variant the file holds goes with its editor: the file is not the project now.
  if (CZAVIDoc* doc = GetActiveDocument(); doc && entfernt) doc->VarianteEntfernt(variante);
  RedrawViews();
  UpdateVariantenPanel();
}

int CMainFrame::OnSanierungTab(int variante, int tab) {
  Haus* haus = GetHaus();
  if (!haus || variante < 1 || variante > haus->AnzahlVarianten || OptimiererLaeuft()) return 1;
  CSanEingabeDlg* editor = OpenSanEingabeDlg(variante);
  if (editor && tab >= 0 && tab < CSanEingabeDlg::AnzahlTabs) {
    editor->TabBar()->setCurrentIndex(tab);
    editor->SelectPage(tab);
  }
  return 1;
}

void CMainFrame::VerwirfEditoren(int ab) { sanierungsfenster_.VerwirfAb(ab); }

QString CMainFrame::TextEditorenSchliessen(int n) {
  return QStringLiteral(
             "Für diese Aktion müssen alle Sanierungs- und Bedarfsfenster für die Variante %1 und "
             "höher geschlossen werden.\nDaten übernehmen und Fenster schließen?")
      .arg(n);
}

// ---- Menus and panel ----

int CMainFrame::AddVarianteMenuItems(int n) {
  QMenu* berechnung = Menu(kMenuBerechnung);
  QMenu* sanierung = Menu(kMenuSanierung);
  if (!berechnung || !sanierung) return n;
  QAction* bedarf = app_.Router().Aktion(Befehl::BedarfVariante + n, VarianteText(n), this);
  QAction* editor = app_.Router().Aktion(Befehl::SanVariante + n, VarianteText(n), this);
  if (n <= 16) {
    bedarf->setStatusTip(QStringLiteral("Öffnet das Berechnungsfenster für Sanierungsvariante %1").arg(n));
    editor->setStatusTip(QStringLiteral("Öffnet das Sanierungsfenster für Sanierungsvariante %1").arg(n));
  }
  berechnung->addAction(bedarf);
  const QList<QAction*> eintraege = sanierung->actions();
  if (n == 1) {
    QAction* trenner = new QAction(this);
    trenner->setSeparator(true);
    sanierung->insertAction(eintraege.isEmpty() ? nullptr : eintraege.front(), trenner);
  }
  const QList<QAction*> jetzt = sanierung->actions();
  sanierung->insertAction(n - 1 < jetzt.size() ? jetzt[n - 1] : nullptr, editor);
  app_.Router().Aktualisiere(bedarf);
  app_.Router().Aktualisiere(editor);
  return n;
}

void CMainFrame::UpdateVarianteMenu() {
  Haus* haus = GetHaus();
  const int anzahl = haus ? haus->AnzahlVarianten : 0;
  for (int n = 1; n <= anzahl; ++n) {
    if (!Aktion(Befehl::BedarfVariante + n)) AddVarianteMenuItems(n);
  }
  for (int n = anzahl + 1;; ++n) {
    QAction* bedarf = Aktion(Befehl::BedarfVariante + n);
    if (!bedarf) break;
    delete bedarf;
    delete Aktion(Befehl::SanVariante + n);
  }
  if (QMenu* sanierung = Menu(kMenuSanierung); sanierung && !sanierung->actions().isEmpty()) {
    QAction* erste = sanierung->actions().front();
    if (erste->isSeparator()) delete erste;
  }
}

CSanVariantenDlg* CMainFrame::VariantenPanel() const { return sanVarianten_; }

void CMainFrame::SetupVariantenPanel(int phase) {
  if (phase != Eingabephase::kErgebnis) {
    if (sanVarianten_) sanVarianten_->hide();
    return;
  }
  if (!sanVarianten_ && rechteLeiste_) {
    sanVarianten_ = new CSanVariantenDlg(this);
    sanVarianten_->Create(rechteLeiste_->Client());
    // The menus of the variants are brought in line whenever they open.
    for (int pos : {kMenuBerechnung, kMenuSanierung}) {
      if (QMenu* m = Menu(pos)) connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateVarianteMenu);
    }
  }
  if (sanVarianten_) {
    sanVarianten_->show();
    sanVarianten_->raise();
  }
  UpdateVariantenPanel();
}

void CMainFrame::ZeigeVariantenPanel() {
  Haus* haus = GetHaus();
  if (!sanVarianten_ || !haus || haus->Phase != Eingabephase::kErgebnis) return;
  ZeigeNurPanel(sanVarianten_);
  sanVarianten_->raise();
}

void CMainFrame::UpdateVariantenPanel(int zeigen) {
  UpdateVarianteMenu();
  if (sanVarianten_) sanVarianten_->UpdateVarianten(GetHaus(), zeigen);
  app_.Router().AktualisiereAlle();
}

void CMainFrame::OnVarianteGewaehlt(int v) { sanDetail_.ZeigeVariante(v); }

// ---- Automatic renovation ----

QString CMainFrame::TextOptionenEingestellt() {
  return QStringLiteral("Haben Sie schon die Optionen für die programmgesteuerte Sanierung eingestellt?");
}

QString CMainFrame::TextSchliessenImLauf() {
  return QStringLiteral(
      "Die programmgesteuerte Sanierung läuft: ZAVI kann beendet werden, wenn sie abgeschlossen oder "
      "abgebrochen ist.");
}

void CMainFrame::OnAutomatischeSanierung() {
  if (OptimiererLaeuft()) return;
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
  CProgSanDlg anzeige(this, this);
  CProgSan optimierer(*haus, programmoptionen_, quelle, anzeige, BenutzerZahlenstil());
  // The run pumps events: the building it adds its variants to must stay, so nothing but its
  // progress dialog takes input meanwhile.
  // A window closed meanwhile is refused; the status bar says why until the run has ended.
  eingabesperre_.Sperren(app_.Router(), &anzeige, [this] { statusbar_->showMessage(TextSchliessenImLauf()); });
  const bool gefunden = optimierer.RunOptimierung();
  eingabesperre_.Freigeben();
  if (statusbar_->currentMessage() == TextSchliessenImLauf()) statusbar_->clearMessage();
  // A run cut short gives fewer or other variants than a whole one: the status bar says how
  // far it came.
  if (const std::string abbruch = optimierer.GetAbbruchText(); !abbruch.empty())
    statusbar_->showMessage(QString::fromStdString(abbruch));
  if (gefunden) {
    const int vorher = haus->AnzahlVarianten;
    const int k = optimierer.AddVarianten(*haus);
    if (k > 0) SetModifiedFlag();
    // The panel shows the best of the new variants, the first one added.
    UpdateVariantenPanel(k > 0 ? vorher + 1 : 0);
    for (int v = vorher + 1; v <= vorher + k; ++v) OpenSanEingabeDlg(v);
    return;
  }
  UpdateVariantenPanel();
}

// ---- Deleting variants ----

QString CMainFrame::TextAlleVariantenLoeschen() { return QStringLiteral("Alle Sanierungsvarianten löschen?"); }

void CMainFrame::OnVarianteLoeschen() {
  CSanLoeschenDlg dlg(this);
  if (Haus* haus = GetHaus()) dlg.m_MaxNummer = std::max(1, haus->AnzahlVarianten);
  const int n = dlg.DoModal();
  if (n < 1) return;
  // The building is asked for only now: the dialog's modal loop may have replaced it.
  Haus* haus = GetHaus();
  if (!haus || n > haus->AnzahlVarianten) return;
  if (sanierungsfenster_.OffenAb(n)) {
    if (ZeigeMeldung(this, TextEditorenSchliessen(n), Knoepfe::OkAbbrechen, Symbol::Frage, Antwort::Ok) !=
        Antwort::Ok) {
      return;
    }
    // As the question says: the editors of the later variants take their input over before
    // those variants move down; only the deleted variant's editor is discarded. An editor
    // whose input its checks refuse stays open and says why; nothing is deleted.
    if (!sanierungsfenster_.UebernimmUeber(n)) return;
    VerwirfEditoren(n);
    haus = GetHaus();
    if (!haus || n > haus->AnzahlVarianten) return;
  }
  haus->DeleteVariante(n);
  if (CZAVIDoc* doc = GetActiveDocument()) doc->VarianteEntfernt(n);
  SetModifiedFlag();
  RedrawViews();
  UpdateVariantenPanel();
}

void CMainFrame::OnAlleVariantenLoeschen() {
  if (ZeigeMeldung(this, TextAlleVariantenLoeschen(), Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) !=
      Antwort::Ja) {
    return;
  }
  Haus* haus = GetHaus();
  const bool hatte = haus && haus->AnzahlVarianten > 0;
  DeleteAllVarianten();
  // The deleted variants are a change of the project; without the mark closing would not ask.
  if (hatte) SetModifiedFlag();
  app_.Router().AktualisiereAlle();
}
