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
#include "platform/gui/BestaetigterDruck.h"
#include "platform/gui/DialogRahmen.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Drucken.h"
#include "platform/gui/SkriptDialoge.h"

namespace {

// The pages of a PDF file: its page objects, not the page tree.
int Seiten(const QString& pdf) {
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString inhalt = QString::fromLatin1(f.readAll());
  return static_cast<int>(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The main window as the print and file dialogs ask it: the current document lies in a folder
// of the test's own.
struct Dokumentordner : DialogRahmen {
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return ordner.filePath(QStringLiteral("Haus.zvi")); }
  QTemporaryDir ordner;
};

}  // namespace

TEST(Drucken, WithoutAPrinterOnePagePrintedGoesIntoAPdfFileBesideTheDocument) {
  if (DruckerInstalliert()) GTEST_SKIP() << "a printer is installed here";
  Dokumentordner d;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Glaser-Diagramm"));
  BereiteDruckerVor(printer, d.DokumentPfad());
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
  EXPECT_EQ(PdfVorschlag(printer, d.DokumentPfad()),
            d.ordner.filePath(QStringLiteral("Bilanz- Variante 1-2.pdf")));
  printer.setDocName(QString());
  EXPECT_EQ(PdfVorschlag(printer, d.DokumentPfad()), d.ordner.filePath(QStringLiteral("Ausdruck.pdf")));
  // A file the caller chose already is not replaced.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(d.ordner.filePath(QStringLiteral("eigen.pdf")));
  BereiteDruckerVor(printer, d.DokumentPfad());
  EXPECT_EQ(printer.outputFileName(), d.ordner.filePath(QStringLiteral("eigen.pdf")));
}

TEST(Dateidialoge, StartInTheDocumentsFolderElseTheUsersDocuments) {
  {
    Dokumentordner d;
    const QString dokument = d.DokumentPfad();
    EXPECT_EQ(DialogOrdner(dokument), QDir(d.ordner.path()).absolutePath());
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("Unbenannt.zvi"), dokument),
              d.ordner.filePath(QStringLiteral("Unbenannt.zvi")));
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("/tmp/x.zvi"), dokument), QStringLiteral("/tmp/x.zvi"));
    EXPECT_EQ(ImDialogOrdner(QString(), dokument), QDir(d.ordner.path()).absolutePath());
  }
  // An untitled document has no folder: the user's documents.
  EXPECT_EQ(DialogOrdner(QString()), Dokumentenordner());
  EXPECT_NE(DialogOrdner(QString()), QDir::currentPath());
}

// The dialogs take the document's folder from the main window they are given; without one
// they start in the user's documents.
TEST(Dateidialoge, TheFileAndPrintDialogsStartWhereTheGivenWindowsDocumentLies) {
  Dokumentordner d;
  SkriptDialoge dialoge;
  dialoge.ErwarteDatei(QString());
  dialoge.ErwarteDatei(QString());
  FrageDateiSpeichern(nullptr, &d, QStringLiteral("JPEG-Dateien (*.jpg)"), QStringLiteral("*.jpg"));
  FrageDateiOeffnen(nullptr, nullptr, QStringLiteral("ZAVI Dokument (*.zvi)"));
  ASSERT_EQ(dialoge.dateiAnfragen.size(), 2u);
  EXPECT_EQ(dialoge.dateiAnfragen[0].vorgabe, d.ordner.filePath(QStringLiteral("*.jpg")));
  EXPECT_EQ(dialoge.dateiAnfragen[1].vorgabe, Dokumentenordner());
  if (DruckerInstalliert()) return;
  BestaetigterDruck druck;
  for (const DialogRahmen* rahmen :
       {static_cast<const DialogRahmen*>(&d), static_cast<const DialogRahmen*>(nullptr)}) {
    const QString ordner = rahmen ? QDir(d.ordner.path()).absolutePath() : Dokumentenordner();
    QPrinter printer;
    printer.setDocName(QStringLiteral("Haus.zvi"));
    ASSERT_TRUE(FrageDrucker(nullptr, rahmen, printer));
    EXPECT_EQ(druck.datei, QDir(ordner).filePath(QStringLiteral("Haus.pdf")));
    QPrinter vorschau;
    vorschau.setDocName(QStringLiteral("Haus.zvi"));
    ZeigeDruckvorschau(nullptr, rahmen, vorschau, [](QPrinter*) {});
    EXPECT_EQ(druck.datei, QDir(ordner).filePath(QStringLiteral("Haus.pdf")));
  }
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
    QPrinter printer;
    printer.setDocName(QStringLiteral("p19.zvi"));
    // Saving, printing and pictures alike start in the home folder, and the print is named
    // after the document without its extension.
    EXPECT_EQ(Dokumentenordner(), home);
    EXPECT_EQ(DialogOrdner(dokument), home);
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("Unbenannt.zvi"), dokument), home + QStringLiteral("/Unbenannt.zvi"));
    EXPECT_EQ(ImDialogOrdner(QStringLiteral("*.jpg"), dokument), home + QStringLiteral("/*.jpg"));
    EXPECT_EQ(PdfVorschlag(printer, dokument), home + QStringLiteral("/p19.pdf"));
    // Once it exists, the documents folder is the place; a document whose folder has gone
    // does not hold on to it.
    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(DialogOrdner(dokument), home + QStringLiteral("/Documents"));
    dokument = home + QStringLiteral("/weg/Haus.zvi");
    EXPECT_EQ(DialogOrdner(dokument), home + QStringLiteral("/Documents"));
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
