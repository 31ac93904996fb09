#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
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

TEST(Radschutz, AFocusedFieldTakesTheWheel) {
  Formular f;
  QApplication::setActiveWindow(&f.flaeche);
  f.combo->setFocus();
  ASSERT_TRUE(f.combo->hasFocus());
  Formular::Rad(f.combo);
  EXPECT_EQ(f.combo->currentIndex(), 1);
  EXPECT_EQ(f.flaeche.verticalScrollBar()->value(), 0);
  f.zahl->setFocus();
  Formular::Rad(f.zahl);
  EXPECT_EQ(f.zahl->value(), 49);
}

}  // namespace
