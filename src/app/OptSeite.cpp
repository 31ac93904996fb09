/*
 * Moves a page's values in two stages: between controls and members through the derived class's
 * DoDataExchange, and between members and the sheet's copy through VonOptionen and InOptionen.
 */
#include "app/OptSeite.h"

#include <QFontMetrics>

#include "app/Optionen.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

OptSeite::OptSeite(QString titel, int vorlage, QWidget* parent)
    : QWidget(parent), titel_(std::move(titel)), vorlage_(vorlage) {}

OptSeite::~OptSeite() = default;

bool OptSeite::UpdateData(bool speichern) {
  return DatenAustausch::Austauschen(this, speichern, [this](DatenAustausch& dx) { DoDataExchange(dx); });
}

bool OptSeite::UpdateFeld(int id) {
  return DatenAustausch::Austauschen(
      this, true, [this](DatenAustausch& dx) { DoDataExchange(dx); }, id);
}

QWidget* OptSeite::GetDlgItem(int id) const { return FindControl(this, id); }

void OptSeite::OnSetActive() {
  if (sheet_) VonOptionen(sheet_->Daten);
  UpdateData(false);
}

bool OptSeite::OnKillActive() {
  // A refused check returns before InOptionen, so the sheet's copy keeps its earlier values.
  if (!UpdateData(true)) return false;
  if (sheet_) InOptionen(sheet_->Daten);
  return true;
}

void OptSeite::SetzeGroesse(int breite, int hoehe) {
  const QFontMetrics fm(font());
  // Multiplying first keeps the fraction: 200 units at width 7 give 350 pixels, while 7 / 4 first
  // would give 200.
  setMinimumSize(breite * fm.averageCharWidth() / 4, hoehe * fm.height() / 8);
}
