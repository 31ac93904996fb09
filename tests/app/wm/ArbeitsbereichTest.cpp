#include <QStatusBar>

#include "app/AppFixture.h"
#include "app/wm/Desktop.h"

// The window manager puts its frame around the window after the window is shown, and tells
// its size later still: the window, frame included, must end up in the work area all the same,
// with the status bar (which carries every guidance text) on the screen.
TEST(Arbeitsbereich, TheStartedWindowAndItsFrameLieInTheWorkArea) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  const QRect arbeit = Arbeitsbereich();
  Programm p({}, arbeit);
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(Gerahmt(f)) << "no frame came";
  EXPECT_TRUE(WarteBis([&] { return arbeit.contains(f->frameGeometry()); }))
      << "frame " << f->frameGeometry().x() << "," << f->frameGeometry().y() << " " << f->frameGeometry().width()
      << "x" << f->frameGeometry().height() << " in " << arbeit.width() << "x" << arbeit.height();
  // It fills the work area, as it is made to.
  EXPECT_EQ(f->frameGeometry(), arbeit);
  QStatusBar* status = f->statusBar();
  ASSERT_TRUE(status && status->isVisible());
  const QRect leiste(status->mapToGlobal(QPoint(0, 0)), status->size());
  EXPECT_TRUE(arbeit.contains(leiste)) << leiste.bottom() << " below " << arbeit.bottom();
  // The window manager keeps it there.
  QTest::qWait(300);
  EXPECT_EQ(f->frameGeometry(), arbeit);
}
