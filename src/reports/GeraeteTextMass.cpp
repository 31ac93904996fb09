/*
 * Builds the same font that the painter would use on the device and divides its pixel metrics by
 * the mapping's factor, so results come back in drawing units.
 */
#include "reports/GeraeteTextMass.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

int GeraeteTextMass::Hoehe(const Schrift& schrift) const {
  const QFontMetricsF m(SchriftFont(schrift, abbildung_, device_), device_);
  return static_cast<int>(std::lround(m.height() / abbildung_.faktor));
}

int GeraeteTextMass::Breite(const std::string& text, const Schrift& schrift) const {
  const QFontMetricsF m(SchriftFont(schrift, abbildung_, device_), device_);
  return static_cast<int>(std::lround(m.horizontalAdvance(QString::fromStdString(text)) / abbildung_.faktor));
}
