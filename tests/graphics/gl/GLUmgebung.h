#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

// OpenGL needs the X display; the offscreen platform has no context to give.
#define ZAVI_BRAUCHT_GL()                                                     \
  do {                                                                        \
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {            \
      GTEST_SKIP() << "needs an X display (the test script runs under xvfb)"; \
    }                                                                         \
  } while (0)
