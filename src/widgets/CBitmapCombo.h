#pragma once

#include <QComboBox>

class QPixmap;

// A combo box whose items are pictures with an optional text. The pictures belong to the
// caller and must outlive the combo box; it never deletes them.
class CBitmapCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit CBitmapCombo(QWidget* parent = nullptr);
  ~CBitmapCombo() override;

  // The index of the new item, or -1 when index lies beyond the items (-1 appends).
  int InsertBitmap(int index, const QPixmap* bitmap, const QString* text = nullptr);
  int AddBitmap(const QPixmap* bitmap, const QString* text = nullptr);

  const QPixmap* Bitmap(int index) const;
  // Height of every item and of the selection field.
  int ItemHoehe() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Draws one entry (picture and text) into the item rectangle.
  void DrawEntry(QPainter& p, const QRect& r, int index, const QColor& textFarbe) const;

  int MaxWidth = 0;
  int MaxHeight = 0;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* event) override;
};
