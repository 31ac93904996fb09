/*
 * Paints the status bar with its message cut to the room left beside the indicators. Meldungsfeld
 * works out that room afresh from the visible children, and painting, shortening and tips all
 * measure against it, so they agree. In the active window the toolkit shows the tip text that
 * SetzeTooltip keeps current; in an inactive one mouse moves start tipp_, whose timeout calls
 * ZeigeTipp.
 */
#include "widgets/CStatusleiste.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>
#include <QToolTip>
#include <algorithm>

namespace {

// The panes shown in the bar: while a message stands, only the indicators.
QList<QWidget*> Felder(const QStatusBar* leiste) {
  QList<QWidget*> felder;
  for (QWidget* w : leiste->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A child that is a window of its own has screen coordinates, which would upset the pane's
    // arithmetic. The size grip gets no frame; Meldungsfeld allows for it separately.
    if (w->isVisible() && !w->isWindow() && !qobject_cast<QSizeGrip*>(w)) felder.append(w);
  }
  return felder;
}

}  // namespace

CStatusleiste::CStatusleiste(QWidget* parent) : QStatusBar(parent) {
  connect(this, &QStatusBar::messageChanged, this, &CStatusleiste::SetzeTooltip);
  // The toolkit shows tips only in the active window; the bar watches the mouse itself.
  setMouseTracking(true);
  tipp_.setSingleShot(true);
  connect(&tipp_, &QTimer::timeout, this, &CStatusleiste::ZeigeTipp);
}

void CStatusleiste::mouseMoveEvent(QMouseEvent* event) {
  QStatusBar::mouseMoveEvent(event);
  mausPunkt_ = event->position().toPoint();
  const bool ueberMeldung = IstGekuerzt() && Meldungsfeld().contains(mausPunkt_);
  if (!ueberMeldung || isActiveWindow()) {
    tipp_.stop();
    return;
  }
  if (QToolTip::isVisible() && QToolTip::text() == currentMessage()) return;
  // Each further move restarts the single-shot timer, so the tip waits until the mouse rests.
  tipp_.start(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this));
}

void CStatusleiste::leaveEvent(QEvent* event) {
  tipp_.stop();
  QStatusBar::leaveEvent(event);
}

void CStatusleiste::ZeigeTipp() {
  // Message, width or active window may have changed during the delay, so the conditions are
  // tested again.
  if (!IstGekuerzt() || !Meldungsfeld().contains(mausPunkt_) || isActiveWindow()) return;
  QToolTip::showText(mapToGlobal(mausPunkt_), currentMessage(), this, Meldungsfeld());
}

void CStatusleiste::SetzeTooltip() {
  const QString tip = IstGekuerzt() ? currentMessage() : QString();
  // An unchanged text returns early, so resizing does not hide a tip that is showing.
  if (tip == toolTip()) return;
  setToolTip(tip);
  // The tip of the message before goes with it.
  if (QToolTip::isVisible()) QToolTip::hideText();
}

void CStatusleiste::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  SetzeTooltip();
}

QRect CStatusleiste::Meldungsfeld() const {
  int rechts = width() - 12;
  for (const QWidget* w : findChildren<QSizeGrip*>(Qt::FindDirectChildrenOnly)) {
    if (w->isVisible()) rechts = std::min(rechts, w->x());
  }
  // Example: width 400, no grip, first indicator at x = 300: min(388, 298) gives 298, so the pane
  // is 292 wide from x = 6. The 2 pixels are the indicator frame's overhang in paintEvent.
  for (const QWidget* w : Felder(this)) rechts = std::min(rechts, w->x() - 2);
  const int links = 6;
  return QRect(links, 0, std::max(0, rechts - links), height());
}

QString CStatusleiste::AngezeigterText() const {
  return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, Meldungsfeld().width());
}

void CStatusleiste::paintEvent(QPaintEvent* event) {
  // As the toolkit's own bar draws itself, with the message shortened to its pane.
  QPainter p(this);
  QStyleOption opt;
  opt.initFrom(this);
  style()->drawPrimitive(QStyle::PE_PanelStatusBar, &opt, &p, this);
  for (QWidget* w : Felder(this)) {
    const QRect r = w->geometry().adjusted(-2, -1, 2, 1);
    if (!event->rect().intersects(r)) continue;
    QStyleOption feld(0);
    feld.rect = r;
    feld.palette = palette();
    feld.state = QStyle::State_None;
    style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &feld, &p, w);
  }
  if (!currentMessage().isEmpty()) {
    p.setPen(palette().windowText().color());
    p.drawText(Meldungsfeld(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, AngezeigterText());
  }
}

bool CStatusleiste::event(QEvent* event) {
  // Over the indicators the message's tip would be out of place.
  if (event->type() == QEvent::ToolTip && !Meldungsfeld().contains(static_cast<QHelpEvent*>(event)->pos())) {
    QToolTip::hideText();
    event->ignore();
    // Returning true keeps the base class from showing the tool tip here.
    return true;
  }
  return QStatusBar::event(event);
}
