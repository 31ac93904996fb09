#include "platform/gui/Sperrtasten.h"

#include <QGuiApplication>

#ifdef ZAVI_MIT_X11
#include <QtGui/qguiapplication_platform.h>

// Last: the X11 headers define macros (None, Bool, KeyPress, ...) that Qt's headers use as names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace Sperrtasten {

std::optional<std::array<bool, 3>> Lese() {
#ifdef ZAVI_MIT_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* d = x11 ? x11->display() : nullptr;
  if (!d) return std::nullopt;
  // The indicators by their names: their numbers differ between keyboard maps.
  const char* const namen[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
  std::array<bool, 3> ein{};
  for (std::size_t i = 0; i < ein.size(); ++i) {
    const Atom name = XInternAtom(d, namen[i], True);
    int an = 0;
    if (name == 0 || !XkbGetNamedIndicator(d, name, nullptr, &an, nullptr, nullptr)) return std::nullopt;
    ein[i] = an != 0;
  }
  return ein;
#else
  return std::nullopt;
#endif
}

}  // namespace Sperrtasten
