#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Drucken.h"

namespace {

// The pages of a PDF file: its page objects, not the page tree.
int Seiten(const QString& pdf) {
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString inhalt = QString::fromLatin1(f.readAll());
  return static_cast<int>(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The current document lies in a folder of the test's own.
struct Dokumentordner {
  Dokumentordner() {
    SetDokumentpfadQuelle([this] { return ordner.filePath(QStringLiteral("Haus.zvi")); });
  }
  ~Dokumentordner() { SetDokumentpfadQuelle({}); }
  QTemporaryDir ordner;
};

}  // namespace

TEST(Drucken, WithoutAPrinterOnePagePrintedGoesIntoAPdfFileBesideTheDocument) {
  if (DruckerInstalliert()) GTEST_SKIP() << "a printer is installed here";
  Dokumentordner d;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Glaser-Diagramm"));
  BereiteDruckerVor(printer);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), d.ordner.filePath(QStringLiteral("Glaser-Diagramm.pdf")));
  EXPECT_TRUE(DruckzielBeschreibbar(nullptr, printer));
  QPainter maler;
  ASSERT_TRUE(maler.begin(&printer));
  maler.drawText(100, 100, QStringLiteral("Wärmebedarf"));
  maler.end();
  EXPECT_EQ(Seiten(printer.outputFileName()), 1);
}

TEST(Drucken, ThePdfNameComesFromTheDocumentNameAndANamedFileStays) {
  Dokumentordner d;
  QPrinter printer;
  printer.setDocName(QStringLiteral("Bilanz: Variante 1/2"));
  EXPECT_EQ(PdfVorschlag(printer), d.ordner.filePath(QStringLiteral("Bilanz- Variante 1-2.pdf")));
  printer.setDocName(QString());
  EXPECT_EQ(PdfVorschlag(printer), d.ordner.filePath(QStringLiteral("Ausdruck.pdf")));
  // A file the caller chose already is not replaced.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(d.ordner.filePath(QStringLiteral("eigen.pdf")));
  BereiteDruckerVor(printer);
  EXPECT_EQ(printer.outputFileName(), d.ordner.filePath(QStringLiteral("eigen.pdf")));
}

TEST(Dateidialoge, StartInTheDocumentsFolderElseTheUsersDocuments) {
  {
    Dokumentordner d;
    EXPECT_EQ(DialogOrdner(), QDir(d.ordner.path()).absolutePath());
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("Unbenannt.zvi")), d.ordner.filePath(QStringLiteral("Unbenannt.zvi")));
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("/tmp/x.zvi")), QStringLiteral("/tmp/x.zvi"));
    EXPECT_EQ(ImDialogOrdner(QString()), QDir(d.ordner.path()).absolutePath());
  }
  // An untitled document has no folder: the user's documents.
  SetDokumentpfadQuelle([] { return QString(); });
  EXPECT_FALSE(DialogOrdner().isEmpty());
  EXPECT_NE(DialogOrdner(), QDir::currentPath());
  SetDokumentpfadQuelle({});
}

TEST(Dateidialoge, AFolderThatIsNotThereIsNeverProposed) {
  // A fresh machine: a home folder without a documents folder.
  QTemporaryDir heim;
  const QByteArray altHeim = qgetenv("HOME");
  const QByteArray altKonfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(heim.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.filePath(QStringLiteral("konfig"))));
  const QString home = QDir(heim.path()).absolutePath();
  {
    QString dokument;
    SetDokumentpfadQuelle([&dokument] { return dokument; });
    QPrinter printer;
    printer.setDocName(QStringLiteral("p19.zvi"));
    // Saving, printing and pictures alike start in the home folder, and the print is named
    // after the document without its extension.
    EXPECT_EQ(Dokumentenordner(), home);
    EXPECT_EQ(DialogOrdner(), home);
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("Unbenannt.zvi")), home + QStringLiteral("/Unbenannt.zvi"));
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("*.jpg")), home + QStringLiteral("/*.jpg"));
    EXPECT_EQ(PdfVorschlag(printer), home + QStringLiteral("/p19.pdf"));
    // Once it exists, the documents folder is the place; a document whose folder has gone
    // does not hold on to it.
    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(DialogOrdner(), home + QStringLiteral("/Documents"));
    dokument = home + QStringLiteral("/weg/Haus.zvi");
    EXPECT_EQ(DialogOrdner(), home + QStringLiteral("/Documents"));
    SetDokumentpfadQuelle({});
  }
  qputenv("HOME", altHeim);
  if (altKonfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", altKonfig);
  }
}

// On a small screen the preview's print button is never hidden behind the tool bar's "»".
TEST(Druckvorschau, ThePrintButtonStaysInViewOnASmallScreen) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  QPrintPreviewDialog dialog(&printer);
  RichteVorschauEin(dialog);
  dialog.show();
  QApplication::processEvents();
  QToolBar* leiste = dialog.findChild<QToolBar*>();
  ASSERT_TRUE(leiste);
  const QString drucken = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  QAction* druck = nullptr;
  for (QAction* a : leiste->actions()) {
    if (a->text() == drucken) druck = a;
  }
  ASSERT_TRUE(druck);
  EXPECT_EQ(leiste->actions().front(), druck);
  QWidget* knopf = leiste->widgetForAction(druck);
  ASSERT_TRUE(knopf);
  EXPECT_TRUE(knopf->isVisible());
  // Within the screen.
  EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
}
