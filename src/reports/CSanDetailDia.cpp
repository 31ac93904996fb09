#include "reports/CSanDetailDia.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/gui/Fenster.h"
#include "reports/ZeichnungMaler.h"

CSanDetailDia::CSanDetailDia(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CSanDetailDia"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void CSanDetailDia::SetWerte(const double* werte, const QString& einheit) {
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

void CSanDetailDia::Zeichne(Zeichnung& z) const {
  const int h = QFontMetrics(Schrift()).boundingRect(QStringLiteral("Bla")).height();
  SanDetail::Diagramm(z, width(), height(), werte_, einheit_.toStdString(), h, BenutzerZahlenstil());
}

void CSanDetailDia::paintEvent(QPaintEvent*) {
  Zeichnung z;
  Zeichne(z);
  QPainter painter(this);
  painter.setClipRect(rect());
  MaleZeichnung(painter, z, Abbildung::Bildschirm());
}
