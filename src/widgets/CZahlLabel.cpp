/*
 * A label that limits its width hints to a given number of digit widths and elides text that does
 * not fit, with the full text as its tip.
 */
#include "widgets/CZahlLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

CZahlLabel::CZahlLabel(const QString& text, QWidget* parent, int zeichen)
    : QLabel(text, parent), zeichen_(std::max(1, zeichen)) {}

QSize CZahlLabel::Begrenzt(QSize groesse) const {
  const QMargins r = contentsMargins();
  const int breite =
      fontMetrics().horizontalAdvance(QLatin1Char('0')) * zeichen_ + r.left() + r.right() + 2 * margin();
  // The limit only narrows: with digits 7 pixels wide, zeichen_ 8 and no margins it is 56, so a
  // hint of 90 becomes 56 and one of 40 stays.
  groesse.setWidth(std::min(groesse.width(), breite));
  return groesse;
}

QSize CZahlLabel::sizeHint() const { return Begrenzt(QLabel::sizeHint()); }

QSize CZahlLabel::minimumSizeHint() const { return Begrenzt(QLabel::minimumSizeHint()); }

bool CZahlLabel::Gekuerzt() const {
  // Measures against the same width paintEvent elides to, so the tip appears just when the text is
  // cut.
  return fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin();
}

void CZahlLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString gezeigt = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
  style()->drawItemText(&p, r, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                        palette(), isEnabled(), gezeigt, foregroundRole());
}

bool CZahlLabel::event(QEvent* event) {
  // A cut figure reads whole in its tip; a whole one needs none.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    auto* hilfe = static_cast<QHelpEvent*>(event);
    if (Gekuerzt()) {
      QToolTip::showText(hilfe->globalPos(), text(), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QLabel::event(event);
}
