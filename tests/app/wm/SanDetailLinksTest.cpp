// The renovation detail view in the main window on a desktop: the links that close it and page
// through the variants lie where the user sees and reaches them, at every screen size.
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include "app/AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/wm/Desktop.h"
#include "platform/gui/Nachrichten.h"
#include "reports/CSanDetail.h"
#include "reports/core/ErgebnisHaus.h"

TEST(SanDetailLinks, TheLinksLieInTheVisiblePartOfTheView) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  SkriptDialoge dialoge;
  Programm p({}, Arbeitsbereich());
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(Gerahmt(f));
  Haus& haus = *p.Gebaeude();
  haus.BeheiztesLuftvolumen = 100;
  haus.AnzahlVarianten = 1;
  SetzeBilanz(Ergebnis(haus, 0), 1);
  SetzeBilanz(Ergebnis(haus, 1), 0.5);
  SendeNachricht(f, PrivateNachricht::SanDetailOeffnen(4, 1));
  Programm::Warte();
  CSanDetail* detail = CMainFrameTestzugang(f).SanDetailAnsicht();
  ASSERT_TRUE(detail && QTest::qWaitForWindowExposed(detail));
  QTest::qWait(200);
  // What of the view's page lies on the screen and inside the view's frame.
  QWidget* bild = detail->viewport();
  const QRect sichtbar = QRect(bild->mapToGlobal(QPoint(0, 0)), bild->size())
                             .intersected(Arbeitsbereich())
                             .intersected(f->geometry());
  ASSERT_FALSE(sichtbar.isEmpty());
  for (const char* link : {"Schließen", "<[ \\x{00A0}]Vorherige", "Nächste[ \\x{00A0}]>"}) {
    SCOPED_TRACE(link);
    const QTextCursor c = detail->document()->find(QRegularExpression(QString::fromUtf8(link)));
    ASSERT_FALSE(c.isNull());
    QTextCursor anfang = c;
    anfang.setPosition(c.selectionStart());
    QTextCursor ende = c;
    ende.setPosition(c.selectionEnd());
    const QRect a = detail->cursorRect(anfang);
    const QRect e = detail->cursorRect(ende);
    const QRect rechteck(bild->mapToGlobal(a.topLeft()), bild->mapToGlobal(e.bottomRight()));
    EXPECT_TRUE(sichtbar.contains(rechteck))
        << "link " << rechteck.left() << ".." << rechteck.right() << ", " << rechteck.top() << ".."
        << rechteck.bottom() << " in " << sichtbar.left() << ".." << sichtbar.right() << ", " << sichtbar.top()
        << ".." << sichtbar.bottom();
  }
}
