/*
 * Opens real message boxes and file dialogs and answers them from inside their own modal loops.
 * Because such a call blocks, each test first queues a zero timer that inspects the open dialog
 * and closes it; the blocked call then returns the answer to be checked. A flag set in the timer
 * proves that the inspection took place. One test installs scripted answers instead, so no dialog
 * has to be operated.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/SkriptDialoge.h"

namespace {

// Answers the real message box that is open, after checking its caption, buttons and default.
void BeantworteBox(const QStringList& knoepfe, const QString& vorgabe, const QString& klick, bool* geprueft) {
  // The timer fires only once an event loop runs, which here is the box's own, so this must be
  // called before the box is opened. The texts are captured by copy because the caller's
  // temporaries are gone by then; geprueft must outlive the box.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle().toStdString(), "ZAVI");
    QStringList texte;
    QAbstractButton* ziel = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      texte << b->text();
      // The match is on the full text with its ampersand, so klick has to be spelled exactly like
      // one of the buttons.
      if (b->text() == klick) ziel = b;
    }
    // Both lists are sorted because button order is not part of the check. Three buttons compare
    // as "&Ja|&Nein|Abbrechen", so a missing or an extra one shows up.
    texte.sort();
    QStringList erwartet = knoepfe;
    erwartet.sort();
    EXPECT_EQ(texte.join('|').toStdString(), erwartet.join('|').toStdString());
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text().toStdString(), vorgabe.toStdString());
    *geprueft = true;
    // Ends the modal loop, and with it the blocked ZeigeMeldung call.
    ziel->click();
  });
}

TEST(Benutzerdialoge, RealBoxesHaveTheCaptionGermanButtonsAndTheNamedDefault) {
  bool geprueft = false;
  // The clicked button differs from the default, so a call that merely returned its default would
  // fail.
  BeantworteBox({"&Ja", "&Nein"}, "&Ja", "&Nein", &geprueft);
  EXPECT_EQ(
      ZeigeMeldung(nullptr, "Alle Sanierungsvarianten löschen?", Knoepfe::JaNein, Symbol::Frage, Antwort::Ja),
      Antwort::Nein);
  EXPECT_TRUE(geprueft);

  geprueft = false;
  BeantworteBox({"&Ja", "&Nein", "Abbrechen"}, "&Nein", "Abbrechen", &geprueft);
  EXPECT_EQ(ZeigeMeldung(nullptr, "Frage", Knoepfe::JaNeinAbbrechen, Symbol::Frage, Antwort::Nein),
            Antwort::Abbrechen);
  EXPECT_TRUE(geprueft);
}

TEST(Benutzerdialoge, TheSaveQuestionsButtonsSayWhatTheyDo) {
  // The first entry spells out std::pair so that the other braced entries take its type. Each
  // round opens a new box and clicks another of its three buttons.
  for (const auto& [klick, antwort] : {std::pair{"&Speichern", Antwort::Speichern},
                                       {"&Nicht speichern", Antwort::NichtSpeichern},
                                       {"Abbrechen", Antwort::Abbrechen}}) {
    bool geprueft = false;
    BeantworteBox({"&Speichern", "&Nicht speichern", "Abbrechen"}, "&Speichern", klick, &geprueft);
    EXPECT_EQ(ZeigeMeldung(nullptr, "Änderungen in Haus.zvi speichern?", Knoepfe::SpeichernAbbrechen,
                           Symbol::Warnung, Antwort::Speichern),
              antwort);
    EXPECT_TRUE(geprueft);
  }
}

TEST(Benutzerdialoge, TheQuestionOfAFileChangedOnDiskOffersOverwriteSaveAsAndCancel) {
  for (const auto& [klick, antwort] : {std::pair{"Ü&berschreiben", Antwort::Ueberschreiben},
                                       {"Speichern &unter...", Antwort::SpeichernUnter},
                                       {"Abbrechen", Antwort::Abbrechen}}) {
    bool geprueft = false;
    // The default is Abbrechen, so confirming without reading does not overwrite the file.
    BeantworteBox({"Ü&berschreiben", "Speichern &unter...", "Abbrechen"}, "Abbrechen", klick, &geprueft);
    EXPECT_EQ(ZeigeMeldung(nullptr, "Die Datei wurde inzwischen außerhalb dieses Fensters geändert.",
                           Knoepfe::UeberschreibenAbbrechen, Symbol::Warnung, Antwort::Abbrechen),
              antwort);
    EXPECT_TRUE(geprueft);
  }
}

TEST(Benutzerdialoge, BoxesAndFileDialogsOpenOverTheProgramsWindow) {
  QMainWindow haupt;
  // Puts the window's centre near (600, 450), so a box left at the screen's corner would be far
  // outside the tolerance below.
  haupt.setGeometry(200, 150, 800, 600);
  haupt.show();
  QWidget versteckt(&haupt, Qt::Window);
  // Without a parent, or with a hidden one, the program's window is the parent.
  EXPECT_EQ(DialogParent(nullptr), &haupt);
  EXPECT_EQ(DialogParent(&versteckt), &haupt);
  // A child created after show() is not visible itself; the expected parent is the window around
  // it.
  QWidget kind(&haupt);
  EXPECT_EQ(DialogParent(&kind), &haupt);

  bool geprueft = false;
  // Capturing by reference is fine because ZeigeMeldung blocks until the box is closed, while
  // these locals still exist.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    geprueft = true;
    EXPECT_EQ(box->parentWidget(), &haupt);
    // Centred on the program, not at the screen's corner.
    const QPoint abstand = box->frameGeometry().center() - haupt.frameGeometry().center();
    // The horizontal and vertical offsets are added: 25 and 15 pixels just pass, 30 and 15 do not.
    EXPECT_LE(abstand.manhattanLength(), 40) << abstand.x() << "," << abstand.y();
    box->buttons().front()->click();
  });
  ZeigeMeldung(nullptr, "Hinweis");
  EXPECT_TRUE(geprueft);
}

TEST(Benutzerdialoge, AnInstalledSeamAnswersEverything) {
  SkriptDialoge skript;
  skript.Erwarte("Datei speichern?", Antwort::Ja);
  // File answers are used up in order: the path goes to the open question, the empty one to the
  // save question, as if it had been cancelled.
  skript.ErwarteDatei("/tmp/haus.zvi");
  skript.ErwarteDatei(QString());
  EXPECT_EQ(ZeigeMeldung(nullptr, "Datei speichern?", Knoepfe::JaNeinAbbrechen), Antwort::Ja);
  EXPECT_EQ(FrageDateiOeffnen(nullptr, nullptr, "ZAVI Dokument (*.zvi);;Alle Dateien (*)"), "/tmp/haus.zvi");
  EXPECT_TRUE(FrageDateiSpeichern(nullptr, nullptr, "ZAVI Dokument (*.zvi)", "Unbenannt", "zvi").isEmpty());
  // Recorded by the script instead of ending the process, so the test can go on.
  BeendeProgramm(1);
  EXPECT_EQ(skript.beendet, std::vector<int>{1});
  ASSERT_EQ(skript.dateiAnfragen.size(), 2u);
  EXPECT_FALSE(skript.dateiAnfragen[0].speichern);
  EXPECT_TRUE(skript.dateiAnfragen[1].speichern);
  EXPECT_EQ(skript.dateiAnfragen[1].endung, "zvi");
  Meldung oops;
  oops.titel = "Oops...";
  oops.text = "Bitte einen Namen eingeben!";
  skript.Erwarte(oops.text);
  // A Meldung brings its own title, while the plain text call above was shown under "ZAVI".
  ZeigeMeldung(nullptr, oops);
  EXPECT_EQ(skript.gezeigt.back().titel, "Oops...");
  EXPECT_EQ(skript.gezeigt.front().titel, "ZAVI");
}

}  // namespace

// The program's file dialog, in its detailed view: sizes and types show whole.
TEST(Benutzerdialoge, TheFileDialogShowsSizesAndTypesWhole) {
  QTemporaryDir ordner;
  {
    // The inner block closes the file, so its full size is on disk before the dialog lists the
    // folder.
    QFile f(ordner.filePath(QStringLiteral("Haus mit einem langen Namen.zvi")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "1023.4 KiB": wider than the toolkit's guess for the column.
    f.write(QByteArray(1048000, 'x'));
  }
  bool geprueft = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      // A desktop's own dialog: nothing of ours to look at.
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    dialog->setViewMode(QFileDialog::Detail);
    // As small as it opens on a small screen.
    dialog->resize(520, 360);
    auto* baum = dialog->findChild<QTreeView*>();
    ASSERT_TRUE(baum);
    QModelIndex datei;
    // The dialog fills its list in the background, so the row is polled for, up to 100 times 20 ms
    // or about two seconds. The root index is read afresh each round.
    for (int i = 0; i < 100 && !datei.isValid(); ++i) {
      QTest::qWait(20);
      const QModelIndex wurzel = baum->rootIndex();
      for (int r = 0; r < baum->model()->rowCount(wurzel); ++r) {
        const QModelIndex k = baum->model()->index(r, 0, wurzel);
        if (k.data().toString().endsWith(QStringLiteral(".zvi"))) datei = k;
      }
    }
    ASSERT_TRUE(datei.isValid());
    QTest::qWait(50);
    // Starts after column 0, the name, which may be cut short.
    for (int spalte = 1; spalte < baum->model()->columnCount(baum->rootIndex()); ++spalte) {
      if (baum->isColumnHidden(spalte)) continue;
      const QModelIndex zelle = datei.siblingAtColumn(spalte);
      const QString text = zelle.data().toString();
      // Item views keep the focus margin plus one pixel free on both sides of a text. With a
      // margin of 2 that makes 6 pixels, so a text 70 wide needs a column of 76.
      const int rand = 2 * (baum->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, baum) + 1);
      EXPECT_GE(baum->header()->sectionSize(spalte), baum->fontMetrics().horizontalAdvance(text) + rand)
          << spalte << ": " << text.toStdString();
    }
    geprueft = true;
    // Cancels the dialog, which gives the empty path expected below.
    dialog->reject();
  });
  EXPECT_TRUE(
      FrageDateiOeffnen(nullptr, nullptr, QStringLiteral("ZAVI Dokument (*.zvi);;Alle Dateien (*)"), ordner.path())
          .isEmpty());
  // The offscreen platform has no native file dialog, so the inspection must have run there.
  // Elsewhere the timer may have met a desktop dialog and returned early.
  if (QApplication::platformName() == QLatin1String("offscreen")) {
    EXPECT_TRUE(geprueft);
  }
}
