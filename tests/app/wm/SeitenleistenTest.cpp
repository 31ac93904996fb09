// The side bars on a desktop: squeezed by a small window, they regain their width when the
// window grows again, and keep a width the user gave them.
#include <QMouseEvent>
#include <QPushButton>

#include "app/AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/wm/Desktop.h"
#include "model/Phase.h"
#include "widgets/CHideBar.h"
#include "widgets/CRollupCtrl.h"

namespace {

// The window manager answers a resize later: waits until the window has the size.
bool Groesse(CMainFrame* f, QSize s) {
  f->resize(s);
  return WarteBis([&] { return f->size() == s; });
}

}  // namespace

TEST(Seitenleisten, ASqueezedBarRegainsItsWidthWhenTheWindowGrowsAgain) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  const QRect arbeit = Arbeitsbereich();
  Programm p({}, arbeit);
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  // The right bar shows its panel in the results phase.
  p.Gebaeude()->Phase = Eingabephase::kErgebnis;
  f->SetupPhase();
  QTest::qWait(200);
  const QSize gross = f->size();
  const int links = CMainFrameTestzugang(f).LinkeLeiste()->width();
  const int rechts = CMainFrameTestzugang(f).RechteLeiste()->width();
  ASSERT_GT(links, 150);
  ASSERT_GT(rechts, 150);

  for (QSize klein : {QSize(300, 200), QSize(640, 480)}) {
    SCOPED_TRACE(klein.width());
    f->showNormal();
    ASSERT_TRUE(Groesse(f, klein)) << f->width() << "x" << f->height();
    QTest::qWait(100);
    EXPECT_LT(CMainFrameTestzugang(f).LinkeLeiste()->width() + CMainFrameTestzugang(f).RechteLeiste()->width(),
              klein.width());
    ASSERT_TRUE(Groesse(f, gross));
    EXPECT_TRUE(WarteBis([&] { return CMainFrameTestzugang(f).LinkeLeiste()->width() == links; }))
        << CMainFrameTestzugang(f).LinkeLeiste()->width() << " for " << links;
    EXPECT_TRUE(WarteBis([&] { return CMainFrameTestzugang(f).RechteLeiste()->width() == rechts; }))
        << CMainFrameTestzugang(f).RechteLeiste()->width() << " for " << rechts;
  }

  // A width the user drags the bar to is the one it comes back to.
  const QRect leiste = CMainFrameTestzugang(f).LinkeLeiste()->geometry();
  // The separator lies between the bar and the main area.
  const QPoint griff((leiste.right() + f->centralWidget()->geometry().left()) / 2 + 1, leiste.center().y());
  const auto maus = [f](QEvent::Type art, QPoint wo, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
    QMouseEvent e(art, wo, f->mapToGlobal(wo), knopf, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(f, &e);
  };
  // The main window moves its separator on a timer after each mouse move.
  maus(QEvent::MouseMove, griff, Qt::NoButton, Qt::NoButton);
  maus(QEvent::MouseButtonPress, griff, Qt::LeftButton, Qt::LeftButton);
  for (int dx : {10, 25, 40}) {
    maus(QEvent::MouseMove, griff - QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    QTest::qWait(50);
  }
  maus(QEvent::MouseButtonRelease, griff - QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
  ASSERT_TRUE(WarteBis([&] { return CMainFrameTestzugang(f).LinkeLeiste()->width() == links - 40; }))
      << CMainFrameTestzugang(f).LinkeLeiste()->width();
  QTest::qWait(100);
  ASSERT_TRUE(Groesse(f, QSize(400, 300)));
  QTest::qWait(100);
  ASSERT_TRUE(Groesse(f, gross));
  EXPECT_TRUE(WarteBis([&] { return CMainFrameTestzugang(f).LinkeLeiste()->width() == links - 40; }))
      << CMainFrameTestzugang(f).LinkeLeiste()->width();

  // A collapsed bar stays collapsed.
  const int rechtsVorher = CMainFrameTestzugang(f).RechteLeiste()->width();
  CMainFrameTestzugang(f).RechteLeiste()->SetCollapsed(true);
  ASSERT_TRUE(WarteBis([&] { return CMainFrameTestzugang(f).RechteLeiste()->width() < rechtsVorher / 2; }));
  const int zu = CMainFrameTestzugang(f).RechteLeiste()->width();
  ASSERT_TRUE(Groesse(f, QSize(500, 400)));
  QTest::qWait(100);
  ASSERT_TRUE(Groesse(f, gross));
  QTest::qWait(200);
  EXPECT_EQ(CMainFrameTestzugang(f).RechteLeiste()->width(), zu);
  CMainFrameTestzugang(f).RechteLeiste()->SetCollapsed(false);
  EXPECT_TRUE(WarteBis([&] { return CMainFrameTestzugang(f).RechteLeiste()->width() == rechtsVorher; }))
      << CMainFrameTestzugang(f).RechteLeiste()->width();
}

// On every screen the left bar shows its stack whole across: the scroll strip at the stack's
// right edge and every caption lie inside what the bar shows, so a stack taller than the bar
// can be scrolled by its strip and no caption is cut.
TEST(Seitenleisten, TheLeftBarShowsItsScrollStripAndCaptionsWhole) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  const QRect arbeit = Arbeitsbereich();
  Programm p({}, arbeit);
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QTest::qWait(200);
  CHideBar* bar = CMainFrameTestzugang(f).LinkeLeiste();
  QWidget* client = bar->Client();
  CRollupCtrl* rollup = CMainFrameTestzugang(f).Rollup();
  ASSERT_NE(rollup, nullptr);
  const QRect sichtbar = client->rect();
  const QRect stapel(rollup->mapTo(client, QPoint(0, 0)), rollup->size());
  EXPECT_LE(stapel.right(), sichtbar.right()) << arbeit.width() << ": the strip lies outside";
  for (int i = 0; i < rollup->PageCount(); ++i) {
    QWidget* knopf = rollup->CaptionButton(i);
    const QRect r(knopf->mapTo(client, QPoint(0, 0)), knopf->size());
    EXPECT_LE(r.right(), sichtbar.right()) << knopf->property("text").toString().toStdString();
  }
  // The stack is taller than the bar at the small screen; its strip then scrolls it.
  if (rollup->TotalHeight > rollup->height()) {
    const QPoint unten(rollup->width() - 3, rollup->height() - 3);
    QTest::mousePress(rollup, Qt::LeftButton, {}, unten);
    QTest::mouseRelease(rollup, Qt::LeftButton, {}, unten);
    EXPECT_LT(rollup->ScrollOffset, 0);
  }
}
