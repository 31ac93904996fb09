#pragma once

#include <QWidget>
#include <cstdint>

class QPixmap;

// A flat push button with hot tracking and an optional check mark at its right. The caption
// is the widget's window title.
class CFlatButton : public QWidget {
  Q_OBJECT
 public:
  explicit CFlatButton(QWidget* parent = nullptr);
  CFlatButton(const QString& caption, QWidget* parent);
  ~CFlatButton() override;

  // Exactly 1 sets the check mark, any other value clears it; repaints nothing.
  void SetChecked(int checked);
  bool IsChecked() const { return Checked; }

  // The check mark shared by all flat buttons, null until a checked button was painted.
  static const QPixmap* HakenBild();

  bool Checked = false;
  std::uint16_t State = 0;  // 0 normal, 1 mouse over, 2 pressed

 signals:
  // A click; it arrives after the mouse handler has returned.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
};
