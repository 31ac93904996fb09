#include "platform/gui/Hilfe.h"

#include <QVariant>
#include <QWidget>

namespace {

HilfeAnzeige& Anzeige() {
  static HilfeAnzeige anzeige;
  return anzeige;
}

constexpr const char* kThema = "zaviHilfethema";

}  // namespace

HilfeAnzeige SetHilfeAnzeige(HilfeAnzeige anzeige) {
  HilfeAnzeige vorher = std::move(Anzeige());
  Anzeige() = std::move(anzeige);
  return vorher;
}

void ZeigeHilfe(QWidget* von, const QString& thema) {
  if (Anzeige()) Anzeige()(von, thema);
}

void SetHilfethema(QWidget* fenster, const QString& thema) {
  if (fenster) fenster->setProperty(kThema, thema);
}

QString Hilfethema(const QWidget* fenster) {
  for (const QWidget* w = fenster; w; w = w->parentWidget()) {
    const QString thema = w->property(kThema).toString();
    if (!thema.isEmpty()) return thema;
  }
  return {};
}
