#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>
#include "platform/gui/TestAnwendung.h"

// The application tests draw offscreen and keep settings and user data in a folder of their
// own, so that they never touch the user's profile.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toLocal8Bit());
  TestAnwendung app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
