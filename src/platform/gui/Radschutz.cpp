#include "platform/gui/Radschutz.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWheelEvent>

namespace {

bool IstWertfeld(const QObject* o) {
  return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

class RadFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (e->type() == QEvent::Polish && IstWertfeld(ziel)) {
      // A wheel must not give the field the focus (and with it the wheel).
      auto* w = static_cast<QWidget*>(ziel);
      if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (e->type() != QEvent::Wheel || !IstWertfeld(ziel)) return false;
    auto* feld = static_cast<QWidget*>(ziel);
    if (feld->hasFocus()) return false;
    auto* rad = static_cast<QWheelEvent*>(e);
    rad->accept();
    // Up to what scrolls: a passed-on wheel does not travel up by itself.
    QPointF p = rad->position();
    for (QWidget* w = feld; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
      p = w->mapToParent(p);
      QWheelEvent weiter(p, rad->globalPosition(), rad->pixelDelta(), rad->angleDelta(), rad->buttons(),
                         rad->modifiers(), rad->phase(), rad->inverted(), rad->source(), rad->pointingDevice());
      weiter.ignore();
      QCoreApplication::sendEvent(w->parentWidget(), &weiter);
      if (weiter.isAccepted()) break;
    }
    return true;
  }
};

QPointer<RadFilter> filter;

}  // namespace

namespace Radschutz {

void Installiere(QApplication* app) {
  if (!app || filter) return;
  filter = new RadFilter(app);
  app->installEventFilter(filter);
  // Fields made before the guard keep the wheel focus otherwise.
  for (QWidget* w : QApplication::allWidgets()) {
    if (IstWertfeld(w) && w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
  }
}

bool Installiert() { return !filter.isNull(); }

}  // namespace Radschutz
