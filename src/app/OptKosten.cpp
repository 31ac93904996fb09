/*
 * Shows the energy prices and three heating cost items as labelled number fields. VonOptionen and
 * InOptionen copy the values between the options and the members, and DoDataExchange moves them
 * between members and fields, with a value range for each. The constructor also ties every field
 * to UpdateFeld, so that leaving one field exchanges that field alone.
 */
#include "app/OptKosten.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/DOptionen.h"
#include "model/Wertebereiche.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"

namespace {

// Adds label, field and unit in columns c, c + 1 and c + 2 of row r. The buddy link lets the
// access key in the label move the focus to the field.
void Zeile(QGridLayout* g, int r, QWidget* eltern, const char* text, int id, const char* einheit, int c = 0) {
  auto* l = new QLabel(QString::fromUtf8(text), eltern);
  auto* e = new QLineEdit(eltern);
  SetControlId(e, id);
  l->setBuddy(e);
  g->addWidget(l, r, c);
  g->addWidget(e, r, c + 1);
  g->addWidget(new QLabel(QString::fromUtf8(einheit), eltern), r, c + 2);
}

}  // namespace

OptKosten::OptKosten(QWidget* parent) : OptSeite(QStringLiteral("Kosten"), 190, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* preise = new QGroupBox(QStringLiteral("Energiepreise"), this);
  auto* pg = new QGridLayout(preise);
  const char* const namen[] = {
      "&Gas", "Heiz&öl", "&Holz", "&Strom", "(s&onstige)", "Ho&lz-Hackschnitzel", "B&raunkohle", "S&teinkohle"};
  // Two columns of four fuels.
  for (int i = 0; i < DHeizung::AnzahlBrennstoffe; ++i) {
    // Each block of fuels is three columns wide: i = 5 goes to row 1, column 3.
    Zeile(pg, i % 4, preise, namen[i], kPreisIds[static_cast<std::size_t>(i)], "EUR/kWh", (i / 4) * 3);
  }
  layout->addWidget(preise);
  auto* kosten = new QGridLayout;
  Zeile(kosten, 0, this, "&Heizkessel austauschen:", kHeizkesselTauschen, "EUR");
  Zeile(kosten, 1, this, "Installation einer &Zentralheizung:", kZentralheizung, "EUR/m² Wohnfläche");
  Zeile(kosten, 2, this, "&Alte Heizung erneuern:", kAlteHeizung, "EUR");
  layout->addLayout(kosten);
  layout->addStretch(1);
  SetzeGroesse(333, 167);
  // A price is checked as its field is left, not only when the page is; only that one, as a
  // stored price out of range is named by the calculation that uses it.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    Feldverlassen::BeimVerlassen(e, this, [this, id = GetControlId(e)] { UpdateFeld(id); });
}

void OptKosten::VonOptionen(const DOptionen& optionen) {
  Preis = optionen.mk_Preis;
  HeizkesselTauschen = optionen.mk_HeizkesselTauschen;
  Zentralheizung = optionen.mk_Zentralheizung;
  AlteHeizung = optionen.mk_AlteHeizung;
}

void OptKosten::InOptionen(DOptionen& optionen) const {
  optionen.mk_Preis = Preis;
  optionen.mk_HeizkesselTauschen = HeizkesselTauschen;
  optionen.mk_Zentralheizung = Zentralheizung;
  optionen.mk_AlteHeizung = AlteHeizung;
}

void OptKosten::DoDataExchange(DatenAustausch& dx) {
  namespace wb = Wertebereiche;
  // The ids need a table, as 1262 and 1264 between the prices belong to cost items. Index i must
  // mean the same fuel in ids, prices and ranges, and in the labels of the constructor.
  for (std::size_t i = 0; i < Preis.size(); ++i) dx.Bereich(kPreisIds[i], Preis[i], wb::kFeldBrennstoffpreise[i]);
  dx.Bereich(kHeizkesselTauschen, HeizkesselTauschen, wb::kFeldKesselkosten);
  dx.Bereich(kZentralheizung, Zentralheizung, wb::kFeldZentralheizungProQm);
  dx.Bereich(kAlteHeizung, AlteHeizung, wb::kFeldAlteHeizungKosten);
}
