#include "platform/gui/Drucken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "platform/gui/Benutzerdialoge.h"

bool DruckerInstalliert() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString PdfVorschlag(const QPrinter& printer) {
  QString name = printer.docName().trimmed();
  // A document name is no path: what a file name cannot hold becomes a dash.
  for (QChar& c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) c = u'-';
  }
  // The document's own extension is no part of the print's name: "Haus.zvi" prints as "Haus.pdf".
  if (name.endsWith(QStringLiteral(".zvi"), Qt::CaseInsensitive)) name.chop(4);
  if (name.isEmpty()) name = QStringLiteral("Ausdruck");
  return QDir(DialogOrdner()).filePath(name + QStringLiteral(".pdf"));
}

namespace {

std::optional<QPageLayout>& Eingerichtet() {
  static std::optional<QPageLayout> layout;
  return layout;
}

}  // namespace

QPageLayout Seiteneinrichtung() {
  if (Eingerichtet()) return *Eingerichtet();
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

void SetSeiteneinrichtung(const QPageLayout& layout) { Eingerichtet() = layout; }

void RichteDruckerEin(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  BereiteDruckerVor(printer);
  QPageSetupDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
  if (dialog.exec() == QDialog::Accepted) SetSeiteneinrichtung(printer.pageLayout());
}

void BereiteDruckerVor(QPrinter& printer) {
  if (Eingerichtet()) printer.setPageLayout(*Eingerichtet());
  if (DruckerInstalliert() || !printer.outputFileName().isEmpty()) return;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(PdfVorschlag(printer));
}

bool DruckzielBeschreibbar(QWidget* parent, const QPrinter& printer) {
  const QString datei = printer.outputFileName();
  if (datei.isEmpty()) return true;
  const QFileInfo info(datei);
  if (info.absoluteDir().exists() && (!info.exists() || info.isWritable()) && !info.isDir()) return true;
  ZeigeMeldung(parent, QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(datei)),
               Knoepfe::Ok, Symbol::Fehler);
  return false;
}

bool ZeigeDruckdialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
  if (dialog.exec() != QDialog::Accepted) return false;
  return DruckzielBeschreibbar(parent, printer);
}
