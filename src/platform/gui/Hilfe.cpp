/*
 * Help topics live in a dynamic property of the widget itself, read up the parent chain.
 */
#include "platform/gui/Hilfe.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kThema = "zaviHilfethema";
}  // namespace

void SetHilfethema(QWidget* fenster, const QString& thema) {
  if (fenster) fenster->setProperty(kThema, thema);
}

QString Hilfethema(const QWidget* fenster) {
  for (const QWidget* w = fenster; w; w = w->parentWidget()) {
    const QString thema = w->property(kThema).toString();
    // An empty topic counts as unset, so the parent's shows through.
    if (!thema.isEmpty()) return thema;
  }
  return {};
}
