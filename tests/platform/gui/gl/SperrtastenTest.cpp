#include <gtest/gtest.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include "platform/gui/Sperrtasten.h"

// Last: the X11 headers define macros that Qt's headers use as names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

// The lock state comes from the X server: a num lock set there is read, and read off again.
TEST(Sperrtasten, TheXServersLockStateIsRead) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) GTEST_SKIP() << "no X display";
  Display* d = x11->display();
  const auto vorher = Sperrtasten::Lese();
  ASSERT_TRUE(vorher);
  // Num lock is the modifier bound to the "Num Lock" key of the server's map.
  const unsigned num = XkbKeysymToModifiers(d, XStringToKeysym("Num_Lock"));
  ASSERT_NE(num, 0u);
  for (bool ein : {true, false}) {
    ASSERT_TRUE(XkbLockModifiers(d, XkbUseCoreKbd, num, ein ? num : 0));
    XSync(d, False);
    const auto zustand = Sperrtasten::Lese();
    ASSERT_TRUE(zustand);
    EXPECT_EQ((*zustand)[1], ein);
    EXPECT_EQ((*zustand)[0], (*vorher)[0]);
  }
}
