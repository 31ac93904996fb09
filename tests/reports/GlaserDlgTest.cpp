/*
 * Builds a three-layer wall whose Glaser calculation finds condensation, opens the dialog on it
 * and judges the drawn diagram by counting pixels in its line colours. The same dialog then goes
 * through a declined and an accepted print job, each with its own PdfDrucker in scope, and is
 * closed by its own button. A second case opens the dialog without a calculation and expects an
 * empty field and no print query.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "ErgebnisFixture.h"
#include "calc/CSanAufbau.h"
#include "calc/GlaserBerechnung.h"
#include "platform/gui/Befehle.h"
#include "reports/CGlaserDiagrammCtrl.h"
#include "reports/CGlaserDlg.h"

namespace {

// Board, insulation and a vapour-tight skin: condensation at the skin.
void Aufbau(CSanAufbau& aufbau) {
  DSchichtArray a;
  for (auto [name, d, lambda, mu] :
       {std::tuple{"Platte", 0.02, 2.0, 50.0}, {"Dämmung", 0.1, 0.04, 1.0}, {"Sperre", 0.01, 1.0, 1000.0}}) {
    DSchicht s;
    s.Name = name;
    s.Dicke = d;
    s.Lambda = lambda;
    s.Mu = mu;
    // Inserting at the current size appends, so the layers keep the order of the list above.
    a.InsertAt(a.GetSize(), s);
  }
  aufbau.SetBestand(a);
}

// Counts exact colour matches only; blended edge pixels are left out, so the tests compare with
// lower bounds rather than exact figures.
int Pixel(QWidget& w, QColor farbe) {
  const QImage bild = w.grab().toImage();
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
  }
  return n;
}

QPushButton* Knopf(const CGlaserDlg& d, int id) { return qobject_cast<QPushButton*>(d.GetDlgItem(id)); }

}  // namespace

TEST(GlaserDlg, ShowsPrintsAndCloses) {
  CSanAufbau aufbau;
  Aufbau(aufbau);
  GlaserBerechnung g;
  g.SetAufbau(&aufbau);
  ASSERT_TRUE(g.ComputeTauwasser());

  CGlaserDlg d(nullptr, nullptr);
  d.SetBerechnung(&g);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Glaser-Diagramm"));
  EXPECT_EQ(d.GetDlgItem(CGlaserDlg::IdDiagramm), d.Diagramm());
  EXPECT_EQ(d.Diagramm()->Berechnung(), &g);
  EXPECT_EQ(Knopf(d, CGlaserDlg::IdSchliessen)->text(), QStringLiteral("Schließen"));
  EXPECT_TRUE(Knopf(d, CGlaserDlg::IdSchliessen)->isDefault());

  // The diagram fills its field: the curve in green, the vapour line in blue, the plane.
  CGlaserDiagrammCtrl& feld = *d.Diagramm();
  EXPECT_GT(Pixel(feld, QColor(0, 192, 0)), 200);
  EXPECT_GT(Pixel(feld, QColor(0, 0, 192)), 200);
  EXPECT_GT(Pixel(feld, QColor(192, 0, 0)), 200);
  EXPECT_GT(Pixel(feld, QColor(128, 128, 255)), 50);
  EXPECT_EQ(g.Saettigungskurve.empty(), false);

  {
    PdfDrucker abgebrochen(false);
    Knopf(d, CGlaserDlg::IdDrucken)->click();
    EXPECT_EQ(abgebrochen.gefragt, 1);
    EXPECT_EQ(abgebrochen.Groesse(), -1);
  }
  {
    // A copy, not a reference, so that the comparison after printing would notice pens left in
    // their print form.
    const GlaserDiagramm::Stifte bildschirm = feld.Diagramm()->stifte;
    PdfDrucker drucker;
    Knopf(d, CGlaserDlg::IdDrucken)->click();
    EXPECT_EQ(drucker.dokumentName, QStringLiteral("Glaser-Diagramm"));
    EXPECT_GT(drucker.Groesse(), 1000);
    EXPECT_EQ(feld.Diagramm()->stifte, bildschirm);
  }

  // DoModal blocks until the dialog ends, so the click is queued beforehand and runs inside its
  // event loop.
  QTimer::singleShot(0, &d, [&d] { Knopf(d, CGlaserDlg::IdSchliessen)->click(); });
  EXPECT_EQ(d.DoModal(), IDOK);
}

TEST(GlaserDlg, WithoutCalculationTheFieldStaysEmpty) {
  CGlaserDlg d(nullptr, nullptr);
  d.show();
  EXPECT_EQ(Pixel(*d.Diagramm(), QColor(0, 192, 0)), 0);
  PdfDrucker drucker;
  Knopf(d, CGlaserDlg::IdDrucken)->click();
  EXPECT_EQ(drucker.gefragt, 0);
}
