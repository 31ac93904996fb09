// The variant panel in its side bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include "renovation/CSanVariantenDlg.h"

namespace {

// The panel fills its bar, the variant list across the top and the rollup of its pages down to
// the bar's bottom: when it is made, and after the bar changes its size (the window manager
// sizing the main window, a splitter dragged).
TEST(SanVariantenDlg, FillsItsBarAsItsSizeChanges) {
  QWidget bar;
  bar.resize(240, 700);
  bar.show();
  QApplication::processEvents();
  CSanVariantenDlg panel(nullptr);
  panel.Create(&bar);
  panel.show();
  QApplication::processEvents();
  QWidget* rollup = panel.GetDlgItem(CSanVariantenDlg::IdRollup);
  ASSERT_TRUE(rollup);
  for (const QSize groesse : {QSize(240, 700), QSize(260, 720), QSize(230, 500)}) {
    SCOPED_TRACE(groesse.height());
    bar.resize(groesse);
    QApplication::processEvents();
    EXPECT_EQ(panel.geometry(), bar.rect());
    EXPECT_EQ(panel.Varianten()->geometry().top(), 0);
    EXPECT_EQ(panel.Varianten()->width(), bar.width());
    EXPECT_GT(rollup->geometry().top(), panel.Varianten()->geometry().bottom());
    EXPECT_EQ(rollup->geometry().bottom(), bar.height() - 1);
    EXPECT_EQ(rollup->width(), bar.width());
  }
}

}  // namespace
