#pragma once

#include <QFrame>
#include <memory>

#include "reports/core/GlaserDiagramm.h"

class GlaserBerechnung;

// The white, sunken field of the Glaser dialog in which the diagram of a calculation is painted.
class CGlaserDiagrammCtrl : public QFrame {
  Q_OBJECT
 public:
  explicit CGlaserDiagrammCtrl(QWidget* parent = nullptr);
  ~CGlaserDiagrammCtrl() override;

  // Not owned; the caller keeps it alive while the control shows it. Null shows an empty field.
  void SetBerechnung(GlaserBerechnung* b);
  GlaserBerechnung* Berechnung() const { return berechnung_; }
  // The drawing state shared by screen and paper; null without a calculation.
  GlaserDiagramm* Diagramm() const { return diagramm_.get(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GlaserBerechnung* berechnung_ = nullptr;
  std::unique_ptr<GlaserDiagramm> diagramm_;
};
