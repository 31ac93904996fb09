#include <QTabBar>
#include <QTest>

#include "app/AppFixture.h"
#include "app/CAnsichtDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/gl/GLUmgebung.h"
#include "reports/CSankeyDlg.h"

namespace {

QStringList Titel(const QTabBar* tabs) {
  QStringList t;
  for (int i = 0; i < tabs->count(); ++i) t << tabs->tabText(i);
  return t;
}

}  // namespace

TEST(Ansichtsseite, TheTabsFollowThePhaseAndShowOneDisplayAtATime) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Rahmen()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.Rahmen()));
  CAnsichtDlg* seite = CMainFrameTestzugang(p.Rahmen()).Ansichtsseite();
  ASSERT_TRUE(seite);
  Haus& haus = *p.Gebaeude();
  // The phases of the graphical input are set up without their panels here: the page only
  // follows the phase.
  auto setze = [&](int phase) {
    haus.Phase = phase;
    seite->UpdatePhase(*p.Doc());
    Programm::Warte();
  };
  setze(14);
  EXPECT_EQ(Titel(seite->Tabs()), QStringList{QStringLiteral("Grundriß")});
  ASSERT_TRUE(seite->Grundrissansicht());
  EXPECT_TRUE(seite->Grundrissansicht()->isVisible());
  EXPECT_EQ(seite->Grundrissansicht()->geometry(), seite->Anzeigebereich());
  setze(15);
  EXPECT_EQ(Titel(seite->Tabs()), (QStringList{QStringLiteral("Grundriß"), QStringLiteral("3D-Ansicht")}));
  setze(19);
  ASSERT_EQ(seite->Tabs()->count(), 3);
  EXPECT_EQ(seite->Tabs()->tabText(2), QStringLiteral("Sankey"));

  seite->Tabs()->setCurrentIndex(1);
  ASSERT_TRUE(seite->Hausansicht());
  EXPECT_TRUE(seite->Hausansicht()->isVisible());
  EXPECT_FALSE(seite->Grundrissansicht()->isVisible());
  seite->Tabs()->setCurrentIndex(2);
  EXPECT_TRUE(seite->Sankeyfenster()->isVisible());
  EXPECT_FALSE(seite->Hausansicht()->isVisible());

  // Back from the results with "Sankey" selected: "3D-Ansicht".
  setze(18);
  EXPECT_EQ(seite->Tabs()->count(), 2);
  EXPECT_EQ(seite->Tabs()->currentIndex(), 1);
  EXPECT_TRUE(seite->Hausansicht()->isVisible());
  EXPECT_FALSE(seite->Sankeyfenster()->isVisible());

  // A hidden page (its caption collapsed) keeps no GL views; shown again it makes the one
  // it shows.
  seite->hide();
  EXPECT_FALSE(seite->Hausansicht());
  EXPECT_FALSE(seite->Grundrissansicht());
  seite->show();
  Programm::Warte();
  EXPECT_TRUE(seite->Hausansicht());
  EXPECT_FALSE(seite->Grundrissansicht());
}
