/*
 * Replays a drawing's elements as QPainter calls. For each element the pen is set first, then its
 * points go through Geraet into device pixels and the matching draw call follows. SchriftFont is
 * shared with the text measuring, so a change to it alters measured and drawn texts alike.
 */
#include "reports/ZeichnungMaler.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "reports/core/Zeichnung.h"

namespace {

// At 300 dpi the page's factor is 300/254, so the point (254, -254), one inch right and down,
// becomes (300, 300).
QPointF Geraet(const ZPunkt& p, const Abbildung& a) {
  return {p.x * a.faktor, (a.yNachOben ? -p.y : p.y) * a.faktor};
}

Qt::BrushStyle Stil(Schraffur s) {
  switch (s) {
    case Schraffur::DiagonalKreuz: return Qt::DiagCrossPattern;
    case Schraffur::Diagonal: return Qt::BDiagPattern;
    case Schraffur::Kreuz: return Qt::CrossPattern;
    case Schraffur::Voll: break;
  }
  return Qt::SolidPattern;
}

QBrush Brush(const Pinsel& p, const Abbildung& a) {
  QBrush brush(QColor(p.farbe.r, p.farbe.g, p.farbe.b), Stil(p.schraffur));
  // Hatches are patterns of device pixels: on paper they are enlarged to the size they have
  // on a screen, so that they stay visible.
  if (p.schraffur != Schraffur::Voll && a.yNachOben) {
    // The factor times 254 is the dpi again: 600 dpi enlarges the pattern by 6.25, and below 96
    // dpi it keeps its size.
    const double k = std::max(1.0, a.faktor * 254.0 / 96.0);
    brush.setTransform(QTransform::fromScale(k, k));
  }
  return brush;
}

}  // namespace

// The program's default face with the character height (negative) or cell
// height (positive) and the average character width of the drawing.
QFont SchriftFont(const Schrift& s, const Abbildung& a, const QPaintDevice* device) {
  QFont font;
  font.setWeight(static_cast<QFont::Weight>(std::clamp(s.gewicht, 100, 900)));
  font.setUnderline(s.unterstrichen);
  font.setItalic(s.kursiv);
  double pixel = std::abs(s.hoehe) * a.faktor;
  if (s.hoehe > 0) {
    // A cell height has to be converted to a pixel size: if the face measures 125 at 100 pixels, a
    // wanted cell of 50 pixels gives a size of 40.
    font.setPixelSize(100);
    const QFontMetricsF m(font, device);
    if (m.height() > 0) pixel *= 100.0 / m.height();
  }
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
  if (s.breite != 0) {
    const QFontMetricsF m(font, device);
    if (m.averageCharWidth() > 0) {
      // The stretch is a percentage of the natural width, so it is measured after the size is set.
      // A wanted 20 pixels against a natural 25 gives 80; a width of 0 skips this.
      const double stretch = 100.0 * std::abs(s.breite) * a.faktor / m.averageCharWidth();
      font.setStretch(std::clamp(static_cast<int>(std::lround(stretch)), 1, 4000));
    }
  }
  return font;
}

namespace {

QPen Pen(const Stift& s, const Abbildung& a) {
  QPen pen(QColor(s.farbe.r, s.farbe.g, s.farbe.b));
  // A hairline on screen; on paper a line of 0.2 mm.
  pen.setWidthF(s.breite > 0 ? s.breite * a.faktor : a.yNachOben ? 2 * a.faktor : 0.0);
  return pen;
}

}  // namespace

void MaleZeichnung(QPainter& painter, const Zeichnung& zeichnung, const Abbildung& a) {
  painter.save();
  for (const ZElement& e : zeichnung.elemente) {
    painter.setPen(Pen(e.stift, a));
    switch (e.art) {
      case ZElement::Art::Linie:
        if (e.punkte.size() == 2) painter.drawLine(Geraet(e.punkte[0], a), Geraet(e.punkte[1], a));
        break;
      case ZElement::Art::Rechteck:
        if (e.punkte.size() == 2) {
          painter.setBrush(Brush(e.pinsel, a));
          // The corners may come in any order, since bars grow up or down and the page flips y;
          // normalizing gives a rectangle of positive size.
          painter.drawRect(QRectF(Geraet(e.punkte[0], a), Geraet(e.punkte[1], a)).normalized());
        }
        break;
      case ZElement::Art::Polygon: {
        QPolygonF polygon;
        for (const ZPunkt& p : e.punkte) polygon << Geraet(p, a);
        painter.setBrush(Brush(e.pinsel, a));
        painter.drawPolygon(polygon, Qt::WindingFill);
        break;
      }
      case ZElement::Art::Linienzug: {
        QPolygonF linie;
        for (const ZPunkt& p : e.punkte) linie << Geraet(p, a);
        painter.drawPolyline(linie);
        break;
      }
      case ZElement::Art::Text: {
        if (e.punkte.empty()) break;
        const QFont font = SchriftFont(e.schrift, a, painter.device());
        painter.setFont(font);
        const QFontMetricsF m(font, painter.device());
        const QString text = QString::fromStdString(e.text);
        // drawText puts the baseline at the point, so top alignment moves down by the ascent and
        // bottom alignment up by the descent. Y already grows downwards here, also for the page.
        QPointF p = Geraet(e.punkte[0], a);
        const double breite = m.horizontalAdvance(text);
        if (e.h == HAusrichtung::Mitte) p.rx() -= breite / 2;
        if (e.h == HAusrichtung::Rechts) p.rx() -= breite;
        if (e.v == VAusrichtung::Oben) p.ry() += m.ascent();
        if (e.v == VAusrichtung::Unten) p.ry() -= m.descent();
        painter.drawText(p, text);
        break;
      }
    }
  }
  painter.restore();
}
