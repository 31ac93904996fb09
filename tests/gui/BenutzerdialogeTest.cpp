/*
 * Checks the message and file questions in two ways: with the real message boxes, which a timer
 * inspects and answers, and with SkriptDialoge, which answers from prepared replies and records
 * what was asked. In both cases the answer has to be arranged before the question, because the
 * call returns only once it is answered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "gui/SkriptDialoge.h"
#include "platform/gui/Benutzerdialoge.h"

namespace {

// Answers the real message box that is open, after checking its caption, buttons and default.
void BeantworteBox(const QStringList& knoepfe, const QString& vorgabe, const QString& klick,
                   bool* geprueft) {
  // The timer fires when the event loop of the modal box runs, after the calling function has
  // returned. The texts are therefore captured by value; only geprueft stays a pointer, and its
  // target has to live until then.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle().toStdString(), "ZAVI");
    QStringList texte;
    // Stays null unless a button bears the text klick, so klick has to be one of knoepfe.
    QAbstractButton* ziel = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      texte << b->text();
      if (b->text() == klick) ziel = b;
    }
    // The order of the buttons depends on the platform's style, so both lists are sorted before
    // they are compared.
    texte.sort();
    QStringList erwartet = knoepfe;
    erwartet.sort();
    EXPECT_EQ(texte.join('|').toStdString(), erwartet.join('|').toStdString());
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text().toStdString(), vorgabe.toStdString());
    *geprueft = true;
    ziel->click();
  });
}

// The button clicked is never the default one, so the answer returned has to come from the click.
TEST(Benutzerdialoge, RealBoxesHaveTheCaptionGermanButtonsAndTheNamedDefault) {
  bool geprueft = false;
  BeantworteBox({"&Ja", "&Nein"}, "&Ja", "&Nein", &geprueft);
  EXPECT_EQ(ZeigeMeldung(nullptr, "Alle Sanierungsvarianten löschen?", Knoepfe::JaNein,
                         Symbol::Frage, Antwort::Ja),
            Antwort::Nein);
  EXPECT_TRUE(geprueft);

  // Reset, or the second check would pass on the first box's result.
  geprueft = false;
  BeantworteBox({"&Ja", "&Nein", "Abbrechen"}, "&Nein", "Abbrechen", &geprueft);
  EXPECT_EQ(ZeigeMeldung(nullptr, "Frage", Knoepfe::JaNeinAbbrechen, Symbol::Frage,
                         Antwort::Nein),
            Antwort::Abbrechen);
  EXPECT_TRUE(geprueft);
}

TEST(Benutzerdialoge, AnInstalledSeamAnswersEverything) {
  SkriptDialoge skript;
  skript.Erwarte("Datei speichern?", Antwort::Ja);
  // File replies are used up in the order they were given: the path goes to the open question, the
  // empty one to the save question.
  skript.ErwarteDatei("/tmp/haus.zvi");
  skript.ErwarteDatei(QString());
  EXPECT_EQ(ZeigeMeldung(nullptr, "Datei speichern?", Knoepfe::JaNeinAbbrechen), Antwort::Ja);
  EXPECT_EQ(FrageDateiOeffnen(nullptr, "ZAVI Dokument (*.zvi);;Alle Dateien (*)"),
            "/tmp/haus.zvi");
  EXPECT_TRUE(FrageDateiSpeichern(nullptr, "ZAVI Dokument (*.zvi)", "Unbenannt", "zvi").isEmpty());
  // With the script installed the call returns and only the exit code is recorded.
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
  ZeigeMeldung(nullptr, oops);
  EXPECT_EQ(skript.gezeigt.back().titel, "Oops...");
  // The first message was given no title of its own and carries the program's.
  EXPECT_EQ(skript.gezeigt.front().titel, "ZAVI");
}

}  // namespace
