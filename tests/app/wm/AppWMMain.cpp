#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>
#include "platform/gui/TestAnwendung.h"

// The main window on a desktop with a window manager (the test runs under
// tests/fenstermanager.sh, which gives it a display of its own); without one the program still
// starts offscreen so that the test list can be read, and the tests skip.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toLocal8Bit());
  TestAnwendung app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
