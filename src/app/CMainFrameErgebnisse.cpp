// The main window's results: the demand panel with the demand view, and the places of the
// renovation detail view and of the report with its presets panel, which reports/ builds and
// drives; the commands and messages that open them.
#include "app/CMainFrame.h"

#include <QLayout>
#include <QScrollBar>

#include "app/CZAVIApp.h"
#include "app/CZAVIView.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/CSanBerechnungDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/CReportGenDlg.h"
#include "reports/ReportFenster.h"
#include "widgets/CHideBar.h"

namespace {

bool IstBedarfVariante(int id) { return id >= Befehl::BedarfVarianteErste && id < Befehl::BedarfVarianteLetzte; }

}  // namespace

CBedarfDlg* CMainFrame::BedarfPanel() const { return bedarfPanel_; }
CReportView* CMainFrame::ReportAnsicht() const { return report_ ? report_->Ansicht() : nullptr; }
const CReportGen* CMainFrame::ReportGenerator() const { return report_ ? &report_->Generator() : nullptr; }
CReportGenDlg* CMainFrame::ReportPanel() const { return report_ ? report_->Panel() : nullptr; }
CSanDetail* CMainFrame::SanDetailAnsicht() const { return sanDetail_.Ansicht(); }
CSanDetailDia* CMainFrame::SanDetailDiagramm() const { return sanDetail_.Diagramm(); }

// ---- The main area's result views ----

QWidget* CMainFrame::Hauptflaeche() const { return hauptflaeche_; }

void CMainFrame::PlatziereAnsicht(QWidget* ansicht) {
  hauptflaeche_->layout()->addWidget(ansicht);
  ansicht->hide();
}

void CMainFrame::ZeigeErgebnisansicht(QWidget* ansicht, QWidget* panel) {
  WechsleZu(ansicht, panel);
  if (panel) ZeigeNurPanel(panel);
}

void CMainFrame::SchliesseErgebnisansicht(QWidget* ansicht) { SchliesseAnsicht(ansicht); }

// ---- Commands ----

bool CMainFrame::ErgebnisUpdate(BefehlsStatus& status) {
  if (status.id != Befehl::BedarfBestand && !IstBedarfVariante(status.id)) return false;
  // The demand exists once the input is complete.
  const Haus* haus = GetHaus();
  status.enabled =
      haus && haus->Phase == Eingabephase::kErgebnis &&
      (status.id == Befehl::BedarfBestand || status.id - Befehl::BedarfVariante <= haus->AnzahlVarianten);
  return true;
}

// ---- The right side bar ----

QWidget* CMainFrame::SichtbaresPanel() const {
  if (!rechteLeiste_) return nullptr;
  for (QWidget* w : rechteLeiste_->Client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // The bar's own scroll bar (on a narrow screen) is no panel.
    if (w == static_cast<QWidget*>(rechteLeiste_->ScrollBar())) continue;
    if (w->isVisibleTo(rechteLeiste_->Client()) && !w->isWindow()) return w;
  }
  return nullptr;
}

void CMainFrame::ZeigeNurPanel(QWidget* panel) {
  if (!rechteLeiste_) return;
  for (QWidget* w : rechteLeiste_->Client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w != panel && !w->isWindow()) w->hide();
  }
  if (!panel) return;
  // A panel that opens is seen: a folded-away bar opens with it.
  rechteLeiste_->SetCollapsed(false);
  panel->setGeometry(rechteLeiste_->Client()->rect());
  panel->show();
  panel->raise();
}

void CMainFrame::PlatzierePanels() {
  if (!rechteLeiste_) return;
  const QRect r = rechteLeiste_->Client()->rect();
  for (QWidget* panel : {static_cast<QWidget*>(bedarfPanel_.data()), static_cast<QWidget*>(ReportPanel())}) {
    if (panel) panel->setGeometry(r);
  }
}

// ---- Demand panel and demand view ----

CBedarfDlg* CMainFrame::ShowBedarf(int variante) {
  Haus* haus = GetHaus();
  if (!haus) return nullptr;
  ShowBedarfView(true);
  if (!bedarfPanel_) {
    bedarfPanel_ = new CBedarfDlg(this, variante);
    bedarfPanel_->Create();
  } else {
    bedarfPanel_->Binde();
    bedarfPanel_->SetVariante(variante);
    bedarfPanel_->ShowBedarf(nullptr);
  }
  ZeigeNurPanel(bedarfPanel_);
  UpdateBedarfView(haus, bedarfPanel_->GetVariante());
  return bedarfPanel_;
}

void CMainFrame::ShowBedarfView(bool oeffnen) {
  if (!oeffnen) {
    if (!bedarfAnsicht_) return;
    CBedarfView* ansicht = bedarfAnsicht_;
    bedarfAnsicht_ = nullptr;
    SchliesseAnsicht(ansicht);
    ShowSanierungPage();
    return;
  }
  if (!bedarfAnsicht_) {
    bedarfAnsicht_ = new CBedarfView(this, hauptflaeche_);
    PlatziereAnsicht(bedarfAnsicht_);
    bedarfAnsicht_->OnInitialUpdate();
  }
  WechsleZu(bedarfAnsicht_, bedarfPanel_);
}

void CMainFrame::OnBedarfDlgClosed() {
  bedarfPanel_ = nullptr;
  // Closing the view brings the renovation page back; without a view it comes back here.
  if (bedarfAnsicht_) ShowBedarfView(false);
  else ShowSanierungPage();
}

void CMainFrame::UpdateBedarfView(Haus* haus, int variante) {
  if (bedarfAnsicht_) bedarfAnsicht_->SetData(haus, variante);
}

void CMainFrame::BerechnungsverfahrenGeaendert(int verfahren) {
  Haus* doc = GetHaus();
  if (!doc || verfahren < Haus::kVerfahrenEnEV || verfahren > Haus::kVerfahrenWsvo) return;
  // The existing building last, so that a building's monthly balance is its own.
  const auto rechneMit = [verfahren](Haus& haus) {
    if (haus.Berechnungsverfahren == verfahren) return false;
    haus.Berechnungsverfahren = verfahren;
    for (int i = haus.Ergebnisse.GetSize() - 1; i >= 0; --i) haus.ComputeEndenergie(i);
    return true;
  };
  if (rechneMit(*doc)) SetModifiedFlag();
  for (int v = 1; v < sanierungsfenster_.Anzahl(); ++v) {
    CSanEingabeDlg* editor = sanierungsfenster_.Get(v);
    if (!editor) continue;
    rechneMit(editor->Arbeitskopie());
    // A results page out of sight computes when it is shown again.
    if (CSanBerechnungDlg* seite = editor->BerechnungSeite(); seite && seite->isVisible()) seite->Berechne();
  }
  UpdateVariantenPanel();
  sanDetail_.Erneuere();
}

void CMainFrame::SchliesseErgebnisansichten() {
  // Every result view and panel shows the building being replaced: none outlives it. The
  // views opened last go first, so that each returns to the one below it.
  if (report_) report_->Schliesse();
  sanDetail_.Schliesse();
  OnFlaechenAnsicht(Nachricht::Schliessen);
  if (bedarfPanel_) {
    CBedarfDlg* panel = bedarfPanel_;
    bedarfPanel_ = nullptr;
    panel->hide();
    panel->deleteLater();
  }
  if (bedarfAnsicht_) {
    CBedarfView* ansicht = bedarfAnsicht_;
    bedarfAnsicht_ = nullptr;
    SchliesseAnsicht(ansicht);
  }
}

// ---- Renovation detail view ----

int CMainFrame::OnSanDetail(const PrivateNachricht& n) {
  if (n.wparam == Nachricht::Schliessen) {
    sanDetail_.Schliesse();
    ShowSanierungPage();
    return 1;
  }
  if (n.wparam == Nachricht::SanDetailWerte) {
    // The variant panel shows the variant the view shows.
    const std::optional<int> variante = sanDetail_.ZeigeWerte(n.werte ? n.werte->data() : nullptr);
    if (variante && sanVarianten_) sanVarianten_->ZeigeVariante(*variante);
    return 1;
  }
  ShowSanDetail(n.wparam, n.lparam, nullptr);
  return 1;
}

QWidget* CMainFrame::ShowSanDetail(int kennzahl, int variante, const Haus* gezeigt) {
  return sanDetail_.Zeige(kennzahl, variante, gezeigt);
}

void CMainFrame::LoeseSanDetail(const Haus* haus) { sanDetail_.Loese(haus); }

// ---- Report ----

int CMainFrame::OnReportAnsicht(const PrivateNachricht& n) { return report_->OnNachricht(n); }
