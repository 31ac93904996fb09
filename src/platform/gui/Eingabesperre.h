#pragma once

#include <QPointer>
#include <functional>
#include <memory>

class BefehlsRouter;
class QObject;
class QWidget;

// While a long run pumps events the program takes no input but that of one window (its
// progress) and of the messages the run asks: no command runs, every bound action is greyed,
// and the user's mouse and key events to any other window are swallowed, its closing refused.
class Eingabesperre {
 public:
  Eingabesperre();
  ~Eingabesperre();
  Eingabesperre(const Eingabesperre&) = delete;
  Eingabesperre& operator=(const Eingabesperre&) = delete;

  // abgelehnt: told each time a window's closing is refused, so that the user learns why.
  void Sperren(BefehlsRouter& router, QWidget* erlaubt, std::function<void()> abgelehnt = {});
  void Freigeben();
  bool Gesperrt() const { return router_ != nullptr; }

 private:
  BefehlsRouter* router_ = nullptr;
  std::unique_ptr<QObject> filter_;
};
