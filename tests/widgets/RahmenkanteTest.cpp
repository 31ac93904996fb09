#include "widgets/Rahmenkante.h"

#include <gtest/gtest.h>

#include <QImage>

// Top and left edges take the first colour, bottom and right the second, which also takes the
// two corners where they meet; inside and outside stay as they were.
TEST(Rahmenkante, TopLeftInTheFirstColourBottomRightInTheSecond) {
  QImage bild(8, 6, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter p(&bild);
    ZeichneRahmenkante(p, QRect(1, 1, 5, 4), Qt::red, Qt::blue);
  }
  const QRgb rot = QColor(Qt::red).rgb(), blau = QColor(Qt::blue).rgb(), weiss = QColor(Qt::white).rgb();
  const struct {
    QPoint punkt;
    QRgb farbe;
  } faelle[] = {
      {{1, 1}, rot},   {{3, 1}, rot},   {{1, 3}, rot},    // top and left
      {{3, 4}, blau},  {{5, 2}, blau},                    // bottom and right
      {{1, 4}, blau},  {{5, 1}, blau},  {{5, 4}, blau},   // the corners of the second colour
      {{3, 2}, weiss}, {{0, 0}, weiss}, {{6, 5}, weiss},  // inside and outside
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(bild.pixel(f.punkt), f.farbe) << f.punkt.x() << "," << f.punkt.y();
  }
}
