#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>
#include <stdexcept>

// A bitmap resource the program asks for but does not have.
class RessourcenFehler : public std::runtime_error {
 public:
  explicit RessourcenFehler(const QString& name);
};

// The scroll bitmaps of the row dialogs, by resource name: "BIT_M_UP", "BIT_UP", "BIT_DOWN",
// "BIT_M_DOWN", each also with "_PUSH", "_FOCUS" and "_DIS". Any other name throws
// RessourcenFehler.
QPixmap LadeBitmap(const QString& name);

// A push button drawn by four bitmaps: normal, pressed, with the focus, disabled. It takes the
// size of its bitmaps.
class CBitmapKnopf : public QAbstractButton {
  Q_OBJECT
 public:
  explicit CBitmapKnopf(QWidget* parent = nullptr);
  ~CBitmapKnopf() override;

  // Loads the four bitmaps named name, name + "_PUSH", name + "_FOCUS", name + "_DIS".
  void LoadBitmaps(const QString& name);
  // Fits the button to its bitmaps.
  void SizeToContent();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap normal_;
  QPixmap gedrueckt_;
  QPixmap fokus_;
  QPixmap gesperrt_;
};
