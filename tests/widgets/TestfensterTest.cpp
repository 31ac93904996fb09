#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

#include "platform/gui/Fenster.h"
#include "platform/gui/QtDruck.h"
#include "widgets/CBaseDialog.h"
#include "widgets/CFlatButton.h"
#include "widgets/CHideBar.h"
#include "widgets/CRightBaseDialog.h"
#include "widgets/CRollupCtrl.h"
#include "widgets/CValueLabel.h"

namespace {

// A key-figure page as the left side bar holds them.
class KennzahlSeite : public CBaseDialog {
 public:
  explicit KennzahlSeite(QWidget* parent) : CBaseDialog(parent) {
    resize(220, 110);
    bedarf = new CValueLabel(QStringLiteral("Heizwärmebedarf"), this);
    bedarf->setGeometry(4, 4, 212, 44);
    bedarf->SetStyle(kWertExponent);
    bedarf->SetValue(1234567.0);
    bedarf->SetUnitText(QStringLiteral("kWh/a"));
    gruppe = new CFlatButton(QStringLiteral("Wand"), this);
    gruppe->setGeometry(4, 60, 212, 24);
    gruppe->SetChecked(1);
  }
  CValueLabel* bedarf;
  CFlatButton* gruppe;
};

class BedarfPanel : public CRightBaseDialog {
 public:
  BedarfPanel() {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(10, 10, 80, 24);
  }
};

int Zaehle(const QImage& bild, const QRect& bereich, const QColor& farbe) {
  int n = 0;
  const QRect r = bereich.intersected(bild.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += bild.pixelColor(x, y) == farbe;
  return n;
}

// Ink of text and marks: dark pixels, whatever the antialiasing made of the exact colour.
int Dunkel(const QImage& bild, const QRect& bereich) {
  int n = 0;
  const QRect r = bereich.intersected(bild.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += bild.pixelColor(x, y).lightness() < 110;
  return n;
}

// Dark pixels outside the rows that are lines in the reference picture (a frame line).
int DunkelOhneLinien(const QImage& bild, const QImage& referenz, const QRect& bereich) {
  int n = 0;
  for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
    const QRect zeile(bereich.left(), y, bereich.width(), 1);
    if (Dunkel(referenz, zeile) > bereich.width() / 2) continue;
    n += Dunkel(bild, zeile);
  }
  return n;
}

QRect Im(const QWidget* w, const QWidget* fenster) { return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()); }

TEST(Testfenster, SideBarsWithRollupPagesAndControlsShowWhatTheyHold) {
  QMainWindow haupt;
  haupt.resize(1000, 700);
  haupt.setCentralWidget(new QWidget);

  auto* links = new CHideBar;
  links->Create(QString(), &haupt, QSize(242, 200), true, 0xE8FE, 0);
  links->m_BarFlags = CSizingControlBar::kFuellen;
  haupt.addDockWidget(Qt::LeftDockWidgetArea, links);
  auto* rollup = new CRollupCtrl;
  rollup->Create(QRect(0, 0, 242, 200), links->Client(), 2);
  auto* objekt = new KennzahlSeite(rollup);
  objekt->Create(rollup);
  auto* geo = new KennzahlSeite(rollup);
  geo->Create(rollup);
  rollup->InsertPage(QStringLiteral("Objekt"), objekt);
  rollup->InsertPage(QStringLiteral("Geometrische Kenngrößen"), geo);
  rollup->ExpandAllPages(true);

  auto* rechts = new CHideBar;
  rechts->Create(QString(), &haupt, QSize(242, 200), true, 0xE8FD, 0);
  rechts->m_BarFlags = CSizingControlBar::kFuellen;
  rechts->SetButtonShown(false);
  haupt.addDockWidget(Qt::RightDockWidgetArea, rechts);
  auto* panel = new BedarfPanel;
  panel->Create(rechts->Client());
  panel->setWindowTitle(QStringLiteral("Wärmebedarfsberechnung"));

  haupt.show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const QImage bild = haupt.grab().toImage();
  if (qEnvironmentVariableIsSet("ZAVI_BILD")) bild.save(qEnvironmentVariable("ZAVI_BILD"));
  const QPalette pal = haupt.palette();
  const QColor knopfText = pal.color(QPalette::ButtonText);
  const QColor caption = pal.color(QPalette::Active, QPalette::HighlightedText);
  const QColor streifen = pal.color(QPalette::Active, QPalette::Highlight);

  // Both bars at their edges with the default width; the main area between them.
  EXPECT_EQ(links->width(), 242);
  EXPECT_EQ(rechts->width(), 242);
  EXPECT_EQ(Im(links, &haupt).left(), 0);
  EXPECT_EQ(Im(rechts, &haupt).right(), haupt.width() - 1);
  // The rollup fills the left bar's client area; its pages show their labels and marks.
  EXPECT_EQ(rollup->size(), links->Client()->size());
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(Dunkel(bild, Im(rollup->CaptionButton(i), &haupt)), 20) << i;
  }
  ASSERT_TRUE(objekt->isVisible());
  const QRect label = Im(objekt->bedarf, &haupt);
  const QRect wertZeile = label.adjusted(label.width() / 2, label.height() / 2, -2, 0);
  objekt->bedarf->SetValueText(QString());
  const QImage ohneWert = haupt.grab().toImage();
  EXPECT_GT(DunkelOhneLinien(bild, ohneWert, wertZeile), 20);
  EXPECT_EQ(DunkelOhneLinien(ohneWert, ohneWert, wertZeile), 0);
  const QRect flach = Im(objekt->gruppe, &haupt);
  EXPECT_GT(Zaehle(bild, flach.adjusted(flach.width() / 3, 0, 0, 0), Qt::black), 5);
  // The panel fonts are the shared one.
  EXPECT_EQ(objekt->bedarf->font().pixelSize(), CBaseDialog::s_nFontHeight);

  // The right panel fills its bar and shows its title in the caption strip.
  EXPECT_EQ(panel->size(), rechts->Client()->size());
  const QRect strip = Im(panel, &haupt).adjusted(0, 0, 0, -(panel->height() - CRightBaseDialog::CaptionHoehe()));
  EXPECT_GT(Zaehle(bild, strip, streifen), strip.width() * strip.height() / 2);
  EXPECT_GT(Zaehle(bild, strip, caption), 10);
  // The left bar's button is live, the right one greyed.
  EXPECT_GT(Zaehle(bild, Im(links->Button(), &haupt), knopfText), 0);
  EXPECT_EQ(Zaehle(bild, Im(rechts->Button(), &haupt), knopfText), 0);
  // Nothing is drawn into the main area.
  const QRect mitte = Im(haupt.centralWidget(), &haupt);
  EXPECT_EQ(Dunkel(bild, mitte), 0);
}

}  // namespace
