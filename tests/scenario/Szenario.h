#pragma once

// The user's path through the running program: one started main window, shown on the virtual
// display, and the small actions a user takes on it. The stages of the path run in order on
// one program; each stage leaves the program where the next one starts.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/AppFixture.h"
#include "app/CMainFrame.h"
#include "app/ModalSchritt.h"
#include "graphics/gl/GLUmgebung.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Warten.h"

struct Szenario {
  Szenario() {
    EXPECT_TRUE(p.Start());
    Rahmen()->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Rahmen()));
    Warte();
  }

  CMainFrame* Rahmen() const { return p.Rahmen(); }
  Haus* Gebaeude() const { return p.Gebaeude(); }
  int Phase() const { return Gebaeude() ? Gebaeude()->Phase : -1; }

  // Lets the program handle what is pending (posted messages, deferred deletes, paints).
  static void Warte(int ms = 0) { ::Warte(ms); }

  // A command as the menu and the tool bar give it: through its action, which must be
  // enabled. False when the program has no such command or it is greyed.
  bool Befehl(int id) {
    CMainFrame* f = Rahmen();
    QAction* a = f ? CMainFrameTestzugang(f).Aktion(id) : nullptr;
    if (!a) {
      ADD_FAILURE() << "no action for command " << id;
      return false;
    }
    p.app->Router().Aktualisiere(a);
    if (!a->isEnabled()) {
      ADD_FAILURE() << "command " << id << " is greyed";
      return false;
    }
    a->trigger();
    Warte();
    return true;
  }

  // The visible windows of the program besides the main window: the pages of the phases.
  static QList<QWidget*> OffeneFenster() {
    QList<QWidget*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && !qobject_cast<CMainFrame*>(w)) fenster.push_back(w);
    }
    return fenster;
  }

  // The visible button whose text, without its mnemonic, is text; inside 'in', or anywhere in
  // the program when in is null.
  static QAbstractButton* Knopf(const QString& text, QWidget* in = nullptr) {
    QList<QWidget*> wurzeln;
    if (in) {
      wurzeln.push_back(in);
    } else {
      wurzeln = OffeneFenster();
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<CMainFrame*>(w)) wurzeln.push_back(w);
      }
    }
    for (QWidget* w : wurzeln) {
      for (QAbstractButton* k : w->findChildren<QAbstractButton*>()) {
        if (k->isVisible() && OhneMnemonik(k->text()) == OhneMnemonik(text)) return k;
      }
    }
    return nullptr;
  }
  static QString OhneMnemonik(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
  }

  // Clicks the visible, enabled button of that text with the mouse; false when there is none.
  static bool Klicke(const QString& text, QWidget* in = nullptr) {
    QAbstractButton* k = Knopf(text, in);
    if (!k) {
      ADD_FAILURE() << "no button \"" << text.toStdString() << "\"";
      return false;
    }
    if (!k->isEnabled()) {
      ADD_FAILURE() << "button \"" << text.toStdString() << "\" is greyed";
      return false;
    }
    QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
    Warte();
    return true;
  }

  // The one visible window of the program of type T besides the main window; null when there
  // is none.
  template <class T>
  static T* Fenster() {
    T* gefunden = nullptr;
    for (QWidget* w : OffeneFenster()) {
      if (auto* t = dynamic_cast<T*>(w)) {
        EXPECT_FALSE(gefunden) << "two windows of one kind";
        gefunden = t;
      }
    }
    return gefunden;
  }

  // Clicks the button of that text, which opens a modal dialog of type D; schritt acts on it
  // and must end it. False when no such dialog came.
  template <class D>
  bool KlickeMitDialog(const QString& text, QWidget* in, std::function<void(D&)> schritt) {
    bool gelaufen = false;
    BeiDialog<D>(&gelaufen, std::move(schritt));
    const bool geklickt = Klicke(text, in);
    Warte();
    EXPECT_TRUE(gelaufen) << "no dialog after \"" << text.toStdString() << "\"";
    return geklickt && gelaufen;
  }

  // Chooses the entry of the combo box as a user does, with the arrow keys.
  static void WaehleEintrag(QComboBox* combo, int index) {
    ASSERT_TRUE(combo);
    combo->setFocus(Qt::MouseFocusReason);
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
    Warte();
  }

  // The control of that id on a page.
  static QWidget* Feld(QWidget* seite, int id) { return seite ? FindControl(seite, id) : nullptr; }

  // Makes the window the active one, as the user's click into it does. The display is asked
  // for it too: a window that the program only believes active loses that belief again when a
  // late focus change of the display (a window closed before) comes in, and its fields then
  // take no focus and never end their entry.
  static void Aktiviere(QWidget* fenster) {
    ASSERT_TRUE(fenster);
    fenster->activateWindow();
    // isActiveWindow() also holds for a window that shares its parent's activation, whose
    // fields still take no focus: the program's active window must be this one.
    if (QApplication::activeWindow() != fenster) {
      ASSERT_TRUE(QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }))
          << fenster->windowTitle().toStdString();
    }
  }

  // Types text into the field as the user does: into its window, made active, focus, select
  // all, type over it; then leaves the field with Tab unless verlassen is false, the focus
  // then staying in the field.
  static void Tippe(QWidget* feld, const QString& text, bool verlassen = true) {
    ASSERT_TRUE(feld);
    Aktiviere(feld->window());
    feld->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(feld->hasFocus()) << "the field takes no focus";
    if (auto* zeile = qobject_cast<QLineEdit*>(feld)) {
      zeile->selectAll();
    } else {
      QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::keyClicks(feld, text);
    // Leaving the field is how a user ends the entry.
    if (verlassen) QTest::keyClick(feld, Qt::Key_Tab);
    Warte();
  }

  // Mouse events on a widget at a point of its own coordinates.
  static void Druecke(QWidget* w, QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mousePress(w, knopf, {}, punkt);
  }
  static void Bewege(QWidget* w, QPoint punkt) { QTest::mouseMove(w, punkt); }
  static void Loese(QWidget* w, QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseRelease(w, knopf, {}, punkt);
  }
  static void KlickeIn(QWidget* w, QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(w, knopf, {}, punkt);
    Warte();
  }

  // The text of a PDF file, as the PDF tools read it; empty when they cannot.
  static QString PdfText(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // Declared first so that it outlives the program: the program's last questions (closing)
  // still find their answers.
  SkriptDialoge dialoge;
  // On the work area of the screen the test runs on, as a user's program is: the path at
  // 800 x 600 is walked in a window of that size, not in the fixture's 1280 x 1024.
  Programm p{{}, QRect()};
};

// The mark beside a document that a running program has it open.
inline QString Sperre(const QString& pfad) {
  const QFileInfo i(pfad);
  return i.absolutePath() + QStringLiteral("/.") + i.fileName() + QStringLiteral(".sperre");
}

// Another program on the document, with settings of its own in the folder given, on the
// platform given: "offscreen" (on no screen) or "xcb" (on this desktop).
inline void StarteAnderesProgramm(QProcess& p, const QTemporaryDir& eigenes, const QString& plattform,
                                  const QString& datei) {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
  umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), eigenes.filePath(QStringLiteral("config")));
  umgebung.insert(QStringLiteral("XDG_DATA_HOME"), eigenes.filePath(QStringLiteral("data")));
  p.setProcessEnvironment(umgebung);
  p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zavi"), {datei});
}

// The stages, in the order of the user's path.
// Datei > Neu, the intro page, the project page and the six element pages, up to the floor
// plan.
void SzenarioEingabe(Szenario& s);
// The floor plan, north, the heights and two roofs, into the 3D phase with the generated
// building.
void SzenarioGrafik(Szenario& s);
// From the 3D phase on: a wall picked in the 3D view and its dialogs, a dormer placed and deleted, the
// heating, the project data once more; ends in the results phase.
void SzenarioBauteile(Szenario& s);
// The results phase: variants by hand in their editors, the variant panel, the optimiser.
void SzenarioVarianten(Szenario& s);
// Datei > Neu on a building with variants, the optimiser's editors still open: the unsaved
// changes are given up and the editors close with the variants.
void SzenarioNeuSchliesstVarianten(Szenario& s);
// The results phase: a U-value typed on a new variant's wall tab, its field not left, the
// main window activated and closed with "Speichern": the file holds the value in the measure.
void SzenarioOffenesFeldBeimSchliessen(Szenario& s);
// A document of a complete existing building in the results phase, for the variant stage on its own.
QString SzenarioVariantenDokument(Szenario& s);
// The results phase with a variant: the demand panel and view, the energy-balance diagram, the report
// of the existing building and of a variant, shown, refreshed and printed to a PDF file.
void SzenarioErgebnisse(Szenario& s);
// The results phase after the results: the demand panel views SIA and WSVO and returns to EnEV, whose
// figures in the demand view and the side bar's page "Heizung" are those of the first view;
// the building keeps innentemperatur, its own indoor temperature, throughout.
void SzenarioMethoden(Szenario& s, double innentemperatur);
// The results phase with a variant: the report's figures against the demand panel's, the side bar's and
// the variant panel's, for the existing building and for variant 1, on the page and printed.
void SzenarioReport(Szenario& s);
// The careless user in the heights phase (where it stays): a storey height of -2 m
// refused with its range, "Weiter >>" held up, a storey of 2.8 m stored, the one before again.
void SzenarioBereiche(Szenario& s);
// A careless user on a new project, up to the heating page: Datei > Neu asked with a page's
// input still open, wrong values typed and mended, a floor plan that crosses itself refused.
void SzenarioSorglos(Szenario& s);
// The heating page just opened, its first field focused by the page: the wheel over that
// field scrolls and changes nothing.
void SzenarioRadAufDemErstenFeld(Szenario& s);
// The careless user on the heating page into the results phase: the wheel over the page, a wrong power
// mended, a variant deleted while editors are open, the panel's group buttons.
void SzenarioSorglosHeizung(Szenario& s);
// The careless user in the results phase after that, on variant 1: prices out of range on the wall page
// and the heating tab refused with their range, the largest area price shown inside the editor.
void SzenarioPreise(Szenario& s);
// The careless user in the results phase after that, on variant 1: every wall given a catalogue measure
// at once, the fields refusing typing while several walls are selected and keeping it with one.
void SzenarioMehrereWaende(Szenario& s);
// The careless user in the results phase after that: the close button clicked while the optimiser runs
// (refused, nothing lost), the project saved, one with 25 variants opened over the open demand
// view.
void SzenarioSorglosLauf(Szenario& s);
// Phase 19 after that: back on the project page a description typed without "Weiter >>" and
// Strg+S, which writes it into the file.
void SzenarioStrgSMitEingabe(Szenario& s);
// A second program opens a copy of the project; opened here as well, the user is told. The
// other program's save comes between: Strg+S asks before it overwrites, Abbrechen keeps the
// other's file, Überschreiben writes the typed description.
void SzenarioZweiProgramme(Szenario& s);
// The shared file open here; a second program on the desktop opens it anyway. Given up here,
// the file is the second one's, and opening it again here is told so.
void SzenarioDrittesProgramm(Szenario& s);
// A document in the heights phase opened: a storey height typed and its field not left, kept
// through a menu and a switch of windows, written by Strg+S; a value out of range typed,
// refused by Strg+S with its message.
void SzenarioHoehenStrgS(Szenario& s);
// After that, the value out of range still typed: the close's "Speichern" refused with the
// field's message; a storey height typed and not left, written by the close's "Speichern",
// which ends the program.
void SzenarioHoehenSchliessen(Szenario& s);
// A document of a house with a gable roof in the results phase, for the roof stage.
QString SzenarioDachDokument(Szenario& s);
// The results phase of that document: back into the floor plan, the outline drawn smaller under
// the old roof, into 3D with the roof generator's warning once and "Ja", on to the results,
// which say beside their figures that the roof does not fit; saved and opened again, the same.
void SzenarioDachUeberKleineremHaus(Szenario& s);
