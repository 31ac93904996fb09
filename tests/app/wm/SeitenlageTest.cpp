// The pages of the guided input on a desktop: their frames leave the menu bar free, at every
// screen size.
#include <QMenuBar>

#include "app/AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/wm/Desktop.h"
#include "model/Phase.h"

TEST(Seitenlage, TheGuidedPagesLeaveTheMenuBarFree) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  SkriptDialoge dialoge;
  Programm p({}, Arbeitsbereich());
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(Gerahmt(f));
  QMenuBar* menues = f->menuBar();
  const QRect leiste(menues->mapToGlobal(QPoint(0, 0)), menues->size());
  p.Gebaeude()->Dachform = Haus::kSteildachform;
  for (int phase : {Eingabephase::kProjekt, Eingabephase::kWand, Eingabephase::kFenster, Eingabephase::kHeizung}) {
    SCOPED_TRACE(phase);
    CMainFrameTestzugang(f).HideAllPhasePages();
    p.Gebaeude()->Phase = phase;
    f->SetupPhase();
    QWidget* seite = Phasenseite(f, phase);
    ASSERT_TRUE(seite && QTest::qWaitForWindowExposed(seite));
    // The window manager's frame around it, once it has told of it.
    WarteBis([&] { return seite->frameGeometry() != seite->geometry(); }, 1500);
    QTest::qWait(200);
    const QRect rahmen = seite->frameGeometry();
    EXPECT_GE(rahmen.top(), leiste.bottom()) << rahmen.top() << " over the menu bar ending at " << leiste.bottom();
    // And its buttons stay on the screen.
    EXPECT_LE(seite->geometry().bottom(), Arbeitsbereich().bottom());
  }
}

// A document given to the program at its start (a double click in the file manager) shows its
// page while the window manager is still framing the main window: the page keeps clear of the
// menu bar once the main window has its place.
TEST(Seitenlage, ThePageOfADocumentOpenedAtTheStartLeavesTheMenuBarFree) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  SkriptDialoge dialoge;
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("start.zvi"));
  {
    Haus haus;
    haus.Phase = Eingabephase::kProjekt2;
    haus.Beschreibung = "Altbau";
    ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, DOptionen()));
  }
  Programm p({pfad}, Arbeitsbereich());
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(Gerahmt(f));
  ASSERT_EQ(p.Gebaeude()->Beschreibung, "Altbau");
  QWidget* seite = CMainFrameTestzugang(f).ProjektSeite();
  ASSERT_TRUE(seite && QTest::qWaitForWindowExposed(seite));
  WarteBis([&] { return seite->frameGeometry() != seite->geometry(); }, 1500);
  QTest::qWait(300);
  QMenuBar* menues = f->menuBar();
  const QRect leiste(menues->mapToGlobal(QPoint(0, 0)), menues->size());
  const QRect rahmen = seite->frameGeometry();
  EXPECT_GE(rahmen.top(), leiste.bottom()) << rahmen.top() << " over the menu bar ending at " << leiste.bottom();
  EXPECT_LE(seite->geometry().bottom(), Arbeitsbereich().bottom());
  // Within the main window and the screen.
  EXPECT_GE(rahmen.left(), f->mapToGlobal(QPoint(0, 0)).x());
  EXPECT_LE(rahmen.right(), Arbeitsbereich().right());
}
