#include "platform/gui/Eingabesperre.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/gui/BefehlsRouter.h"

namespace {

class Filter : public QObject {
 public:
  Filter(QWidget* erlaubt, std::function<void()> abgelehnt)
      : erlaubt_(erlaubt), abgelehnt_(std::move(abgelehnt)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Close: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && erlaubt_ && (w == erlaubt_ || erlaubt_->isAncestorOf(w))) return false;
        // A message of the run waits for its answer.
        if (QWidget* modal = QApplication::activeModalWidget();
            w && modal && (w == modal || modal->isAncestorOf(w))) {
          return false;
        }
        if (w && event->type() == QEvent::Close) {
          // Swallowed but not refused, a close still closes the window, and with the main
          // window the program: it is refused.
          event->ignore();
          if (abgelehnt_) abgelehnt_();
          return true;
        }
        return w != nullptr || event->type() == QEvent::Shortcut;
      }
      default: return false;
    }
  }

 private:
  QPointer<QWidget> erlaubt_;
  std::function<void()> abgelehnt_;
};

}  // namespace

Eingabesperre::Eingabesperre() = default;

// A filter that is deleted leaves the application's list by itself.
Eingabesperre::~Eingabesperre() = default;

void Eingabesperre::Sperren(BefehlsRouter& router, QWidget* erlaubt, std::function<void()> abgelehnt) {
  if (Gesperrt()) return;
  router_ = &router;
  router.SetGesperrt(true);
  filter_ = std::make_unique<Filter>(erlaubt, std::move(abgelehnt));
  qApp->installEventFilter(filter_.get());
}

void Eingabesperre::Freigeben() {
  if (!Gesperrt()) return;
  BefehlsRouter* router = router_;
  router_ = nullptr;
  router->SetGesperrt(false);
  if (filter_) qApp->removeEventFilter(filter_.get());
  filter_.reset();
}
