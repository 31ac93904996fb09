/*
 * Paints the bars for the values last given to SetWerte and answers tool tip events over shortened
 * names. No layout is kept between paints: Zeichne lays the chart out for the current size each
 * time, and event computes the name layout again from the same size, text height and text measure,
 * so that both agree on where a name lies.
 */
#include "reports/CSanDetailDia.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/gui/Fenster.h"
#include "reports/GeraeteTextMass.h"
#include "reports/ZeichnungMaler.h"

CSanDetailDia::CSanDetailDia(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CSanDetailDia"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void CSanDetailDia::SetWerte(const double* werte, const QString& einheit) {
  // A pointer given here must reach at least as many values as werte_ holds; they are copied.
  for (std::size_t i = 0; i < werte_.size(); ++i) werte_[i] = werte ? werte[i] : 0.0;
  einheit_ = einheit;
  update();
}

QFont CSanDetailDia::Schrift() const {
  QFont f = font();
  f.setFamily(QStringLiteral("Times"));
  f.setWeight(QFont::DemiBold);
  return f;
}

int CSanDetailDia::TextHoehe() const {
  return QFontMetrics(Schrift()).boundingRect(QStringLiteral("Bla")).height();
}

void CSanDetailDia::Zeichne(Zeichnung& z) const {
  const GeraeteTextMass mass(this, Abbildung::Bildschirm());
  SanDetail::Diagramm(z, width(), height(), werte_, einheit_.toStdString(), TextHoehe(), BenutzerZahlenstil(),
                      mass);
}

bool CSanDetailDia::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* hilfe = static_cast<QHelpEvent*>(event);
  const GeraeteTextMass mass(this, Abbildung::Bildschirm());
  const QPoint p = hilfe->pos();
  for (const SanDetail::BalkenName& n : SanDetail::NamenLayout(width(), height(), TextHoehe(), mass).namen) {
    const Rechteck& r = n.platz;
    // A name cut to nothing still has its place under the bar.
    const int halb = std::max(r.Breite(), r.Hoehe()) / 2;
    // A name 0 wide and 12 high at x 100 gets halb 6 and answers from 94 to 105.
    const int mitte = (r.left + r.right) / 2;
    if (n.gekuerzt && p.x() >= mitte - halb && p.x() < mitte + halb && p.y() >= r.top && p.y() < r.bottom) {
      QToolTip::showText(hilfe->globalPos(), QString::fromStdString(n.name), this);
      return true;
    }
  }
  QToolTip::hideText();
  // An ignored help event is passed on to the parent widget.
  event->ignore();
  return true;
}

void CSanDetailDia::paintEvent(QPaintEvent*) {
  Zeichnung z;
  Zeichne(z);
  QPainter painter(this);
  painter.setClipRect(rect());
  MaleZeichnung(painter, z, Abbildung::Bildschirm());
}
