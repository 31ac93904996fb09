/*
 * Keeps a Sankey panel lying exactly over the page area of a tab control. The panel is a child of
 * the dialog and not of the tab page, so nothing moves it along by itself: moving, resizing,
 * showing and changing the tab each place it again. It is created on first need and then reused.
 */
#include "reports/CDiagrammeDlg.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabWidget>

#include "platform/gui/Fenster.h"
#include "reports/CSankeyDlg.h"

CDiagrammeDlg::CDiagrammeDlg(ErgebnisRahmen* rahmen, QWidget* parent) : CBaseDialog(parent), rahmen_(rahmen) {
  tabs_ = new QTabWidget(this);
  SetControlId(tabs_, IdTab);
  resize(212, 180);
  tabs_->setGeometry(rect());
}

CDiagrammeDlg::~CDiagrammeDlg() = default;

bool CDiagrammeDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_Resizer.SetAnchor(tabs_, 0, 0);
  // The tab is inserted before the signal is connected, as adding the first tab already emits
  // currentChanged.
  if (tabs_->count() == 0) tabs_->insertTab(0, new QWidget(tabs_), QStringLiteral("Sankey"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) {
    CreateSankey();
    if (tabs_->currentIndex() == 0) Platziere();
  });
  return true;
}

void CDiagrammeDlg::CreateSankey() {
  if (sankey_) return;
  sankey_ = std::make_unique<CSankeyDlg>(rahmen_, this);
  sankey_->hide();
}

void CDiagrammeDlg::BerechneAnzeige() {
  // The tab's page area, in the container's coordinates.
  if (QWidget* seite = tabs_->widget(0)) {
    // Mapped to the dialog because the panel's geometry is relative to the dialog.
    anzeige_ = QRect(seite->mapTo(this, QPoint(0, 0)), seite->size());
  } else {
    anzeige_ = tabs_->geometry();
  }
}

void CDiagrammeDlg::Platziere() {
  BerechneAnzeige();
  sankey_->setGeometry(anzeige_);
  sankey_->raise();
  // Must be set before show(), so that placing the panel does not take the focus from the window
  // in use.
  sankey_->setAttribute(Qt::WA_ShowWithoutActivating);
  sankey_->show();
}

// The panel is created even when its tab is not selected, but then it is neither placed nor given
// the variant. The value -1 keeps the panel's present variant, as the events below need.
void CDiagrammeDlg::PositionSankey(int variante) {
  const int auswahl = tabs_->currentIndex();
  CreateSankey();
  if (auswahl != 0) return;
  Platziere();
  if (variante != -1) sankey_->SetVariante(variante);
  sankey_->update();
}

void CDiagrammeDlg::ShowVariante(Haus*, int variante) { PositionSankey(variante); }

void CDiagrammeDlg::moveEvent(QMoveEvent* event) {
  CBaseDialog::moveEvent(event);
  PositionSankey(-1);
}

void CDiagrammeDlg::resizeEvent(QResizeEvent* event) {
  CBaseDialog::resizeEvent(event);
  if (event->size().width() != 0) PositionSankey(-1);
}

void CDiagrammeDlg::showEvent(QShowEvent* event) {
  CBaseDialog::showEvent(event);
  PositionSankey(-1);
}
