#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>

#include "platform/Zahlenstil.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/TestAnwendung.h"

// The scenario shows the main window with its GL views: it needs the X display the test
// script provides. Without one the program still starts offscreen so that the test list can
// be read, and the scenario skips. Settings and user data stay in a folder of their own.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toLocal8Bit());
  TestAnwendung app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  // The user types and reads numbers in the German style.
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
