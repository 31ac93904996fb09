// The keys of the guided pages: a letter means the same on every page, and the menu
// shortcuts work while a page has the focus.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <set>

#include "AppFixture.h"
#include "app/CIntroDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Befehlsspion.h"

namespace {

// Phases 1 and 18 share the project page. Phases without a case of their own go to EinzelSeite,
// and the callers check the result for null.
QWidget* Seite(CMainFrame* f, int phase) {
  switch (phase) {
    case 0: return CMainFrameTestzugang(f).IntroSeite();
    case 1:
    case 18: return CMainFrameTestzugang(f).ProjektSeite();
    case 17: return CMainFrameTestzugang(f).HeizungSeite();
    default: return CMainFrameTestzugang(f).EinzelSeite(phase);
  }
}

// The access key of a text ("<< &Zurück": z), 0 without one.
QChar Taste(const QString& text) {
  // A doubled ampersand stands for a literal one and is skipped whole: "A && &B" gives b. The
  // bound keeps i + 1 inside the text, so an ampersand at the very end yields no key.
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

}  // namespace

// Visits the pages and gathers three tables: the texts behind each letter, the letters of each
// text, and the number of pages a text appears on. Clashes within a page are reported during the
// visit, those between pages afterwards.
TEST(Tasten, TheButtonsOfEveryPageKeepTheirLetterAndNoOtherControlTakesIt) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  p.Gebaeude()->Dachform = Haus::kSteildachform;
  const std::vector<int> phasen = {0, 1, 2, 3, 4, 5, 6, 7, 17, 18};
  std::map<QChar, std::set<QString>> bedeutungen;
  std::map<QString, std::set<QChar>> tasten;
  std::map<QString, int> seiten;
  for (int phase : phasen) {
    p.Gebaeude()->Phase = phase;
    f->SetupPhase();
    QWidget* seite = Seite(f, phase);
    ASSERT_TRUE(seite && seite->isVisible()) << phase;
    std::map<QChar, QString> aufDerSeite;
    for (QWidget* w : seite->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(seite)) continue;
      QString text;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      // A label's letter works only through its buddy, the control that gets the focus, so labels
      // without one are ignored.
      if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) text = l->text();
      const QChar t = Taste(text);
      if (t.isNull()) continue;
      text.remove(u'&');
      bedeutungen[t].insert(text);
      tasten[text].insert(t);
      // Within a page a letter is never ambiguous: it would only move the focus.
      EXPECT_TRUE(!aufDerSeite.count(t) || aufDerSeite[t] == text)
          << "phase " << phase << ": Alt+" << QString(t).toStdString() << " is " << aufDerSeite[t].toStdString()
          << " and " << text.toStdString();
      // Counts a text once per page, even if two controls there share it with the same letter. It
      // must run before the next line enters the letter.
      if (!aufDerSeite.count(t)) ++seiten[text];
      aufDerSeite[t] = text;
    }
  }
  // A control keeps its letter from page to page.
  for (const auto& [text, t] : tasten) EXPECT_EQ(t.size(), 1u) << text.toStdString();
  // The buttons every page has ("<< Zurück", "Weiter >>", "Hilfe") own their letters.
  int ueberall = 0;
  for (const auto& [text, n] : seiten) {
    // Takes texts found on at least half of the pages: with ten phases, 5 is enough and 4 is not.
    if (2 * n < static_cast<int>(phasen.size())) continue;
    ++ueberall;
    // The set cannot be empty, because a text is entered in tasten before it is counted in seiten.
    const QChar t = *tasten[text].begin();
    QStringList andere(bedeutungen[t].begin(), bedeutungen[t].end());
    EXPECT_EQ(bedeutungen[t].size(), 1u)
        << "Alt+" << QString(t).toStdString() << ": " << andere.join(" | ").toStdString();
  }
  EXPECT_GE(ueberall, 3);
  EXPECT_EQ(bedeutungen[u'z'], std::set<QString>{QStringLiteral("<< Zurück")});
  EXPECT_EQ(seiten[QStringLiteral("<< Zurück")], static_cast<int>(phasen.size()));
}

// Presses the file shortcuts inside an input field where the page has one, since a field handles
// keys itself and could swallow them.
TEST(Tasten, MenuShortcutsWorkWhileAPageHasTheFocus) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  f->show();
  Befehlsspion spion;
  p.app->Router().SetAktiveAnsicht([&spion]() -> BefehlsZiel* { return &spion; });
  for (int phase : {Eingabephase::kProjekt, Eingabephase::kFenster, Eingabephase::kHeizung}) {
    SCOPED_TRACE(phase);
    p.Gebaeude()->Phase = phase;
    f->SetupPhase();
    QWidget* seite = Seite(f, phase);
    ASSERT_TRUE(seite);
    seite->activateWindow();
    QApplication::setActiveWindow(seite);
    QLineEdit* feld = seite->findChild<QLineEdit*>();
    QWidget* ziel = feld ? static_cast<QWidget*>(feld) : seite;
    ziel->setFocus();
    spion.befehle.clear();
    QTest::keyClick(ziel, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(ziel, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(ziel, Qt::Key_S, Qt::ControlModifier);
    Programm::Warte();
    // Requires each command exactly once and in the order typed; the list was cleared after the
    // page change.
    EXPECT_EQ(spion.befehle, (std::vector<int>{Befehl::DateiNeu, Befehl::DateiOeffnen, Befehl::DateiSpeichern}));
  }
  // Detaches the spy before it is destroyed, as p outlives it.
  p.app->Router().SetAktiveAnsicht({});
}
