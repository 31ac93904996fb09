/*
 * Keeps a list of variants above a rollup of four pages and fills the pages for the chosen
 * variant. A choice by the user, a refill and a call from outside all end in OnSelendokVariante,
 * which computes the variant and then passes it to each page. The pages exist only once
 * OnInitDialog has run, so variants can be shown only after that.
 */
#include "renovation/CSanVariantenDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Namensliste.h"
#include "renovation/CSanKenndatenDlg.h"
#include "renovation/CSanierungsseiteDlg.h"
#include "renovation/VariantenRahmen.h"
#include "reports/CDiagrammeDlg.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CRollupCtrl.h"

CSanVariantenDlg::CSanVariantenDlg(VariantenRahmen* rahmen, QWidget* parent)
    : CBaseDialog(parent), rahmen_(rahmen) {
  m_Mode = 0;
  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(0, 0, 0, 0);
  combo_ = new QComboBox(this);
  SetControlId(combo_, IdVariante);
  ZeigeNamenGekuerzt(combo_);
  haupt->addWidget(combo_);
  rollup_ = new CRollupCtrl(this);
  rollup_->Create(QRect(0, 0, 200, 200), this, IdRollup);
  haupt->addWidget(rollup_, 1);
  // activated fires for choices of the user only, not for setCurrentIndex, so the frame is not
  // told about selections made by the program.
  connect(combo_, &QComboBox::activated, this, [this](int eintrag) {
    OnSelendokVariante(eintrag);
    if (rahmen_) rahmen_->OnVarianteGewaehlt(eintrag + 1);
  });
}

// The pages were built with the rollup as parent. Deleting them while it still lives takes them
// out of its children, so Qt does not delete them a second time.
CSanVariantenDlg::~CSanVariantenDlg() {
  // The pages belong to this panel, not to the rollup.
  diagramme_.reset();
  heizung_.reset();
  kenndaten_.reset();
  sanierung_.reset();
}

bool CSanVariantenDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  sanierung_ = std::make_unique<CSanierungsseiteDlg>(rahmen_, rollup_);
  kenndaten_ = std::make_unique<CSanKenndatenDlg>(rahmen_, rollup_);
  heizung_ = std::make_unique<CHeizungDlg>(rollup_);
  diagramme_ = std::make_unique<CDiagrammeDlg>(rahmen_ ? rahmen_->Ergebnisse() : nullptr, rollup_);
  sanierung_->Create(rollup_);
  kenndaten_->Create(rollup_);
  heizung_->Create(rollup_);
  diagramme_->Create(rollup_);
  rollup_->InsertPage(QStringLiteral("Sanierung"), sanierung_.get(), false);
  rollup_->InsertPage(QStringLiteral("Sanierungskenndaten"), kenndaten_.get(), false);
  rollup_->InsertPage(QStringLiteral("Heizung"), heizung_.get(), false);
  rollup_->InsertPage(QStringLiteral("Diagramme"), diagramme_.get(), false);
  if (parentWidget()) {
    // The panel follows its parent's size through this filter, as no layout of the parent is
    // relied on.
    parentWidget()->installEventFilter(this);
    // A bar that has its size already sends no resize: the panel takes it now.
    setGeometry(parentWidget()->rect());
  }
  return true;
}

bool CSanVariantenDlg::eventFilter(QObject* watched, QEvent* event) {
  // The panel fills the side bar it sits in.
  if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    setGeometry(parentWidget()->rect());
  }
  return CBaseDialog::eventFilter(watched, event);
}

void CSanVariantenDlg::resizeEvent(QResizeEvent* event) {
  CBaseDialog::resizeEvent(event);
  // The panels' resizer keeps every child at the size it had when the panel was made; here the
  // variant list stands across the top and the rollup takes the bar down to its bottom.
  const int oben = combo_->sizeHint().height();
  combo_->setGeometry(0, 0, width(), oben);
  rollup_->setGeometry(0, oben, width(), std::max(0, height() - oben));
}

void CSanVariantenDlg::UpdateVarianten(Haus* haus, int zeigen) {
  // Read before clear(), which drops the current index. With five variants, zeigen 3 gives index
  // 2; zeigen 0 keeps the current entry, and an empty list (-1) gives 0.
  const int vorher =
      haus && zeigen >= 1 && zeigen <= haus->AnzahlVarianten ? zeigen - 1 : std::max(0, combo_->currentIndex());
  combo_->clear();
  if (!haus || haus->AnzahlVarianten <= 0 || !rahmen_) {
    combo_->setEnabled(false);
    rollup_->EnableAllPages(false);
    return;
  }
  const int n = haus->AnzahlVarianten;
  // Variant 0 has no entry in the list, and OnSelendokVariante computes the chosen variant only,
  // so it is computed here before any page is filled.
  haus->ComputeEndenergie(0);
  haus->ComputeVarianteKosten(0, rahmen_->GetProgrammoptionen());
  for (int v = 1; v <= n; ++v) combo_->addItem(QStringLiteral("Variante %1").arg(v));
  // If Variante 5 (index 4) was selected and three variants remain, the selection falls to index
  // 2, Variante 3.
  const int eintrag = std::min(vorher, n - 1);
  combo_->setCurrentIndex(eintrag);
  OnSelendokVariante(eintrag);
  combo_->setEnabled(true);
  rollup_->EnableAllPages(true);
  rollup_->ExpandAllPages(true);
}

void CSanVariantenDlg::ZeigeVariante(int v) {
  // An empty list has count 0 and so rejects every v. A variant already selected is not computed
  // again; changed data has to come in through UpdateVarianten.
  if (v < 1 || v > combo_->count() || combo_->currentIndex() == v - 1) return;
  combo_->setCurrentIndex(v - 1);
  OnSelendokVariante(v - 1);
}

void CSanVariantenDlg::OnSelendokVariante(int eintrag) {
  // The building comes from the frame, not from the caller, so UpdateVarianten must be given the
  // same one.
  Haus* haus = rahmen_ ? rahmen_->GetHaus() : nullptr;
  const int v = eintrag + 1;
  if (haus && v >= 1 && v <= haus->AnzahlVarianten) {
    // Energy and costs are computed first because the pages show these results.
    haus->ComputeEndenergie(v);
    haus->ComputeVarianteKosten(v, rahmen_->GetProgrammoptionen());
    sanierung_->ShowVariante(*haus, v);
    kenndaten_->ShowVariante(*haus, v, rahmen_->GetProgrammoptionen());
    heizung_->ShowVariante(*haus, v, rahmen_->GetProgrammoptionen());
    diagramme_->ShowVariante(haus, v);
    // The page "Sanierung" may change its height with the variant, so the rollup is laid out after
    // all pages are filled.
    rollup_->LayoutPages();
  }
  update();
}
