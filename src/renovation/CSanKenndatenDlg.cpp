#include "renovation/CSanKenndatenDlg.h"

#include <cmath>

#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/VariantenRahmen.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/core/Kennzahlen.h"
#include "widgets/CValueLabel.h"
#include "widgets/Kennzahllabels.h"

CSanKenndatenDlg::CSanKenndatenDlg(VariantenRahmen* rahmen, QWidget* parent)
    : CBaseDialog(parent), rahmen_(rahmen) {
  auto label = [this](const char* text, int id) {
    auto* l = new CValueLabel(QString::fromUtf8(text), this);
    SetControlId(l, id);
    connect(l, &CValueLabel::clicked, this, [this, id] { OnKenngroesse(id); });
    // The box leads to the detail view: the pointer and the tip say so.
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(QString::fromStdString(VariantenRegeln::TipDetailansicht(id - IdKosten)));
    return l;
  };
  kosten_ = label("Sanierungskosten", IdKosten);
  kea_ = label("KEA", IdKea);
  co2_ = label("CO2", IdCo2);
  energie_ = label("Energieeinsparung", IdEnergie);
  heizkosten_ = label("Heizkosteneinsparung", IdHeizkosten);
}

CSanKenndatenDlg::~CSanKenndatenDlg() = default;

bool CSanKenndatenDlg::OnInitDialog() {
  // Amounts of money in whole euros, as every view shows them, per m² with their cents; the
  // energy in the one form of every figure (no exponent form). A building without reference
  // area has no figures per m²: "###".
  kosten_->SetStyle(kWertKlickbar | kWertZweiPaare);
  kosten_->SetUnitText(QStringLiteral("EUR"), 0);
  kosten_->SetUnitText(QStringLiteral("EUR/m²"), 1);
  kosten_->SetGeld(0.0, 0);
  kosten_->SetGeldProFlaeche(0.0, 1);
  kea_->hide();
  co2_->hide();
  energie_->SetStyle(kWertKlickbar | kWertZweiPaare);
  energie_->SetUnitText(QStringLiteral("kWh/a"), 0);
  energie_->SetUnitText(QStringLiteral("kWh/(m²a)"), 1);
  energie_->SetZahl(0.0, 0);
  energie_->SetZahl(0.0, 1);
  heizkosten_->SetStyle(kWertKlickbar | kWertZweiPaare);
  heizkosten_->SetUnitText(QStringLiteral("EUR/a"), 0);
  heizkosten_->SetUnitText(QStringLiteral("EUR/(m²a)"), 1);
  heizkosten_->SetGeld(0.0, 0);
  heizkosten_->SetGeldProFlaeche(0.0, 1);
  // "KEA" and "CO2" are hidden; the two labels below them move up into their place. The
  // anchoring of the base runs on the places they end up at.
  PlatziereKennzahlLabels(*this, SanKenndatenVorlage());
  return CBaseDialog::OnInitDialog();
}

CValueLabel* CSanKenndatenDlg::Label(int id) const {
  switch (id) {
    case IdKosten: return kosten_;
    case IdKea: return kea_;
    case IdCo2: return co2_;
    case IdEnergie: return energie_;
    case IdHeizkosten: return heizkosten_;
    default: return nullptr;
  }
}

void CSanKenndatenDlg::ShowVariante(const Haus& haus, int v, const DOptionen& optionen) {
  variante_ = v;
  const VariantenRegeln::Kenndaten k = VariantenRegeln::BerechneKenndaten(haus, v, optionen);
  kosten_->SetGeld(k.kosten, 0);
  kosten_->SetGeldProFlaeche(k.kostenQm, 1);
  energie_->SetZahl(k.einsparung, 0);
  energie_->SetZahl(k.einsparungQm, 1);
  heizkosten_->SetGeld(k.heizkosten, 0);
  heizkosten_->SetGeldProFlaeche(k.heizkostenQm, 1);
  // Savings of a balance that could not be computed: the labels say so, the tip says why.
  const bool ohne = !k.nichtBerechnet.empty();
  const std::pair<CValueLabel*, std::pair<const char*, const char*>> einheiten[] = {
      {energie_, {"kWh/a", "kWh/(m²a)"}}, {heizkosten_, {"EUR/a", "EUR/(m²a)"}}};
  for (const auto& [l, e] : einheiten) {
    l->SetUnitText(ohne ? QString() : QString::fromUtf8(e.first), 0);
    l->SetUnitText(ohne ? QString() : QString::fromUtf8(e.second), 1);
    if (ohne) {
      l->SetValueText(QString::fromStdString(k.nichtBerechnet), 0);
      l->SetValueText(QString(), 1);
    }
    l->setToolTip(Tip(l, k.grund));
  }
  // Costs resting on an impossible value: no figure either.
  kosten_->SetUnitText(k.ohneKosten ? QString() : QStringLiteral("EUR"), 0);
  kosten_->SetUnitText(k.ohneKosten ? QString() : QStringLiteral("EUR/m²"), 1);
  if (k.ohneKosten) {
    kosten_->SetValueText(QString::fromStdString(k.nichtBerechnet), 0);
    kosten_->SetValueText(QString(), 1);
  }
  kosten_->setToolTip(Tip(kosten_, k.ohneKosten ? k.grund : std::string()));
  for (CValueLabel* l : {kosten_, energie_, heizkosten_}) l->update();
}

QString CSanKenndatenDlg::Tip(const CValueLabel* l, const std::string& grund) const {
  // Why a figure is missing, then where the box leads.
  const QString link = QString::fromStdString(VariantenRegeln::TipDetailansicht(GetControlId(l) - IdKosten));
  return grund.empty() ? link : QString::fromStdString(grund) + QStringLiteral("\n\n") + link;
}

void CSanKenndatenDlg::OnKenngroesse(int id) {
  VariantenRahmen* rahmen = rahmen_;
  if (rahmen && variante_ > 0)
    PosteNachricht(rahmen->Fenster(), PrivateNachricht::SanDetailOeffnen(id - IdKosten, variante_));
}
