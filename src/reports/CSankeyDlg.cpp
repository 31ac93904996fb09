/*
 * Draws the energy flow of variante_ from the active building on every paint, keeping no drawing
 * in between, and opens the modal dialog for the same variant on a double click.
 */
#include "reports/CSankeyDlg.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Fenster.h"
#include "reports/AktivesDokument.h"
#include "reports/CBilanzGrafikDlg.h"
#include "reports/GeraeteTextMass.h"
#include "reports/ZeichnungMaler.h"
#include "reports/core/BilanzGrafik.h"
#include "reports/core/SankeyDiagramm.h"

CSankeyDlg::CSankeyDlg(ErgebnisRahmen* rahmen, QWidget* parent) : ZaviDialog(parent), rahmen_(rahmen) {
  // A child of the page that shows it: a dialog is a window of its own unless told otherwise.
  setWindowFlags(Qt::Widget);
}

CSankeyDlg::~CSankeyDlg() = default;

void CSankeyDlg::paintEvent(QPaintEvent*) {
  const QRect r = rect();
  Zeichnung z;
  // QRect's right() and bottom() lie inside: a panel 400 wide has right() 399, and the drawing
  // gets 400.
  DrawSankeyPanel(z, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, AktivesHaus(rahmen_), variante_,
                  GeraeteTextMass(this, Abbildung::Bildschirm()));
  // An empty drawing leaves the panel without even the white ground.
  if (z.elemente.empty()) return;
  QPainter painter(this);
  painter.fillRect(r, Qt::white);
  MaleZeichnung(painter, z, Abbildung::Bildschirm());
}

void CSankeyDlg::mouseDoubleClickEvent(QMouseEvent* event) {
  ZaviDialog::mouseDoubleClickEvent(event);
  CBilanzGrafikDlg dlg(rahmen_, this, variante_, BilanzGrafik::kSankey);
  dlg.DoModal();
}
