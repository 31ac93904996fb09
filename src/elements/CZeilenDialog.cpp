/*
 * Shows kZeilen consecutive rows of a longer list and moves this window with four arrow buttons.
 * Offset is the number of rows above the window, and AktuelleZeile counts from 1 over the whole
 * list, so the selection keeps its row while the window moves. Each arrow handler first stores the
 * visible fields with SaveZeilen, then changes Offset and calls ShowZeilen. UpdateButtons derives
 * the checked radio and the enabled buttons from Offset, AktuelleZeile and Zeilenzahl.
 */
#include "elements/CZeilenDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "elements/CBitmapKnopf.h"
#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "platform/gui/Kennung.h"

CZeilenDialog::CZeilenDialog(const std::array<int, kZeilen>& radios, QWidget* parent, DialogRahmen* rahmen)
    : ZaviDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      radios_(radios),
      dialograhmen_(rahmen) {
  setModal(true);
}

CZeilenDialog::~CZeilenDialog() = default;

// Grid row 0 stays free, because line k goes into row k + 1. The radio takes column 0, the
// callback felder places the fields between, "Details..." goes into column spalte and the arrows
// into the one after it.
void CZeilenDialog::BaueZeilen(QGridLayout* raster, const std::array<int, kZeilen>& details, int spalte,
                               const std::function<void(int k, int r)>& felder) {
  for (int k = 0; k < kZeilen; ++k) {
    const int r = k + 1;
    auto* radio = Mit(new QRadioButton(QString::number(k + 1), this), radios_[k]);
    // The dialog checks the radio of the current row itself, also none at all.
    radio->setAutoExclusive(false);
    raster->addWidget(radio, r, 0);
    connect(radio, &QRadioButton::clicked, this, [this, k] { OnZeile(k + 1); });
    felder(k, r);
    auto* knopf = Mit(new QPushButton(QStringLiteral("Details..."), this), details[k]);
    // Otherwise a focused "Details..." button would take the Enter key from the default button OK.
    knopf->setAutoDefault(false);
    connect(knopf, &QPushButton::clicked, this, [this, k] { OnDetails(k + 1); });
    raster->addWidget(knopf, r, spalte);
  }
  raster->setColumnStretch(1, 3);
  BauePfeile(raster, 1, spalte + 1);
}

// Returns false with selection and window unchanged if the rows cannot be stored. After true the
// dialog is disabled, and stays so until EndeDetails is called.
bool CZeilenDialog::BeginneDetails(int k) {
  if (!SaveZeilen(1)) return false;
  AktuelleZeile = Offset + k;
  UpdateButtons();
  setEnabled(false);
  return true;
}

// Shows the rows afresh, as the details may have changed what they display.
void CZeilenDialog::EndeDetails() {
  setEnabled(true);
  ShowZeilen();
}

void CZeilenDialog::BauePfeile(QGridLayout* raster, int zeile, int spalte) {
  auto* pfeile = new QVBoxLayout;
  const std::pair<int, const char*> knoepfe[] = {
      {IdAnfang, "BIT_M_UP"}, {IdZeileAuf, "BIT_UP"}, {IdZeileAb, "BIT_DOWN"}, {IdEnde, "BIT_M_DOWN"}};
  // Paired with knoepfe by index, so both arrays must keep the same order.
  void (CZeilenDialog::*handler[])() = {&CZeilenDialog::OnAnfang, &CZeilenDialog::OnZeileAuf,
                                        &CZeilenDialog::OnZeileAb, &CZeilenDialog::OnEnde};
  for (int i = 0; i < 4; ++i) {
    auto* k = new CBitmapKnopf(this);
    SetControlId(k, knoepfe[i].first);
    k->LoadBitmaps(QString::fromLatin1(knoepfe[i].second));
    k->SizeToContent();
    connect(k, &QAbstractButton::clicked, this, handler[i]);
    pfeile->addWidget(k);
  }
  raster->addLayout(pfeile, zeile, spalte, kZeilen, 1);
}

QPushButton* CZeilenDialog::Knopf(QHBoxLayout* leiste, int id, const QString& text) {
  return Leistenknopf(leiste, this, id, text);
}

// The three buttons that act on a selected row start disabled; UpdateButtons enables them once a
// row in view is current.
QHBoxLayout* CZeilenDialog::BaueKnopfleiste() {
  auto* leiste = new QHBoxLayout;
  auto* ok = Knopf(leiste, IdOk, QStringLiteral("&OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  auto* ausDB = Knopf(leiste, IdAusDB, QStringLiteral("Aus &DB..."));
  ausDB->setEnabled(false);
  connect(ausDB, &QPushButton::clicked, this, [this] { OnAusDB(); });
  auto* nachDB = Knopf(leiste, IdNachDB, QStringLiteral("&Nach DB..."));
  nachDB->setEnabled(false);
  connect(nachDB, &QPushButton::clicked, this, [this] { OnNachDB(); });
  auto* loeschen = Knopf(leiste, IdLoeschen, QStringLiteral("&Löschen"));
  loeschen->setEnabled(false);
  connect(loeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });
  connect(Knopf(leiste, IdAbbrechen, QStringLiteral("&Abbrechen")), &QPushButton::clicked, this,
          [this] { OnCancel(); });
  // The guide's section on the element dialogs, opened over this dialog.
  SetHilfethema(this, QStringLiteral("bauteile"));
  connect(Knopf(leiste, IdHilfe, QStringLiteral("&Hilfe")), &QPushButton::clicked, this, [this] {
    if (dialograhmen_) dialograhmen_->ZeigeHilfe(this, Hilfethema(this));
  });
  return leiste;
}

void CZeilenDialog::Aktiviere(int id, bool an) {
  if (QWidget* w = GetDlgItem(id)) w->setEnabled(an);
}

// Hands the focus on only if the control id has it. Must be called before that control is
// disabled, because a disabled widget loses the focus and Qt would pick the successor itself.
void CZeilenDialog::Weg(int id, int ziel) {
  QWidget* w = GetDlgItem(id);
  if (w && w->hasFocus()) {
    if (QWidget* z = GetDlgItem(ziel)) z->setFocus(Qt::OtherFocusReason);
  }
}

void CZeilenDialog::ClearAuswahl() {
  for (int id : radios_) {
    if (auto* r = qobject_cast<QRadioButton*>(GetDlgItem(id))) r->setChecked(false);
  }
}

void CZeilenDialog::UpdateButtons() {
  // The radios are not exclusive, so the old mark has to be removed explicitly.
  ClearAuswahl();
  // Position of the current row within the window. AktuelleZeile 4 gives 2 at Offset 2, so the
  // second radio is checked; at Offset 4 it gives 0, the row lies above the window and no radio is
  // checked.
  const int zeile = AktuelleZeile - Offset;
  if (zeile >= 1 && zeile <= kZeilen) {
    if (auto* r = qobject_cast<QRadioButton*>(GetDlgItem(radios_[static_cast<std::size_t>(zeile - 1)])))
      r->setChecked(true);
    Aktiviere(IdLoeschen, true);
    Aktiviere(IdAusDB, true);
    Aktiviere(IdNachDB, MitNachDB());
  } else {
    for (int id : {IdLoeschen, IdAusDB, IdNachDB}) Weg(id, IdAbbrechen);
    Aktiviere(IdLoeschen, false);
    Aktiviere(IdAusDB, false);
    Aktiviere(IdNachDB, false);
  }
  // Stays enabled at the end of the list too, where OnZeileAb appends a row. Enabled first because
  // it may receive the focus just below.
  Aktiviere(IdZeileAb, true);
  if (Offset == 0) {
    Weg(IdZeileAuf, IdZeileAb);
    Weg(IdAnfang, IdZeileAb);
    Aktiviere(IdZeileAuf, false);
    Aktiviere(IdAnfang, false);
  } else {
    Aktiviere(IdZeileAuf, true);
    Aktiviere(IdAnfang, true);
  }
  if (Offset + kZeilen == Zeilenzahl) {
    Weg(IdEnde, IdZeileAuf);
    Aktiviere(IdEnde, false);
  } else {
    Aktiviere(IdEnde, true);
  }
}

// Turns the position in the window into a row of the whole list: Offset 2 and k 2 select row 4.
void CZeilenDialog::OnZeile(int k) {
  AktuelleZeile = Offset + k;
  UpdateButtons();
}

void CZeilenDialog::OnZeileAuf() {
  // If storing fails, the window must not move, or the fields would be refilled and the input
  // lost.
  if (!SaveZeilen(1)) return;
  if (Offset > 0) {
    --Offset;
    ShowZeilen();
  }
}

void CZeilenDialog::OnAnfang() {
  if (!SaveZeilen(1)) return;
  if (Offset > 0) {
    Offset = 0;
    ShowZeilen();
  }
}

void CZeilenDialog::OnEnde() {
  if (!SaveZeilen(1)) return;
  if (Offset < Zeilenzahl - 4) {
    // Puts the last row of the list on the last line of the window.
    Offset = Zeilenzahl - kZeilen;
    ShowZeilen();
  }
}

void CZeilenDialog::OnZeileAb() {
  if (!SaveZeilen(1)) return;
  // At this Offset the last line shows row kMaxZeilen, so the list can neither scroll nor grow
  // further.
  if (Offset >= kMaxZeilen - kZeilen) return;
  // The window already ends at the last row: a new one is made before Offset moves, so that the
  // line coming into view has a row behind it.
  if (Offset >= Zeilenzahl - kZeilen) NeueZeile();
  ++Offset;
  ShowZeilen();
}
