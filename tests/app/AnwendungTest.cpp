/*
 * Runs the whole application inside the test process and checks its start-up, frame and side-bar
 * layout, start page, menus, tool bar, recent files and About box. Each test sets up the scripted
 * dialogs before it starts a program, and names an expected message or file choice before the step
 * that brings it up. Inner parts of the main frame are reached through CMainFrameTestzugang, while
 * commands go by their id through the application's router. Number style and application font
 * belong to the process, so the tests that change them set them again after their program is gone.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <clocale>

#include "AppFixture.h"
#include "ModalSchritt.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "app/EinstellungsProfil.h"
#include "app/LetzteDateien.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/QtDruck.h"
#include "widgets/CHideBar.h"
#include "widgets/CRollupCtrl.h"

TEST(Start, WithoutArgumentsAFreshUntitledProjectAndTheStartPage) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(f && p.Doc() && p.Gebaeude());
  // The phase decides what the frame shows: kIntro goes with the visible start page in mode 1,
  // which is checked below.
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kIntro);
  EXPECT_EQ(p.Gebaeude()->AnzahlVarianten, 0);
  EXPECT_EQ(p.Doc()->GetTitle(), QStringLiteral("Unbenannt"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Unbenannt - ZAVI"));
  EXPECT_FALSE(p.Doc()->IsModified());
  EXPECT_TRUE(CMainFrameTestzugang(f).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetStartView()->GetMode(), 1);
  EXPECT_EQ(GetControlId(CMainFrameTestzugang(f).GetStartView()), 0xE900);
  EXPECT_EQ(f->GetVersionstext(), QStringLiteral("ZAVI Version Nr.: 2.1"));
  // 1280 x 1024 is the default work area that Programm hands to the application, so the result
  // does not depend on the screen of the test machine.
  EXPECT_EQ(f->frameGeometry().size(), QSize(1280, 1024));

  // Tool bar hidden, status bar shown, the right bar without its collapse button.
  EXPECT_FALSE(CMainFrameTestzugang(f).ToolBar()->isVisible());
  EXPECT_EQ(GetControlId(CMainFrameTestzugang(f).ToolBar()), 0xE800);
  EXPECT_TRUE(f->StatusBar()->isVisible());
  EXPECT_EQ(GetControlId(f->StatusBar()), 0xE801);
  EXPECT_TRUE(CMainFrameTestzugang(f).LinkeLeiste()->IsButtonShown());
  EXPECT_FALSE(CMainFrameTestzugang(f).RechteLeiste()->IsButtonShown());
  EXPECT_EQ(f->dockWidgetArea(CMainFrameTestzugang(f).LinkeLeiste()), Qt::LeftDockWidgetArea);
  EXPECT_EQ(f->dockWidgetArea(CMainFrameTestzugang(f).RechteLeiste()), Qt::RightDockWidgetArea);
  EXPECT_EQ(GetControlId(CMainFrameTestzugang(f).LinkeLeiste()), 0xE8FE);
  EXPECT_EQ(GetControlId(CMainFrameTestzugang(f).RechteLeiste()), 0xE8FD);
  EXPECT_EQ(GetControlId(CMainFrameTestzugang(f).Rollup()), 2);
  // The rollup hangs in the client area of the left bar, not in the bar itself; a lookup among the
  // direct children of the bar would miss it.
  EXPECT_EQ(CMainFrameTestzugang(f).Rollup()->parentWidget(), CMainFrameTestzugang(f).LinkeLeiste()->Client());
}

// Two process-wide settings meet here: the C locale's decimal sign, which the start must put back
// to "C", and the user's number style, which the start must leave as it finds it.
TEST(Start, FilesKeepTheDecimalPointAndATestsNumberStyleStays) {
  // setlocale returns null where the locale is not installed. The test then skips before it has
  // changed anything.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
  // Set before the start, so that a start which chose a style of its own would show in the check
  // of the decimal separator.
  SetBenutzerZahlenstil(Zahlenstil::Englisch());
  {
    SkriptDialoge dialoge;
    Programm p;
    ASSERT_TRUE(p.Start());
    // With a null locale name setlocale changes nothing and returns the name in force.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(BenutzerZahlenstil().dezimaltrenner, ".");
  }
  // Set after the block, when the program is already destroyed, so that later tests in this
  // process find the German style.
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
}

// Up to a work area of 800 pixels the bar has a fixed 242. Above that the expected values are a
// quarter of the width, rounded down: 801 / 4 = 200 and 1280 / 4 = 320. The bar thus gets narrower
// in the step from 800 to 801.
TEST(Start, SideBarWidthFollowsTheWorkArea) {
  for (auto [breite, erwartet] : {std::pair{640, 242}, {800, 242}, {801, 200}, {1280, 320}}) {
    EXPECT_EQ(CMainFrameTestzugang::SeitenleistenBreite(breite), erwartet) << breite;
  }
  // One width on either side of the limit, now with a running program: both bars must take the
  // computed width, and the narrow one comes with a scroll bar and kScrollen instead of kFuellen.
  for (auto [breite, schmal] : {std::pair{800, true}, {1280, false}}) {
    SkriptDialoge dialoge;
    Programm p({}, QRect(0, 0, breite, 700));
    ASSERT_TRUE(p.Start());
    for (CHideBar* bar :
         {CMainFrameTestzugang(p.Rahmen()).LinkeLeiste(), CMainFrameTestzugang(p.Rahmen()).RechteLeiste()}) {
      EXPECT_EQ(bar->width(), CMainFrameTestzugang::SeitenleistenBreite(breite)) << breite;
      EXPECT_EQ(bar->ScrollBar() != nullptr, schmal) << breite;
      EXPECT_EQ(bar->m_BarFlags, schmal ? CSizingControlBar::kScrollen : CSizingControlBar::kFuellen);
    }
  }
}

// The frame must fit the work area with its decoration included. In the calculated case the client
// area starts at 0 + 4 and 30 + 24 = 54, and keeps 1024 - 4 - 4 = 1016 by 700 - 24 - 4 = 672
// pixels.
TEST(Start, TheWindowsFrameTitleBarIncludedCoversTheWorkArea) {
  SkriptDialoge dialoge;
  // The work area starts at y = 30, as below a panel. With an origin of 0, 0 a frame that ignored
  // the offset would pass unnoticed.
  Programm p({}, QRect(0, 30, 1024, 700));
  ASSERT_TRUE(p.Start());
  // Where no window manager draws a frame, the window is the work area.
  EXPECT_EQ(p.Rahmen()->frameGeometry().topLeft(), QPoint(0, 30));
  EXPECT_EQ(p.Rahmen()->frameGeometry().size(), QSize(1024, 700));
  // With a title bar of 24 pixels and a border of 4 the client area gives way below it.
  EXPECT_EQ(CMainFrameTestzugang::Fensterrechteck(QRect(0, 30, 1024, 700), QMargins(4, 24, 4, 4)),
            QRect(4, 54, 1016, 672));
}

TEST(Start, TheMainAreaIsWhatTheBarsLeaveFreeAndFollowsResizing) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  const QRect zentral = f->centralWidget()->geometry();
  // QRect::right() and bottom() name the last pixel inside, while Rechteck holds the first one
  // outside, hence the + 1 on both. Without it the area would come out one pixel too small each
  // way.
  EXPECT_EQ(CMainFrameTestzugang(f).Hauptbereich(),
            (Rechteck{zentral.left(), zentral.top(), zentral.right() + 1, zentral.bottom() + 1}));
  // The main area begins after the last pixel of the left bar and the separator that Qt puts
  // beside a dock widget. The separator's width depends on the style, so it is asked for and not
  // written as a number.
  EXPECT_EQ(CMainFrameTestzugang(f).Hauptbereich().left,
            CMainFrameTestzugang(f).LinkeLeiste()->geometry().right() + 1 +
                f->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, f));
  EXPECT_EQ(CMainFrameTestzugang(f).Seitenbereich().Breite(),
            CMainFrameTestzugang(f).RechteLeiste()->Client()->width());
  const int vorher = CMainFrameTestzugang(f).Hauptbereich().Breite();
  f->resize(1000, 800);
  // The layout follows the resize through the event loop; the new widths are read after the
  // pending events have run.
  Programm::Warte();
  EXPECT_LT(CMainFrameTestzugang(f).Hauptbereich().Breite(), vorher);
  EXPECT_EQ(CMainFrameTestzugang(f).Hauptbereich().Breite(), f->centralWidget()->width());
}

// The font must be in place before the program is created, since the warning comes during the
// start. One message is expected, and the start must succeed in spite of it.
TEST(Start, LargeFontsWarnOnceAndTheProgramRunsOn) {
  const QFont vorher = QApplication::font();
  QFont gross = vorher;
  gross.setPixelSize(30);
  QApplication::setFont(gross);
  {
    // The block ends the program's life before the old font returns, so no window of this program
    // sees the second font change.
    SkriptDialoge dialoge;
    dialoge.Erwarte(CZAVIApp::LargeFontsText());
    Programm p;
    EXPECT_TRUE(p.Start());
    EXPECT_TRUE(p.Rahmen()->isVisible());
  }
  QApplication::setFont(vorher);
}

TEST(Start, ADocumentOnTheCommandLineIsOpened) {
  SkriptDialoge dialoge;
  QTemporaryDir ablage;
  // The document needs a folder of its own: its path is an argument of Programm, so the file must
  // exist before the program's own folder does.
  const QString pfad = ablage.filePath(QStringLiteral("Altbau.zvi"));
  {
    Haus haus;
    haus.Phase = Eingabephase::kFenster;
    DOptionen o;
    // 0.125 is an exact binary fraction, so the price can be compared for equality after its way
    // through the file.
    o.mk_Preis[2] = 0.125;
    ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, o));
  }
  // The option comes before the path, so the start must pass over it and still find the document
  // in the second argument.
  Programm p({QStringLiteral("-style=fusion"), pfad});
  ASSERT_TRUE(p.Start());
  EXPECT_EQ(p.Doc()->GetPathName(), pfad);
  EXPECT_EQ(p.Doc()->GetTitle(), QStringLiteral("Altbau.zvi"));
  EXPECT_EQ(p.Rahmen()->windowTitle(), QStringLiteral("Altbau.zvi - ZAVI"));
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kFenster);
  EXPECT_EQ(p.Rahmen()->GetProgrammoptionen().mk_Preis[2], 0.125);
  EXPECT_EQ(p.app->GetLetzteDateien().Eintraege().value(0), pfad);

  // The recent-file list is written at the end of the run and read at the next start.
  p.app->ExitInstance();
  // The second program's own application is replaced before its start by one that reads the first
  // program's profile. That file lies in the folder of p, which is declared earlier and therefore
  // outlives the second program.
  Programm zweiter;
  zweiter.app = std::make_unique<CZAVIApp>(QStringList{}, p.Pfad("profil.ini"));
  ASSERT_TRUE(zweiter.Start());
  EXPECT_EQ(zweiter.app->GetLetzteDateien().Eintraege(), QStringList{pfad});
}

// The list is in the profile as soon as a document was opened or saved, and without an entry
// whose file failed: a run ended by a signal never reaches the end of the event loop.
TEST(Start, TheRecentFileListIsStoredWhenADocumentIsOpenedOrSaved) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // Reads the profile file afresh on each call instead of asking the application for its list, so
  // the checks see what has been stored and not what is merely in memory.
  const auto gespeichert = [&] {
    LetzteDateien liste;
    liste.Laden(EinstellungsProfil(p.Pfad("profil.ini")));
    return liste.Eintraege();
  };
  const QString offen = p.Dokument("Offen.zvi", Eingabephase::kFenster);
  ASSERT_TRUE(p.app->OpenDocumentFile(offen));
  EXPECT_EQ(gespeichert(), QStringList{offen});
  // Saving under a new name puts that name in front; the document opened before moves to the
  // second place.
  const QString neu = p.Pfad("Neu.zvi");
  ASSERT_TRUE(p.Doc()->DoSave(neu));
  EXPECT_EQ(gespeichert(), (QStringList{neu, offen}));
  ASSERT_TRUE(QFile::remove(offen));
  dialoge.Erwarte(QStringLiteral("Fehler beim Öffnen des Dokuments."));
  // The list is now Neu.zvi, Offen.zvi, so the offset 1 picks the second entry, whose file was
  // just removed. The failed opening must drop it from the stored list at once.
  p.app->Router().Ausfuehren(Befehl::LetzteDatei + 1);
  EXPECT_EQ(gespeichert(), QStringList{neu});
}

// A failed opening does not fail the start: the user gets the message, and the program goes on
// with an untitled project on its start page.
TEST(Start, AnUnreadableCommandLineDocumentLeavesTheFreshProject) {
  SkriptDialoge dialoge;
  dialoge.Erwarte(QStringLiteral("Fehler beim Öffnen des Dokuments."));
  Programm p({QStringLiteral("/gibt/es/nicht.zvi")});
  ASSERT_TRUE(p.Start());
  EXPECT_TRUE(p.Doc()->GetPathName().isEmpty());
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kIntro);
  EXPECT_TRUE(CMainFrameTestzugang(p.Rahmen()).GetStartView()->isVisible());
}

// The same message is sent in both phases, so the difference in the result comes from the phase
// alone. A hidden page also falls back to mode 0, and showing it again must bring back mode 1.
TEST(Startseite, ShownAgainOnlyInPhaseZero) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  f->HideStartView();
  EXPECT_FALSE(CMainFrameTestzugang(f).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetStartView()->GetMode(), 0);

  // The phase is written straight into the building, which tells the frame nothing; the message
  // after it makes the frame look again.
  p.Gebaeude()->Phase = Eingabephase::kFenster;
  SendeNachricht(f, PrivateNachricht::Startseite(false));
  EXPECT_FALSE(CMainFrameTestzugang(f).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetStartView()->GetMode(), 0);

  p.Gebaeude()->Phase = Eingabephase::kIntro;
  SendeNachricht(f, PrivateNachricht::Startseite(false));
  EXPECT_TRUE(CMainFrameTestzugang(f).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetStartView()->GetMode(), 1);
}

TEST(Menues, CommandsOfTheMenusAndWhatIsGreyed) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  QStringList titel;
  for (QAction* a : f->menuBar()->actions()) titel << a->text();
  EXPECT_EQ(titel,
            (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Berechnung"), QStringLiteral("&Sanierung"),
                         QStringLiteral("E&xtras"), QStringLiteral("&Hilfe")}));
  EXPECT_FALSE(CMainFrameTestzugang(f).Menu(CMainFrameTestzugang::kMenuBerechnung)->menuAction()->isEnabled());
  EXPECT_FALSE(CMainFrameTestzugang(f).Menu(CMainFrameTestzugang::kMenuSanierung)->menuAction()->isEnabled());
  EXPECT_TRUE(CMainFrameTestzugang(f).Menu(0)->menuAction()->isEnabled());

  // One row per command: its id, the menu text with its mnemonic, the shortcut (empty for none)
  // and whether it is enabled in a fresh project.
  struct Fall {
    int id;
    const char* text;
    const char* kurz;
    bool aktiv;
  };
  // Texts are compared to the character, so the blank at the end of "&Symbolleiste " counts.
  for (const Fall& c :
       {Fall{Befehl::DateiNeu, "&Neu", "Ctrl+N", true}, Fall{Befehl::DateiOeffnen, "Ö&ffnen...", "Ctrl+O", true},
        Fall{Befehl::DateiSpeichern, "S&peichern", "Ctrl+S", true},
        Fall{Befehl::DateiSpeichernUnter, "Speichern &unter...", "F12", true},
        Fall{Befehl::Beenden, "&Beenden", "", true}, Fall{Befehl::InfoUeber, "Inf&o über ZAVI...", "", true},
        Fall{Befehl::Symbolleiste, "&Symbolleiste ", "", true}, Fall{Befehl::BedarfBestand, "&Bestand", "", false},
        // Handled, but reached only through the greyed menu "&Sanierung" before the results phase.
        Fall{Befehl::NeueVariante, "Neu &Manuell", "", true}, Fall{Befehl::Optionen, "&Optionen ...", "", true},
        Fall{Befehl::Drucken, "Drucken", "Ctrl+P", false},
        Fall{Befehl::DruckerEinrichtung, "Drucker&einrichtung...", "", true},
        Fall{Befehl::Hilfe, "Hilfe", "F1", true}, Fall{Befehl::HilfeThemen, "&Hilfethemen", "", true},
        Fall{Befehl::KontextHilfe, "Direkthilfe", "Shift+F1", true}}) {
    QAction* a = CMainFrameTestzugang(f).Aktion(c.id);
    ASSERT_TRUE(a) << c.id;
    EXPECT_EQ(a->text(), QString::fromUtf8(c.text)) << c.id;
    // An empty text makes an empty key sequence, so a command without a shortcut is checked for
    // having none.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.kurz))) << c.id;
    EXPECT_EQ(a->isEnabled(), c.aktiv) << c.id;
  }

  // Extras: the tool bar and the status bar follow their entries.
  p.app->Router().Ausfuehren(Befehl::Symbolleiste);
  EXPECT_TRUE(CMainFrameTestzugang(f).ToolBar()->isVisible());
  EXPECT_TRUE(CMainFrameTestzugang(f).Aktion(Befehl::Symbolleiste)->isChecked());
  QStringList knoepfe;
  for (QAction* a : CMainFrameTestzugang(f).ToolBar()->actions())
    knoepfe << (a->isSeparator() ? QStringLiteral("|") : QString::number(BefehlsRouter::BefehlsId(a)));
  // Ids in the order of the buttons, with a bar for each separator. A moved button or separator
  // breaks the comparison just as a missing one does.
  EXPECT_EQ(knoepfe.join(u' '), QStringLiteral("57600 57601 | 57603 | 57607 57664 | 57669 32812 32817"));
  // The status bar is shown at the start, so its first toggle hides it, while the first toggle of
  // the hidden tool bar brought it up.
  p.app->Router().Ausfuehren(Befehl::Statusleiste);
  EXPECT_FALSE(f->StatusBar()->isVisible());
  EXPECT_FALSE(CMainFrameTestzugang(f).Aktion(Befehl::Statusleiste)->isChecked());
}

// Each button shows its own picture and shares the action of its menu entry or key.
TEST(Menues, TheToolBarButtonsShowTheirPicturesOnTheActionsOfTheirCommands) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  struct Fall {
    int id;
    QStyle::StandardPixmap bild;
    const char* text;
  };
  // The rows stand in the order of the buttons, since the loop pairs button i with row i.
  const Fall faelle[] = {{Befehl::DateiNeu, QStyle::SP_FileIcon, "&Neu"},
                         {Befehl::DateiOeffnen, QStyle::SP_DialogOpenButton, "Ö&ffnen..."},
                         {Befehl::DateiSpeichern, QStyle::SP_DialogSaveButton, "S&peichern"},
                         {Befehl::Drucken, QStyle::SP_FileDialogDetailedView, "Drucken"},
                         {Befehl::InfoUeber, QStyle::SP_MessageBoxInformation, "Inf&o über ZAVI..."},
                         {Befehl::KontextHilfe, QStyle::SP_TitleBarContextHelpButton, "Direkthilfe"},
                         {Befehl::ZurueckZurEingabe, QStyle::SP_ArrowBack, "Eingabephase"},
                         {Befehl::Bildschirmfoto, QStyle::SP_DesktopIcon, "Bildschirmfoto"}};
  QList<QAction*> knoepfe = CMainFrameTestzugang(f).ToolBar()->actions();
  // Works on the list that actions() returned by value; the tool bar itself keeps its separators.
  knoepfe.removeIf([](const QAction* a) { return a->isSeparator(); });
  // Stops the test when the numbers differ, as the loop would otherwise read past the end of the
  // table.
  ASSERT_EQ(knoepfe.size(), static_cast<qsizetype>(std::size(faelle)));
  // QIcon has no comparison of its own, so both icons are drawn at 16 x 16 and compared by their
  // pixels.
  const auto bild = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
  for (qsizetype i = 0; i < knoepfe.size(); ++i) {
    const Fall& c = faelle[i];
    SCOPED_TRACE(c.id);
    QAction* a = knoepfe[i];
    EXPECT_EQ(BefehlsRouter::BefehlsId(a), c.id);
    EXPECT_EQ(a, CMainFrameTestzugang(f).Aktion(c.id));
    EXPECT_EQ(a->text(), QString::fromUtf8(c.text));
    // Two null images compare equal, so a button without a picture has to be caught before the
    // comparison.
    EXPECT_FALSE(bild(a->icon()).isNull());
    EXPECT_TRUE(bild(a->icon()) == bild(f->style()->standardIcon(c.bild))) << "another picture";
  }
}

// The application runs File Open, the printer set-up, About and the recent files; the entries
// past the end of the recent-file list are greyed, and what lies past the last place is no
// command at all.
TEST(Menues, TheApplicationRunsItsCommandsAndGreysTheRecentFilesPastTheList) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  BefehlsRouter& router = p.app->Router();
  for (int id : {Befehl::DateiOeffnen, Befehl::DruckerEinrichtung, Befehl::InfoUeber}) {
    EXPECT_TRUE(router.Status(id).enabled) << id;
  }
  bool gelaufen = false;
  // The step is registered first because the command shows the box and returns when it is closed.
  // The step closes it, and the flag tells that the box really came up.
  BeiDialog<CAboutDlg>(&gelaufen, [](CAboutDlg& dlg) { dlg.done(IDOK); });
  EXPECT_TRUE(router.Ausfuehren(Befehl::InfoUeber));
  EXPECT_TRUE(gelaufen);
  // Cleared for the next dialog; left at true, the flag would let the second check pass without
  // any dialog.
  gelaufen = false;
  BeiDialog<QPageSetupDialog>(&gelaufen, [](QPageSetupDialog& dlg) { dlg.reject(); });
  EXPECT_TRUE(router.Ausfuehren(Befehl::DruckerEinrichtung));
  EXPECT_TRUE(gelaufen);
  // A cancelled file dialog opens nothing.
  dialoge.ErwarteDatei(QString());
  EXPECT_TRUE(router.Ausfuehren(Befehl::DateiOeffnen));
  EXPECT_EQ(dialoge.dateiAnfragen.size(), 1u);

  EXPECT_FALSE(router.Status(Befehl::LetzteDatei).enabled);
  // Adding a path to the list opens nothing, so the project stays untitled up to the last check of
  // this test.
  p.app->AddToRecentFileList(p.Dokument("Alt.zvi", Eingabephase::kProjekt));
  p.app->AddToRecentFileList(p.Dokument("Neu.zvi", Eingabephase::kProjekt));
  struct Fall {
    int platz;
    bool aktiv;
    bool laeuft;
  };
  // With two entries, places 0 and 1 are enabled and place 2 is the first greyed one. The last id
  // in use is LetzteDatei + kGroesse - 1; one further on, the router must refuse the command.
  for (const Fall& c :
       {Fall{0, true, true}, Fall{1, true, true}, Fall{2, false, true},
        Fall{LetzteDateien::kGroesse - 1, false, true}, Fall{LetzteDateien::kGroesse, false, false}}) {
    SCOPED_TRACE(c.platz);
    EXPECT_EQ(router.Status(Befehl::LetzteDatei + c.platz).enabled, c.aktiv);
    // Past the list's end the command is taken and opens nothing.
    if (!c.aktiv) {
      EXPECT_EQ(router.Ausfuehren(Befehl::LetzteDatei + c.platz), c.laeuft);
    }
  }
  EXPECT_EQ(p.Doc()->GetTitle(), QStringLiteral("Unbenannt"));
}

TEST(Menues, RecentFilesStandInPlaceOfTheGreyedEntry) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  QMenu* datei = CMainFrameTestzugang(p.Rahmen()).Menu(0);
  const auto texte = [&] {
    QStringList t;
    for (QAction* a : datei->actions()) {
      if (a->isVisible() && !a->isSeparator()) t << a->text() + (a->isEnabled() ? "" : " (grau)");
    }
    return t;
  };
  // Qt sends this signal just before a menu opens. No menu is opened here, so the test sends it,
  // and again after the list has changed.
  emit datei->aboutToShow();
  EXPECT_TRUE(texte().contains(QStringLiteral("Letzte Datei (grau)")));

  p.app->AddToRecentFileList(QStringLiteral("/d/Alt.zvi"));
  p.app->AddToRecentFileList(QStringLiteral("/d/Neu.zvi"));
  emit datei->aboutToShow();
  const QStringList t = texte();
  EXPECT_FALSE(t.contains(QStringLiteral("Letzte Datei (grau)")));
  const qsizetype i = t.indexOf(QStringLiteral("&1 Neu.zvi"));
  // indexOf gives -1 for a missing text; without the stop, the next check would look at place 0.
  ASSERT_GE(i, 0);
  // The file added last comes first. value() returns an empty string past the end, so a missing
  // entry fails the comparison instead of crashing.
  EXPECT_EQ(t.value(i + 1), QStringLiteral("&2 Alt.zvi"));
  EXPECT_EQ(t.value(i + 2), QStringLiteral("&Beenden"));
}

TEST(CAboutDlg, ShowsTheVersionText) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CAboutDlg dlg(p.Rahmen(), p.Rahmen()->GetVersionstext());
  // Sets up the dialog without running it modally, so its controls can be read straight away.
  dlg.Initialisiere();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Info über ZAVI"));
  EXPECT_EQ(GetFensterText(dlg.GetDlgItem(CAboutDlg::kTextId)), QStringLiteral("ZAVI Version Nr.: 2.1"));
  EXPECT_TRUE(dlg.GetDlgItem(IDOK));
  // The box fits its line and button, not a picture it does not show.
  dlg.show();
  const QFontMetrics fm(dlg.font());
  const QSize text(fm.horizontalAdvance(QStringLiteral("ZAVI Version Nr.: 2.1")), fm.height());
  // The limits are multiples of the text's size in the dialog's own font, so they hold for
  // different fonts: a text of 150 x 16 pixels allows a box of up to 450 x 128.
  EXPECT_LE(dlg.width(), 3 * text.width()) << dlg.width();
  EXPECT_LE(dlg.height(), 8 * text.height()) << dlg.height();
  EXPECT_GE(dlg.GetDlgItem(CAboutDlg::kTextId)->width(), text.width());
}
