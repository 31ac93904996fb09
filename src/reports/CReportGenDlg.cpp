/*
 * Builds the panel's tree and presets from one file and turns the checked boxes into a list of
 * detail keys for the main window. A show or hide with an empty tree runs LoadVorgaben, which
 * fills vorgaben_, the tree and the combo box together, applies the first preset if the file
 * loaded, and sends a request. Later changes of boxes or preset stay in the tree until
 * OnAktualisieren gathers the keys. The rows hold indices into vorgaben_, so tree and vorgaben_
 * must be rebuilt together. While code sets boxes itself, setzt_ keeps OnItemChanged from
 * answering.
 */
#include "reports/CReportGenDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include <filesystem>

#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "reports/ErgebnisRahmen.h"

namespace {

// Both roles live on column 0 of a row: the index of the section in vorgaben_.abschnitte and, in
// kRolleDetail, the index of the detail within it, or -1 on a section's own row.
constexpr int kRolleAbschnitt = Qt::UserRole;
constexpr int kRolleDetail = Qt::UserRole + 1;

QPushButton* Knopf(QWidget* parent, int id, const QString& text, const QRect& lage) {
  auto* k = new QPushButton(text, parent);
  SetControlId(k, id);
  k->setGeometry(lage);
  k->setAutoDefault(false);
  return k;
}

}  // namespace

CReportGenDlg::CReportGenDlg(ErgebnisRahmen* rahmen, QWidget* parent, std::string ordner)
    : CRightBaseDialog(parent), rahmen_(rahmen), ordner_(std::move(ordner)) {
  setObjectName(QStringLiteral("CReportGenDlg"));
  auto* schliessen = Knopf(this, IdSchliessen, QStringLiteral("Schließen"), {0, 4, 100, 24});
  auto* drucken = Knopf(this, IdDrucken, QStringLiteral("Drucken..."), {104, 4, 100, 24});
  auto* vorschau = Knopf(this, IdVorschau, QStringLiteral("Druckvorschau"), {104, 32, 100, 24});
  auto* aktualisieren = Knopf(this, IdAktualisieren, QStringLiteral("Aktualisieren"), {0, 32, 100, 24});
  combo_ = new QComboBox(this);
  SetControlId(combo_, IdVoreinstellung);
  combo_->setGeometry(0, 62, 204, 24);
  baum_ = new QTreeWidget(this);
  SetControlId(baum_, IdBaum);
  baum_->setHeaderHidden(true);
  baum_->setRootIsDecorated(true);
  // Names are not cut ("Heizkosteneinsparu..."): the column is as wide as the longest, and a
  // narrow panel scrolls sideways.
  baum_->header()->setStretchLastSection(false);
  baum_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

  connect(schliessen, &QPushButton::clicked, this, [this] { OnSchliessen(); });
  connect(drucken, &QPushButton::clicked, this, [this] { OnFilePrint(); });
  connect(vorschau, &QPushButton::clicked, this, [this] { OnFilePrintPreview(); });
  connect(aktualisieren, &QPushButton::clicked, this, [this] { OnAktualisieren(); });
  // activated comes only from a choice by the user; setCurrentIndex does not raise it, so
  // LoadVorgaben calls the handler itself.
  connect(combo_, qOverload<int>(&QComboBox::activated), this, [this] { OnSelendokVoreinstellung(); });
  connect(baum_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { OnItemChanged(item); });
}

CReportGenDlg::~CReportGenDlg() = default;

bool CReportGenDlg::OnInitDialog() {
  Platziere();
  CRightBaseDialog::OnInitDialog();
  for (int id : {IdSchliessen, IdDrucken, IdVorschau, IdAktualisieren, IdVoreinstellung}) {
    m_Resizer.SetAnchorById(id, CDlgResizer::KEEPNEAR | CDlgResizer::KEEPSIZE,
                            CDlgResizer::KEEPNEAR | CDlgResizer::KEEPSIZE);
  }
  m_Resizer.SetAnchor(baum_, CDlgResizer::KEEPNEAR | CDlgResizer::KEEPSIZE, 0);
  return true;
}

void CReportGenDlg::Platziere() {
  // The tree fills the panel below the presets, as wide as the panel: the names of its entries
  // are long.
  const int oben = combo_->geometry().bottom() + 1 + 4;
  // With the combo box at y 62 and 24 high, bottom() is 85, so the tree starts at 90; a panel 600
  // high gives it 510. It gets no narrower than the combo box and no lower than 40.
  baum_->setGeometry(0, oben, std::max(combo_->width(), width()), std::max(40, height() - oben));
}

void CReportGenDlg::resizeEvent(QResizeEvent* event) {
  CRightBaseDialog::resizeEvent(event);
  if (baum_) {
    baum_->setGeometry(baum_->x(), baum_->y(), std::max(combo_->width(), width() - baum_->x()),
                       std::max(40, height() - baum_->y()));
  }
}

void CReportGenDlg::showEvent(QShowEvent* event) {
  CRightBaseDialog::showEvent(event);
  OnShowWindow();
}

void CReportGenDlg::hideEvent(QHideEvent* event) {
  CRightBaseDialog::hideEvent(event);
  OnShowWindow();
}

void CReportGenDlg::OnShowWindow() {
  // A filled tree is left alone, so hiding and showing again keeps the user's checks. If a load
  // yields no section, the next show or hide reads the file again.
  if (baum_->topLevelItemCount() > 0) return;
  // Setting the caption shows the panel: only when it changes.
  if (windowTitle() != QStringLiteral("Report")) setWindowTitle(QStringLiteral("Report"));
  LoadVorgaben();
}

void CReportGenDlg::LoadVorgaben() {
  const std::string pfad = (std::filesystem::path(ordner_) / "ReportVorgaben.xml").string();
  std::string fehler;
  const bool ok = vorgaben_.Lade(pfad, &fehler);
  setzt_ = true;
  baum_->clear();
  combo_->clear();
  for (std::size_t a = 0; a < vorgaben_.abschnitte.size(); ++a) {
    const ReportVorgaben::Abschnitt& abschnitt = vorgaben_.abschnitte[a];
    auto* item = new QTreeWidgetItem(baum_, {QString::fromStdString(abschnitt.name)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setToolTip(0, item->text(0));
    item->setData(0, kRolleAbschnitt, static_cast<int>(a));
    item->setData(0, kRolleDetail, -1);
    for (std::size_t d = 0; d < abschnitt.details.size(); ++d) {
      auto* kind = new QTreeWidgetItem(item, {QString::fromStdString(abschnitt.details[d].name)});
      kind->setFlags(kind->flags() | Qt::ItemIsUserCheckable);
      kind->setCheckState(0, Qt::Unchecked);
      kind->setToolTip(0, kind->text(0));
      kind->setData(0, kRolleAbschnitt, static_cast<int>(a));
      kind->setData(0, kRolleDetail, static_cast<int>(d));
    }
    item->setExpanded(true);
  }
  for (std::size_t p = 0; p < vorgaben_.voreinstellungen.size(); ++p) {
    combo_->addItem(QString::fromStdString(vorgaben_.voreinstellungen[p].name), static_cast<int>(p));
  }
  setzt_ = false;
  if (ok) {
    // The entry with -1 comes last, so index 0 is the first preset if the file has one; otherwise
    // it is this entry, and the handler leaves the boxes unchecked.
    combo_->addItem(TextBenutzerDefiniert(), -1);
    combo_->setCurrentIndex(0);
    OnSelendokVoreinstellung();
  } else {
    ZeigeMeldung(this, Meldung{TitelFehler(), TextFehler(), Knoepfe::Ok, Symbol::Fehler, Antwort::Ok});
  }
  // Also after an error: the report follows what was read.
  OnAktualisieren();
}

void CReportGenDlg::ClearChecks() {
  setzt_ = true;
  for (int i = 0; i < baum_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* a = baum_->topLevelItem(i);
    a->setCheckState(0, Qt::Unchecked);
    for (int j = 0; j < a->childCount(); ++j) a->child(j)->setCheckState(0, Qt::Unchecked);
  }
  setzt_ = false;
}

void CReportGenDlg::OnSelendokVoreinstellung() {
  const int p = combo_->currentData().isValid() ? combo_->currentData().toInt() : -1;
  if (p < 0 || p >= static_cast<int>(vorgaben_.voreinstellungen.size())) return;
  baum_->setUpdatesEnabled(false);
  ClearChecks();
  // ClearChecks has lowered the guard at its end, so it must be raised again before the preset's
  // boxes are set.
  setzt_ = true;
  for (const ReportVorgaben::Eintrag& e : vorgaben_.voreinstellungen[static_cast<std::size_t>(p)].eintraege) {
    // Row numbers equal the indices in vorgaben_ because LoadVorgaben adds the rows in order. An
    // index outside the tree gives null, and that entry is skipped.
    QTreeWidgetItem* a = baum_->topLevelItem(e.abschnitt);
    if (!a) continue;
    QTreeWidgetItem* item = e.detail < 0 ? a : a->child(e.detail);
    if (item) item->setCheckState(0, Qt::Checked);
  }
  setzt_ = false;
  baum_->setUpdatesEnabled(true);
}

void CReportGenDlg::OnItemChanged(QTreeWidgetItem* item) {
  if (setzt_ || !item) return;
  // The check marks set below raise itemChanged again; without the guard each would run this
  // method anew, and a section's update would spread back to all its details.
  setzt_ = true;
  const bool an = item->checkState(0) == Qt::Checked;
  if (!item->parent()) {
    // A section takes all its details along.
    for (int j = 0; j < item->childCount(); ++j)
      item->child(j)->setCheckState(0, an ? Qt::Checked : Qt::Unchecked);
  } else {
    // A section is checked while any of its details is.
    QTreeWidgetItem* a = item->parent();
    // With three details and only the second checked, eins ends true and the section is checked;
    // clearing that one leaves it false and clears the section.
    bool eins = false;
    for (int j = 0; j < a->childCount(); ++j) eins = eins || a->child(j)->checkState(0) == Qt::Checked;
    a->setCheckState(0, eins ? Qt::Checked : Qt::Unchecked);
  }
  setzt_ = false;
}

void CReportGenDlg::OnAktualisieren() {
  schluessel_.clear();
  for (int i = 0; i < baum_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* a = baum_->topLevelItem(i);
    for (int j = 0; j < a->childCount(); ++j) {
      QTreeWidgetItem* d = a->child(j);
      if (d->checkState(0) != Qt::Checked) continue;
      // Detail rows hold real indices, so the casts meet no -1; they fit as long as vorgaben_ is
      // the one the tree was built from.
      const auto ai = static_cast<std::size_t>(d->data(0, kRolleAbschnitt).toInt());
      const auto di = static_cast<std::size_t>(d->data(0, kRolleDetail).toInt());
      schluessel_.push_back(QString::fromStdString(vorgaben_.abschnitte[ai].details[di].schluessel));
    }
  }
  // An empty list is posted too; without a main window the keys are only stored in schluessel_.
  if (rahmen_) PosteNachricht(rahmen_->Fenster(), PrivateNachricht::ReportNeu(schluessel_));
}

void CReportGenDlg::OnFilePrint() {
  if (rahmen_) SendeNachricht(rahmen_->Nachrichtenziel(), PrivateNachricht::ReportDrucken());
}

void CReportGenDlg::OnFilePrintPreview() {
  if (rahmen_) SendeNachricht(rahmen_->Nachrichtenziel(), PrivateNachricht::ReportVorschau());
}

void CReportGenDlg::OnSchliessen() {
  if (rahmen_) PosteNachricht(rahmen_->Fenster(), PrivateNachricht::ReportSchliessen());
}
