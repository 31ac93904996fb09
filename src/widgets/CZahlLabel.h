#pragma once

#include <QLabel>

// A figure in a label: as wide as a long figure needs and never wider. A longer text is cut
// with an ellipsis and reads whole in the tool tip, so that no value stretches its window
// beyond the screen.
class CZahlLabel : public QLabel {
  Q_OBJECT
 public:
  // zeichen: how many digits the label makes room for.
  explicit CZahlLabel(const QString& text, QWidget* parent = nullptr, int zeichen = 16);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Whether the label shows less than its whole text.
  bool Gekuerzt() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QSize Begrenzt(QSize groesse) const;
  int zeichen_;
};
