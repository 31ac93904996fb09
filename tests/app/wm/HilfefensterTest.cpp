// The guide's window on a desktop: whole within the screen, its frame included, and closed by
// Escape as a dialog is.
#include <QTextBrowser>

#include "app/AppFixture.h"
#include "app/CHilfeFenster.h"
#include "app/CMainFrameTestzugang.h"
#include "app/wm/Desktop.h"

TEST(Hilfefenster, OpensWithinTheScreenAndEscapeClosesIt) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  Programm p({}, Arbeitsbereich());
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  f->ZeigeHilfe(f, QString());
  CHilfeFenster* hilfe = CMainFrameTestzugang(f).Hilfefenster();
  ASSERT_NE(hilfe, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
  // The window manager frames the window after it is shown.
  ASSERT_TRUE(WarteBis([&] { return hilfe->frameGeometry().size() != hilfe->size(); }));
  QTest::qWait(300);
  EXPECT_TRUE(Arbeitsbereich().contains(hilfe->frameGeometry()))
      << hilfe->frameGeometry().x() << "," << hilfe->frameGeometry().y() << " " << hilfe->frameGeometry().width()
      << "x" << hilfe->frameGeometry().height();

  // Escape with the focus in the text, as the user reads.
  hilfe->activateWindow();
  hilfe->Browser()->setFocus();
  ASSERT_TRUE(WarteBis([&] { return QApplication::activeWindow() == hilfe; }));
  QTest::keyClick(hilfe->Browser(), Qt::Key_Escape);
  EXPECT_TRUE(WarteBis([&] { return !hilfe->isVisible(); }));
}
