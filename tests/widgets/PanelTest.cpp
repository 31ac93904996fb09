/*
 * Checks dialog panels embedded in a host widget: the life and size of their shared font, how
 * controls follow a resize, keys that must not close a panel, and the titled variant that fills
 * its host. Each test builds a Panel with fixed control rectangles and then calls Create, from
 * which the expected positions and font follow. The font and the instance count are static, so a
 * panel left alive by one test would upset the zero count another starts from.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/Layoutregeln.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/QtDruck.h"
#include "widgets/CBaseDialog.h"
#include "widgets/CRightBaseDialog.h"

namespace {

// A panel of 200 x 200 with three controls, as built by a derived page.
template <class Basis>
class Panel : public Basis {
 public:
  Panel() {
    this->resize(200, 200);
    auto* a = new QLabel("Fest", this);
    a->setGeometry(10, 10, 50, 20);
    SetControlId(a, 1201);
    auto* b = new QPushButton("Rechts", this);
    b->setGeometry(140, 10, 50, 20);
    SetControlId(b, 1202);
    auto* c = new QLineEdit(this);
    c->setGeometry(10, 150, 180, 20);
    SetControlId(c, 1203);
  }
  QWidget* Feld(int id) { return this->GetDlgItem(id); }
};

// Constructing a panel does not make the font yet; the first Create does. It survives while one
// created panel remains, goes with the last, and is made afresh for c. Being declared after the
// host, c is destroyed before it.
TEST(CBaseDialog, SharedFontsLiveAsLongAsAPanel) {
  ASSERT_EQ(CBaseDialog::s_nInstances, 0);
  QWidget host;
  auto* a = new Panel<CBaseDialog>;
  auto* b = new Panel<CBaseDialog>;
  EXPECT_EQ(CBaseDialog::s_pFont, nullptr);
  a->Create(&host);
  ASSERT_NE(CBaseDialog::s_pFont, nullptr);
  b->Create(&host);
  EXPECT_EQ(CBaseDialog::s_nInstances, 2);
  delete a;
  EXPECT_NE(CBaseDialog::s_pFont, nullptr);
  delete b;
  EXPECT_EQ(CBaseDialog::s_pFont, nullptr);
  EXPECT_EQ(CBaseDialog::s_pCaptionFont, nullptr);
  Panel<CBaseDialog> c;
  c.Create(&host);
  EXPECT_NE(CBaseDialog::s_pFont, nullptr);
  // The panel, its controls and its host show the shared font.
  EXPECT_EQ(c.font().pixelSize(), CBaseDialog::s_nFontHeight);
  EXPECT_EQ(c.Feld(1203)->font().pixelSize(), CBaseDialog::s_nFontHeight);
  EXPECT_EQ(host.font().pixelSize(), CBaseDialog::s_nFontHeight);
}

TEST(CBaseDialog, FontIsTheLargestThatFitsTheLimit) {
  QWidget host;
  Panel<CBaseDialog> p;
  p.Create(&host);
  const int grenze = SchriftBreitenGrenze(QGuiApplication::primaryScreen()->availableGeometry().width(),
                                          CBaseDialog::kRahmenBreite);
  // A copy, so that trying h + 1 below leaves the shared font alone.
  QFont f = *CBaseDialog::s_pFont;
  const int h = CBaseDialog::s_nFontHeight;
  const int start = QFontInfo(QApplication::font()).pixelSize();
  // Readable on every screen: the font does not shrink below the readable height.
  ASSERT_GE(h, std::min(start, kMindestSchriftHoehe));
  // At the lower bound the text may be wider than the limit, so its width is checked only above
  // that height.
  if (h > std::min(start, kMindestSchriftHoehe)) {
    EXPECT_LT(QFontMetrics(f).horizontalAdvance(CBaseDialog::MassText()), grenze);
  }
  // One pixel more must reach the limit, otherwise a larger font would have fitted. At the
  // application's own size this is not asked.
  if (h < start) {
    f.setPixelSize(h + 1);
    EXPECT_GE(QFontMetrics(f).horizontalAdvance(CBaseDialog::MassText()), grenze);
  }
}

TEST(CBaseDialog, AnchorsFollowTheFlagsAndReturnOnTheInitialSize) {
  QWidget host;
  host.resize(500, 500);
  host.show();
  Panel<CBaseDialog> p;
  p.Create(&host);
  p.show();
  // Default: left, top and height kept, right edge scales.
  p.resize(400, 200);
  // The right edge goes from 60 to 60 * 400 / 200 = 120; less the left edge of 10 that gives a
  // width of 110.
  EXPECT_EQ(p.Feld(1201)->geometry(), QRect(10, 10, 110, 20));
  EXPECT_TRUE(p.m_Resizer.SetAnchorById(1201, 3, 3));
  EXPECT_TRUE(p.m_Resizer.SetAnchorById(1202, 5, 3));
  EXPECT_TRUE(p.m_Resizer.SetAnchorById(1203, 6, 5));
  EXPECT_FALSE(p.m_Resizer.SetAnchorById(4711, 3, 3));
  EXPECT_FALSE(p.m_Resizer.SetAnchor(&host, 3, 3));
  // Growth counts from the initial 200 x 200, so it is 50 and 60 here, whatever size came in
  // between. Code 3 stays put, 5 shifts (140 + 50 = 190, 150 + 60 = 210) and 6 stretches (180 + 50
  // = 230).
  p.resize(250, 260);
  EXPECT_EQ(p.Feld(1201)->geometry(), QRect(10, 10, 50, 20));
  EXPECT_EQ(p.Feld(1202)->geometry(), QRect(190, 10, 50, 20));
  EXPECT_EQ(p.Feld(1203)->geometry(), QRect(10, 210, 230, 20));
  p.resize(200, 200);
  EXPECT_EQ(p.Feld(1202)->geometry(), QRect(140, 10, 50, 20));
  EXPECT_EQ(p.Feld(1203)->geometry(), QRect(10, 150, 180, 20));

  // A control added later is anchored from its own rectangle.
  auto* spaet = new QLabel(&p);
  spaet->setGeometry(20, 100, 40, 10);
  p.m_Resizer.AddChild(spaet);
  // Code 4 scales the left edge, 20 * 300 / 200 = 30, while the right edge moves by the full
  // growth, 60 + 100 = 160, hence the width of 130.
  p.m_Resizer.SetAnchor(spaet, 4, 3);
  p.resize(300, 200);
  EXPECT_EQ(spaet->geometry(), QRect(30, 100, 130, 10));
}

TEST(CBaseDialog, EnterAndEscapeNeverCloseAPanel) {
  Panel<CBaseDialog> p;
  p.Create(nullptr);
  p.show();
  int geschlossen = 0;
  QObject::connect(&p, &ZaviDialog::geschlossen, [&](int) { ++geschlossen; });
  QTest::keyClick(&p, Qt::Key_Escape);
  QTest::keyClick(p.Feld(1203), Qt::Key_Return);
  // Called directly as well, so the panel must hold out even where no key is involved.
  p.accept();
  p.reject();
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(geschlossen, 0);
}

TEST(CRightBaseDialog, FillsItsHostBelowTheCaptionStripAndShowsWhenTitled) {
  QWidget host;
  host.resize(242, 500);
  // The host has to be visible first: a child of a hidden parent is never visible, and the check
  // before the title is set would prove nothing.
  host.show();
  Panel<CRightBaseDialog> p;
  p.Create(&host);
  EXPECT_EQ(p.m_Mode, 0);
  EXPECT_EQ(p.parentWidget(), &host);
  EXPECT_FALSE(p.isWindow());
  EXPECT_EQ(p.geometry(), QRect(0, 0, 242, 500));
  const int oben = CRightBaseDialog::CaptionHoehe();
  EXPECT_EQ(p.Feld(1201)->geometry().top(), 10 + oben);
  EXPECT_FALSE(p.isVisible());
  p.setWindowTitle(QStringLiteral("Wärmebedarfsberechnung"));
  EXPECT_TRUE(p.isVisible());

  // The strip shows the title on the caption colour.
  const QImage bild = p.grab().toImage();
  EXPECT_EQ(bild.pixelColor(2, 2), p.palette().color(QPalette::Active, QPalette::Highlight));
  EXPECT_NE(bild.pixelColor(2, oben + 2), p.palette().color(QPalette::Active, QPalette::Highlight));
}

}  // namespace
