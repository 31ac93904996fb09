#include <gtest/gtest.h>

#include <clocale>
#include "platform/gui/TestAnwendung.h"

// The window layer's boxes on a desktop with a window manager (under tests/fenstermanager.sh);
// without a display the test list can still be read, and the tests skip.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  TestAnwendung app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
