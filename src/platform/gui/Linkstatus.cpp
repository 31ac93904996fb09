#include "platform/gui/Linkstatus.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextBrowser>
#include <utility>

Linkstatus::Linkstatus(QTextBrowser* browser, QMainWindow* rahmen)
    : browser_(browser), viewport_(browser->viewport()), rahmen_(rahmen) {
  browser_->installEventFilter(this);
  viewport_->installEventFilter(this);
  connect(browser_, &QTextEdit::textChanged, this, &Linkstatus::Vergiss);
}

void Linkstatus::Zeige(const QString& text) {
  if (text.isEmpty()) {
    Vergiss();
    return;
  }
  QStatusBar* leiste = rahmen_ ? rahmen_->statusBar() : nullptr;
  if (!leiste) return;
  // From one link straight to the next the text before both is kept.
  const bool zeigtLink = leiste_ == leiste && !gezeigt_.isEmpty() && leiste->currentMessage() == gezeigt_;
  if (!zeigtLink) vorher_ = leiste->currentMessage();
  leiste_ = leiste;
  gezeigt_ = text;
  leiste->showMessage(text);
}

void Linkstatus::Vergiss() {
  if (gezeigt_.isEmpty()) return;
  const QString gezeigt = std::exchange(gezeigt_, QString());
  // The browser would not report the same link again when the mouse comes back to it: it
  // learns that the mouse is off every link.
  QMouseEvent weg(QEvent::MouseMove, QPointF(-1, -1), QPointF(-1, -1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport_, &weg);
  if (!leiste_ || leiste_->currentMessage() != gezeigt) return;
  if (vorher_.isEmpty()) {
    leiste_->clearMessage();
  } else {
    leiste_->showMessage(vorher_);
  }
}

bool Linkstatus::eventFilter(QObject* watched, QEvent* event) {
  const bool weg = (watched == browser_ && event->type() == QEvent::Hide) ||
                   (watched == viewport_ && event->type() == QEvent::Leave);
  if (weg) Vergiss();
  return QObject::eventFilter(watched, event);
}
