#include "platform/gui/Radschutz.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace {

// Whether the user has put the focus into the field; set by the field's focus events.
constexpr const char* kVomBenutzer = "zaviRadVomBenutzer";
// Set while the program itself gives the focus.
constexpr const char* kProgramm = "zaviRadProgramm";

bool IstWertfeld(const QObject* o) {
  return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// The value field an event of o is about: o itself, or the field whose line edit it is.
QWidget* WertfeldVon(QObject* o) {
  if (!o || !o->isWidgetType()) return nullptr;
  if (IstWertfeld(o)) return static_cast<QWidget*>(o);
  QObject* eltern = o->parent();
  return IstWertfeld(eltern) ? static_cast<QWidget*>(eltern) : nullptr;
}

void MerkeFokus(QWidget* feld, Qt::FocusReason grund) {
  switch (grund) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: feld->setProperty(kVomBenutzer, !feld->property(kProgramm).toBool()); break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      // The focus comes back to where it was: whoever put it there.
      break;
    default: feld->setProperty(kVomBenutzer, false); break;
  }
}

class RadFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* ziel, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Polish:
        if (IstWertfeld(ziel)) {
          // A wheel must not give the field the focus (and with it the wheel).
          auto* w = static_cast<QWidget*>(ziel);
          if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
        }
        return false;
      case QEvent::FocusIn:
        if (QWidget* feld = WertfeldVon(ziel)) MerkeFokus(feld, static_cast<QFocusEvent*>(e)->reason());
        return false;
      case QEvent::MouseButtonPress:
        // A click into a field the page had focused makes it the user's.
        if (QWidget* feld = WertfeldVon(ziel)) feld->setProperty(kVomBenutzer, true);
        return false;
      case QEvent::Wheel: break;
      default: return false;
    }
    if (!IstWertfeld(ziel)) return false;
    auto* feld = static_cast<QWidget*>(ziel);
    if (Radschutz::NimmtRad(feld)) return false;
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

// The guard is a child of the application it watches, found again by its name.
constexpr const char* kFiltername = "zaviRadfilter";

QObject* Filter(const QObject* app) {
  return app ? app->findChild<QObject*>(QLatin1String(kFiltername), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

namespace Radschutz {

void Installiere(QApplication* app) {
  if (!app || Filter(app)) return;
  auto* filter = new RadFilter(app);
  filter->setObjectName(QLatin1String(kFiltername));
  app->installEventFilter(filter);
  // Fields made before the guard keep the wheel focus otherwise.
  for (QWidget* w : QApplication::allWidgets()) {
    if (IstWertfeld(w) && w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
  }
}

void SetzeProgrammfokus(QWidget* feld, Qt::FocusReason grund) {
  if (!feld) return;
  QWidget* wert = WertfeldVon(feld);
  if (wert) {
    wert->setProperty(kVomBenutzer, false);
    wert->setProperty(kProgramm, true);
  }
  feld->setFocus(grund);
  if (wert) wert->setProperty(kProgramm, false);
}

bool NimmtRad(const QWidget* feld) { return feld && feld->hasFocus() && feld->property(kVomBenutzer).toBool(); }

}  // namespace Radschutz
