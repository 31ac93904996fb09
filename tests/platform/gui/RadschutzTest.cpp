#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/gui/Radschutz.h"

namespace {

// A long form in a scrolling area, a combo box and a number field near its top.
struct Formular {
  QScrollArea flaeche;
  QWidget* inhalt = new QWidget;
  QComboBox* combo = new QComboBox;
  QDoubleSpinBox* zahl = new QDoubleSpinBox;

  Formular() {
    Radschutz::Installiere(qobject_cast<QApplication*>(QCoreApplication::instance()));
    auto* l = new QVBoxLayout(inhalt);
    combo->addItems({"Zentralheizung", "Stockwerksheizung", "Blockheizung"});
    zahl->setRange(0, 100);
    zahl->setValue(50);
    l->addWidget(combo);
    l->addWidget(zahl);
    l->addSpacing(2000);
    flaeche.setWidget(inhalt);
    flaeche.resize(300, 200);
    flaeche.show();
  }

  // One notch down over w, as the windowing system delivers it.
  static void Rad(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
  }
};

TEST(Radschutz, TheWheelOverAnUnfocusedFieldScrollsThePageAndKeepsTheValue) {
  Formular f;
  EXPECT_NE(f.combo->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
  for (QWidget* feld : {static_cast<QWidget*>(f.combo), static_cast<QWidget*>(f.zahl)}) {
    const int vorher = f.flaeche.verticalScrollBar()->value();
    Formular::Rad(feld);
    EXPECT_GT(f.flaeche.verticalScrollBar()->value(), vorher);
    EXPECT_FALSE(feld->hasFocus());
  }
  EXPECT_EQ(f.combo->currentIndex(), 0);
  EXPECT_EQ(f.zahl->value(), 50);
}

TEST(Radschutz, AFieldTheUserFocusedTakesTheWheel) {
  Formular f;
  QApplication::setActiveWindow(&f.flaeche);
  f.zahl->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(f.zahl->hasFocus());
  Formular::Rad(f.zahl);
  EXPECT_EQ(f.zahl->value(), 49);
  f.combo->setFocus(Qt::MouseFocusReason);
  Formular::Rad(f.combo);
  EXPECT_EQ(f.combo->currentIndex(), 1);
  EXPECT_EQ(f.flaeche.verticalScrollBar()->value(), 0);
  // Back into the window, the focus is still the user's.
  f.combo->clearFocus();
  f.combo->setFocus(Qt::ActiveWindowFocusReason);
  Formular::Rad(f.combo);
  EXPECT_EQ(f.combo->currentIndex(), 2);
}

// The focus the program gives (a page's first field, a field that refused its input) is not
// the user's: the wheel scrolls the page until the user clicks the field or tabs into it.
TEST(Radschutz, AFieldTheProgramFocusedTakesTheWheelOnlyAfterTheUsersClickOrTab) {
  Formular f;
  QApplication::setActiveWindow(&f.flaeche);
  const struct {
    const char* fall;
    void (*fokus)(QWidget*);
  } faelle[] = {
      {"erstes Feld", [](QWidget* w) { Radschutz::SetzeProgrammfokus(w, Qt::TabFocusReason); }},
      {"vom Programm", [](QWidget* w) { w->setFocus(Qt::OtherFocusReason); }},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    for (QWidget* feld : {static_cast<QWidget*>(f.combo), static_cast<QWidget*>(f.zahl)}) {
      f.flaeche.verticalScrollBar()->setValue(0);
      f.combo->setCurrentIndex(0);
      f.zahl->setValue(50);
      fall.fokus(feld);
      ASSERT_TRUE(feld->hasFocus());
      EXPECT_FALSE(Radschutz::NimmtRad(feld));
      Formular::Rad(feld);
      EXPECT_EQ(f.combo->currentIndex(), 0);
      EXPECT_EQ(f.zahl->value(), 50);
      EXPECT_GT(f.flaeche.verticalScrollBar()->value(), 0);
    }
  }
  // Clicked, the focused field is the user's.
  Radschutz::SetzeProgrammfokus(f.combo, Qt::TabFocusReason);
  QMouseEvent klick(QEvent::MouseButtonPress, QPointF(5, 5), f.combo->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.combo, &klick);
  QApplication::processEvents();
  if (QWidget* auswahl = QApplication::activePopupWidget()) auswahl->close();
  ASSERT_TRUE(f.combo->hasFocus());
  EXPECT_TRUE(Radschutz::NimmtRad(f.combo));
  // Tabbed into, the other is too.
  f.zahl->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(Radschutz::NimmtRad(f.zahl));
}

}  // namespace
