#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <QToolTip>

#include "platform/gui/Warten.h"
#include "widgets/CStatusleiste.h"

// A page of the guided input is a window of its own and is the active one while the user works
// in it: a shortened hint under it still shows whole in its tip where the mouse rests on it,
// and only there.
TEST(CStatusleiste, AShortenedHintShowsWholeInItsTipWhileAnotherWindowIsActive) {
  QMainWindow haupt;
  auto* leiste = new CStatusleiste;
  haupt.setStatusBar(leiste);
  haupt.resize(300, 200);
  haupt.show();
  QWidget seite;
  seite.resize(200, 100);
  seite.show();
  seite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&seite));
  ASSERT_FALSE(haupt.isActiveWindow());

  const QString text =
      QStringLiteral("Wählen Sie die Materialien für das Flachdach. Hat Ihr Haus keines, einfach WEITER drücken.");
  leiste->showMessage(text);
  Warte();
  ASSERT_TRUE(leiste->IstGekuerzt());
  const QPoint punkt = leiste->Meldungsfeld().center();
  QTest::mouseMove(leiste, punkt);
  QTest::mouseMove(leiste, punkt + QPoint(1, 0));
  EXPECT_TRUE(WarteBis([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), text);
  QToolTip::hideText();

  // A hint that fits has nothing more to show.
  leiste->showMessage(QStringLiteral("Kurz."));
  Warte();
  QTest::mouseMove(leiste, punkt + QPoint(2, 0));
  QTest::qWait(1500);
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
}
