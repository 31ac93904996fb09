#pragma once

#include <cstdint>

#include "widgets/CSizingControlBar.h"

// A side bar with a button strip along its inner side: the button collapses the bar to the
// strip and restores the width it had. The bar stays in its dock.
class CHideBar : public CSizingControlBar {
  Q_OBJECT
 public:
  explicit CHideBar(QWidget* parent = nullptr);
  ~CHideBar() override;

  // Enables or disables the button; a disabled button stays visible, greyed.
  void SetButtonShown(bool shown);
  bool IsButtonShown() const { return ButtonEnabled != 0; }
  void SetCollapsed(bool collapsed);
  virtual bool HasButton() const { return true; }
  // Gives the bar its collapsed or expanded size.
  virtual void ApplyCollapsed();

  // The button, relative to the bar's frame.
  QRect ButtonRect() const;
  QWidget* Button() const { return knopf_; }
  bool IsButtonPressed() const { return m_bPressed; }

  std::uint8_t Collapsed = 0;
  std::uint8_t ButtonEnabled = 1;
  std::uint8_t m_nButtonSide = 0;
  int m_nButtonThickness = 8;
  int m_nExpandedWidth = 0;
  int m_nExpandedHeight = 0;

 protected:
  Rechteck CalcClientArea(int w, int h) const override;
  void LayoutFrame() override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class HideKnopfWidget;
  void PaintButton(QPainter& p, const QRect& r) const;

  QWidget* knopf_ = nullptr;
  bool m_bPressed = false;
};
