#pragma once

#include "widgets/CBaseDialog.h"

// A panel embedded in a host window that it fills, with a caption strip of its own above its
// client area showing the panel's title. Setting the title shows the panel.
class CRightBaseDialog : public CBaseDialog {
  Q_OBJECT
 public:
  explicit CRightBaseDialog(QWidget* parent = nullptr);
  ~CRightBaseDialog() override;

  // Height of the caption strip.
  static int CaptionHoehe();

 protected:
  int ClientOben() const override { return CaptionHoehe(); }
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
};
