#pragma once

#include "platform/gui/ZaviDialog.h"

class ErgebnisRahmen;

// The Sankey energy-flow panel: a page of the view tabs (the existing building) and of the
// diagram container of the variant panel. It draws the variant's result record as it stands
// at every paint; a double click opens the energy-balance dialog in its Sankey kind.
class CSankeyDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 278;

  explicit CSankeyDlg(ErgebnisRahmen* rahmen, QWidget* parent = nullptr);
  ~CSankeyDlg() override;

  // Takes effect at the next paint.
  void SetVariante(int variante) { variante_ = variante; }
  int GetVariante() const { return variante_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ErgebnisRahmen* rahmen_;
  int variante_ = 0;
};
