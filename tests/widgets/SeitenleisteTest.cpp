#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "platform/gui/QtDruck.h"
#include "platform/gui/Warten.h"
#include "widgets/CHideBar.h"

namespace {

struct Rahmen {
  explicit Rahmen(std::uint32_t layout, int kindBreite = 400) {
    haupt.resize(1000, 700);
    haupt.setCentralWidget(new QWidget);
    bar = new CHideBar;
    bar->Create(QString(), &haupt, QSize(242, 200), true, 0xE8FE,
                layout == CSizingControlBar::kScrollen ? CSizingControlBar::kMitScrollbar : 0);
    bar->m_BarFlags = layout;
    haupt.addDockWidget(Qt::LeftDockWidgetArea, bar);
    kind = new QWidget(bar->Client());
    kind->resize(kindBreite, 100);
    zweites = new QWidget(bar->Client());
    haupt.show();
    Warte();
  }
  static void Warte() { ::Warte(); }
  QMainWindow haupt;
  CHideBar* bar = nullptr;
  QWidget* kind = nullptr;
  QWidget* zweites = nullptr;
};

TEST(CHideBar, DockedLeftWithTheDefaultWidthAndButtonOnTheInnerSide) {
  Rahmen r(CSizingControlBar::kFuellen);
  EXPECT_EQ(r.bar->GetDockSeite(), DockSeite::Links);
  EXPECT_EQ(r.bar->width(), 242);
  EXPECT_EQ(r.bar->m_nButtonSide, 1);
  // Button strip 8 wide at the right, an eighth of the height; the client keeps the rest.
  const QRect knopf = r.bar->ButtonRect();
  EXPECT_EQ(knopf.width(), 8);
  EXPECT_EQ(knopf.left(), 242 - 3 - 8 + 1);
  EXPECT_EQ(knopf.height(), r.bar->Client()->height() / 8);
  EXPECT_EQ(r.bar->Client()->geometry().right() + 1, 242 - 3 - 8);
  // Fill layout: every child covers the client area.
  EXPECT_EQ(r.kind->geometry(), r.bar->Client()->rect());
  EXPECT_EQ(r.zweites->geometry(), r.bar->Client()->rect());
}

TEST(CHideBar, CollapseAndRestoreByTheButton) {
  Rahmen r(CSizingControlBar::kFuellen);
  r.bar->SetCollapsed(true);
  Rahmen::Warte();
  EXPECT_EQ(r.bar->width(), 8 + 2 * 2 + 2);
  r.bar->SetCollapsed(false);
  Rahmen::Warte();
  EXPECT_EQ(r.bar->width(), 242);

  QTest::mouseClick(r.bar->Button(), Qt::LeftButton);
  Rahmen::Warte();
  EXPECT_EQ(r.bar->Collapsed, 1);
  EXPECT_EQ(r.bar->width(), 14);
  QTest::mouseClick(r.bar->Button(), Qt::LeftButton);
  Rahmen::Warte();
  EXPECT_EQ(r.bar->width(), 242);

  // Dragged wider by the dock separator, collapsed, restored: the new width comes back.
  r.haupt.resizeDocks({r.bar}, {300}, Qt::Horizontal);
  Rahmen::Warte();
  ASSERT_EQ(r.bar->width(), 300);
  r.bar->SetCollapsed(true);
  Rahmen::Warte();
  r.bar->SetCollapsed(false);
  Rahmen::Warte();
  EXPECT_EQ(r.bar->width(), 300);
  // The bar cannot be dragged out of its dock, floated or closed; it shrinks to nothing.
  EXPECT_EQ(r.bar->features(), QDockWidget::NoDockWidgetFeatures);
  r.haupt.resizeDocks({r.bar}, {0}, Qt::Horizontal);
  Rahmen::Warte();
  EXPECT_LE(r.bar->width(), 14);
  // The bar never grows beyond the frame.
  r.haupt.resizeDocks({r.bar}, {5000}, Qt::Horizontal);
  Rahmen::Warte();
  EXPECT_LT(r.bar->width(), r.haupt.width());
}

TEST(CHideBar, ADisabledButtonIsGreyedAndIgnoresClicks) {
  Rahmen r(CSizingControlBar::kFuellen);
  r.bar->SetButtonShown(false);
  EXPECT_FALSE(r.bar->IsButtonShown());
  EXPECT_TRUE(r.bar->Button()->isVisible());
  QTest::mousePress(r.bar->Button(), Qt::LeftButton);
  EXPECT_FALSE(r.bar->IsButtonPressed());
  QTest::mouseRelease(r.bar->Button(), Qt::LeftButton);
  Rahmen::Warte();
  EXPECT_EQ(r.bar->Collapsed, 0);
  EXPECT_EQ(r.bar->width(), 242);

  const QColor text = r.bar->palette().color(QPalette::ButtonText);
  const QColor grau = r.bar->palette().color(QPalette::Disabled, QPalette::WindowText);
  ASSERT_NE(text, grau);
  auto zaehle = [](const QImage& bild, const QColor& farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
    return n;
  };
  QImage bild = r.bar->Button()->grab().toImage();
  EXPECT_EQ(zaehle(bild, text), 0);
  EXPECT_GT(zaehle(bild, grau), 0);
  r.bar->SetButtonShown(true);
  bild = r.bar->Button()->grab().toImage();
  EXPECT_GT(zaehle(bild, text), 0);
  // Pressed while the mouse is held on it.
  QTest::mousePress(r.bar->Button(), Qt::LeftButton);
  EXPECT_TRUE(r.bar->IsButtonPressed());
  QTest::mouseRelease(r.bar->Button(), Qt::LeftButton);
  EXPECT_FALSE(r.bar->IsButtonPressed());
}

TEST(CHideBar, WideChildScrollsSidewaysByOnePixelPerStep) {
  Rahmen r(CSizingControlBar::kScrollen);
  QScrollBar* sb = r.bar->ScrollBar();
  ASSERT_NE(sb, nullptr);
  EXPECT_TRUE(sb->isVisible());
  const int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QRect client = r.bar->Client()->rect();
  EXPECT_EQ(sb->geometry(), QRect(0, client.height() - extent, client.width(), extent));
  EXPECT_EQ(r.kind->geometry(), QRect(0, 0, 400, client.height() - extent));
  EXPECT_EQ(sb->maximum(), 400 - client.width());
  EXPECT_EQ(sb->pageStep(), client.width());

  for (int i = 0; i < 3; ++i) sb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  sb->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(r.bar->m_ScrollPos, 4);
  EXPECT_EQ(sb->value(), 4);
  EXPECT_EQ(r.kind->x(), -4);
  sb->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(r.kind->x(), -3);
  r.bar->OnHScroll(ScrollCode::Ziehen, sb->maximum());
  EXPECT_EQ(r.kind->x(), -sb->maximum());
  r.bar->OnHScroll(ScrollCode::ZeileRechts, 0);
  EXPECT_EQ(r.bar->m_ScrollPos, sb->maximum());

  // A resize starts over at the left edge, bar and child alike.
  r.haupt.resize(1000, 650);
  Rahmen::Warte();
  EXPECT_EQ(sb->value(), 0);
  EXPECT_EQ(r.kind->x(), 0);
  EXPECT_EQ(r.bar->m_ScrollPos, 0);
}

// A bar no narrower than its child shows no scroll bar: there is nothing to scroll, and the
// child takes the whole height. Made narrower than the child, the bar shows it again.
TEST(CHideBar, NoScrollBarWithoutSomethingToScroll) {
  Rahmen r(CSizingControlBar::kScrollen, 100);
  r.kind->resize(r.bar->Client()->width(), 100);
  r.haupt.resize(1000, 650);
  Rahmen::Warte();
  QScrollBar* sb = r.bar->ScrollBar();
  ASSERT_NE(sb, nullptr);
  EXPECT_FALSE(sb->isVisible());
  EXPECT_EQ(r.kind->geometry(), r.bar->Client()->rect());

  r.kind->resize(r.bar->Client()->width() + 50, r.kind->height());
  r.haupt.resize(1000, 600);
  Rahmen::Warte();
  EXPECT_TRUE(sb->isVisible());
  EXPECT_EQ(sb->maximum(), 50);
  EXPECT_EQ(r.kind->height() + sb->height(), r.bar->Client()->height());
}

}  // namespace
