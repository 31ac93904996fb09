/*
 * Paints the diagram of one calculation inside a sunken frame. SetBerechnung builds the drawing
 * state, and each paint records it into a drawing and then puts that on the widget.
 */
#include "reports/CGlaserDiagrammCtrl.h"

#include <QPainter>

#include "platform/gui/Fenster.h"
#include "reports/GeraeteTextMass.h"
#include "reports/ZeichnungMaler.h"

CGlaserDiagrammCtrl::CGlaserDiagrammCtrl(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

CGlaserDiagrammCtrl::~CGlaserDiagrammCtrl() = default;

void CGlaserDiagrammCtrl::SetBerechnung(GlaserBerechnung* b) {
  berechnung_ = b;
  // Each call builds a new diagram, so a pointer obtained from Diagramm() earlier is no longer
  // valid.
  diagramm_ = b ? std::make_unique<GlaserDiagramm>(*b) : nullptr;
  update();
}

void CGlaserDiagrammCtrl::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!diagramm_) return;
  // Read at every paint, so a changed decimal separator shows at the next one.
  diagramm_->dezimaltrenner = BenutzerZahlenstil().dezimaltrenner;
  const QRect r = contentsRect();
  QPainter painter(this);
  painter.setClipRect(r);
  painter.fillRect(r, Qt::white);
  const Abbildung abbildung = Abbildung::Bildschirm();
  Zeichnung z;
  // The 1 turns QRect's last pixel inside into an edge one past it.
  diagramm_->PaintBildschirm(z, {r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                             GeraeteTextMass(this, abbildung));
  MaleZeichnung(painter, z, abbildung);
}
