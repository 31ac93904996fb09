#include <clocale>

#include <gtest/gtest.h>

#include "platform/gui/Fenster.h"
#include "platform/gui/TestAnwendung.h"

// The pickers need an application object for their windows and the SQL driver plugins; they
// draw offscreen unless told otherwise.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestAnwendung app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
