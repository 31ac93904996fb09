#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <functional>

// Lets the program handle what is pending: posted events, deferred deletes and paints; with ms,
// it also waits that long first for what comes later (timers, the window manager).
inline void Warte(int ms = 0) {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// Lets the program and the window manager work until bedingung holds, at most ms milliseconds;
// whether it holds.
inline bool WarteBis(const std::function<bool()>& bedingung, int ms = 3000) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung()) {
    if (uhr.elapsed() > ms) return false;
    QTest::qWait(20);
  }
  return true;
}
