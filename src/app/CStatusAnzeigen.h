#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QStatusBar;

// The lock-key indicators of the status bar: "UF" (caps lock), "NUM" (num lock) and "RF"
// (scroll lock), drawn in full while the lock is on and greyed while it is off. Where the
// windowing system reports the locks, the indicators show its state from the start and read it
// again whenever a lock key goes down or up and whenever the program becomes active (a lock
// switched in another program). Elsewhere they start as off and follow the lock keys pressed
// while the program runs.
class CStatusAnzeigen : public QObject {
  Q_OBJECT
 public:
  enum Taste { Umschalt = 0, Num = 1, Rollen = 2 };
  // Reads the three locks in the order of Taste; nothing when the system does not tell.
  using Leser = std::function<std::optional<std::array<bool, 3>>()>;

  // leser: Sperrtasten::Lese when not given.
  explicit CStatusAnzeigen(QStatusBar* leiste, Leser leser = {});
  ~CStatusAnzeigen() override;

  bool Ein(Taste t) const { return ein_[t]; }
  QLabel* Anzeige(Taste t) const { return anzeigen_[t]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Zeige(Taste t);
  // Takes the system's state when it tells one; false when it does not.
  bool Lies();

  Leser leser_;
  std::array<QLabel*, 3> anzeigen_{};
  std::array<bool, 3> ein_{};
};
