#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The one-pixel frame of the flat buttons, value labels and side-bar buttons: the top and left
// edges in oben, the bottom and right edges in unten (light over dark stands out, dark over
// light is sunken). The corners bottom left and top right take unten.
inline void ZeichneRahmenkante(QPainter& p, const QRect& r, const QColor& oben, const QColor& unten) {
  p.setPen(oben);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(unten);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}
