#include "widgets/CHeizungDlg.h"

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "widgets/CValueLabel.h"
#include "widgets/Kennzahllabels.h"

CHeizungDlg::CHeizungDlg(QWidget* parent) : CBaseDialog(parent) {
  setObjectName(QStringLiteral("CHeizungDlg"));
  NeueKennzahlLabels(this, HeizungVorlage(), {&Energietraeger, &Heizenergiebedarf, &Co2, &Verbrauch, &Heizkosten});
}

CHeizungDlg::~CHeizungDlg() = default;

bool CHeizungDlg::OnInitDialog() {
  PlatziereKennzahlLabels(*this, HeizungVorlage());
  Energietraeger->SetStyle(0);
  Energietraeger->SetUnitText(QString());
  Energietraeger->SetValueText(QString());
  // Figures in the one form of every view: no exponent form.
  const std::uint16_t paare = kWertZweiPaare;
  Heizenergiebedarf->SetStyle(paare);
  Heizenergiebedarf->SetUnitText(QStringLiteral("kWh/a"), 0);
  Heizenergiebedarf->SetUnitText(QStringLiteral("kWh/(m²a)"), 1);
  Verbrauch->SetStyle(paare);
  Heizkosten->SetStyle(paare);
  Heizkosten->SetUnitText(QStringLiteral("EUR/a"), 0);
  Heizkosten->SetUnitText(QStringLiteral("EUR/(m²a)"), 1);
  for (CValueLabel* l : {Heizenergiebedarf, Verbrauch}) {
    l->SetZahl(0, 0);
    l->SetZahl(0, 1);
  }
  Heizkosten->SetGeld(0, 0);
  Heizkosten->SetGeldProFlaeche(0, 1);

  // The CO2 figure is not shown: the labels below it close the gap, and the anchoring of the
  // base runs on the places they end up at.
  const HeizungOhneCo2 ohne = HeizungOhneCo2Label(AlsRechteck(Co2->geometry()), AlsRechteck(Verbrauch->geometry()),
                                                  AlsRechteck(Heizkosten->geometry()), height());
  Verbrauch->setGeometry(AlsQRect(ohne.verbrauch));
  Heizkosten->setGeometry(AlsQRect(ohne.kosten));
  resize(width(), ohne.seitenhoehe);
  Co2->hide();

  CBaseDialog::OnInitDialog();
  return true;
}

void CHeizungDlg::ShowVariante(const Haus& haus, int variante, const DOptionen& optionen) {
  Initialisiere();
  const HeizKennzahlen k = BerechneHeizKennzahlen(haus, variante, optionen);
  Energietraeger->SetValueText(QString::fromStdString(k.energietraeger));
  Heizenergiebedarf->SetZahl(k.bedarf, 0);
  Heizenergiebedarf->SetZahl(k.bedarfProFlaeche, 1);
  Verbrauch->SetUnitText(QString::fromStdString(k.verbrauchEinheit), 0);
  Verbrauch->SetUnitText(QString::fromStdString(k.verbrauchEinheitProFlaeche), 1);
  Verbrauch->SetZahl(k.verbrauch, 0);
  Verbrauch->SetZahl(k.verbrauchProFlaeche, 1);
  // Money in whole euros, as every view shows it; per m² with its cents.
  Heizkosten->SetGeld(k.kosten, 0);
  Heizkosten->SetGeldProFlaeche(k.kostenProFlaeche, 1);
  // Zeros of a failed calculation are no figures: the labels say so, the tip says why.
  const QString grund = QString::fromStdString(k.grund);
  const bool ohne = !k.nichtBerechnet.empty();
  Heizenergiebedarf->SetUnitText(ohne ? QString() : QStringLiteral("kWh/a"), 0);
  Heizenergiebedarf->SetUnitText(ohne ? QString() : QStringLiteral("kWh/(m²a)"), 1);
  Heizkosten->SetUnitText(ohne ? QString() : QStringLiteral("EUR/a"), 0);
  Heizkosten->SetUnitText(ohne ? QString() : QStringLiteral("EUR/(m²a)"), 1);
  for (CValueLabel* l : {Heizenergiebedarf, Verbrauch, Heizkosten}) {
    if (ohne) {
      l->SetValueText(QString::fromStdString(k.nichtBerechnet), 0);
      l->SetValueText(QString(), 1);
      l->SetUnitText(QString(), 0);
      l->SetUnitText(QString(), 1);
    }
    l->setToolTip(grund);
  }
  // Figures that rest on a roof the generator could not fit say so beside them.
  QString titel;
  for (const KennzahlLabel& l : HeizungVorlage().labels) {
    if (l.id == kHeizenergiebedarf) titel = QString::fromUtf8(l.caption);
  }
  const bool vorbehalt = !ohne && !k.vorbehalt.empty();
  Heizenergiebedarf->setWindowTitle(
      vorbehalt ? QStringLiteral("%1 (%2)").arg(titel, QString::fromStdString(k.vorbehaltKurz)) : titel);
  if (vorbehalt) {
    for (CValueLabel* l : {Heizenergiebedarf, Verbrauch, Heizkosten})
      l->setToolTip(QString::fromStdString(k.vorbehalt));
  }
  repaint();
}
