#include "platform/gui/Feldverlassen.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <optional>

namespace {

bool Verlassen(Qt::FocusReason grund) {
  return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

// Watches one field: its end of editing, and why it is losing the focus.
class Feldwache : public QObject {
 public:
  Feldwache(QLineEdit* feld, QObject* kontext, std::function<void()> pruefe)
      : QObject(feld), feld_(feld), kontext_(kontext), pruefe_(std::move(pruefe)) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::FocusOut) return false;
    verlust_ = static_cast<QFocusEvent*>(e)->reason();
    if (Verlassen(*verlust_)) offen_ = true;
    // The field ends its editing within its handling of the focus out, but only once for an
    // edit: when it did so for a switch of windows, the leaving that follows is checked here.
    QMetaObject::invokeMethod(
        this,
        [this] {
          verlust_.reset();
          if (offen_) Pruefe();
        },
        Qt::QueuedConnection);
    return false;
  }

  void Fertig() {
    if (verlust_ && !Verlassen(*verlust_)) return;
    Pruefe();
  }

 private:
  void Pruefe() {
    offen_ = false;
    if (!kontext_ || !feld_->isModified()) return;
    // Checked once for an edit, as the field itself reports its end of editing once: a
    // refused value is not refused again each time the focus passes through.
    feld_->setModified(false);
    pruefe_();
  }

  QLineEdit* feld_;
  QPointer<QObject> kontext_;
  std::function<void()> pruefe_;
  std::optional<Qt::FocusReason> verlust_;  // the focus out under way
  bool offen_ = false;                      // the field was left and not checked since
};

}  // namespace

namespace Feldverlassen {

void BeimVerlassen(QLineEdit* feld, QObject* kontext, std::function<void()> pruefe) {
  if (!feld || !kontext) return;
  auto* wache = new Feldwache(feld, kontext, std::move(pruefe));
  feld->installEventFilter(wache);
  QObject::connect(feld, &QLineEdit::editingFinished, kontext, [wache] { wache->Fertig(); });
}

}  // namespace Feldverlassen
