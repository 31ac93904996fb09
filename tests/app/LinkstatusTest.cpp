#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "model/Phase.h"
#include "platform/gui/Nachrichten.h"
#include "reports/CFlaechenView.h"

namespace {

// A started program with its building in the results.
struct Ergebnisse {
  Ergebnisse() {
    EXPECT_TRUE(p.Start());
    p.Gebaeude()->Phase = Eingabephase::kErgebnis;
    f()->SetupPhase();
    Programm::Warte();
  }
  CMainFrame* f() const { return p.Rahmen(); }
  QString Status() const { return f()->StatusBar()->currentMessage(); }
  Programm p;
};

// Moves the mouse onto the link with that caption, as a user does.
void UeberLink(QTextBrowser* view, const QString& text) {
  // A view just shown has its place once the layout has run.
  Programm::Warte();
  const QTextCursor c =
      view->document()->find(text, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
  ASSERT_FALSE(c.isNull()) << text.toStdString();
  QTextCursor mitte(view->document());
  mitte.setPosition((c.selectionStart() + c.selectionEnd()) / 2);
  QTest::mouseMove(view->viewport(), view->cursorRect(mitte).center());
  Programm::Warte();
}

}  // namespace

TEST(Linkstatus, ALinksTextGoesWhenItsViewMakesWayForAnother) {
  SkriptDialoge dialoge;
  Ergebnisse s;
  CZAVIView* start = CMainFrameTestzugang(s.f()).GetStartView();
  ASSERT_TRUE(start->isVisible());
  UeberLink(start, QStringLiteral("Flächen"));
  EXPECT_EQ(s.Status(), QStringLiteral("Volumen und Flächen anzeigen"));
  // The link opens the areas view over the page, the mouse still where it was.
  CMainFrameTestzugang(s.f()).OnFlaechenAnsicht(0);
  CFlaechenView* flaechen = CMainFrameTestzugang(s.f()).FlaechenAnsicht();
  ASSERT_TRUE(flaechen);
  EXPECT_FALSE(start->isVisible());
  EXPECT_EQ(s.Status(), QString());

  UeberLink(flaechen, QStringLiteral("Schließen"));
  EXPECT_EQ(s.Status(), QStringLiteral("Ansicht schließen"));
  SendeNachricht(s.f(), PrivateNachricht::FlaechenSchliessen());
  Programm::Warte();
  EXPECT_EQ(s.Status(), QString());

  // Back on the page, the same link says what it does again.
  ASSERT_TRUE(start->isVisible());
  UeberLink(start, QStringLiteral("Flächen"));
  EXPECT_EQ(s.Status(), QStringLiteral("Volumen und Flächen anzeigen"));
}

TEST(Linkstatus, WhatTheStatusBarSaidBeforeStandsAgainOnceTheLinkIsGone) {
  SkriptDialoge dialoge;
  Ergebnisse s;
  CZAVIView* start = CMainFrameTestzugang(s.f()).GetStartView();
  struct Fall {
    const char* wie;
    std::function<void()> weg;
  };
  const Fall faelle[] = {
      {"the mouse moves off the link", [&] { QTest::mouseMove(start->viewport(), QPoint(2, 2)); }},
      {"the mouse leaves the view",
       [&] {
         QEvent e(QEvent::Leave);
         QApplication::sendEvent(start->viewport(), &e);
       }},
      {"the view shows another page", [&] { start->LoadFromResource(CZAVIView::kSanierungsseite); }},
      {"the view is hidden", [&] { start->hide(); }},
  };
  for (const Fall& fall : faelle) {
    start->show();
    QTest::mouseMove(start->viewport(), QPoint(2, 2));
    s.f()->StatusBar()->showMessage(QStringLiteral("Hinweis der Phase"));
    UeberLink(start, QStringLiteral("Manuelle Sanierung"));
    EXPECT_EQ(s.Status(), QStringLiteral("Eine Sanierungsvariante von Hand zusammenstellen")) << fall.wie;
    // From one link to the next, what stood before is kept.
    UeberLink(start, QStringLiteral("Flächen"));
    fall.weg();
    Programm::Warte();
    EXPECT_EQ(s.Status(), QStringLiteral("Hinweis der Phase")) << fall.wie;
  }

  // A text written meanwhile (a new phase's) stays.
  start->show();
  UeberLink(start, QStringLiteral("Bilanz"));
  EXPECT_EQ(s.Status(), QStringLiteral("Die Energiebilanz des Bestands anzeigen"));
  s.f()->StatusBar()->showMessage(QStringLiteral("Neuer Hinweis"));
  start->hide();
  EXPECT_EQ(s.Status(), QStringLiteral("Neuer Hinweis"));
}
