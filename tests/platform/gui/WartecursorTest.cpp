#include "platform/gui/Wartecursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace {

// The override cursor's shape; no override at all is the arrow the windows show.
Qt::CursorShape Zeiger() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::ArrowCursor;
}

}  // namespace

// Ended before the dialog runs, the wait cursor is not restored a second time as it goes out
// of scope: a cursor set around it (the optimiser's) stays.
TEST(Wartecursor, RestoresOnceWhetherEndedOrLeft) {
  ASSERT_FALSE(QGuiApplication::overrideCursor());
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  {
    Wartecursor w;
    EXPECT_EQ(Zeiger(), Qt::WaitCursor);
    w.Ende();
    EXPECT_EQ(Zeiger(), Qt::BusyCursor);
    w.Ende();
    EXPECT_EQ(Zeiger(), Qt::BusyCursor);
  }
  EXPECT_EQ(Zeiger(), Qt::BusyCursor);
  {
    Wartecursor w;
    EXPECT_EQ(Zeiger(), Qt::WaitCursor);
  }
  EXPECT_EQ(Zeiger(), Qt::BusyCursor);
  QGuiApplication::restoreOverrideCursor();
  EXPECT_FALSE(QGuiApplication::overrideCursor());
}
