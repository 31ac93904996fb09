/*
 * Routes each way of ending the dialog through done: accept and reject call OnOK and OnCancel,
 * these call EndDialog, and done closes the dialog before it emits geschlossen. An override of
 * OnOK must therefore end with EndDialog, as accept would call it again.
 */
#include "platform/gui/ZaviDialog.h"

#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

ZaviDialog::ZaviDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

ZaviDialog::~ZaviDialog() = default;

bool ZaviDialog::UpdateData(bool speichern) {
  return DatenAustausch::Austauschen(this, speichern, [this](DatenAustausch& dx) { DoDataExchange(dx); });
}

bool ZaviDialog::UpdateFeld(int id) {
  return DatenAustausch::Austauschen(
      this, true, [this](DatenAustausch& dx) { DoDataExchange(dx); }, id);
}

QWidget* ZaviDialog::GetDlgItem(int id) const { return FindControl(this, id); }

void ZaviDialog::Initialisiere() {
  // imInit_ stops a second run when OnInitDialog itself shows the dialog.
  if (initialisiert_ || imInit_) return;
  imInit_ = true;
  OnInitDialog();
  imInit_ = false;
  initialisiert_ = true;
}

void ZaviDialog::setVisible(bool visible) {
  if (visible) Initialisiere();
  QDialog::setVisible(visible);
}

bool ZaviDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void ZaviDialog::DoDataExchange(DatenAustausch&) {}

void ZaviDialog::OnOK() {
  // A refused check leaves the dialog open.
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void ZaviDialog::OnCancel() { EndDialog(IDCANCEL); }

void ZaviDialog::EndDialog(int ergebnis) { done(ergebnis); }

void ZaviDialog::done(int ergebnis) {
  QDialog::done(ergebnis);
  emit geschlossen(ergebnis);
}

void ZaviDialog::accept() { OnOK(); }

void ZaviDialog::reject() { OnCancel(); }

int ZaviDialog::DoModal() {
  // exec shows the dialog through setVisible, where the repeated call does nothing.
  Initialisiere();
  return exec();
}
