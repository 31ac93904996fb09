// The fields of a page that takes each as it is left: which of them are open, and taking them
// for a save, each with its own check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Verlassen.h"

namespace {

// A page of three fields; a field holding "x" is refused by its check.
struct Seite {
  Seite() {
    for (int i = 0; i < 3; ++i) {
      auto* e = new QLineEdit(&seite);
      felder.push_back(e);
      Feldverlassen::Uebernehmen(e, &seite, [this, e, i] {
        geprueft.push_back(i);
        if (e->text() == QStringLiteral("x")) return false;
        genommen.push_back(i);
        return true;
      });
    }
    seite.show();
  }
  // Typed without moving the focus: no field is left on the way.
  void Tippe(int i, const QString& text) {
    felder[i]->selectAll();
    QTest::keyClicks(felder[i], text);
  }
  QWidget seite;
  std::vector<QLineEdit*> felder;
  std::vector<int> geprueft;
  std::vector<int> genommen;
};

}  // namespace

TEST(Feldverlassen, AFieldIsOpenFromTheFirstKeyUntilTakenAndARefusedOneStaysOpen) {
  Seite s;
  // What the program writes is no input of the user's.
  s.felder[0]->setText(QStringLiteral("12"));
  EXPECT_FALSE(Feldverlassen::HatOffeneFelder(&s.seite));
  EXPECT_TRUE(Feldverlassen::UebernimmOffeneFelder(&s.seite));
  EXPECT_TRUE(s.geprueft.empty());

  s.Tippe(2, QStringLiteral("5"));
  EXPECT_TRUE(Feldverlassen::HatOffeneFelder(&s.seite));
  s.Tippe(1, QStringLiteral("x"));
  s.Tippe(0, QStringLiteral("3"));
  // In the order of the page; the refused field stops the taking, the one after it waits.
  EXPECT_FALSE(Feldverlassen::UebernimmOffeneFelder(&s.seite));
  EXPECT_EQ(s.geprueft, (std::vector<int>{0, 1}));
  EXPECT_EQ(s.genommen, std::vector<int>{0});
  EXPECT_TRUE(Feldverlassen::HatOffeneFelder(&s.seite));
  // Asked again, the refused field is checked again; mended, it and the rest are taken, the
  // field taken before is not taken twice.
  EXPECT_FALSE(Feldverlassen::UebernimmOffeneFelder(&s.seite));
  s.Tippe(1, QStringLiteral("4"));
  EXPECT_TRUE(Feldverlassen::UebernimmOffeneFelder(&s.seite));
  EXPECT_EQ(s.genommen, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(Feldverlassen::HatOffeneFelder(&s.seite));

  // A page that read all its fields itself says so: none is open.
  s.Tippe(0, QStringLiteral("9"));
  Feldverlassen::Uebernommen(&s.seite);
  EXPECT_FALSE(Feldverlassen::HatOffeneFelder(&s.seite));
}

// Leaving a field by Tab takes it; a refused one is not checked again by every pass of the
// focus, until it is edited again.
TEST(Feldverlassen, LeavingAFieldTakesItAndARefusedValueIsCheckedOncePerEdit) {
  Seite s;
  s.seite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s.seite));
  TippeUndTab(s.felder[0], QStringLiteral("x"));
  EXPECT_EQ(s.geprueft, std::vector<int>{0});
  EXPECT_TRUE(Feldverlassen::HatOffeneFelder(&s.seite));
  VerlasseMitTab(s.felder[0]);
  EXPECT_EQ(s.geprueft, std::vector<int>{0});
  TippeUndTab(s.felder[0], QStringLiteral("2"));
  EXPECT_EQ(s.genommen, std::vector<int>{0});
  EXPECT_FALSE(Feldverlassen::HatOffeneFelder(&s.seite));
}

// The focus taken by the menu bar (a menu closed with Escape) leaves the field as it is;
// going on from there to another field of the window leaves it, coming back does not.
TEST(Feldverlassen, TheMenuBarTakesTheFocusWithoutLeavingTheField) {
  Seite s;
  s.seite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s.seite));
  auto* leiste = new QMenuBar(&s.seite);
  leiste->setFocusPolicy(Qt::StrongFocus);
  leiste->show();
  const auto ueber = [&](QWidget* danach) {
    leiste->setFocus(Qt::MenuBarFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(s.geprueft.empty());
    danach->setFocus(Qt::MenuBarFocusReason);
    QApplication::processEvents();
  };
  TippeOhneVerlassen(s.felder[0], QStringLiteral("7"));
  ueber(s.felder[0]);
  EXPECT_TRUE(s.geprueft.empty());
  EXPECT_TRUE(Feldverlassen::HatOffeneFelder(&s.seite));
  ueber(s.felder[1]);
  EXPECT_EQ(s.genommen, std::vector<int>{0});
  EXPECT_FALSE(Feldverlassen::HatOffeneFelder(&s.seite));
}
