/*
 * Checks the Sankey panel alone, inside its tab container and through the balance dialog it opens,
 * always on a started program whose building is in the result phase. What was drawn is judged by
 * counting pixels of the band colours, and what was printed by the size of the output.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "ErgebnisFixture.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "reports/CBilanzGrafikDlg.h"
#include "reports/CDiagrammeDlg.h"
#include "reports/CSankeyDlg.h"
#include "reports/core/ErgebnisHaus.h"

namespace {

// Each call renders the widget anew through grab(), so a change to the building shows in the next
// count without a repaint being requested.
int Pixel(QWidget& w, QColor farbe) {
  const QImage bild = w.grab().toImage();
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
  }
  return n;
}

struct SankeyDokument : testing::Test {
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests can use the building
    // without checking it.
    ASSERT_TRUE(p.Start());
    p.Doc()->Gebaeude = Rechenhaus();
    p.Gebaeude()->Phase = Eingabephase::kErgebnis;
  }
  // Declared before the program, so it is constructed first and destroyed last and covers the
  // program's whole life.
  SkriptDialoge dialoge;
  Programm p;
};

}  // namespace

TEST_F(SankeyDokument, PanelDrawsTheRecordFromPhase19) {
  SetzeBilanz(Ergebnis(*p.Gebaeude(), 0), 1);
  CSankeyDlg panel(p.Rahmen());
  panel.resize(400, 300);
  panel.show();
  EXPECT_GT(Pixel(panel, QColor(255, 0, 0)), 2000);
  EXPECT_GT(Pixel(panel, QColor(0, 0, 255)), 2000);
  EXPECT_GT(Pixel(panel, QColor(128, 128, 128)), 2000);
  // The record itself is unchanged; stepping the phase back is enough to make the red band
  // disappear.
  p.Gebaeude()->Phase = Eingabephase::kProjekt2;
  EXPECT_EQ(Pixel(panel, QColor(255, 0, 0)), 0);
}

TEST_F(SankeyDokument, DoubleClickOpensTheBalanceDialogInItsSankeyKind) {
  // Three variants are added so that number 3, selected below, exists.
  for (int i = 0; i < 3; ++i) NeueFenster(*p.Gebaeude());
  CSankeyDlg panel(p.Rahmen());
  panel.resize(300, 200);
  panel.SetVariante(3);
  panel.show();
  QString titel;
  int art = 0, rot = 0;
  // The double click returns only once the modal dialog has closed. The checks therefore run from
  // a timer inside the dialog's event loop, and what they find is kept in locals that outlive the
  // dialog.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<CBilanzGrafikDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    titel = d->windowTitle();
    art = d->Grafik().art;
    rot = Pixel(*d, QColor(255, 0, 0));
    d->EndDialog(IDOK);
  });
  QTest::mouseDClick(&panel, Qt::LeftButton, {}, panel.rect().center());
  EXPECT_EQ(titel, QStringLiteral("Sanierungsvariante 3"));
  EXPECT_EQ(art, BilanzGrafik::kSankey);
  // The dialog drew the figure of variant 3 through the diagram.
  EXPECT_GT(rot, 2000);
}

TEST_F(SankeyDokument, ContainerPlacesThePanelOverItsTab) {
  QWidget host;
  host.resize(300, 260);
  CDiagrammeDlg d(p.Rahmen());
  ASSERT_TRUE(d.Create(&host));
  d.resize(280, 240);
  // The panel does not exist until the container is shown, so Sankey() may be used only after
  // that.
  EXPECT_EQ(d.Sankey(), nullptr);
  d.show();
  host.show();
  ASSERT_NE(d.Sankey(), nullptr);
  ASSERT_EQ(d.Tabs()->count(), 1);
  EXPECT_EQ(d.Tabs()->tabText(0), QStringLiteral("Sankey"));
  EXPECT_EQ(d.Sankey()->GetVariante(), 0);
  d.ShowVariante(nullptr, 2);
  EXPECT_EQ(d.Sankey()->GetVariante(), 2);
  EXPECT_TRUE(d.Sankey()->isVisible());
  QWidget* seite = d.Tabs()->widget(0);
  // The page's corner is converted to the container's coordinates because the panel's geometry is
  // expected relative to the container, not to the tab page.
  EXPECT_EQ(d.Sankey()->geometry(), QRect(seite->mapTo(&d, QPoint(0, 0)), seite->size()));
  // Moving and resizing keep the variant and follow the tab.
  d.PositionSankey(-1);
  d.resize(260, 200);
  EXPECT_EQ(d.Sankey()->GetVariante(), 2);
  EXPECT_EQ(d.Sankey()->size(), d.Tabs()->widget(0)->size());
}

TEST_F(SankeyDokument, BalanceDialogPrintsTheSankeyPage) {
  CBilanzGrafikDlg d(p.Rahmen(), p.Rahmen(), 0, BilanzGrafik::kSankey);
  d.show();
  EXPECT_GT(Pixel(d, QColor(0, 0, 255)), 2000);
  PdfDrucker drucker;
  qobject_cast<QPushButton*>(d.GetDlgItem(CBilanzGrafikDlg::IdDrucken))->click();
  EXPECT_GT(drucker.Groesse(), 1000);
  // After printing, the print flag must be back at 0 so that later drawing is for the screen.
  EXPECT_EQ(d.Grafik().drucken, 0);
}
