/*
 * Paints a caption strip with the window title across the top of an embedded panel. CaptionHoehe
 * gives the height both for painting and for ClientOben, which keeps the two in step.
 */
#include "widgets/CRightBaseDialog.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

CRightBaseDialog::CRightBaseDialog(QWidget* parent) : CBaseDialog(parent, Qt::Widget) { m_Mode = 0; }

CRightBaseDialog::~CRightBaseDialog() = default;

int CRightBaseDialog::CaptionHoehe() {
  const int h = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // A style may report no title bar height.
  return h > 0 ? h : 18;
}

void CRightBaseDialog::paintEvent(QPaintEvent* event) {
  CBaseDialog::paintEvent(event);
  QPainter p(this);
  const QRect streifen(0, 0, width(), CaptionHoehe());
  // The strip has the active caption's colour whatever the focus.
  p.fillRect(streifen, palette().color(QPalette::Active, QPalette::Highlight));
  if (s_pCaptionFont) p.setFont(*s_pCaptionFont);
  p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
  p.drawText(streifen, Qt::AlignCenter | Qt::TextSingleLine, windowTitle());
}

void CRightBaseDialog::changeEvent(QEvent* event) {
  CBaseDialog::changeEvent(event);
  // While IstErstellt is false, a new title neither repaints nor shows the panel.
  if (event->type() == QEvent::WindowTitleChange && IstErstellt()) {
    update(0, 0, width(), CaptionHoehe());
    show();
  }
}
