/*
 * Checks a control that stacks collapsible pages under caption buttons and scrolls them when they
 * outgrow the window. Most expected numbers come from one sum: each page takes 21 pixels for its
 * caption and gap, plus its own height while open. ScrollOffset runs from 0 down to window height
 * minus total height, and wheel, drag, strip click and caption click all end in that range. The
 * tests drive the control through real events or its methods and then read offset, geometry and
 * page state.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "platform/gui/QtDruck.h"
#include "widgets/CRollupCtrl.h"

namespace {

// A shown control, 200 wide, with one page per given height. Pages go in collapsed, so the heights
// count only once a page is opened.
struct Stapel {
  explicit Stapel(std::vector<int> hoehen, int fensterHoehe = 300) {
    rollup.resize(200, fensterHoehe);
    rollup.show();
    for (std::size_t i = 0; i < hoehen.size(); ++i) {
      auto* page = new QWidget(&rollup);
      page->resize(100, hoehen[i]);
      rollup.InsertPage(QString("Seite %1").arg(i), page);
    }
  }
  int KnopfY(int i) { return rollup.CaptionButton(i)->geometry().top(); }
  CRollupCtrl rollup;
};

// Sends one wheel turn of the given angle delta; negative scrolls down the stack. sendEvent
// delivers at once, so ScrollOffset can be read right after the call.
void Rad(QWidget* w, int delta) {
  QWheelEvent e(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

TEST(CRollupCtrl, CollapsedPagesStackFromTheTop) {
  Stapel s({100, 100, 100, 100});
  EXPECT_EQ(s.rollup.TotalHeight, 84);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.KnopfY(i), 21 * i);
    EXPECT_FALSE(s.rollup.Page(i)->isVisible());
    EXPECT_FALSE(s.rollup.CaptionButton(i)->isChecked());
    EXPECT_EQ(s.rollup.CaptionButton(i)->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(s.rollup.CaptionButton(0)->geometry(), QRect(6, 0, 182, 18));
  EXPECT_EQ(s.rollup.GroupBox(0)->geometry(), QRect(2, 0, 191, 16));
  // Short content: wheel and drag change nothing.
  Rad(&s.rollup, -120);
  EXPECT_EQ(s.rollup.ScrollOffset, 0);
  QTest::mousePress(&s.rollup, Qt::LeftButton, {}, QPoint(197, 100));
  EXPECT_EQ(s.rollup.ScrollOffset, 0);
}

TEST(CRollupCtrl, InsertingPages) {
  CRollupCtrl rollup;
  EXPECT_EQ(rollup.InsertPage("Leer", nullptr), -1);
  EXPECT_EQ(rollup.PageCount(), 0);
  auto* a = new QWidget(&rollup);
  auto* b = new QWidget(&rollup);
  auto* c = new QWidget(&rollup);
  EXPECT_EQ(rollup.InsertPage("A", a), 0);
  // The order is now A, B; inserting C at 0 moves both down, which makes button 2 B's.
  EXPECT_EQ(rollup.InsertPage("B", b, false, 5), 1);  // beyond the end: appended
  EXPECT_EQ(rollup.InsertPage("C", c, false, 0), 0);
  EXPECT_EQ(rollup.Page(0), c);
  EXPECT_EQ(rollup.FindPageByButton(rollup.CaptionButton(2)), 2);
  EXPECT_EQ(rollup.FindPageByButton(&rollup), -1);
  // An index past the last page is answered with false.
  EXPECT_FALSE(rollup.IsExpanded(7));
}

TEST(CRollupCtrl, ExpandScrollAndCollapseAtTheBottom) {
  Stapel s({150, 150, 150, 150}, 300);
  s.rollup.ExpandAllPages(true);
  EXPECT_EQ(s.rollup.TotalHeight, 84 + 600);
  // Page 1's caption starts at 21 + 150 = 171, and the page lies 18 below it, at 189.
  EXPECT_EQ(s.rollup.Page(1)->geometry(), QRect(6, 189, 182, 150));
  EXPECT_TRUE(s.rollup.CaptionButton(1)->isChecked());
  Rad(&s.rollup, -120);
  EXPECT_EQ(s.rollup.ScrollOffset, -30);
  EXPECT_EQ(s.KnopfY(0), -30);
  // Going back by 60 from -30 would give +30; the offset stops at 0.
  Rad(&s.rollup, 240);
  EXPECT_EQ(s.rollup.ScrollOffset, 0);
  // Far down: clamped to the bottom; collapsing then pulls the stack down.
  Rad(&s.rollup, -12000);
  EXPECT_EQ(s.rollup.ScrollOffset, 300 - 684);
  // The total drops from 684 to 534, so the lowest offset rises from -384 to -234. Without the
  // correction, empty space would show below the last caption.
  s.rollup.SetPageExpanded(3, false);
  EXPECT_EQ(s.rollup.ScrollOffset, 300 - 534);
  EXPECT_EQ(s.KnopfY(3) + 18 + 3, 300);
}

TEST(CRollupCtrl, CaptionClickTogglesAndScrollsIntoView) {
  Stapel s({150, 150, 150}, 200);
  QTest::mouseClick(s.rollup.CaptionButton(0), Qt::LeftButton);
  EXPECT_TRUE(s.rollup.IsExpanded(0));
  // Page 0 ends at 18 + 150 = 168, within the 200 high window, so nothing has to move.
  EXPECT_EQ(s.rollup.ScrollOffset, 0);  // fits
  QTest::mouseClick(s.rollup.CaptionButton(2), Qt::LeftButton);
  EXPECT_TRUE(s.rollup.IsExpanded(2));
  // Page 2 starts at 192 and does not fit: its caption comes to the top as far as the stack
  // allows (total 363 in a window 200 high).
  EXPECT_EQ(s.rollup.ScrollOffset, -163);
  QTest::mouseClick(s.rollup.CaptionButton(2), Qt::LeftButton);
  EXPECT_FALSE(s.rollup.IsExpanded(2));
  // Closed again, the stack is 363 - 150 = 213 high, and the old offset of -163 is pulled up to
  // -13.
  EXPECT_EQ(s.rollup.ScrollOffset, 200 - 213);
}

TEST(CRollupCtrl, DisablingCollapsesAndEnablingLeavesCollapsed) {
  Stapel s({80, 80});
  s.rollup.ExpandAllPages(true);
  s.rollup.EnableAllPages(false);
  EXPECT_FALSE(s.rollup.IsExpanded(0));
  EXPECT_FALSE(s.rollup.CaptionButton(0)->isEnabled());
  s.rollup.SetPageExpanded(0, true);  // disabled pages do not open
  EXPECT_FALSE(s.rollup.IsExpanded(0));
  s.rollup.EnableAllPages(true);
  EXPECT_FALSE(s.rollup.IsExpanded(0));
  EXPECT_TRUE(s.rollup.CaptionButton(0)->isEnabled());
  EXPECT_EQ(s.rollup.TotalHeight, 42);
}

TEST(CRollupCtrl, DraggingOnAPageAndOnTheStrip) {
  Stapel s({300, 300}, 200);
  QWidget* page = s.rollup.Page(0);
  // The hand shows only while there is something to drag: collapsed, the stack is 42 high in a
  // window of 200.
  EXPECT_EQ(page->cursor().shape(), Qt::ArrowCursor);
  s.rollup.ExpandAllPages(true);  // total 642
  EXPECT_EQ(page->cursor().shape(), Qt::OpenHandCursor);
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(50, 100));
  // Built by hand so that the left button counts as held during the move. From y 100 to 60 the
  // page is pulled up by 40.
  QMouseEvent move(QEvent::MouseMove, QPointF(50, 60), page->mapToGlobal(QPointF(50, 60)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(page, &move);
  EXPECT_EQ(s.rollup.ScrollOffset, -40);
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(50, 60));

  // A click in the strip below the thumb puts the thumb's bottom at the click.
  const RollupDaumen d = RollupDaumenFuer(200, 642, -40);
  const int y = 150;
  // Guards the premise: a click on the thumb itself would not test the jump.
  ASSERT_GT(y, d.versatz + d.laenge);
  QTest::mousePress(&s.rollup, Qt::LeftButton, {}, QPoint(197, y));
  // The thumb's top lands at y - d.laenge; each strip pixel stands for 642 / 196, about 3.3 stack
  // pixels, with integer division rounding down.
  EXPECT_EQ(s.rollup.ScrollOffset, -((y - d.laenge) * 642 / 196));
  QTest::mouseRelease(&s.rollup, Qt::LeftButton, {}, QPoint(197, y));
}

TEST(CRollupCtrl, ContextMenuCommands) {
  Stapel s({50, 50});
  s.rollup.SetPageExpanded(1, true);
  // The caller owns the menu. Its five entries are two commands for all pages, a separator and one
  // checkable entry per page.
  std::unique_ptr<QMenu> menu(s.rollup.BuildContextMenu(nullptr));
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 5);
  EXPECT_EQ(actions[0]->text(), "Alle öffnen");
  EXPECT_EQ(actions[1]->text(), "Alle schließen");
  EXPECT_TRUE(actions[2]->isSeparator());
  EXPECT_EQ(actions[3]->text(), "Seite 0");
  EXPECT_FALSE(actions[3]->isChecked());
  EXPECT_TRUE(actions[4]->isChecked());
  EXPECT_TRUE(s.rollup.OnCommand(256));
  EXPECT_TRUE(s.rollup.IsExpanded(0));
  EXPECT_TRUE(s.rollup.OnCommand(257));
  EXPECT_FALSE(s.rollup.IsExpanded(1));
  // Page commands are 258 plus the index and toggle: 259 reopens page 1, which 257 has just
  // closed. With two pages, 260 belongs to none and is refused.
  EXPECT_TRUE(s.rollup.OnCommand(259));
  EXPECT_TRUE(s.rollup.IsExpanded(1));
  EXPECT_FALSE(s.rollup.OnCommand(260));
}

// Both pages start as children of the control, so Qt would delete them with it; a page inserted
// without the third argument is released first and is then the test's to delete. QPointer turns
// null when its widget dies, which makes the difference visible.
TEST(CRollupCtrl, OwnPagesOutliveTheControlAndAutoDestroyedOnesDoNot) {
  auto* rollup = new CRollupCtrl;
  QPointer<QWidget> eigen = new QWidget(rollup);
  QPointer<QWidget> auto_ = new QWidget(rollup);
  rollup->InsertPage("Eigen", eigen);
  rollup->InsertPage("Auto", auto_, true);
  delete rollup;
  ASSERT_FALSE(eigen.isNull());
  EXPECT_EQ(eigen->parentWidget(), nullptr);
  EXPECT_TRUE(auto_.isNull());
  delete eigen;
}

TEST(CRollupCtrl, AFontReachesEveryCaptionAndPage) {
  Stapel s({50});
  QFont f = s.rollup.font();
  f.setPixelSize(9);
  s.rollup.setFont(f);
  EXPECT_EQ(s.rollup.CaptionButton(0)->font().pixelSize(), 9);
  EXPECT_EQ(s.rollup.Page(0)->font().pixelSize(), 9);
}

}  // namespace

// How high the caption of page i is drawn: the rows of the control's picture, in a column
// near the caption's left end (away from its text), that differ from the control's ground.
int GezeichneteCaptionHoehe(CRollupCtrl& rollup, int i) {
  const QImage bild = rollup.grab().toImage();
  const QRect k = rollup.CaptionButton(i)->geometry();
  // The ground is sampled left of the caption and two rows below it, in the gap before whatever
  // follows.
  const QRgb grund = bild.pixel(k.left() - 4, k.bottom() + 2);
  int oben = -1, unten = -1;
  for (int y = k.top(); y <= k.bottom(); ++y) {
    if (bild.pixel(k.left() + 3, y) == grund) continue;
    if (oben < 0) oben = y;
    unten = y;
  }
  // Counts from the first to the last differing row, so ground-coloured rows in between are
  // included: rows 0 to 17 give 18. A caption that leaves no trace gives 0.
  return oben < 0 ? 0 : unten - oben + 1;
}

TEST(CRollupCtrl, EveryCaptionIsDrawnAsHighAsItsText) {
  // Closed, disabled and open, the caption is a button that holds its text line, not the
  // slim frame of the closed group box behind it.
  Stapel s({60, 60, 60});
  s.rollup.SetPageExpanded(2, true);
  const int zeile = s.rollup.CaptionButton(0)->fontMetrics().height();
  // A text line higher than the 18 pixel caption could never be matched by the checks below.
  ASSERT_LE(zeile, 18);
  EXPECT_GE(GezeichneteCaptionHoehe(s.rollup, 0), zeile);
  EXPECT_GE(GezeichneteCaptionHoehe(s.rollup, 2), zeile);
  // Disabling also closes page 2, so this round measures all three captions closed and greyed.
  s.rollup.EnableAllPages(false);
  for (int i = 0; i < 3; ++i) EXPECT_GE(GezeichneteCaptionHoehe(s.rollup, i), zeile) << i;
}
