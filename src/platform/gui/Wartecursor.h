#pragma once

#include <QCursor>
#include <QGuiApplication>

// The wait cursor while a catalogue dialog is being prepared. It is restored once: by Ende,
// before the dialog runs, or else when it goes out of scope, however the preparation ends.
class Wartecursor {
 public:
  Wartecursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Wartecursor() { Ende(); }
  Wartecursor(const Wartecursor&) = delete;
  Wartecursor& operator=(const Wartecursor&) = delete;

  void Ende() {
    if (aktiv_) QGuiApplication::restoreOverrideCursor();
    aktiv_ = false;
  }

 private:
  bool aktiv_ = true;
};
