/*
 * Runs the demand panel, the report panel and their views mostly inside a started program, from
 * the message or call that opens them to the text, tree or file that results. The fixture gives
 * each test a computed building and a data folder of its own, which has to be in place before the
 * program starts. Many steps finish in the event loop, so the tests let it run before they look at
 * the outcome. The two tests of the report panel alone use the recording main window instead and
 * need no document.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include "ErgebnisFixture.h"
#include "app/CMainFrame.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "app/ModalSchritt.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BestaetigterDruck.h"
#include "platform/gui/Drucken.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Warten.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/CBilanzGrafikDlg.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "reports/ReportFenster.h"
#include "reports/core/CReportGen.h"
#include "reports/core/ErgebnisHaus.h"

namespace {

// A started program whose document holds a computed building in the results phase.
struct ErgebnisProgramm : testing::Test {
  void SetUp() override {
    // The report files go to a folder of this test's own: tests run side by side.
    vorher_ = qgetenv("XDG_DATA_HOME");
    // Must come before Start, which already writes below this folder.
    qputenv("XDG_DATA_HOME", p.Pfad("daten").toLocal8Bit());
    ASSERT_TRUE(p.Start());
    p.Doc()->Gebaeude = Rechenhaus();
    // The phase belongs to the building, so it is set after the new one is in the document and
    // before SetupPhase.
    p.Gebaeude()->Phase = Eingabephase::kErgebnis;
    p.Rahmen()->SetupPhase();
  }
  // The qualified name reaches the free function; unqualified, the member would call itself.
  static void Warte() { ::Warte(); }
  QComboBox* Varianten(CBedarfDlg* panel) const {
    return qobject_cast<QComboBox*>(FindControl(panel, CBedarfDlg::IdVariante));
  }
  // Runs even when SetUp stopped early, and while p still lives. A variable that was unset comes
  // back empty, which XDG treats as unset.
  void TearDown() override { qputenv("XDG_DATA_HOME", vorher_); }
  SkriptDialoge dialoge;
  Programm p;
  QByteArray vorher_;
};

}  // namespace

TEST_F(ErgebnisProgramm, DemandPanelListsTheVariantsAndShowsTheLastForOneBeyond) {
  CMainFrame* f = p.Rahmen();
  CBedarfDlg* panel = f->ShowBedarf(0);
  ASSERT_TRUE(panel);
  // Without variants the list still has one row, index 0, for the existing building.
  EXPECT_EQ(Varianten(panel)->count(), 1);
  EXPECT_EQ(Varianten(panel)->currentText(), QStringLiteral("Bestand"));
  f->OnBedarfDlgClosed();
  Warte();

  // Three sets of windows make three variants. With the existing building at index 0 the list has
  // 4 rows, and index 3 is "Variante 3".
  for (int i = 0; i < 3; ++i) NeueFenster(*p.Gebaeude());
  panel = f->ShowBedarf(3);
  EXPECT_EQ(Varianten(panel)->count(), 4);
  EXPECT_EQ(Varianten(panel)->currentText(), QStringLiteral("Variante 3"));
  EXPECT_EQ(f->BedarfAnsicht()->GetVariante(), 3);
  // Re-targeted beyond the last variant: the last one, in the combo and in the view.
  EXPECT_EQ(f->ShowBedarf(7), panel);
  // The 4 rows have the indexes 0 to 3, so a request for 7 ends at 3.
  EXPECT_EQ(panel->GetVariante(), 3);
  EXPECT_EQ(f->BedarfAnsicht()->GetVariante(), 3);

  // The annual method has no diagrams.
  auto* verfahren = qobject_cast<QComboBox*>(FindControl(panel, CBedarfDlg::IdVerfahren));
  verfahren->setCurrentIndex(2);
  // An index set by code does not emit activated, the signal of a user's pick, so the handler is
  // called directly.
  panel->OnSelendokVerfahren();
  EXPECT_EQ(p.Gebaeude()->Berechnungsverfahren, Haus::kVerfahrenWsvo);
  EXPECT_TRUE(p.Doc()->IsModified());
  // isVisibleTo asks only whether the control is hidden within the panel, whether or not the panel
  // itself is on the screen.
  EXPECT_FALSE(FindControl(panel, CBedarfDlg::IdGrafik)->isVisibleTo(panel));
  EXPECT_TRUE(f->BedarfAnsicht()->toPlainText().contains(QStringLiteral("Transmissionswärmeverluste Wand")));
}

TEST_F(ErgebnisProgramm, AnUnboundPanelsDiagramShowsTheWorkingCopy) {
  CMainFrame* f = p.Rahmen();
  NeueFenster(*p.Gebaeude());
  Haus kopie(*p.Gebaeude());
  CBedarfDlg* panel = f->ShowBedarf(1);
  panel->Loese();
  // Shown after Loese, the copy takes the document's place in the panel, and the view follows
  // along.
  panel->ShowBedarf(&kopie);
  EXPECT_EQ(panel->GezeigtesHaus(), &kopie);
  EXPECT_EQ(f->BedarfAnsicht()->GetHaus(), &kopie);
  bool gelaufen = false;
  // Kept from before the dialog, so that the step inside can tell that the document's building is
  // not swapped for the copy while the diagram is up.
  Haus* doc = p.Gebaeude();
  // Set up before OnGrafik, because the dialog is modal: the step has to end it from within. The
  // flag shows that the step ran at all; otherwise its checks would be skipped unnoticed.
  BeiDialog<CBilanzGrafikDlg>(&gelaufen, [&](CBilanzGrafikDlg& dlg) {
    EXPECT_EQ(dlg.Grafik().haus, &kopie);
    EXPECT_EQ(p.Gebaeude(), doc);
    dlg.EndDialog(IDOK);
  });
  panel->OnGrafik();
  EXPECT_TRUE(gelaufen);
  // Re-targeted by the main window, it is bound to the document again.
  f->ShowBedarf(1);
  // This also takes the panel off kopie, which is destroyed at the end of this body while the
  // program lives on.
  EXPECT_EQ(panel->GezeigtesHaus(), doc);
}

TEST_F(ErgebnisProgramm, ReportShowsHostileTextsLiterallyAndTheTreeDecidesTheParts) {
  CMainFrame* f = p.Rahmen();
  // The literal is split because a hex escape takes every hex digit that follows: joined, "\x01E"
  // would be read as a single character. XML 1.0 does not allow the control character, so "]]>
  // \x01Ende" is expected as "]]> Ende".
  p.Gebaeude()->Beschreibung =
      "Haus <i>A & B</i> ]]> \x01"
      "Ende";
  SendeNachricht(f, PrivateNachricht::ReportOeffnen(0, std::nullopt));
  Warte();
  CReportView* view = CMainFrameTestzugang(f).ReportAnsicht();
  CReportGenDlg* panel = CMainFrameTestzugang(f).ReportPanel();
  ASSERT_TRUE(view && panel);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), view);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("Report"));
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Haus <i>A & B</i> ]]> Ende")))
      << view->toPlainText().toStdString();
  // The file is read raw, since the view shows the text after decoding. Here the markup must be
  // escaped, including the ">" of "]]>", which XML forbids in plain character data.
  const QString xml = QString::fromUtf8(Programm::Lies(
      QString::fromStdString(CMainFrameTestzugang(f).ReportGenerator()->GetAusgabeOrdner() + "/Report.xml")));
  EXPECT_TRUE(xml.contains(QStringLiteral("Haus &lt;i&gt;A &amp; B&lt;/i&gt; ]]&gt; Ende"))) << xml.toStdString();

  // A section takes its details along; the last detail unchecked unchecks its section.
  QTreeWidget* baum = panel->Baum();
  ASSERT_GE(baum->topLevelItemCount(), 2);
  QTreeWidgetItem* projekt = baum->topLevelItem(0);
  QTreeWidgetItem* bauteile = baum->topLevelItem(1);
  projekt->setCheckState(0, Qt::Unchecked);
  for (int j = 0; j < projekt->childCount(); ++j) EXPECT_EQ(projekt->child(j)->checkState(0), Qt::Unchecked);
  // Starts from an empty section, so that child 1 is its only mark. That one mark makes the
  // section Checked, not PartiallyChecked, and removing it clears the section again.
  bauteile->setCheckState(0, Qt::Unchecked);
  bauteile->child(1)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(bauteile->checkState(0), Qt::Checked);
  bauteile->child(1)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(bauteile->checkState(0), Qt::Unchecked);
  // Checked in another order, the keys follow the tree.
  panel->ClearChecks();
  // Child 2 is marked before child 0, yet the keys below come as Waende, Decken: the order is that
  // of the rows, not of the clicks.
  bauteile->child(2)->setCheckState(0, Qt::Checked);
  bauteile->child(0)->setCheckState(0, Qt::Checked);
  // "Benutzerdefiniert" keeps the marks.
  panel->Voreinstellungen()->setCurrentIndex(panel->Voreinstellungen()->count() - 1);
  // Makes sure that the last entry is the custom one, as the index was picked by position.
  EXPECT_EQ(panel->Voreinstellungen()->currentText(), CReportGenDlg::TextBenutzerDefiniert());
  panel->OnSelendokVoreinstellung();
  panel->OnAktualisieren();
  Warte();
  EXPECT_EQ(panel->DetailSchluessel(), (QStringList{QStringLiteral("Waende"), QStringLiteral("Decken")}));
  const QString text = view->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Bauteile")));
  // The description belongs to the project section, which has no mark now, so the refreshed page
  // must have dropped it.
  EXPECT_FALSE(text.contains(QStringLiteral("Haus <i>")));

  // Print preview goes through the print template; closing gives the start view back.
  {
    // The block limits how long the print seam is replaced.
    PdfDrucker drucker;
    panel->OnFilePrintPreview();
    EXPECT_EQ(drucker.vorschauen, 1);
    EXPECT_GT(drucker.Groesse(), 0);
  }
  EXPECT_TRUE(view->DruckHtml().contains(QStringLiteral("@page")));
  panel->OnSchliessen();
  Warte();
  EXPECT_FALSE(CMainFrameTestzugang(f).ReportAnsicht());
  // Closing destroys the view but only hides the panel, so this pointer is still valid.
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(),
            static_cast<QWidget*>(CMainFrameTestzugang(f).GetStartView()));
}

TEST_F(ErgebnisProgramm, ANewBuildingClosesEveryResultView) {
  CMainFrame* f = p.Rahmen();
  // The detail view opens for a variant only, not for the existing building at index 0, so one is
  // needed here.
  NeueFenster(*p.Gebaeude());
  f->ShowBedarf(1);
  SendeNachricht(f, PrivateNachricht::ReportOeffnen(1, std::nullopt));
  SendeNachricht(f, PrivateNachricht::SanDetailOeffnen(0, 1));
  Warte();
  // All three must be open first, or the null checks after the command would prove nothing.
  ASSERT_TRUE(CMainFrameTestzugang(f).ReportAnsicht() && f->BedarfPanel() &&
              CMainFrameTestzugang(f).SanDetailAnsicht());
  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  Warte();
  EXPECT_FALSE(CMainFrameTestzugang(f).ReportAnsicht());
  EXPECT_FALSE(f->BedarfPanel());
  EXPECT_FALSE(f->BedarfAnsicht());
  EXPECT_FALSE(CMainFrameTestzugang(f).SanDetailAnsicht());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(),
            static_cast<QWidget*>(CMainFrameTestzugang(f).GetStartView()));
}

TEST(ReportGenDlg, AMissingPresetsFileIsReportedAtEveryShowAndHideWhileTheTreeIsEmpty) {
  SkriptDialoge dialoge;
  // An empty folder: the presets file the panel looks for is not there.
  QTemporaryDir leer;
  Empfaenger rahmen;
  rahmen.show();
  CReportGenDlg panel(&rahmen, nullptr, leer.path().toStdString());
  panel.Create(&rahmen);
  for (int i = 0; i < 2; ++i) {
    // Announced before the show or hide that triggers it, one for each round.
    dialoge.Erwarte(CReportGenDlg::TextFehler());
    if (i == 0) {
      panel.show();
    } else {
      panel.hide();
    }
    QApplication::processEvents();
  }
  // Two rounds, one show and one hide, give exactly two dialogs: the hide tries again because the
  // tree is still empty.
  ASSERT_EQ(dialoge.gezeigt.size(), 2u);
  EXPECT_EQ(dialoge.gezeigt[0].titel, CReportGenDlg::TitelFehler());
  EXPECT_EQ(dialoge.gezeigt[0].symbol, Symbol::Fehler);
  EXPECT_EQ(panel.Baum()->topLevelItemCount(), 0);
  // Each time an empty list of keys goes to the main window all the same.
  ASSERT_EQ(rahmen.empfangen.size(), 2u);
  EXPECT_EQ(rahmen.empfangen[0].wparam, Nachricht::ReportNeu);
  // The list is present but empty, which differs from the missing list that opening a report
  // passes.
  ASSERT_TRUE(rahmen.empfangen[0].details);
  EXPECT_TRUE(rahmen.empfangen[0].details->isEmpty());
}

TEST_F(ErgebnisProgramm, AReportThatCannotBeWrittenIsReportedAndOpensNothing) {
  // Where the report files go lies a file (in place of the folder the start filled with the
  // file-type registration).
  QDir(p.Pfad("daten")).removeRecursively();
  // With a plain file at this path no folder can be created below it, so writing the report must
  // fail.
  p.SchreibeDatei(p.Pfad("daten"), "kein Ordner");
  CMainFrame* f = p.Rahmen();
  // The generator knows its output folder before a report is written, so the expected text can be
  // built in advance.
  dialoge.Erwarte(ReportFenster::TextFehler(
      QString::fromStdString(CMainFrameTestzugang(f).ReportGenerator()->GetAusgabeOrdner())));
  SendeNachricht(f, PrivateNachricht::ReportOeffnen(0, std::nullopt));
  Warte();
  EXPECT_FALSE(CMainFrameTestzugang(f).ReportAnsicht());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(),
            static_cast<QWidget*>(CMainFrameTestzugang(f).GetStartView()));
}

TEST(ReportGenDlg, ANarrowPanelShowsTheNamesWholeAndScrollsSideways) {
  SkriptDialoge dialoge;
  QTemporaryDir ordner;
  QFile datei(ordner.filePath(QStringLiteral("ReportVorgaben.xml")));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VavizuVozuziVorgaben><Vorgaben>"
      "<Vorgabe name=\"Sanierung\"><Detail name=\"Heizkosteneinsparungen\">Heizkosteneinsparungen</Detail>"
      "<Detail name=\"Variantenvergleich\">Variantenvergleich</Detail></Vorgabe></Vorgaben>"
      "<Voreinstellungen><Voreinstellung name=\"Alles\"><Vorgabe name=\"Sanierung\"/></Voreinstellung>"
      "</Voreinstellungen></VavizuVozuziVorgaben>");
  // Closing flushes the text to disk before the panel reads it.
  datei.close();
  Empfaenger rahmen;
  rahmen.resize(120, 300);
  rahmen.show();
  CReportGenDlg panel(&rahmen, nullptr, ordner.path().toStdString());
  panel.Create(&rahmen);
  panel.setGeometry(0, 0, 120, 300);
  panel.show();
  QApplication::processEvents();
  QTreeWidget* baum = panel.Baum();
  ASSERT_EQ(baum->topLevelItemCount(), 1);
  QTreeWidgetItem* lang = baum->topLevelItem(0)->child(0);
  ASSERT_TRUE(lang);
  // The item's left edge is in viewport coordinates; adding the header's offset makes it
  // independent of scrolling. Box and text come on top: a left edge of 40, an offset of 0, a box
  // of 16 and a text of 150 would need 206 pixels.
  const int noetig = baum->visualItemRect(lang).left() + baum->header()->offset() +
                     baum->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                     baum->fontMetrics().horizontalAdvance(lang->text(0));
  EXPECT_GE(baum->header()->sectionSize(0), noetig);
  // A column wider than the viewport is what gives the tree something to scroll to.
  EXPECT_GT(baum->header()->sectionSize(0), baum->viewport()->width());
  EXPECT_EQ(lang->toolTip(0), QStringLiteral("Heizkosteneinsparungen"));
}

// In the side bar of a 1024 pixels wide screen the tree takes the panel's width, and every
// name of the shipped presets shows whole.
TEST_F(ErgebnisProgramm, TheReportTreeUsesThePanelsWidthForItsNames) {
  CMainFrame* f = p.Rahmen();
  SendeNachricht(f, PrivateNachricht::ReportOeffnen(0, std::nullopt));
  Warte();
  CReportGenDlg* panel = CMainFrameTestzugang(f).ReportPanel();
  ASSERT_TRUE(panel && panel->isVisible());
  panel->resize(256 - 16, panel->height());
  Warte();
  QTreeWidget* baum = panel->Baum();
  ASSERT_GT(baum->topLevelItemCount(), 2);
  // right() is the last pixel inside, so in a panel of 240 a tree filling it ends at 239; the
  // bound of 238 allows one pixel less.
  EXPECT_GE(baum->geometry().right(), panel->width() - 2);
  // Details are indented below their sections, so their names count towards the width only once
  // the branches are open.
  baum->expandAll();
  Warte();
  // A maximum of 0 means there is nothing to scroll to: no row is wider than the viewport.
  EXPECT_EQ(baum->horizontalScrollBar()->maximum(), 0)
      << "column " << baum->header()->sectionSize(0) << " in " << baum->viewport()->width();
}

// In the side bar of an 800 pixels wide screen, narrower than the panel's template, the lists
// end inside the panel; in a wider bar they keep their width.
TEST_F(ErgebnisProgramm, TheDemandPanelsListsEndInsideANarrowBar) {
  CBedarfDlg* panel = p.Rahmen()->ShowBedarf(0);
  ASSERT_TRUE(panel && panel->isVisible());
  QWidget* verfahren = FindControl(panel, CBedarfDlg::IdVerfahren);
  QWidget* varianten = FindControl(panel, CBedarfDlg::IdVariante);
  // Taken before the first resize: the full width, which serves as the upper limit for both lists.
  const int breit = verfahren->width();
  // The widest comes last, so the lists must also grow back after being narrowed.
  for (const int breite : {232, 200, 400}) {
    SCOPED_TRACE(breite);
    panel->resize(breite, panel->height());
    Warte();
    for (QWidget* liste : {verfahren, varianten}) {
      EXPECT_LE(liste->geometry().right(), panel->width() - 1);
      // With a full width of 220 and a list at x = 10, a panel of 200 leaves 190 and the list
      // shrinks to that; a panel of 400 leaves 390 and it keeps its 220.
      EXPECT_EQ(liste->width(), std::min(breit, panel->width() - liste->x()));
    }
  }
}

// Each report proposes a file of its own for its print: the variant's report never overwrites
// the existing building's.
TEST_F(ErgebnisProgramm, TheReportsPrintProposesAFileNamedAfterTheVariant) {
  CMainFrame* f = p.Rahmen();
  NeueFenster(*p.Gebaeude());
  const QString titel = f->DokumentTitel().value_or(QString());
  ASSERT_FALSE(titel.isEmpty());
  BestaetigterDruck drucker;
  QStringList dateien;
  // The variant comes first, so dateien[0] is its file and dateien[1] that of the existing
  // building.
  for (const int variante : {1, 0}) {
    SendeNachricht(f, PrivateNachricht::ReportOeffnen(variante, std::nullopt));
    Warte();
    ASSERT_TRUE(CMainFrameTestzugang(f).ReportAnsicht());
    // Cleared so that a message left from the round before cannot pass for this one.
    f->statusBar()->clearMessage();
    SendeNachricht(f, PrivateNachricht::ReportDrucken());
    Warte();
    dateien << QFileInfo(drucker.datei).fileName();
    // The file comes without a window of its own: the status bar says it was written, and where.
    if (drucker.format == QPrinter::PdfFormat) {
      EXPECT_TRUE(QFileInfo::exists(drucker.datei));
      EXPECT_EQ(f->statusBar()->currentMessage(),
                QStringLiteral("Die PDF-Datei %1 wurde geschrieben.")
                    .arg(QDir::toNativeSeparators(QFileInfo(drucker.datei).absoluteFilePath())));
    }
  }
  // With a printer installed the print need not go to a PDF, so the names are compared only
  // without one.
  if (!DruckerInstalliert()) {
    EXPECT_EQ(dateien[0], QStringLiteral("%1 - Bericht Variante 1.pdf").arg(titel));
    EXPECT_EQ(dateien[1], QStringLiteral("%1 - Bericht Bestand.pdf").arg(titel));
  }
}
