#pragma once

#include <QTextBrowser>
#include <string>

#include "platform/gui/BefehlsRouter.h"

class CMemStream;
class ErgebnisRahmen;
class QPrinter;

// The report view of the main area: the transformed report as an HTML page, printed and
// previewed inside the print template of the report folder. Every print can go to a PDF file.
class CReportView : public QTextBrowser, public BefehlsZiel {
  Q_OBJECT
 public:
  // ordner: the report folder with "Blank.html" and "PrintTemplate.html".
  CReportView(ErgebnisRahmen* rahmen, QWidget* parent, std::string ordner);
  ~CReportView() override;

  // Shows "Blank.html" until the first report arrives.
  void OnInitialUpdate();
  // Replaces the page by the HTML the stream holds from its position on; 0 on success, a
  // negative code (and the page as it was) when there is nothing to read.
  int LoadStream(CMemStream* stream);

  // Print (57607) and print preview (57609).
  bool OnBefehl(int id) override;
  bool HatBefehl(int id) const override;
  // Puts the report on a printer that is set up already; true when it went there.
  bool Drucke(QPrinter* printer) const;
  // The page as it is printed: the report's body inside the print template.
  QString DruckHtml() const;
  // The name a print proposes for its file (the document's title when none is set): the main
  // window names the variant the report shows.
  void SetDruckname(const QString& name) { druckname_ = name; }

 private:
  ErgebnisRahmen* rahmen_;
  std::string ordner_;
  QString html_;
  QString druckname_;
};
