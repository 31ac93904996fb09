/*
 * Operates the balance chart dialog as a user would, clicking child controls found by id, then
 * checks titles, hidden controls, chart state, drawn pixels, window size and printing. The fixture
 * starts the program and gives its document a building before any dialog is built. Tests that need
 * renovation variants add them with NeueFenster first. The last two constructor arguments pick the
 * starting view: the variant, with 0 for the existing building, and the chart, with 1 for Sankey
 * and 2 for yearly bars.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <vector>

#include "ErgebnisFixture.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/QtDruck.h"
#include "reports/CBilanzGrafikDlg.h"
#include "reports/core/ErgebnisHaus.h"

namespace {

using D = CBilanzGrafikDlg;

// The cast yields null when the id is absent or the control is not a T. Callers dereference the
// result directly, so id and T must match.
template <class T = QWidget>
T* Feld(const D& d, int id) {
  return qobject_cast<T*>(d.GetDlgItem(id));
}

// Reads the control's own hidden flag; isVisible would also depend on whether its parents are
// shown.
bool Sichtbar(const D& d, int id) { return !Feld(d, id)->isHidden(); }

// Pixels of that colour in the dialog as drawn.
int Pixel(D& d, QColor farbe) {
  const QImage bild = d.grab().toImage();
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    // Only exact matches add 1, so blended edge pixels do not count. That is why the tests check
    // lower bounds, not exact totals.
    for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
  }
  return n;
}

// A failed ASSERT in SetUp skips the test body. Since dialoge is declared before p, it is
// constructed first and destroyed last.
struct MitDokument : testing::Test {
  void SetUp() override {
    ASSERT_TRUE(p.Start());
    p.Doc()->Gebaeude = Rechenhaus();
  }
  SkriptDialoge dialoge;
  Programm p;
};

}  // namespace

TEST_F(MitDokument, WithoutVariantsOnlyTheExistingBuilding) {
  D d(p.Rahmen(), p.Rahmen(), 0, 2);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Ist-Zustand"));
  EXPECT_TRUE(Feld<QRadioButton>(d, D::IdIstZustand)->isChecked());
  EXPECT_FALSE(Feld(d, D::IdSanierung)->isEnabled());
  EXPECT_FALSE(Feld(d, D::IdVergleich)->isEnabled());
  // Without variants the two mode buttons stay visible but disabled, while the variant controls
  // are hidden altogether.
  for (int id : {D::IdVariante, D::IdVor, D::IdZurueck, D::IdVarianteText}) EXPECT_FALSE(Sichtbar(d, id)) << id;
  EXPECT_TRUE(Feld<QRadioButton>(d, D::IdJahresbalken)->isChecked());
  EXPECT_EQ(d.size(), QSize(800, 600));
  EXPECT_EQ(Feld<QGroupBox>(d, D::IdArtGruppe)->title(), QStringLiteral("Darstellungsarten"));

  // The yearly bars on screen: ventilation in blue, the final energy in dark red.
  EXPECT_GT(Pixel(d, QColor(0, 0, 255)), 200);
  EXPECT_GT(Pixel(d, QColor(128, 0, 0)), 200);
  // The monthly bars draw as well; Sankey is drawn by its own diagram, not here.
  Feld<QRadioButton>(d, D::IdMonatsbalken)->click();
  EXPECT_EQ(d.Grafik().art, BilanzGrafik::kMonatsbalken);
  EXPECT_GT(Pixel(d, QColor(0, 0, 255)), 100);
  Feld<QRadioButton>(d, D::IdSankey)->click();
  EXPECT_EQ(d.Grafik().art, BilanzGrafik::kSankey);
}

TEST_F(MitDokument, ModesAndVariantButtons) {
  // Three calls give variants 1 to 3, so the dialog below opens on the last one.
  for (int i = 0; i < 3; ++i) NeueFenster(*p.Gebaeude());
  D d(p.Rahmen(), p.Rahmen(), 3, 2);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Sanierungsvariante 3"));
  EXPECT_TRUE(Feld<QRadioButton>(d, D::IdSanierung)->isChecked());
  EXPECT_EQ(Feld<QLineEdit>(d, D::IdVariante)->text(), QStringLiteral("3"));
  EXPECT_FALSE(Feld(d, D::IdVariante)->isEnabled());
  // Forward on the last variant stays at 3 and does not wrap round; back then gives 2.
  Feld<QPushButton>(d, D::IdVor)->click();
  EXPECT_EQ(Feld<QLineEdit>(d, D::IdVariante)->text(), QStringLiteral("3"));
  Feld<QPushButton>(d, D::IdZurueck)->click();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Sanierungsvariante 2"));

  // Monthly bars are chosen before the comparison so that the checks after it can show the return
  // to yearly bars.
  Feld<QRadioButton>(d, D::IdMonatsbalken)->click();
  Feld<QRadioButton>(d, D::IdVergleich)->click();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Vergleich zwischen Bestand und Sanierungsvariante 2"));
  EXPECT_FALSE(Sichtbar(d, D::IdArtGruppe));
  for (int id : {D::IdSankey, D::IdJahresbalken, D::IdMonatsbalken}) EXPECT_FALSE(Sichtbar(d, id));
  Feld<QPushButton>(d, D::IdZurueck)->click();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Vergleich zwischen Bestand und Sanierungsvariante 1"));
  Feld<QRadioButton>(d, D::IdSanierung)->click();
  EXPECT_TRUE(Sichtbar(d, D::IdMonatsbalken));
  EXPECT_TRUE(Feld<QRadioButton>(d, D::IdJahresbalken)->isChecked());
  EXPECT_FALSE(Feld<QRadioButton>(d, D::IdMonatsbalken)->isChecked());

  Feld<QRadioButton>(d, D::IdIstZustand)->click();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Ist-Zustand"));
  EXPECT_FALSE(Sichtbar(d, D::IdVariante));
  EXPECT_EQ(d.Grafik().variante, 0);
  // The chart's variant was just 0, yet the comparison needs a real one and shows 1.
  Feld<QRadioButton>(d, D::IdVergleich)->click();
  EXPECT_EQ(Feld<QLineEdit>(d, D::IdVariante)->text(), QStringLiteral("1"));

  // "Schließen" ends the modal run as OK.
  QTimer::singleShot(0, &d, [&d] { Feld<QPushButton>(d, D::IdSchliessen)->click(); });
  // DoModal blocks in its own event loop, so the closing click must be queued beforehand; the zero
  // timer fires once that loop runs.
  EXPECT_EQ(d.DoModal(), IDOK);
}

// The frame "Legende" stands only where the chart draws a legend into it: the bars do, the
// Sankey diagram does not, whichever way the dialog got there.
TEST_F(MitDokument, TheLegendFrameStandsOnlyUnderALegend) {
  // One variant is enough for the rows that start at 1 or switch to the comparison.
  NeueFenster(*p.Gebaeude());
  struct Fall {
    int variante, art;
    std::vector<int> klicks;
    bool legende;
  } faelle[] = {
      {0, 1, {}, false},
      {0, 2, {}, true},
      {0, 2, {D::IdSankey}, false},
      {0, 1, {D::IdMonatsbalken}, true},
      {1, 2, {D::IdSankey}, false},
      {1, 1, {D::IdSankey, D::IdJahresbalken}, true},
      // The comparison draws yearly bars, the Sankey chosen before it or not.
      {1, 1, {D::IdVergleich}, true},
      {1, 1, {D::IdVergleich, D::IdSanierung}, true},
      {1, 1, {D::IdJahresbalken, D::IdSankey, D::IdIstZustand}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.variante << " " << f.art << " after " << f.klicks.size() << " clicks");
    // A new dialog for each row keeps earlier clicks out. In the last row Sankey survives the
    // switch to the existing building, so no legend appears; passing through the comparison
    // instead leaves yearly bars and a legend.
    D d(p.Rahmen(), p.Rahmen(), f.variante, f.art);
    d.show();
    for (int id : f.klicks) Feld<QRadioButton>(d, id)->click();
    EXPECT_EQ(Sichtbar(d, D::IdLegende), f.legende);
  }
}

TEST_F(MitDokument, MinimumSize) {
  D d(p.Rahmen(), p.Rahmen(), 0, 2);
  d.show();
  // What the window frame adds around the client area. resize sets the client size but the minimum
  // applies to the outer size, so the expected width below is 900 plus this margin.
  const QSize rahmen = d.frameGeometry().size() - d.size();
  const QPoint ecke = d.pos();
  // A client area of 700 × 500 gives a window of 820 × 640 (its outer size).
  d.resize(700, 500);
  EXPECT_EQ(d.frameGeometry().size(), QSize(820, 640));
  // Only too low: the window keeps its width.
  d.resize(900, 500);
  EXPECT_EQ(d.frameGeometry().size(), QSize(900 + rahmen.width(), 640));
  d.resize(1000, 700);
  EXPECT_EQ(d.size(), QSize(1000, 700));
  // Enforcing the minimum must not move the window.
  EXPECT_EQ(d.pos(), ecke);
}

TEST_F(MitDokument, PrintsOnePageOrNothing) {
  NeueFenster(*p.Gebaeude());
  D d(p.Rahmen(), p.Rahmen(), 1, 2);
  d.show();
  {
    // The printer is not handed to the dialog, so it must exist before the click. With false the
    // user cancels: one prompt, and size -1 for no output. The block ends its life before the next
    // printer is created.
    PdfDrucker abgebrochen(false);
    Feld<QPushButton>(d, D::IdDrucken)->click();
    EXPECT_EQ(abgebrochen.gefragt, 1);
    EXPECT_EQ(abgebrochen.Groesse(), -1);
  }
  for (int art : {D::IdJahresbalken, D::IdMonatsbalken}) {
    Feld<QRadioButton>(d, art)->click();
    PdfDrucker drucker;
    Feld<QPushButton>(d, D::IdDrucken)->click();
    EXPECT_EQ(drucker.dokumentName, p.Doc()->GetTitle());
    EXPECT_GT(drucker.Groesse(), 1000) << art;
    // The print flag must be back at 0 once the click returns, or later drawing would still count
    // as printing.
    EXPECT_EQ(d.Grafik().drucken, 0);
  }
}
