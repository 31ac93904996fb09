/*
 * Answers the report's messages by driving a generator, a view and a panel. An opening message
 * writes the report for the current building, then its variables, names the print and hands the
 * stream to the view. The view and the panel are created by the first message that needs them and
 * held in QPointers, so each step checks whether they still exist. An exception from writing ends
 * in a message box.
 */
#include "reports/ReportFenster.h"

#include <QTreeWidget>
#include <exception>
#include <vector>

#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Nachrichten.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "reports/ErgebnisRahmen.h"
#include "reports/core/CReportGen.h"
#include "reports/core/ReportDruckname.h"

namespace {

// An absent list and an empty one both give an empty vector; a caller that must tell them apart
// asks the optional itself.
std::vector<std::string> Schluessel(const std::optional<QStringList>& liste) {
  std::vector<std::string> out;
  if (liste) {
    for (const QString& s : *liste) out.push_back(s.toStdString());
  }
  return out;
}

}  // namespace

// vorlagen_ copies the parameter before generator_ moves from it. This rests on the members'
// declaration order in the class, which must stay as it is.
ReportFenster::ReportFenster(ErgebnisRahmen* rahmen, std::string vorlagen, std::string ausgabe,
                             std::string version)
    : rahmen_(rahmen),
      vorlagen_(vorlagen),
      generator_(std::make_unique<CReportGen>(std::move(vorlagen), std::move(ausgabe), std::move(version))) {}

ReportFenster::~ReportFenster() = default;

CReportView* ReportFenster::Ansicht() const { return ansicht_; }
CReportGenDlg* ReportFenster::Panel() const { return panel_; }

QString ReportFenster::TextFehler(const QString& ordner) {
  return QStringLiteral(
             "Der Report konnte nicht erstellt werden.\nBitte prüfen Sie, ob in den Ordner\n%1\n"
             "geschrieben werden kann und die Report-Vorlagen vollständig sind.")
      .arg(ordner);
}

void ReportFenster::BenenneDruck() {
  if (!ansicht_) return;
  const std::string titel = rahmen_->DokumentTitel().value_or(QString()).toStdString();
  ansicht_->SetDruckname(QString::fromStdString(ReportDateiname(titel, generator_->GetVariante())));
}

// Each path returns 1, also after a caught exception or when there was nothing to do.
int ReportFenster::OnNachricht(const PrivateNachricht& n) {
  const int w = n.wparam;
  if (w == Nachricht::Schliessen) {
    Schliesse();
    return 1;
  }
  if (w == Nachricht::ReportDrucken || w == Nachricht::ReportVorschau) {
    if (ansicht_) ansicht_->OnBefehl(w);
    return 1;
  }
  try {
    if (w == Nachricht::ReportNeu) {
      if (!ansicht_) return 1;
      // The variants may have changed since the view opened: the report follows them.
      if (Haus* haus = rahmen_->GetHaus()) generator_->WriteReport(haus, &rahmen_->GetProgrammoptionen());
      if (n.details) {
        const std::vector<std::string> k = Schluessel(n.details);
        generator_->WriteReportVars(-1, &k);
      }
      BenenneDruck();
      ansicht_->LoadStream(generator_->GetStream());
      return 1;
    }
    Haus* haus = rahmen_->GetHaus();
    if (!haus || w < 0) return 1;
    // The report always describes the building and its variants as they are now, so that it
    // is never shown for another variant than the one asked for.
    generator_->WriteReport(haus, &rahmen_->GetProgrammoptionen());
    if (!ansicht_) {
      ansicht_ = new CReportView(rahmen_, rahmen_->Hauptflaeche(), vorlagen_);
      rahmen_->PlatziereAnsicht(ansicht_);
      ansicht_->OnInitialUpdate();
    }
    // A panel that has its tree already sends nothing by itself: its keys go along now.
    const bool panelBereit = panel_ && panel_->Baum()->topLevelItemCount() > 0;
    // A list in the message wins even when it is empty: the panel's keys are added only if the
    // message brought no list.
    std::vector<std::string> k = Schluessel(n.details);
    if (!n.details && panelBereit) {
      for (const QString& s : panel_->DetailSchluessel()) k.push_back(s.toStdString());
    }
    generator_->WriteReportVars(w, &k);
    BenenneDruck();
    // Without a filled panel the stream is not loaded at this point, as the panel still has to ask
    // for the report.
    if (panelBereit) ansicht_->LoadStream(generator_->GetStream());
    if (!panel_) {
      panel_ = new CReportGenDlg(rahmen_, nullptr, vorlagen_);
      panel_->Create(rahmen_->RechteLeisteClient());
    }
    // Showing the panel the first time reads its presets and asks for the report.
    rahmen_->ZeigeErgebnisansicht(ansicht_, panel_);
  } catch (const std::exception&) {
    ZeigeMeldung(rahmen_->Fenster(), TextFehler(QString::fromStdString(generator_->GetAusgabeOrdner())),
                 Knoepfe::Ok, Symbol::Fehler);
  }
  return 1;
}

void ReportFenster::Schliesse() {
  // The member is emptied before the frame is called, so a nested call from the frame's closing
  // finds no view and returns.
  if (!ansicht_) return;
  CReportView* ansicht = ansicht_;
  ansicht_ = nullptr;
  rahmen_->SchliesseErgebnisansicht(ansicht);
  if (panel_) panel_->hide();
}
