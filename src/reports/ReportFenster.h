#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string>

class CReportGen;
class CReportGenDlg;
class CReportView;
class ErgebnisRahmen;
struct PrivateNachricht;

// The report of the main area: the generator that writes it, the view that shows it and the
// presets panel beside it in the right side bar. It answers the report's messages; the main
// window it was handed only places the view and the panel and takes the view back when it
// closes.
class ReportFenster {
 public:
  // vorlagen: the report folder (templates, presets, style sheet); ausgabe: the folder the
  // report's files are written to; version: the program's version text the report names.
  ReportFenster(ErgebnisRahmen* rahmen, std::string vorlagen, std::string ausgabe, std::string version);
  ~ReportFenster();

  // Message 0x600: open, refresh, print, preview or close the report.
  int OnNachricht(const PrivateNachricht& nachricht);
  // Closes the view and hides the panel; nothing while no view is open.
  void Schliesse();

  const CReportGen& Generator() const { return *generator_; }
  CReportView* Ansicht() const;
  CReportGenDlg* Panel() const;

  // The report files could not be written into that folder.
  static QString TextFehler(const QString& ordner);

 private:
  // A print of the report proposes a file named after the document and the variant shown.
  void BenenneDruck();

  ErgebnisRahmen* rahmen_;
  std::string vorlagen_;
  std::unique_ptr<CReportGen> generator_;
  QPointer<CReportView> ansicht_;
  QPointer<CReportGenDlg> panel_;
};
