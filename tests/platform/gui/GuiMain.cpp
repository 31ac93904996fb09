#include <gtest/gtest.h>

#include <clocale>

#include "platform/gui/Fenster.h"
#include "platform/gui/TestAnwendung.h"

// Window tests need an application object; they draw offscreen unless told otherwise (the
// test list is also read without the test environment).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestAnwendung app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
