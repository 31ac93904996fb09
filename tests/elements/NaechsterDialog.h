#pragma once

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <typeindex>
#include <typeinfo>

// The next modal dialog other than the page, once it shows: its type and whether the wait
// cursor stands over it; it is closed unanswered. The watch ends with the object, whether a
// dialog came or not.
struct NaechsterDialog {
  explicit NaechsterDialog(QWidget* seite) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this, seite] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || d == seite || !d->isVisible()) return;
      timer.stop();
      typ = typeid(*d);
      zeiger = QGuiApplication::overrideCursor() != nullptr;
      d->reject();
    });
    timer.start();
  }
  QTimer timer;
  std::type_index typ = typeid(void);
  bool zeiger = true;
};
