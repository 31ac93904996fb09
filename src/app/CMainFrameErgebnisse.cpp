// The main window's results: the demand panel with the demand view, the renovation detail view
// and the report with its presets panel, and the commands and messages that open them.
#include "app/CMainFrame.h"

#include <QLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

#include <exception>

#include "app/CZAVIApp.h"
#include "app/CZAVIView.h"
#include "app/core/Dateivorschlag.h"
#include "app/core/ReportOrdner.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/CSanBerechnungDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "reports/CSanDetail.h"
#include "reports/CSanDetailDia.h"
#include "reports/core/CReportGen.h"
#include "widgets/CHideBar.h"

namespace {

constexpr int kSanDetailId = 0xE901;

bool IstBedarfVariante(int id) { return id >= Befehl::BedarfVarianteErste && id < Befehl::BedarfVarianteLetzte; }

}  // namespace

CBedarfDlg* CMainFrame::BedarfPanel() const { return bedarfPanel_; }
CReportView* CMainFrame::ReportAnsicht() const { return reportAnsicht_; }

namespace {

// A print of the report proposes a file named after the document and the variant shown.
void BenenneDruck(CReportView* ansicht, const CMainFrame& rahmen, int variante) {
  if (!ansicht) return;
  const std::string titel = rahmen.DokumentTitel().value_or(QString()).toStdString();
  ansicht->SetDruckname(QString::fromStdString(ReportDateiname(titel, variante)));
}

}  // namespace
CReportGenDlg* CMainFrame::ReportPanel() const { return reportPanel_; }
CSanDetail* CMainFrame::SanDetailAnsicht() const { return sanDetail_; }
CSanDetailDia* CMainFrame::SanDetailDiagramm() const { return sanDetailDia_; }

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
  for (QWidget* panel : {static_cast<QWidget*>(bedarfPanel_.data()), static_cast<QWidget*>(reportPanel_.data())}) {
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
    hauptflaeche_->layout()->addWidget(bedarfAnsicht_);
    bedarfAnsicht_->hide();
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
  if (sanDetail_) sanDetail_->SetKennzahl(sanDetail_->GetKennzahl(), sanDetail_->GetVariante());
}

void CMainFrame::SchliesseErgebnisansichten() {
  // Every result view and panel shows the building being replaced: none outlives it. The
  // views opened last go first, so that each returns to the one below it.
  SchliesseReport();
  SchliesseSanDetail();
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
    SchliesseSanDetail();
    ShowSanierungPage();
    return 1;
  }
  if (n.wparam == Nachricht::SanDetailWerte) {
    if (sanDetailDia_ && sanDetail_) {
      sanDetailDia_->SetWerte(n.werte ? n.werte->data() : nullptr, sanDetail_->GetEinheit());
      // Every reload of the table ends here: the variant panel shows the same variant, unless
      // the view came from an editor, which stands aside behind it with the panel as it was.
      if (sanVarianten_ && !sanDetail_->GezeigtesHaus()) sanVarianten_->ZeigeVariante(sanDetail_->GetVariante());
    }
    return 1;
  }
  ShowSanDetail(n.wparam, n.lparam, nullptr);
  return 1;
}

QWidget* CMainFrame::ShowSanDetail(int kennzahl, int variante, const Haus* gezeigt) {
  const Haus* haus = gezeigt ? gezeigt : GetHaus();
  if (!haus || kennzahl < 0 || kennzahl >= SanDetail::kKennzahlen) return nullptr;
  // Only a variant has figures to break down.
  if (variante < 1 || variante > haus->AnzahlVarianten) return nullptr;
  if (!sanDetailSplitter_) {
    sanDetailSplitter_ = new QSplitter(Qt::Vertical, hauptflaeche_);
    sanDetailSplitter_->setObjectName(QStringLiteral("SanDetailSplitter"));
    SetControlId(sanDetailSplitter_, kSanDetailId);
    sanDetail_ = new CSanDetail(this, sanDetailSplitter_);
    sanDetailDia_ = new CSanDetailDia(sanDetailSplitter_);
    sanDetailSplitter_->addWidget(sanDetail_);
    sanDetailSplitter_->addWidget(sanDetailDia_);
    const int halb = std::max(1, hauptflaeche_->height() / 2);
    sanDetailSplitter_->setSizes({halb, halb});
    hauptflaeche_->layout()->addWidget(sanDetailSplitter_);
    sanDetailSplitter_->hide();
  }
  // The chart is cleared first: building the page hands it the new values at once.
  sanDetailDia_->SetWerte(nullptr, QString::fromUtf8(SanDetail::Einheit(kennzahl)));
  sanDetail_->SetHaus(gezeigt, variante);
  sanDetail_->SetKennzahl(kennzahl, variante);
  WechsleZu(sanDetailSplitter_, nullptr);
  return sanDetail_;
}

void CMainFrame::LoeseSanDetail(const Haus* haus) {
  if (!sanDetail_ || !haus || sanDetail_->GezeigtesHaus() != haus) return;
  sanDetail_->SetHaus(nullptr);
  const Haus* doc = GetHaus();
  if (doc && sanDetail_->GetVariante() >= 1 && sanDetail_->GetVariante() <= doc->AnzahlVarianten) {
    sanDetail_->SetKennzahl(sanDetail_->GetKennzahl(), sanDetail_->GetVariante());
  } else {
    SchliesseSanDetail();
  }
}

void CMainFrame::SchliesseSanDetail() {
  if (!sanDetailSplitter_) return;
  QSplitter* splitter = sanDetailSplitter_;
  sanDetailSplitter_ = nullptr;
  sanDetail_ = nullptr;
  sanDetailDia_ = nullptr;
  SchliesseAnsicht(splitter);
}

// ---- Report ----

QString CMainFrame::TextReportFehler(const QString& ordner) {
  return QStringLiteral(
             "Der Report konnte nicht erstellt werden.\nBitte prüfen Sie, ob in den Ordner\n%1\n"
             "geschrieben werden kann und die Report-Vorlagen vollständig sind.")
      .arg(ordner);
}

int CMainFrame::OnReportAnsicht(const PrivateNachricht& n) {
  const int w = n.wparam;
  if (w == Nachricht::Schliessen) {
    SchliesseReport();
    return 1;
  }
  if (w == Nachricht::ReportDrucken || w == Nachricht::ReportVorschau) {
    if (reportAnsicht_) reportAnsicht_->OnBefehl(w);
    return 1;
  }
  const auto keys = [](const std::optional<QStringList>& liste) {
    std::vector<std::string> out;
    if (liste) {
      for (const QString& s : *liste) out.push_back(s.toStdString());
    }
    return out;
  };
  try {
    if (w == Nachricht::ReportNeu) {
      if (!reportAnsicht_) return 1;
      // The variants may have changed since the view opened: the report follows them.
      if (Haus* haus = GetHaus()) reportGenerator_->WriteReport(haus, &programmoptionen_);
      if (n.details) {
        const std::vector<std::string> k = keys(n.details);
        reportGenerator_->WriteReportVars(-1, &k);
      }
      BenenneDruck(reportAnsicht_, *this, reportGenerator_->GetVariante());
      reportAnsicht_->LoadStream(reportGenerator_->GetStream());
      return 1;
    }
    Haus* haus = GetHaus();
    if (!haus || w < 0) return 1;
    // The report always describes the building and its variants as they are now, so that it
    // is never shown for another variant than the one asked for.
    reportGenerator_->WriteReport(haus, &programmoptionen_);
    const bool neu = !reportAnsicht_;
    if (neu) {
      reportAnsicht_ = new CReportView(this, hauptflaeche_, GetReportFolder());
      hauptflaeche_->layout()->addWidget(reportAnsicht_);
      reportAnsicht_->hide();
      reportAnsicht_->OnInitialUpdate();
    }
    // A panel that has its tree already sends nothing by itself: its keys go along now.
    const bool panelBereit = reportPanel_ && reportPanel_->Baum()->topLevelItemCount() > 0;
    std::vector<std::string> k = keys(n.details);
    if (!n.details && panelBereit) {
      for (const QString& s : reportPanel_->DetailSchluessel()) k.push_back(s.toStdString());
    }
    reportGenerator_->WriteReportVars(w, &k);
    BenenneDruck(reportAnsicht_, *this, reportGenerator_->GetVariante());
    if (panelBereit) reportAnsicht_->LoadStream(reportGenerator_->GetStream());
    if (!reportPanel_) {
      reportPanel_ = new CReportGenDlg(this, nullptr, GetReportFolder());
      reportPanel_->Create(rechteLeiste_->Client());
    }
    WechsleZu(reportAnsicht_, reportPanel_);
    // Showing the panel the first time reads its presets and asks for the report.
    ZeigeNurPanel(reportPanel_);
  } catch (const std::exception&) {
    ZeigeMeldung(this, TextReportFehler(QString::fromStdString(reportGenerator_->GetAusgabeOrdner())), Knoepfe::Ok,
                 Symbol::Fehler);
  }
  return 1;
}

void CMainFrame::SchliesseReport() {
  if (!reportAnsicht_) return;
  CReportView* ansicht = reportAnsicht_;
  reportAnsicht_ = nullptr;
  SchliesseAnsicht(ansicht);
  if (reportPanel_) reportPanel_->hide();
}
