/*
 * Shows the Glaser diagram in a dialog of fixed size and prints it on one page. The calculation is
 * passed through to the control, which owns the diagram; printing borrows that same diagram and
 * lays it out for the paper. SetBerechnung has to come first, as without a calculation the field
 * is empty and printing does nothing.
 */
#include "reports/CGlaserDlg.h"

#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include "platform/gui/Befehle.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Fenster.h"
#include "reports/CGlaserDiagrammCtrl.h"
#include "reports/GeraeteTextMass.h"
#include "reports/ZeichnungMaler.h"

namespace {

// Dialog units of the classic dialog font in pixels.
QRect Einheiten(int x, int y, int b, int h) {
  // Multiplies before dividing, since 3 / 2 alone would be 1 in integers. Fractions are cut off:
  // 518 x 353 units give 777 x 573 pixels.
  auto px = [](int v) { return v * 3 / 2; };
  auto py = [](int v) { return v * 13 / 8; };
  return {px(x), py(y), px(b), py(h)};
}

}  // namespace

CGlaserDlg::CGlaserDlg(QWidget* parent, DialogRahmen* rahmen) : ZaviDialog(parent), rahmen_(rahmen) {
  setWindowTitle(QStringLiteral("Glaser-Diagramm"));
  setFixedSize(Einheiten(0, 0, 518, 353).size());
  diagramm_ = new CGlaserDiagrammCtrl(this);
  SetControlId(diagramm_, IdDiagramm);
  diagramm_->setGeometry(Einheiten(7, 7, 504, 321));
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  SetControlId(schliessen, IdSchliessen);
  schliessen->setGeometry(Einheiten(7, 333, 50, 14));
  // Enter closes the dialog; the print button has auto-default off so that it does not take over
  // this role when focused.
  schliessen->setDefault(true);
  auto* drucken = new QPushButton(QStringLiteral("Drucken"), this);
  SetControlId(drucken, IdDrucken);
  drucken->setGeometry(Einheiten(64, 333, 50, 14));
  drucken->setAutoDefault(false);
  connect(schliessen, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
  connect(drucken, &QPushButton::clicked, this, [this] { OnDrucken(); });
}

CGlaserDlg::~CGlaserDlg() = default;

void CGlaserDlg::SetBerechnung(GlaserBerechnung* b) {
  berechnung_ = b;
  diagramm_->SetBerechnung(b);
}

bool CGlaserDlg::OnInitDialog() {
  ZaviDialog::OnInitDialog();
  // Centred on the parent's top-level window; without a parent the position is left alone.
  if (QWidget* eltern = parentWidget()) {
    const QWidget* fenster = eltern->window();
    move(fenster->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  diagramm_->show();
  return true;
}

void CGlaserDlg::OnDrucken() {
  GlaserDiagramm* diagramm = diagramm_->Diagramm();
  if (!diagramm) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Glaser-Diagramm"));
  if (!FrageDrucker(this, rahmen_, printer)) return;
  // Read after the printer dialog, where the user may have changed the colour mode.
  const bool farbe = printer.colorMode() == QPrinter::Color;
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // The printable area less a margin of 20 mm on every side, in device pixels.
  const double pixelProMm = printer.resolution() / 25.4;
  const QRect seite = printer.pageLayout().paintRectPixels(printer.resolution());
  const int rand = static_cast<int>(20 * pixelProMm);
  // The painter's origin is the corner of the printable area, so the margin is counted from 0 and
  // only the page's width and height are used. At 600 dpi a millimetre is about 23.6 pixels, which
  // makes the margin 472.
  const Rechteck r{rand, rand, seite.width() - rand, seite.height() - rand};
  const Abbildung abbildung{1.0, false};
  // Set here as well as in the control's paint, so the printout does not depend on when the screen
  // was last drawn.
  diagramm->dezimaltrenner = BenutzerZahlenstil().dezimaltrenner;
  Zeichnung z;
  diagramm->PrintDiagramm(z, r, farbe, pixelProMm, GeraeteTextMass(&printer, abbildung));
  MaleZeichnung(painter, z, abbildung);
  painter.end();
}
