/*
 * Runs the event loop between InitInstance and ExitInstance; failed initialisation returns 1 at
 * once.
 */
#include <QApplication>

#include "app/CZAVIApp.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  CZAVIApp app(QApplication::arguments().mid(1));
  if (!app.InitInstance()) return 1;
  const int code = QApplication::exec();
  app.ExitInstance();
  return code;
}
