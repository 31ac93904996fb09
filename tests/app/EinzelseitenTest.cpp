/*
 * Drives the guided element pages (phases 2 to 7), the intro page and the screen-size check the
 * way a user would, inside a started program. The building's Phase is the state everything hangs
 * on: the fixture writes it, SetupPhase shows the page for it, and button clicks move it on or
 * back. The tests then read the result from the building's templates, from the document's modified
 * flag and from which windows are visible. SkriptDialoge is set up before the program in each
 * test. It takes the message texts a test expects and records the exit codes.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "AppFixture.h"
#include "app/CAufloesungDlg.h"
#include "app/CIntroDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "app/ModalSchritt.h"
#include "elements/Boden_einzel.h"
#include "elements/CEinzelSeite.h"
#include "elements/Fenster_einzel.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"

namespace {

// A started program whose new building is in the phase of one guided page, set up.
struct Einzelseiten {
  // The phase is written straight into the building instead of being reached by clicking, so
  // SetupPhase has to come last, after roof form and phase are set. Start is checked with EXPECT
  // because a googletest ASSERT cannot be used in a constructor; the tests assert the page
  // themselves.
  explicit Einzelseiten(int phase, int dachform = 1) {
    EXPECT_TRUE(p.Start());
    haus().Dachform = dachform;
    haus().Phase = phase;
    f()->SetupPhase();
  }
  CMainFrame* f() const { return p.Rahmen(); }
  Haus& haus() const { return *p.Gebaeude(); }
  // Looks the page up anew at each call from the building's current phase. After a click that
  // changes the phase it returns a different page, so a page that was left has to be fetched by
  // its number.
  CEinzelSeite* seite() const { return CMainFrameTestzugang(f()).EinzelSeite(haus().Phase); }
  // Dereferences the page without a check, so a page must exist for the current phase.
  void Klicke(int id) const { Klick(*seite(), id); }
  Programm p;
};

}  // namespace

TEST(Einzelseiten, TheFirstShowTakesTheCatalogueDefaultAndEveryPageStoresNumberOne) {
  SkriptDialoge dialoge;
  Einzelseiten s(2);
  ASSERT_TRUE(s.seite());
  EXPECT_TRUE(s.seite()->isVisible());
  // rfind with start position 0 can match only at the beginning, which makes this a prefix test:
  // the catalogue name may go on after the thickness.
  EXPECT_EQ(s.haus().VorlageWand->Name.rfind("Hohlblockmauerwerk 30 cm", 0), 0u) << s.haus().VorlageWand->Name;
  EXPECT_EQ(GetFensterText(s.seite()->GetDlgItem(1051)).toStdString(), s.haus().VorlageWand->Name);
  EXPECT_EQ(GetFensterText(s.seite()->GetDlgItem(1285)), QStringLiteral("Wand"));
  EXPECT_EQ(GetFensterText(s.seite()->GetDlgItem(1284)), QStringLiteral("Fenster"));
  // Taking the default is no change of the user's.
  EXPECT_FALSE(s.p.Doc()->IsModified());
  // On the wall page 1281 is the button that leads on. Only this click numbers the template and
  // marks the document as modified; showing the page did neither.
  s.Klicke(1281);
  EXPECT_EQ(s.haus().Phase, Eingabephase::kFenster);
  EXPECT_EQ(s.haus().VorlageWand->Nummer, 1);
  EXPECT_TRUE(s.p.Doc()->IsModified());
  // seite() already means the window page here, so the wall page is asked for by its number to see
  // that it was hidden.
  EXPECT_FALSE(CMainFrameTestzugang(s.f()).EinzelSeite(2)->isVisible());
  // The window page: glazing and frame of the catalogue's default window.
  ASSERT_TRUE(s.seite());
  EXPECT_FALSE(s.haus().VorlageFenster->Verglasung.empty());
  EXPECT_FALSE(s.haus().VorlageFenster->Rahmen.empty());
  EXPECT_FALSE(s.seite()->GetDlgItem(CEinzelSeite::IdNachDB)->isEnabled());
}

TEST(Einzelseiten, AnUnusableTemplateBlocksWeiterButNotZurueck) {
  struct Fall {
    double kWert;
    const char* name;
  };
  // The first two cases fail on the k-value alone, one too high and one zero, with a valid name.
  // The third has a usable k-value and fails on the empty name alone.
  for (const Fall& fall : {Fall{6.0, "Wand"}, Fall{0.0, "Wand"}, Fall{1.2, ""}}) {
    SCOPED_TRACE(fall.kWert);
    SkriptDialoge dialoge;
    Einzelseiten s(2);
    ASSERT_TRUE(s.seite());
    s.haus().VorlageWand->kWert = fall.kWert;
    s.haus().VorlageWand->Name = fall.name;
    // The template was changed behind the page's back, so the page has to load it again before the
    // click can judge the new values.
    s.seite()->LoadEingabe();
    // The message comes up during the click, so its text has to be announced beforehand.
    dialoge.Erwarte(CEinzelSeite::TextUnzulaessig());
    s.Klicke(1281);
    EXPECT_EQ(s.haus().Phase, Eingabephase::kWand);
    EXPECT_TRUE(s.seite()->isVisible());
    // The template is still unusable here, yet going back raises no second message and changes the
    // phase.
    s.Klicke(1282);
    EXPECT_EQ(s.haus().Phase, Eingabephase::kProjekt);
  }
}

TEST(Einzelseiten, TheWindowPageNeedsAFrameName) {
  SkriptDialoge dialoge;
  Einzelseiten s(3);
  ASSERT_TRUE(dynamic_cast<Fenster_einzel*>(s.seite()));
  // Unlike the wall test, nothing is reloaded after this change: the page's check has to see the
  // frame name in the template itself. The same holds further down, where the name is put back and
  // the next click passes.
  s.haus().VorlageFenster->Rahmen.clear();
  dialoge.Erwarte(CEinzelSeite::TextUnzulaessig());
  s.Klicke(Fenster_einzel::IdWeiter);
  EXPECT_EQ(s.haus().Phase, Eingabephase::kFenster);
  // The frame share is typed in per cent and stored as a fraction.
  auto* anteil = qobject_cast<QLineEdit*>(s.seite()->GetDlgItem(Fenster_einzel::IdRahmenanteil));
  ASSERT_TRUE(anteil);
  anteil->setText(QStringLiteral("25"));
  s.haus().VorlageFenster->Rahmen = "Holzrahmen";
  s.Klicke(Fenster_einzel::IdWeiter);
  EXPECT_EQ(s.haus().Phase, Eingabephase::kSteildach);
  EXPECT_DOUBLE_EQ(s.haus().VorlageFenster->Rahmenanteil, 0.25);
}

TEST(Einzelseiten, TheAdjacentSpaceListStoresItsIndexAtOnce) {
  // Control ids are unique only within a page: 1281 is the adjacent-space list on the ceiling page
  // but the button leading on from the wall page. Each case therefore names phase and id together.
  struct Fall {
    int phase;
    int comboId;
    int index;
  };
  // "unbeheizt + 4°C" is entry 4 of the wall's list and entry 2 of the ceiling's.
  for (const Fall& fall : {Fall{2, 1291, 4}, Fall{6, 1281, 2}, Fall{7, 1284, 4}}) {
    SCOPED_TRACE(fall.phase);
    SkriptDialoge dialoge;
    Einzelseiten s(fall.phase);
    ASSERT_TRUE(s.seite());
    auto* combo = qobject_cast<QComboBox*>(s.seite()->GetDlgItem(fall.comboId));
    ASSERT_TRUE(combo);
    const int i = combo->findText(QStringLiteral("unbeheizt + 4°C"));
    // findText gives -1 for a missing entry, so this one comparison catches both a missing text
    // and a changed order of the list.
    ASSERT_EQ(i, fall.index);
    combo->setCurrentIndex(i);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to stand for that choice.
    emit combo->activated(i);
    // Each phase has its own template. For phase 6, entry 2 of the list must arrive as Angrenzung
    // 2 in VorlageDecke, without any button having been clicked.
    const int gespeichert = fall.phase == 2   ? s.haus().VorlageWand->Angrenzung
                            : fall.phase == 6 ? s.haus().VorlageDecke->Angrenzung
                                              : s.haus().VorlageBoden->Angrenzung;
    EXPECT_EQ(gespeichert, fall.index);
  }
}

TEST(Einzelseiten, EnterAndEscapeNeitherCloseNorMoveThePages) {
  SkriptDialoge dialoge;
  Einzelseiten s(0);
  CIntroDlg* intro = CMainFrameTestzugang(s.f()).IntroSeite();
  ASSERT_TRUE(intro);
  // The null pointer stands for the second page, which cannot be fetched yet: it is set up only
  // after the intro has been checked, because setting up another phase would take the intro away.
  for (QWidget* seite : {static_cast<QWidget*>(intro), static_cast<QWidget*>(nullptr)}) {
    if (!seite) {
      s.haus().Phase = Eingabephase::kFlachdach;
      s.f()->SetupPhase();
      seite = s.seite();
    }
    ASSERT_TRUE(seite);
    const int phase = s.haus().Phase;
    for (int taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      // A plain QDialog closes on Escape and presses its default button on Return or Enter. Both
      // visibility and phase are checked, since a page could stay open and still move the program
      // on.
      QTest::keyClick(seite, static_cast<Qt::Key>(taste));
      EXPECT_TRUE(seite->isVisible()) << taste;
      EXPECT_EQ(s.haus().Phase, phase);
    }
  }
}

TEST(Einzelseiten, TheIntroLeadsIntoTheProjectOrBackToTheStartPage) {
  SkriptDialoge dialoge;
  Einzelseiten s(0);
  // A QPointer turns null when its object is destroyed, which lets the end of the test prove that
  // the page was really deleted.
  QPointer<CIntroDlg> intro = CMainFrameTestzugang(s.f()).IntroSeite();
  ASSERT_TRUE(intro);
  // Going back from the intro hides it and shows the start page, but leaves the phase at the
  // intro. That is why a plain SetupPhase further down brings the same page object up again.
  qobject_cast<QAbstractButton*>(intro->GetDlgItem(CIntroDlg::IdZurueck))->click();
  EXPECT_FALSE(intro->isVisible());
  EXPECT_EQ(s.haus().Phase, Eingabephase::kIntro);
  EXPECT_TRUE(CMainFrameTestzugang(s.f()).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(s.f()).GetStartView()->GetResource(), CZAVIView::kStartseite);

  s.f()->SetupPhase();
  ASSERT_TRUE(intro->isVisible());
  qobject_cast<QAbstractButton*>(intro->GetDlgItem(CIntroDlg::IdWeiter))->click();
  EXPECT_EQ(s.haus().Phase, Eingabephase::kProjekt);
  // The project phase has no more use for the intro page.
  EXPECT_EQ(CMainFrameTestzugang(s.f()).IntroSeite(), nullptr);
  // An object released with deleteLater lives until its DeferredDelete event is handled. Sending
  // these events explicitly makes the deletion happen now, so that the pointer can be checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(intro.isNull());
}

TEST(Einzelseiten, TheFloorPageFollowsTheBasementWhenItBecomesActive) {
  struct Fall {
    bool kellerBeheizt;
    double kellerhoehe;
    bool aussen;  // renovation from outside possible
  };
  // The cases enclose the rule: an unheated basement of 1.0 allows the renovation from outside,
  // one of 0.9 does not, and a heated one rules it out even at 2.5.
  for (const Fall& fall :
       {Fall{false, 2.5, true}, Fall{true, 2.5, false}, Fall{false, 0.9, false}, Fall{false, 1.0, true}}) {
    SCOPED_TRACE(fall.kellerhoehe);
    SkriptDialoge dialoge;
    Einzelseiten s(7);
    ASSERT_TRUE(dynamic_cast<Boden_einzel*>(s.seite()));
    s.haus().KellerBeheizt = fall.kellerBeheizt ? Haus::kKellerBeheizt : Haus::kKellerUnbeheizt;
    s.haus().Kellerhoehe = fall.kellerhoehe;
    // The flag the page must set from the basement starts the other way.
    const int moeglich = DBoden::kSanierungMoeglich, nicht = DBoden::kSanierungNichtMoeglich;
    s.haus().VorlageBoden->SanierungMoeglichAussen = fall.aussen ? nicht : moeglich;
    // Sending the event directly stands for the user returning to the page and does not depend on
    // the window system granting focus. sendEvent delivers it at once, so the flag can be read on
    // the next line.
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(s.seite(), &aktiv);
    EXPECT_EQ(s.haus().VorlageBoden->SanierungMoeglichAussen, fall.aussen ? moeglich : nicht);
  }
}

TEST(Einzelseiten, ClosingTheMainWindowWithAPageOpenEndsTheProgram) {
  // "Beenden" with the project page, a typical-construction page or the heating page open.
  for (int phase : {Eingabephase::kProjekt, Eingabephase::kSteildach, Eingabephase::kHeizung}) {
    SCOPED_TRACE(phase);
    SkriptDialoge dialoge;
    Einzelseiten s(phase);
    // Collects the visible windows other than the main window. Without a page open the checks
    // after the exit would prove nothing about pages, hence the assertion that the list is not
    // empty.
    const QList<QWidget*> offen = [] {
      QList<QWidget*> l;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<CMainFrame*>(w)) l << w;
      }
      return l;
    }();
    ASSERT_FALSE(offen.isEmpty()) << "no page shown";
    ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::Beenden));
    EXPECT_FALSE(s.f()->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    // Comparing the whole list demands exactly one exit, with code 0; ending twice would fail as
    // well.
    EXPECT_EQ(dialoge.beendet, std::vector<int>{0});
  }
}

TEST(Bildschirmpruefung, ASmallScreenAsksAtEverySetUpAndOkEndsThroughTheSaveQuestion) {
  // 800 by 600 is the smallest size accepted. One pixel less in either direction is too small, and
  // a wide screen does not make up for a height of 560.
  EXPECT_FALSE(CAufloesungDlg::ZuKlein(QSize(800, 600)));
  EXPECT_TRUE(CAufloesungDlg::ZuKlein(QSize(800, 599)));
  EXPECT_TRUE(CAufloesungDlg::ZuKlein(QSize(799, 600)));
  EXPECT_TRUE(CAufloesungDlg::ZuKlein(QSize(1024, 560)));

  SkriptDialoge dialoge;
  Einzelseiten s(2);
  // Replaced only after the fixture has set up its page, so the small size first counts at the
  // next change of phase.
  CMainFrameTestzugang(s.f()).SetBildschirmgroesse([] { return QSize(1024, 560); });
  // The close box goes back: the set-up goes on.
  bool gelaufen = false;
  // The handler has to be registered before NextPhase, because the modal dialog opens and closes
  // inside that call. The flag shows that the dialog really appeared.
  BeiDialog<CAufloesungDlg>(&gelaufen, [](CAufloesungDlg& d) { d.reject(); });
  s.f()->NextPhase();
  EXPECT_TRUE(gelaufen);
  EXPECT_EQ(s.haus().Phase, Eingabephase::kFenster);
  EXPECT_TRUE(s.seite()->isVisible());

  // OK ends the program, but through its close: the changed project is asked for.
  s.p.Doc()->SetModifiedFlag(true);
  gelaufen = false;
  BeiDialog<CAufloesungDlg>(&gelaufen, [](CAufloesungDlg& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Beendet ZAVI"));
    qobject_cast<QAbstractButton*>(d.GetDlgItem(IDOK))->click();
  });
  s.f()->PreviousPhase();
  EXPECT_TRUE(gelaufen);
  // The save question is announced only after PreviousPhase has returned: it must not appear
  // within that call, but later, when the waiting below lets the event loop run the close.
  dialoge.Erwarte(QStringLiteral("Änderungen in Unbenannt speichern?"), Antwort::NichtSpeichern);
  QTest::qWait(20);
  Programm::Warte();
  EXPECT_FALSE(s.f()->isVisible());
  EXPECT_EQ(dialoge.beendet, std::vector<int>{0});
}

TEST(Einzelseiten, TheResultsPhaseEndsThePagesOfTheInput) {
  SkriptDialoge dialoge;
  Einzelseiten s(2);
  std::vector<QPointer<QWidget>> seiten;
  // The pitched-roof house walks through all six pages.
  for (int phase : {Eingabephase::kFenster, Eingabephase::kSteildach, Eingabephase::kFlachdach,
                    Eingabephase::kDecke, Eingabephase::kBoden}) {
    // Each step adds a page and hides the one before, so after five steps from phase 2 the pages 2
    // to 7 exist side by side.
    s.f()->NextPhase();
    ASSERT_EQ(s.haus().Phase, phase);
  }
  for (int phase = 2; phase <= 7; ++phase) {
    ASSERT_TRUE(CMainFrameTestzugang(s.f()).EinzelSeite(phase)) << phase;
    seiten.emplace_back(CMainFrameTestzugang(s.f()).EinzelSeite(phase));
  }
  // The other pages are hidden, only the one of the phase shows.
  EXPECT_TRUE(CMainFrameTestzugang(s.f()).EinzelSeite(7)->isVisible());
  EXPECT_FALSE(CMainFrameTestzugang(s.f()).EinzelSeite(2)->isVisible());
  s.haus().Phase = Eingabephase::kErgebnis;
  s.f()->SetupPhase();
  // The main window forgets the pages at once, while the objects themselves go only with the
  // deferred deletion on the next line.
  for (int phase = 2; phase <= 7; ++phase) EXPECT_EQ(CMainFrameTestzugang(s.f()).EinzelSeite(phase), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const QPointer<QWidget>& seite : seiten) EXPECT_TRUE(seite.isNull());
}

// The element's name on a guided page, narrower than the name, shows it as the name fields of
// the lists do: its beginning cut between words while the field has no focus, whole in the tip.
TEST(Einzelseiten, ALongElementNameShowsCutBetweenWordsAndWholeInTheTip) {
  SkriptDialoge dialoge;
  Einzelseiten s(2);
  ASSERT_TRUE(s.seite());
  auto* name = qobject_cast<QLineEdit*>(s.seite()->GetDlgItem(1051));
  ASSERT_TRUE(name);
  const QString lang = QStringLiteral("Holzdecke mit Platte, begehbar");
  name->setText(lang);
  // The width ends inside the word "begehbar", so a cut by letters would leave "beg". The expected
  // text falls back to the last whole word and drops the comma before the ellipsis too.
  name->setFixedWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("Holzdecke mit Platte, beg")));
  s.seite()->GetDlgItem(1281)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(GezeigterName(name), QStringLiteral("Holzdecke mit Platte…"));
  EXPECT_EQ(name->toolTip(), lang);
}
