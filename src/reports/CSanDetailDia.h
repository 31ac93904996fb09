#pragma once

#include <QWidget>

#include "reports/core/SanDetailSeite.h"

// The lower pane of the renovation detail view: the values of the table above as bars, the
// total beside the six element groups. A name shortened for want of room shows in full as the
// tool tip.
class CSanDetailDia : public QWidget {
  Q_OBJECT
 public:
  explicit CSanDetailDia(QWidget* parent = nullptr);

  // Null gives zeros. Repaints at once.
  void SetWerte(const double* werte, const QString& einheit);
  const SanDetail::Werte& GetWerte() const { return werte_; }
  const QString& GetEinheit() const { return einheit_; }
  // The chart of the pane's current size.
  void Zeichne(Zeichnung& z) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QFont Schrift() const;
  int TextHoehe() const;

  SanDetail::Werte werte_{};
  QString einheit_;
};
