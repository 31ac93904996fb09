#include "reports/CReportView.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextDocument>

#include <vector>

#include "platform/gui/Befehle.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Drucken.h"
#include "reports/AktivesDokument.h"
#include "reports/ErgebnisRahmen.h"
#include "reports/core/CMemStream.h"
#include "reports/core/ReportSatz.h"

namespace {

QString LiesDatei(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text between the body's tags (the whole text when there is no body).
QString Koerper(const QString& html) {
  static const QRegularExpression re(
      QStringLiteral("<body[^>]*>(.*)</body>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = re.match(html);
  return m.hasMatch() ? m.captured(1) : html;
}

QString Stile(const QString& html) {
  static const QRegularExpression re(
      QStringLiteral("<style[^>]*>.*?</style>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  QString stile;
  for (auto it = re.globalMatch(html); it.hasNext();) stile += it.next().captured(0);
  return stile;
}

}  // namespace

CReportView::CReportView(ErgebnisRahmen* rahmen, QWidget* parent, std::string ordner)
    : QTextBrowser(parent), rahmen_(rahmen), ordner_(std::move(ordner)) {
  setObjectName(QStringLiteral("CReportView"));
  setOpenLinks(false);
  setOpenExternalLinks(false);
  // A word wider than its column widens the column rather than breaking in the middle.
  setWordWrapMode(QTextOption::WordWrap);
  // Pictures of the report are looked up in the report folder.
  setSearchPaths({QString::fromStdString(ordner_)});
}

CReportView::~CReportView() = default;

void CReportView::OnInitialUpdate() {
  const QString blank = LiesDatei(QDir(QString::fromStdString(ordner_)).filePath(QStringLiteral("Blank.html")));
  html_ = blank;
  setHtml(blank);
}

int CReportView::LoadStream(CMemStream* stream) {
  if (!stream || stream->GetSize() == 0) return -1;
  std::vector<char> daten;
  char puffer[65536];
  std::uint32_t gelesen = 0;
  while (stream->Read(puffer, sizeof puffer, &gelesen) == CMemStream::S_OK && gelesen > 0) {
    daten.insert(daten.end(), puffer, puffer + gelesen);
  }
  // The stream ends on a byte of its own growth; the page is text up to its first zero.
  std::size_t n = 0;
  while (n < daten.size() && daten[n] != '\0') ++n;
  if (n == 0) return -1;
  // Figures keep their units and joined names their blank, on the screen and on paper.
  html_ = QString::fromStdString(ReportSatz::Setze(std::string(daten.data(), n)));
  setHtml(html_);
  return 0;
}

QString CReportView::DruckHtml() const {
  const QString vorlage =
      LiesDatei(QDir(QString::fromStdString(ordner_)).filePath(QStringLiteral("PrintTemplate.html")));
  const QString marke = QStringLiteral("<!--Report-->");
  if (!vorlage.contains(marke)) return html_;
  QString seite = vorlage;
  seite.replace(marke, Koerper(html_));
  // The report's own styles follow the template's, so that they win where both speak.
  const qsizetype kopfEnde = seite.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
  if (kopfEnde >= 0) seite.insert(kopfEnde, Stile(html_));
  return seite;
}

bool CReportView::Drucke(QPrinter* printer) const {
  QTextDocument dokument;
  dokument.setDefaultFont(document()->defaultFont());
  dokument.setHtml(DruckHtml());
  return DruckeTextdokument(dokument, printer);
}

bool CReportView::HatBefehl(int id) const { return id == Befehl::Drucken || id == Befehl::Druckvorschau; }

bool CReportView::OnBefehl(int id) {
  if (!HatBefehl(id)) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(druckname_.isEmpty() ? DokumentTitel(rahmen_) : druckname_);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (id == Befehl::Drucken) {
    // A PDF file appears without a window of its own: the status bar says where it went.
    if (FrageDrucker(this, rahmen_, printer) && Drucke(&printer)) {
      auto* fenster = rahmen_ ? qobject_cast<QMainWindow*>(rahmen_->Fenster()) : nullptr;
      if (const QString text = TextPdfGeschrieben(printer); fenster && !text.isEmpty())
        fenster->statusBar()->showMessage(text);
    }
  } else {
    ZeigeDruckvorschau(this, rahmen_, printer, [this](QPrinter* p) { Drucke(p); });
  }
  return true;
}
