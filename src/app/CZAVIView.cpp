#include "app/CZAVIView.h"

#include <QPalette>

CZAVIView::CZAVIView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}
