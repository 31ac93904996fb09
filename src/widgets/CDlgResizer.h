#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Anchors the direct children of a window: when the window is resized, each registered child
// is placed from the rectangle it had at registration by its horizontal and vertical flags.
class CDlgResizer {
 public:
  // Flag bits for both axes; no bit set: both edges scale with the window.
  static constexpr int KEEPSIZE = 1;   // keep the registered width (height)
  static constexpr int KEEPNEAR = 2;   // the left (top) edge stays
  static constexpr int FOLLOWFAR = 4;  // the right (bottom) edge moves by the growth

  // Registers every direct child of parent with flags 0 and remembers parent's size.
  void Init(QWidget* parent);
  // Registers one more child at its current rectangle; the remembered size stays.
  void AddChild(QWidget* child);
  // Sets the flags of the first entry of child; false when it is not registered.
  bool SetAnchor(QWidget* child, int horizontal, int vertical);
  // The same for the parent's control with that id.
  bool SetAnchorById(int id, int horizontal, int vertical);
  // Places every registered child for the parent's current size.
  void OnSize();

  int Anzahl() const { return static_cast<int>(eintraege_.size()); }

 private:
  struct Eintrag {
    QRect rechteck;
    QPointer<QWidget> kind;
    int horizontal = 0;
    int vertikal = 0;
  };
  std::vector<Eintrag> eintraege_;
  QPointer<QWidget> parent_;
  QSize anfang_;
};
