#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "platform/gui/Fenster.h"

// The GL tests draw on the X display the test script provides.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
