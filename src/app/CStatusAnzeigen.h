#pragma once

#include <QObject>
#include <array>

class QLabel;
class QStatusBar;

// The lock-key indicators of the status bar: "UF" (caps lock), "NUM" (num lock) and "RF"
// (scroll lock), drawn in full while the lock is on and greyed while it is off. The state
// follows the lock keys pressed while the program runs; it starts as off.
class CStatusAnzeigen : public QObject {
  Q_OBJECT
 public:
  enum Taste { Umschalt = 0, Num = 1, Rollen = 2 };

  explicit CStatusAnzeigen(QStatusBar* leiste);
  ~CStatusAnzeigen() override;

  bool Ein(Taste t) const { return ein_[t]; }
  QLabel* Anzeige(Taste t) const { return anzeigen_[t]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Zeige(Taste t);

  std::array<QLabel*, 3> anzeigen_{};
  std::array<bool, 3> ein_{};
};
