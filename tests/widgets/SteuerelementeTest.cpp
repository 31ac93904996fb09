/*
 * Paints label, button and picture list widgets into images and checks the pixels, next to direct
 * checks of returned texts, sizes and states. Most painting tests follow one path: set font, size
 * and content, show the widget, grab it, then count or locate ink in a rectangle worked out from
 * font metrics. Those rectangles repeat the layout arithmetic of the painting, so a changed margin
 * there has to be followed here. Mouse tests send events directly and run the event loop before
 * they count clicks.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include "platform/gui/QtDruck.h"
#include "widgets/CBitmapCombo.h"
#include "widgets/CFlatButton.h"
#include "widgets/CValueLabel.h"

namespace {

// Both bounds are inclusive, because QRect's bottom() is top + height - 1. Only exact colour
// matches count, so antialiased edge pixels are left out.
int Zaehle(const QImage& bild, const QRect& bereich, const QColor& farbe) {
  int n = 0;
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x) n += bild.pixelColor(x, y) == farbe;
  return n;
}

TEST(CValueLabel, FormatsValuesInTheUsersStyle) {
  CValueLabel l("Heizwärmebedarf", nullptr);
  l.SetStyle(kWertExponent);
  l.SetValue(1234567.0);
  // Three significant digits remain: 1234567 becomes 1,23 times 10^6, and 1234 in slot 1 becomes
  // 1.230, where the point groups thousands.
  EXPECT_EQ(l.ValueText(), "1,23 10^6");
  l.SetValue(1234.0, 1);
  EXPECT_EQ(l.ValueText(1), "1.230");
  l.SetStyle(0);
  l.SetValue(1234567);
  EXPECT_EQ(l.ValueText(), "1.234.567");
  l.SetStyle(kWertOhneLocale);
  l.SetValue(1234567);
  EXPECT_EQ(l.ValueText(), "1234567");
  l.SetUnitText("kWh/a");
  EXPECT_EQ(l.UnitText(), "kWh/a");

  QFont f = l.font();
  f.setPixelSize(14);
  l.setFont(f);
  EXPECT_EQ(l.ExponentFont().pixelSize(), 12);
}

TEST(CValueLabel, AnEmptyValueDrawsOnlyCaptionAndFrame) {
  CValueLabel l("Kosten", nullptr);
  l.resize(160, 40);
  l.show();
  const QColor text = l.palette().color(QPalette::WindowText);
  // With a line height of 16 the value area below starts at (4, 23) and is 146 wide and 7 high, so
  // it covers rows 23 to 29.
  const int t = QFontMetrics(l.font()).height();
  // The value line lies inside the frame, right of its left line, above its bottom line.
  const QRect wertZeile(4, 40 - 1 - t, 160 - 4 - t / 2 - 2, t - t / 2 - 1);
  // Taken before a value is set. The caption check on this same picture shows that text ink is
  // found at all, so the zero is not just an unpainted label.
  const QImage leer = l.grab().toImage();
  EXPECT_EQ(Zaehle(leer, wertZeile, text), 0);
  // The caption is drawn at the top.
  EXPECT_GT(Zaehle(leer, QRect(t / 2 + 2, 1, 40, t - 2), text), 0);
  l.SetValue(4711.0);
  l.SetUnitText("EUR");
  const QImage voll = l.grab().toImage();
  EXPECT_GT(Zaehle(voll, wertZeile, text), 0);
}

// A value that wraps below its caption (the variant's target) starts every line at the same
// place: the first is not indented by a blank.
TEST(CValueLabel, AWrappedValueStartsEveryLineAtTheSamePlace) {
  CValueLabel l("Optimiert hinsichtlich", nullptr);
  l.SetStyle(kWertEinzug | kWertOhneEinzug | kWertOben);
  l.SetUnitText(QString());
  l.SetValueText(QStringLiteral("mmm mmm mmm mmm mmm mmm mmm mmm mmm mmm mmm mmm"));
  const QFontMetrics fm(l.font());
  // Room for about three of the twelve groups per line, which forces the wrap, and six line
  // heights to hold the result.
  l.resize(fm.horizontalAdvance(QStringLiteral("mmm mmm mmm")) + 3 * fm.height(), 6 * fm.height());
  l.show();
  const QImage bild = l.grab().toImage();
  // The leftmost dark pixel of each row inside the frame, below the caption's line.
  std::vector<int> anfaenge;
  // -1 means the scan is between text lines. Rows whose leftmost ink is 9, 7, 8, then a blank row,
  // then 7 give the starts 7 and 7.
  int zeileAnfang = -1;
  // Inside the frame: right of its left line (x = 0), above its bottom line.
  for (int y = fm.height() + 1; y < bild.height() - fm.height() / 2 - 3; ++y) {
    int links = -1;
    for (int x = 1; x < bild.width() - 2 && links < 0; ++x) {
      if (qGray(bild.pixel(x, y)) < 128) links = x;
    }
    if (links >= 0 && zeileAnfang < 0) {
      zeileAnfang = links;
      anfaenge.push_back(links);
    } else if (links < 0) {
      zeileAnfang = -1;
    } else {
      // The smallest column of all rows in a line counts, since a letter's top row may begin
      // further right than its stem. An entry exists here because zeileAnfang is set only together
      // with a push.
      anfaenge.back() = std::min(anfaenge.back(), links);
    }
  }
  // A single line would match itself below and prove nothing.
  ASSERT_GE(anfaenge.size(), 2u) << "the value wraps";
  for (int a : anfaenge) EXPECT_EQ(a, anfaenge.back()) << "a line starts elsewhere";
}

// A capital umlaut's dots can rise above the font's line at small sizes: neither the value
// ("Öl" for the fuel) nor the caption may lose them, at any font the panels use.
TEST(CValueLabel, CapitalUmlautsKeepTheirDotsAtEveryPanelFont) {
  for (int px = 8; px <= 20; ++px) {
    // Each picture comes from a fresh label, so two of them differ only by the strings passed in.
    // If the dots were cut off, Ö and O would paint alike and the comparison would fail.
    auto bild = [px](const QString& caption, const QString& wert) {
      CValueLabel l(caption, nullptr);
      QFont f = l.font();
      f.setPixelSize(px);
      l.setFont(f);
      const int t = QFontMetrics(f).height();
      l.resize(160, 2 * t + t / 2 + 6);
      l.SetValueText(wert);
      l.show();
      return l.grab().toImage();
    };
    EXPECT_NE(bild(QStringLiteral("Energieträger"), QStringLiteral("Öl")),
              bild(QStringLiteral("Energieträger"), QStringLiteral("Ol")))
        << px << " px: the value";
    EXPECT_NE(bild(QStringLiteral("Ölkessel"), QString()), bild(QStringLiteral("Olkessel"), QString()))
        << px << " px: the caption";
  }
}

TEST(CValueLabel, ExponentIsRaisedAboveTheMantissa) {
  CValueLabel l("Energie", nullptr);
  QFont f = l.font();
  f.setPixelSize(20);
  l.setFont(f);
  l.resize(200, 60);
  l.SetStyle(kWertExponent);  // right-aligned
  l.SetValueText("6 10^6");
  l.show();
  const QImage bild = l.grab().toImage();
  const QColor text = l.palette().color(QPalette::WindowText);
  // Where the painting puts the parts: right-aligned in the value area.
  const QFontMetrics fm(f);
  const QFontMetrics em(l.ExponentFont());
  const int t = fm.height();
  const int rechts = 200 - t / 2;
  // The value line stands inside the frame, above its bottom line.
  const int unten = 60 - 2 - t / 2 - 1;
  // The expected text is blank, mantissa, middle dot and 10, then the small exponent, then a blank
  // before the empty unit. With wm 60, we 8, wu 5 and t 24, rechts is 188, x is 115 and the
  // exponent covers columns 175 to 182.
  const int wm = fm.horizontalAdvance(QString::fromUtf8(" 6\u00B710"));
  const int we = em.horizontalAdvance("6");
  const int wu = fm.horizontalAdvance(" ");
  const int x = rechts - (wm + we + wu);
  // Returns the lowest row with text ink in columns von to bis - 1, or -1 if there is none. The
  // row limits keep caption and frame out.
  auto tiefste = [&](int von, int bis) {
    int tief = -1;
    for (int y = 0; y < bild.height(); ++y)
      for (int c = von; c < bis; ++c)
        if (bild.pixelColor(c, y) == text && y > unten - t && y <= unten) tief = std::max(tief, y);
    return tief;
  };
  const int mantisse = tiefste(x + fm.horizontalAdvance(" "), x + fm.horizontalAdvance(" 6"));
  const int exponent = tiefste(x + wm, x + wm + we);
  ASSERT_GT(mantisse, 0);
  ASSERT_GT(exponent, 0);
  // Both parts are the digit 6, so their lowest rows compare directly. At t = 24 the exponent must
  // end at least 6 rows higher.
  EXPECT_GE(mantisse - exponent, t / 3 - 2);
}

TEST(CValueLabel, PlainLabelsLetClicksThroughClickableOnesTrackAndNotify) {
  CValueLabel plain("Fläche", nullptr);
  EXPECT_TRUE(plain.testAttribute(Qt::WA_TransparentForMouseEvents));

  CValueLabel l("Variante 1", nullptr);
  l.SetStyle(kWertKlickbar);
  EXPECT_FALSE(l.testAttribute(Qt::WA_TransparentForMouseEvents));
  l.resize(120, 40);
  l.show();
  QSignalSpy klicks(&l, &CValueLabel::clicked);
  QTest::mouseMove(&l, QPoint(10, 10));
  EXPECT_EQ(l.State, 1);
  QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(l.State, 2);
  QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(l.State, 1);
  EXPECT_EQ(klicks.count(), 0);  // posted, not sent
  QApplication::processEvents();
  EXPECT_EQ(klicks.count(), 1);
  QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(10, 10));
  // Released at x = 500, outside the 120 wide label: the press is dropped, the state returns to 0
  // and no click follows.
  QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(500, 10));
  QApplication::processEvents();
  EXPECT_EQ(l.State, 0);
  EXPECT_EQ(klicks.count(), 1);
}

TEST(CFlatButton, CheckMarkIsSharedAndDrawnOnlyWhenChecked) {
  CFlatButton a("Wand", nullptr);
  // Only 1 counts as checked; 2 does not.
  a.SetChecked(2);
  EXPECT_FALSE(a.IsChecked());
  a.SetChecked(1);
  EXPECT_TRUE(a.IsChecked());
  a.resize(200, 24);
  a.show();
  a.grab();
  ASSERT_NE(CFlatButton::HakenBild(), nullptr);
  const QSize erste = CFlatButton::HakenBild()->size();
  EXPECT_EQ(erste, QSize(20, 20));
  CFlatButton b("Fenster", nullptr);
  b.SetChecked(1);
  b.resize(200, 40);
  b.show();
  // b is 40 high against a's 24, yet painting it leaves the shared mark at its size.
  const QImage mit = b.grab().toImage();
  EXPECT_EQ(CFlatButton::HakenBild()->size(), erste);
  b.SetChecked(0);
  const QImage ohne = b.grab().toImage();
  // The mark darkens the right part of the face.
  const QRect rechts(60, 2, 138, 36);
  EXPECT_GT(Zaehle(mit, rechts, Qt::black), 0);
  EXPECT_EQ(Zaehle(ohne, rechts, Qt::black), 0);

  QSignalSpy klicks(&b, &CFlatButton::clicked);
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(b.State, 2);
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_EQ(klicks.count(), 1);
}

TEST(CBitmapCombo, ItemsGrowWithTheTallestBitmap) {
  QPixmap klein(20, 16);
  klein.fill(Qt::red);
  QPixmap gross(40, 32);
  gross.fill(Qt::blue);
  CBitmapCombo combo;
  EXPECT_EQ(combo.InsertBitmap(3, &klein), -1);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.MaxHeight, 0);
  const QString sattel = "Satteldach";
  EXPECT_EQ(combo.AddBitmap(&klein, &sattel), 0);
  // Item height is the tallest bitmap plus 6: 16 gives 22, and 32 gives 38 further down.
  EXPECT_EQ(combo.ItemHoehe(), 22);
  EXPECT_EQ(combo.AddBitmap(&gross), 1);
  // Inserting at the front moves the others back, so Satteldach is now at 1 and the large bitmap
  // at 2.
  EXPECT_EQ(combo.InsertBitmap(0, &klein), 0);
  EXPECT_EQ(combo.MaxWidth, 40);
  EXPECT_EQ(combo.MaxHeight, 32);
  EXPECT_EQ(combo.ItemHoehe(), 38);
  EXPECT_EQ(combo.view()->sizeHintForRow(0), 38);
  // The combo hands back the very address it was given, so the pixmaps are declared before it and
  // outlive it.
  EXPECT_EQ(combo.Bitmap(2), &gross);
  EXPECT_EQ(combo.itemText(1), "Satteldach");
  EXPECT_GE(combo.sizeHint().height(), 38);

  // The selection field shows the chosen picture.
  combo.resize(200, combo.sizeHint().height());
  combo.setCurrentIndex(2);
  combo.show();
  const QImage bild = combo.grab().toImage();
  EXPECT_GT(Zaehle(bild, bild.rect(), QColor(Qt::blue)), 40 * 32 / 2);
}

}  // namespace
