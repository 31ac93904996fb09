// The renovation detail view as the user sees it: between the last group's row and the total
// a thin rule, not a band.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "ErgebnisFixture.h"
#include "app/AppFixture.h"
#include "platform/gui/SkriptDialoge.h"
#include "reports/CSanDetail.h"
#include "reports/core/ErgebnisHaus.h"

TEST(SanDetailAnsicht, AThinRuleStandsBetweenTheInteractionAndTheTotal) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  Haus& haus = *p.Gebaeude();
  haus.BeheiztesLuftvolumen = 100;
  haus.AnzahlVarianten = 1;
  SetzeBilanz(Ergebnis(haus, 0), 1);
  SetzeBilanz(Ergebnis(haus, 1), 0.5);
  CSanDetail detail(p.Rahmen());
  detail.resize(500, 700);
  detail.show();
  // The energy saving, whose table ends with the interaction row.
  detail.SetKennzahl(3, 1);
  QCoreApplication::processEvents();
  QTextDocument* doc = detail.document();
  const QTextCursor wechsel = doc->find(QStringLiteral("Wechselwirkungen"));
  const QTextCursor gesamt = doc->find(QStringLiteral("Gesamt"), wechsel);
  ASSERT_FALSE(wechsel.isNull());
  ASSERT_FALSE(gesamt.isNull());
  const QRectF oben = doc->documentLayout()->blockBoundingRect(wechsel.block());
  const QRectF unten = doc->documentLayout()->blockBoundingRect(gesamt.block());
  ASSERT_LT(oben.bottom(), unten.top());
  const QImage bild = detail.viewport()->grab().toImage();
  // Down the middle of the name column, from the interaction's text to the total's.
  const int x = static_cast<int>(unten.left()) + 20;
  int laengste = 0;
  int lauf = 0;
  for (int y = static_cast<int>(oben.bottom()); y < static_cast<int>(unten.top()) && y < bild.height(); ++y) {
    const QColor c = bild.pixelColor(x, y);
    lauf = (c.red() < 60 && c.green() < 60 && c.blue() < 60) ? lauf + 1 : 0;
    laengste = std::max(laengste, lauf);
  }
  EXPECT_GE(laengste, 1) << "the rule is there";
  EXPECT_LE(laengste, 2) << "a band of " << laengste << " pixels";
}

// However narrow the view (its half of the main area on an 800 x 600 screen), the links that
// close it and page through the variants stand where it shows them, without scrolling.
TEST(SanDetailAnsicht, TheLinksStayInViewAtEveryWidth) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  Haus& haus = *p.Gebaeude();
  haus.BeheiztesLuftvolumen = 100;
  haus.AnzahlVarianten = 1;
  SetzeBilanz(Ergebnis(haus, 0), 1);
  SetzeBilanz(Ergebnis(haus, 1), 0.5);
  for (const int breite : {220, 300, 420, 1000}) {
    SCOPED_TRACE(breite);
    CSanDetail detail(p.Rahmen());
    detail.resize(breite, 260);
    detail.show();
    for (const int kennzahl : {0, 4}) {
      detail.SetKennzahl(kennzahl, 1);
      QCoreApplication::processEvents();
      const QRect sichtbar = detail.viewport()->rect();
      // A blank inside a link may be a fixed one.
      for (const QString& link : {QStringLiteral("Schließen"), QStringLiteral("<[ \\x{00A0}]Vorherige"),
                                  QStringLiteral("Nächste[ \\x{00A0}]>")}) {
        SCOPED_TRACE(link.toStdString());
        QTextCursor c = detail.document()->find(QRegularExpression(link));
        ASSERT_FALSE(c.isNull());
        EXPECT_TRUE(c.charFormat().isAnchor());
        QTextCursor anfang = c;
        anfang.setPosition(c.selectionStart());
        QTextCursor ende = c;
        ende.setPosition(c.selectionEnd());
        const QRect a = detail.cursorRect(anfang);
        const QRect e = detail.cursorRect(ende);
        EXPECT_EQ(a.top(), e.top()) << "on one line";
        EXPECT_TRUE(sichtbar.contains(a.topLeft()) && sichtbar.contains(e.bottomRight()))
            << "link at " << a.left() << ".." << e.right() << ", " << a.top() << " in " << sichtbar.width()
            << " x " << sichtbar.height();
      }
    }
  }
}
