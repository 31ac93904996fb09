#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <cmath>

#include "AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "app/CZAVIView.h"
#include "app/ModalSchritt.h"
#include "calc/BerechnungsStatus.h"
#include "catalogdialogs/CBestandBauteilDlg.h"
#include "catalogdialogs/CKatalogDialog.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "model/Dach.h"
#include "model/HeizungVergleich.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/CProgSanDlg.h"
#include "renovation/core/ProgSanFixture.h"
#include "reports/CBedarfView.h"
#include "reports/CFlaechenView.h"
#include "widgets/CHideBar.h"

namespace {

QString Text(QWidget* seite, int id) { return GetFensterText(FindControl(seite, id)); }

bool MenusAktiv(CMainFrame* f) {
  return CMainFrameTestzugang(f).Menu(CMainFrameTestzugang::kMenuBerechnung)->menuAction()->isEnabled() &&
         CMainFrameTestzugang(f).Menu(CMainFrameTestzugang::kMenuSanierung)->menuAction()->isEnabled();
}

// A started program whose building is in the given phase, set up.
struct Phasen {
  explicit Phasen(int phase, int dachform = 0) {
    EXPECT_TRUE(p.Start());
    p.Gebaeude()->Dachform = dachform;
    p.Gebaeude()->Phase = phase;
    f()->SetupPhase();
  }
  CMainFrame* f() const { return p.Rahmen(); }
  QString Status() const { return f()->StatusBar()->currentMessage(); }
  Programm p;
};

}  // namespace

TEST(Phasen, ProjectPageInBothRoundsAndOnIntoTheResults) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kProjekt, 1);
  CProjektDlg* seite = CMainFrameTestzugang(s.f()).ProjektSeite();
  ASSERT_TRUE(seite);
  EXPECT_TRUE(seite->isVisible());
  EXPECT_FALSE(CMainFrameTestzugang(s.f()).GetStartView()->isVisible());
  EXPECT_EQ(Text(seite, CProjektDlg::kSchrittVor), QStringLiteral("Intro"));
  EXPECT_EQ(Text(seite, CProjektDlg::kSchrittIst), QStringLiteral("Projekt (1)"));
  EXPECT_EQ(Text(seite, CProjektDlg::kSchrittNach), QStringLiteral("Wand"));
  // The steps are markers: the current one is drawn as a button but takes no click or focus.
  for (int id : {CProjektDlg::kSchrittVor, CProjektDlg::kSchrittIst, CProjektDlg::kSchrittNach}) {
    QWidget* schritt = seite->GetDlgItem(id);
    EXPECT_TRUE(schritt->testAttribute(Qt::WA_TransparentForMouseEvents)) << id;
    EXPECT_EQ(schritt->focusPolicy(), Qt::NoFocus) << id;
  }
  EXPECT_TRUE(seite->GetDlgItem(CProjektDlg::kAusNutzflaeche)->isHidden());
  for (int id : {CProjektDlg::kSteildach, CProjektDlg::kFlachdach, CProjektDlg::kDachraumBeheizt,
                 CProjektDlg::kKellerBeheizt}) {
    EXPECT_TRUE(seite->GetDlgItem(id)->isEnabled()) << id;
  }
  EXPECT_FALSE(MenusAktiv(s.f()));
  EXPECT_FALSE(CMainFrameTestzugang(s.f()).RechteLeiste()->IsButtonShown());

  // The page's "Weiter" leads on: the wall phase hides it.
  emit seite->weiter();
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kWand);
  EXPECT_FALSE(seite->isVisible());

  // The second round: computed values as whole numbers, roof and heated spaces fixed.
  Haus& haus = *s.p.Gebaeude();
  haus.Energiebezugsflaeche = 123.6;
  haus.BeheiztesLuftvolumen = 300.4;
  haus.Heizungen[0]->Leistung = 20;  // the heating page has stored a boiler that heats
  haus.Heizungen[0]->Kesselnutzungsgrad = 0.85;
  haus.Phase = Eingabephase::kProjekt2;
  s.f()->SetupPhase();
  ASSERT_EQ(CMainFrameTestzugang(s.f()).ProjektSeite(), seite);
  EXPECT_TRUE(seite->isVisible());
  EXPECT_EQ(Text(seite, CProjektDlg::kSchrittVor), QStringLiteral("Heizung"));
  EXPECT_EQ(Text(seite, CProjektDlg::kSchrittNach), QStringLiteral("ENDE"));
  EXPECT_EQ(Text(seite, CProjektDlg::kNutzflaeche), QStringLiteral("124"));
  EXPECT_EQ(Text(seite, CProjektDlg::kLuftvolumen), QStringLiteral("300"));
  for (int id : {CProjektDlg::kSteildach, CProjektDlg::kFlachdach, CProjektDlg::kDachraumBeheizt,
                 CProjektDlg::kKellerBeheizt}) {
    EXPECT_FALSE(seite->GetDlgItem(id)->isEnabled()) << id;
  }

  // "Weiter" in 18 ends in the results; the page goes once its handler has returned.
  QPointer<CProjektDlg> weg(seite);
  emit seite->weiter();
  EXPECT_EQ(haus.Phase, Eingabephase::kErgebnis);
  EXPECT_TRUE(MenusAktiv(s.f()));
  EXPECT_TRUE(CMainFrameTestzugang(s.f()).RechteLeiste()->IsButtonShown());
  EXPECT_TRUE(CMainFrameTestzugang(s.f()).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(s.f()).GetStartView()->GetMode(), 2);
  EXPECT_EQ(CMainFrameTestzugang(s.f()).GetStartView()->GetResource(), CZAVIView::kSanierungsseite);
  EXPECT_TRUE(CMainFrameTestzugang(s.f()).Aktion(Befehl::ZurueckZurEingabe)->isEnabled());
  EXPECT_EQ(CMainFrameTestzugang(s.f()).ProjektSeite(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(weg.isNull());
}

TEST(Phasen, BackToInputAsksOnceAndOpensTheSecondProjectRound) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  ASSERT_TRUE(MenusAktiv(s.f()));
  dialoge.Erwarte(CMainFrameTestzugang::TextZurueckZurEingabe());
  s.p.app->Router().Ausfuehren(Befehl::ZurueckZurEingabe);
  ASSERT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(dialoge.gezeigt[0].symbol, Symbol::Information);
  // The notice says what happens: the variants stay until the existing building is changed.
  EXPECT_TRUE(dialoge.gezeigt[0].text.startsWith(QStringLiteral("Die Sanierungsvarianten bleiben erhalten.")));
  EXPECT_TRUE(dialoge.gezeigt[0].text.contains(QStringLiteral("fragt Sie vorher")));
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kProjekt2);
  EXPECT_FALSE(MenusAktiv(s.f()));
  ASSERT_TRUE(CMainFrameTestzugang(s.f()).ProjektSeite());
  EXPECT_TRUE(CMainFrameTestzugang(s.f()).ProjektSeite()->isVisible());
  EXPECT_FALSE(CMainFrameTestzugang(s.f()).GetStartView()->isVisible());
  EXPECT_FALSE(CMainFrameTestzugang(s.f()).RechteLeiste()->IsButtonShown());

  // Pressed again in the second project phase it only closes open result views.
  s.f()->ShowBedarf(0);
  CMainFrameTestzugang(s.f()).OnZurueckZurEingabe();
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kProjekt2);
  EXPECT_EQ(s.f()->BedarfAnsicht(), nullptr);
  EXPECT_EQ(CMainFrameTestzugang(s.f()).Verlauf().Oben(), -1);
}

TEST(Phasen, HeatingPageStepsBackToThe3DPhaseAndItsGuidance) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kHeizung);
  CHeizungEingabeDlg* seite = CMainFrameTestzugang(s.f()).HeizungSeite();
  ASSERT_TRUE(seite);
  EXPECT_TRUE(seite->isVisible());
  EXPECT_EQ(Text(seite, CHeizungEingabeDlg::IdSchrittVor), QStringLiteral("3D"));
  EXPECT_EQ(Text(seite, CHeizungEingabeDlg::IdSchrittIst), QStringLiteral("Heizung"));
  EXPECT_EQ(Text(seite, CHeizungEingabeDlg::IdSchrittNach), QStringLiteral("Projekt (2)"));
  EXPECT_EQ(s.Status(), QStringLiteral("Wählen Sie eine Heizung aus der Datenbank oder geben Sie die Kennwerte "
                                       "der Heizung an."));
  qobject_cast<QPushButton*>(seite->GetDlgItem(CHeizungEingabeDlg::IdZurueck))->click();
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::k3D);
  EXPECT_FALSE(seite->isVisible());
  EXPECT_TRUE(s.Status().startsWith(QStringLiteral("linke Maustaste: dreht das Gebäude.")));
  // The 3D view shows the building anew (it takes the model's change mark when it paints,
  // which it may do at once where the platform gives it a context).
  C3DView* ansicht = s.f()->Ansicht3D();
  ASSERT_TRUE(ansicht);
  EXPECT_TRUE(ansicht->isVisible());
  EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("3D-Editiermodus"));
  // The heating page that goes tells the main window.
  delete seite;
  EXPECT_EQ(CMainFrameTestzugang(s.f()).HeizungSeite(), nullptr);
}

TEST(Phasen, FloorPlanPhasesShowThe2DViewOverTheMainArea) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kGrundriss);
  C2DView* ansicht = s.f()->Ansicht2D();
  ASSERT_TRUE(ansicht);
  EXPECT_TRUE(ansicht->isVisible());
  EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Grundrißeingabe"));
  const auto hauptbereich = [&] {
    const Rechteck& h = CMainFrameTestzugang(s.f()).Hauptbereich();
    return QRect(h.left, h.top, h.right - h.left, h.bottom - h.top);
  };
  EXPECT_EQ(ansicht->geometry(), hauptbereich());
  // The view follows the free main area when the window changes its size.
  const QRect vorher = ansicht->geometry();
  // (Laid out at once: the offscreen platform cannot flush a shown GL view.)
  s.f()->resize(1000, 700);
  s.f()->layout()->activate();
  EXPECT_NE(ansicht->geometry(), vorher);
  EXPECT_EQ(ansicht->geometry(), hauptbereich());
  EXPECT_EQ(s.Status(), QStringLiteral("linke Maustaste: neuer Grundrisspunkt - rechte Maustaste: letzten "
                                       "Grundrisspunkt löschen"));
  // Forward and back again leaves the zone counter where it was.
  const int zonen = s.p.Gebaeude()->ZonenZaehler;
  s.f()->NextPhase();
  EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Geographische Ausrichtung"));
  s.f()->PreviousPhase();
  EXPECT_EQ(s.p.Gebaeude()->ZonenZaehler, zonen);
  EXPECT_EQ(s.f()->Ansicht2D(), ansicht);
  // Back into the element pages hides it.
  s.f()->PreviousPhase();
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kBoden);
  EXPECT_FALSE(ansicht->isVisible());

  // The heights phase highlights the first zone.
  s.p.Gebaeude()->Phase = Eingabephase::kHoehen;
  s.f()->SetupPhase();
  EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Höhenangaben"));
  EXPECT_EQ(ansicht->Eingabe().HervorgehobeneZone, 0);
  // A new building keeps the view, hidden, for the new one.
  s.p.app->Router().Ausfuehren(Befehl::DateiNeu);
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kIntro);
  EXPECT_EQ(s.f()->Ansicht2D(), ansicht);
  EXPECT_FALSE(ansicht->isVisible());
}

TEST(Ansichten, AreasViewOverTheDemandViewReturnsInOrder) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  CMainFrame* f = s.f();
  f->ShowBedarf(0);
  CBedarfView* bedarf = f->BedarfAnsicht();
  ASSERT_TRUE(bedarf);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), bedarf);
  EXPECT_TRUE(bedarf->isVisible());
  EXPECT_FALSE(CMainFrameTestzugang(f).GetStartView()->isVisible());
  EXPECT_EQ(GetControlId(bedarf), CMainFrameTestzugang::kErstePaneId);
  EXPECT_EQ(CMainFrameTestzugang(f).Verlauf().Oben(), 0);

  PosteNachricht(f, PrivateNachricht::FlaechenOeffnen());
  Programm::Warte();
  CFlaechenView* flaechen = CMainFrameTestzugang(f).FlaechenAnsicht();
  ASSERT_TRUE(flaechen);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), flaechen);
  EXPECT_FALSE(bedarf->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).Verlauf().Oben(), 1);
  // The active result view takes the print command.
  EXPECT_TRUE(CMainFrameTestzugang(f).Aktion(Befehl::Drucken)->isEnabled());

  QPointer<CFlaechenView> weg(flaechen);
  PosteNachricht(f, PrivateNachricht::FlaechenSchliessen());
  Programm::Warte();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(weg.isNull());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), bedarf);
  EXPECT_TRUE(bedarf->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).Verlauf().Oben(), 0);
  // A second close of a view that is not open does nothing.
  PosteNachricht(f, PrivateNachricht::FlaechenSchliessen());
  Programm::Warte();
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), bedarf);

  f->OnBedarfDlgClosed();
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), CMainFrameTestzugang(f).GetStartView());
  EXPECT_TRUE(CMainFrameTestzugang(f).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetStartView()->GetMode(), 2);
  EXPECT_EQ(CMainFrameTestzugang(f).Verlauf().Oben(), -1);
}

TEST(Ansichten, ResultViewsCloseWhenTheBuildingIsReplaced) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  CMainFrame* f = s.f();
  CMainFrameTestzugang(f).OnFlaechenAnsicht(0);
  f->ShowBedarf(0);
  // Closed out of order: the areas view goes, the demand view stays in the main area.
  CMainFrameTestzugang(f).OnFlaechenAnsicht(Nachricht::Schliessen);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), f->BedarfAnsicht());
  EXPECT_EQ(CMainFrameTestzugang(f).FlaechenAnsicht(), nullptr);
  EXPECT_EQ(CMainFrameTestzugang(f).Verlauf().Oben(), 0);
  f->ShowBedarfView(false);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), CMainFrameTestzugang(f).GetStartView());
  EXPECT_EQ(CMainFrameTestzugang(f).Verlauf().Oben(), -1);

  f->ShowBedarf(0);
  CMainFrameTestzugang(f).OnFlaechenAnsicht(0);
  s.p.app->Router().Ausfuehren(Befehl::DateiNeu);
  EXPECT_EQ(f->BedarfAnsicht(), nullptr);
  EXPECT_EQ(CMainFrameTestzugang(f).FlaechenAnsicht(), nullptr);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), CMainFrameTestzugang(f).GetStartView());
  EXPECT_EQ(CMainFrameTestzugang(f).Verlauf().Oben(), -1);
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kIntro);
  EXPECT_FALSE(MenusAktiv(f));
}

TEST(Ansichten, HistoryHoldsSixtyFourEntries) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  int aufgenommen = 0;
  for (int i = 0; i < 65; ++i)
    aufgenommen += CMainFrameTestzugang(s.f()).PushViewHistory(
        {CMainFrameTestzugang(s.f()).GetStartView(), nullptr, nullptr});
  EXPECT_EQ(aufgenommen, 64);
  EXPECT_EQ(CMainFrameTestzugang(s.f()).Verlauf().Oben(), 63);
  // A full history still switches.
  s.f()->ShowBedarf(0);
  EXPECT_EQ(CMainFrameTestzugang(s.f()).GetActiveView(), s.f()->BedarfAnsicht());
  EXPECT_EQ(CMainFrameTestzugang(s.f()).Verlauf().Oben(), 63);
}

TEST(Optimierer, CancelShowsTheRenovationPageAndChangesNothing) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  CMainFrameTestzugang(s.f()).GetStartView()->SetMode(0);
  dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Abbrechen);
  s.p.app->Router().Ausfuehren(Befehl::AutomatischeSanierung);
  EXPECT_EQ(dialoge.gezeigt.at(0).knoepfe, Knoepfe::JaNeinAbbrechen);
  EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, 0);
  EXPECT_EQ(CMainFrameTestzugang(s.f()).GetStartView()->GetMode(), 2);
  EXPECT_FALSE(s.p.Doc()->IsModified());
}

// A building the calculation refuses: the one message of its reason, and no run.
TEST(Optimierer, ABuildingWithoutAReferenceAreaOrClimateRegionGetsNoVariant) {
  for (const BerechnungsStatus status :
       {BerechnungsStatus::KeineBezugsflaeche, BerechnungsStatus::KeineKlimaregion}) {
    SCOPED_TRACE(GetBerechnungsStatusText(status));
    SkriptDialoge dialoge;
    Phasen s(Eingabephase::kErgebnis);
    if (status == BerechnungsStatus::KeineKlimaregion) {
      s.p.Doc()->Gebaeude = TestHaus();
      s.p.Gebaeude()->Phase = Eingabephase::kErgebnis;
      s.p.Gebaeude()->KlimaGeladen = false;
      s.p.Gebaeude()->KlimaregionFehlt = true;
    }
    dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Ja);
    dialoge.Erwarte(QString::fromStdString(GetBerechnungsStatusText(status)));
    s.p.app->Router().Ausfuehren(Befehl::AutomatischeSanierung);
    EXPECT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, 0);
    EXPECT_FALSE(s.p.Doc()->IsModified());
    EXPECT_EQ(CMainFrameTestzugang(s.f()).GetStartView()->GetMode(), 2);
  }
}

namespace {

// The optimiser's small house in the results phase, to give that many combinations.
void ZumOptimieren(Phasen& s, int anzahl) {
  s.p.Doc()->Gebaeude = TestHaus();
  s.p.Gebaeude()->Phase = Eingabephase::kErgebnis;
  DOptionen optionen = s.f()->GetProgrammoptionen();
  optionen.mo_Index = 0;
  optionen.mo_Anzahl = anzahl;
  s.f()->SetProgrammoptionen(optionen);
}

}  // namespace

TEST(Optimierer, ItsBestCombinationsBecomeVariantsOfTheDocument) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  ZumOptimieren(s, 2);
  const int vorher = s.p.Gebaeude()->AnzahlVarianten;
  dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Ja);
  s.p.app->Router().Ausfuehren(Befehl::AutomatischeSanierung);
  EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, vorher + 2);
  EXPECT_TRUE(s.p.Doc()->IsModified());
}

TEST(Optimierer, ADocumentDroppedWhileItRunsIsRefused) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  ZumOptimieren(s, 1);
  const QString anderes = s.p.Dokument("Anderes.zvi", Eingabephase::kSteildach);
  Haus* laufend = s.p.Gebaeude();
  bool geprueft = false;
  QTimer::singleShot(0, [&] {
    geprueft = CMainFrameTestzugang(s.f()).OptimiererLaeuft();
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(anderes)});
    const QPoint mitte = s.f()->rect().center();
    QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.f(), &hinein);
    EXPECT_FALSE(hinein.isAccepted());
    QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.f(), &ablegen);
    EXPECT_FALSE(ablegen.isAccepted());
    EXPECT_EQ(s.p.Gebaeude(), laufend);
  });
  dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Ja);
  s.p.app->Router().Ausfuehren(Befehl::AutomatischeSanierung);
  EXPECT_TRUE(geprueft);
  EXPECT_EQ(s.p.Gebaeude(), laufend);
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kErgebnis);
}

// Closing while it runs is refused, and the status bar says why until the run has ended.
TEST(Optimierer, ClosingWhileItRunsIsRefusedWithTheReasonInTheStatusBar) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  ZumOptimieren(s, 1);
  QString gesagt;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(CMainFrameTestzugang(s.f()).OptimiererLaeuft());
    EXPECT_FALSE(s.f()->close());
    gesagt = s.f()->StatusBar()->currentMessage();
  });
  dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Ja);
  s.p.app->Router().Ausfuehren(Befehl::AutomatischeSanierung);
  EXPECT_EQ(gesagt, CMainFrameTestzugang::TextSchliessenImLauf());
  EXPECT_NE(s.f()->StatusBar()->currentMessage(), CMainFrameTestzugang::TextSchliessenImLauf());
  EXPECT_TRUE(s.f()->isVisible());
  EXPECT_TRUE(dialoge.beendet.empty());
}

// "&Abbrechen" in the progress dialog keeps what was found; the status bar says that the search
// was cut short and how far it came.
TEST(Optimierer, ACancelledRunSaysHowManyCombinationsItChecked) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  ZumOptimieren(s, 25);
  bool abgebrochen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dlg = qobject_cast<CProgSanDlg*>(w); dlg && dlg->isVisible()) {
        QTest::keyClick(dlg, Qt::Key_Escape);
        abgebrochen = dlg->GetAbbruch() != 0;
      }
    }
  });
  dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Ja);
  s.p.app->Router().Ausfuehren(Befehl::AutomatischeSanierung);
  ASSERT_TRUE(abgebrochen);
  EXPECT_LT(s.p.Gebaeude()->AnzahlVarianten, 25);
  const QString gesagt = s.Status();
  EXPECT_TRUE(
      gesagt.startsWith(QStringLiteral("Automatische Sanierung bei der Suche der Maßnahmen abgebrochen: 1 von ")))
      << gesagt.toStdString();
  EXPECT_TRUE(gesagt.endsWith(QStringLiteral(" Kombinationen geprüft."))) << gesagt.toStdString();
}

TEST(Hausquellen, RoofsAndPickersFindTheActiveDocumentsBuilding) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // The roof panel over the main window makes its roofs in the active document's building.
  const auto neuesDach = [&p] {
    CDacheingabeDlg panel(nullptr, p.Rahmen(), nullptr);
    EXPECT_TRUE(panel.CreatePanel());
    CDach* dach = panel.NewDach(true);
    return dach ? dach->GetHaus() : nullptr;
  };
  // The wall page's picker starts from the active document's year of construction.
  const auto pickerJahr = [&p] {
    p.Gebaeude()->Phase = Eingabephase::kWand;
    p.Rahmen()->SetupPhase();
    CEinzelSeite* seite = CMainFrameTestzugang(p.Rahmen()).EinzelSeite(2);
    EXPECT_TRUE(seite);
    int jahr = 0;
    bool gelaufen = false;
    BeiDialog<CBestandBauteilDlg>(&gelaufen, [&](CBestandBauteilDlg& d) {
      jahr = d.Baujahr;
      d.reject();
    });
    if (seite) qobject_cast<QAbstractButton*>(seite->GetDlgItem(CEinzelSeite::IdAusDB))->click();
    EXPECT_TRUE(gelaufen);
    return jahr;
  };
  p.Gebaeude()->Baujahr = 1958;
  EXPECT_EQ(neuesDach(), p.Gebaeude());
  EXPECT_EQ(pickerJahr(), 1958);
  // A new building is the one they find from then on.
  const Haus* alt = p.Gebaeude();
  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  ASSERT_NE(p.Gebaeude(), alt);
  p.Gebaeude()->Baujahr = 1972;
  EXPECT_EQ(neuesDach(), p.Gebaeude());
  EXPECT_EQ(pickerJahr(), 1972);
}

TEST(Phasen, AMissingClimateFileSaysSoWhenTheResultsAreComputed) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kProjekt2);
  Haus& haus = *s.p.Gebaeude();
  Haus::SetKlimadateiPfad(QFile::encodeName(s.p.Pfad("fehlt/klima.rdt")).toStdString());
  haus.LoadKlimadaten(13);
  Haus::SetKlimadateiPfad({});
  EXPECT_EQ(haus.Klimaregion, 0);
  haus.Berechnungsverfahren = Haus::kVerfahrenSia;
  haus.Energiebezugsflaeche = 120;
  dialoge.Erwarte(QString::fromStdString(GetBerechnungsStatusText(BerechnungsStatus::KeineKlimadatenSia)));
  s.f()->NextPhase();
  EXPECT_EQ(haus.Phase, Eingabephase::kErgebnis);
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
}

TEST(Phasen, TheHeatingPageFitsASmallScreenAndShowsTheOpenedProjectsBoiler) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kHeizung);
  CHeizungEingabeDlg* seite = CMainFrameTestzugang(s.f()).HeizungSeite();
  ASSERT_TRUE(seite);
  // The work area the program was started on.
  const QRect frei(0, 0, 1280, 1024);
  // The page can shrink to an 800 x 600 screen (its fields scroll), and on the work area it
  // stays whole, buttons included.
  EXPECT_LE(seite->minimumSizeHint().height(), 600 - 48);
  EXPECT_LE(seite->minimumSizeHint().width(), 800 - 16);
  EXPECT_TRUE(frei.contains(seite->frameGeometry()));
  for (int id : {CHeizungEingabeDlg::IdWeiter, CHeizungEingabeDlg::IdZurueck}) {
    QWidget* k = seite->GetDlgItem(id);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->isVisible());
    const QRect imFenster(k->mapTo(seite, QPoint(0, 0)), k->size());
    EXPECT_TRUE(seite->rect().contains(imFenster)) << id;
  }

  // Not cut to a part of the screen: as wide as its fields ask, up to the centre area between
  // the side bars; what still does not fit scrolls sideways, so that every field can be reached.
  EXPECT_GE(seite->frameGeometry().width(),
            std::min(seite->sizeHint().width(), CMainFrameTestzugang(s.f()).Hauptbereich().Breite()));
  auto* rollbar = seite->findChild<QScrollArea*>(QStringLiteral("Felder"));
  ASSERT_TRUE(rollbar && rollbar->widget());
  const int fehlt = rollbar->widget()->minimumSizeHint().width() - rollbar->viewport()->width();
  if (fehlt > 0) {
    EXPECT_GE(rollbar->horizontalScrollBar()->maximum(), fehlt);
  }

  // Another project opened in the same phase: its boiler, not the one before.
  Haus anderes;
  anderes.Phase = Eingabephase::kHeizung;
  anderes.Heizungen[0]->Einzelheizung = DHeizung::kZentralheizung;
  anderes.Heizungen[0]->Name = "Brennwertkessel Keller";
  const QString pfad = s.p.Pfad("Anderes.zvi");
  ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), anderes, DOptionen()));
  s.p.Gebaeude()->Heizungen[0]->Name = "Alter Kessel";
  seite->Laden();
  dialoge.ErwarteDatei(pfad);
  s.p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
  ASSERT_EQ(s.p.Gebaeude()->Heizungen[0]->Name, "Brennwertkessel Keller");
  ASSERT_EQ(CMainFrameTestzugang(s.f()).HeizungSeite(), seite);
  EXPECT_EQ(Text(seite, CHeizungEingabeDlg::IdName), QStringLiteral("Brennwertkessel Keller"));
}

TEST(Phasen, TheWheelOverTheHeatingPagesFieldsChangesNoValue) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kHeizung);
  CHeizungEingabeDlg* seite = CMainFrameTestzugang(s.f()).HeizungSeite();
  ASSERT_TRUE(seite);
  seite->setFocus();
  const QList<QComboBox*> combos = seite->findChildren<QComboBox*>();
  int geprueft = 0;
  for (QComboBox* c : combos) {
    if (!c->isVisible() || !c->isEnabled() || c->count() < 2) continue;
    const int vorher = c->currentIndex();
    const QPointF p(c->width() / 2.0, c->height() / 2.0);
    // Towards an item that exists.
    const QPoint winkel(0, vorher + 1 < c->count() ? -120 : 120);
    QWheelEvent e(p, c->mapToGlobal(p), QPoint(), winkel, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &e);
    EXPECT_EQ(c->currentIndex(), vorher) << GetControlId(c);
    ++geprueft;
  }
  EXPECT_GE(geprueft, 2);
}

TEST(Phasen, EveryPageThatOpensHasTheFocusOnItsFirstField) {
  SkriptDialoge dialoge;
  for (const int phase : {Eingabephase::kProjekt, Eingabephase::kWand, Eingabephase::kFenster,
                          Eingabephase::kBoden, Eingabephase::kHeizung, Eingabephase::kProjekt2}) {
    Phasen s(phase, 1);
    Programm::Warte();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus) << phase;
    QWidget* seite = fokus->window();
    EXPECT_NE(seite, s.f()) << phase;
    EXPECT_TRUE(seite->isVisible()) << phase;
    // The first field, not a button nor the scroll area around the fields: what is typed lands
    // in it.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(fokus) || qobject_cast<QComboBox*>(fokus) ||
                qobject_cast<QTextEdit*>(fokus) || qobject_cast<QAbstractItemView*>(fokus))
        << phase << " " << fokus->metaObject()->className();
  }
}

// Back from the results to the heating page and on again without touching it: the heating and
// the final energy stay as they were, also for a boiler whose distribution has no kind and an
// efficiency that is not the list's.
TEST(Phasen, TheHeatingPageTakenUntouchedOnTheWayBackKeepsTheHeating) {
  SkriptDialoge dialoge;
  Phasen s(Eingabephase::kErgebnis);
  Haus& haus = *s.p.Gebaeude();
  ASSERT_EQ(haus.LoadKlimadaten(13), 13);
  haus.Energiebezugsflaeche = 120;
  haus.BeheiztesLuftvolumen = 300;
  haus.Waende.SetSize(1);
  haus.Waende[0]->kWert = 1.2;
  haus.Waende[0]->Flaeche = 150;
  DHeizung& k = *haus.Heizungen[0];
  k.Name = "Altkessel";
  k.Einzelheizung = DHeizung::kZentralheizung;
  k.Leistung = std::ceil(haus.ComputeNormwaermebedarf(0)) + 10;
  k.Abgasverlust = 0.09;
  k.Strahlungsverlust = 0.02;
  k.Verteilungsnutzungsgrad = 0.95;  // without a kind; the list would say 96 %
  ASSERT_GT(haus.ComputeEndenergie(0), 0.0);
  const DHeizung vorher = k;
  const double endenergie = haus.Ergebnisse[0]->Heizenergiebedarf;

  dialoge.Erwarte(CMainFrameTestzugang::TextZurueckZurEingabe());
  s.p.app->Router().Ausfuehren(Befehl::ZurueckZurEingabe);
  ASSERT_EQ(haus.Phase, Eingabephase::kProjekt2);
  emit CMainFrameTestzugang(s.f()).ProjektSeite()->zurueck();
  ASSERT_EQ(haus.Phase, Eingabephase::kHeizung);
  CHeizungEingabeDlg* seite = CMainFrameTestzugang(s.f()).HeizungSeite();
  ASSERT_TRUE(seite && seite->isVisible());
  EXPECT_EQ(Text(seite, CHeizungEingabeDlg::IdVerteilungsnutzungsgrad), QStringLiteral("95"));
  qobject_cast<QPushButton*>(seite->GetDlgItem(CHeizungEingabeDlg::IdWeiter))->click();
  EXPECT_EQ(haus.Phase, Eingabephase::kProjekt2);
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  ErwarteGleicheHeizung(*haus.Heizungen[0], vorher);
  EXPECT_DOUBLE_EQ(haus.Ergebnisse[0]->Heizenergiebedarf, endenergie);
}
