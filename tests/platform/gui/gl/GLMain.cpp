#include <gtest/gtest.h>

#include <clocale>

#include "platform/gui/Fenster.h"
#include "platform/gui/TestAnwendung.h"

// The GL tests draw on the X display the test script provides. Without one the program
// still starts (offscreen), so that the test list can be read, and every test reports itself
// skipped.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  TestAnwendung app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
