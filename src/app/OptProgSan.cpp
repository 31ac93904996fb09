/*
 * Lets the user choose one of three optimisation targets, the limit that belongs to it and the
 * number of results. A click on a target changes only the limit row through ZeigeGrenze; Ziel
 * itself follows in DoDataExchange, which then picks the range for the limit by it. VonOptionen
 * and InOptionen carry the three values between the options and the members.
 */
#include "app/OptProgSan.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/DOptionen.h"
#include "model/Wertebereiche.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

OptProgSan::OptProgSan(QWidget* parent) : OptSeite(QStringLiteral("Optimierung"), 189, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(QStringLiteral("Optimierungskriterien"), this);
  auto* gl = new QVBoxLayout(gruppe);
  auto* knoepfe = new QButtonGroup(this);
  const struct {
    int id;
    const char* text;
  } ziele[] = {{kZiel0, "Maximiere jährliche Einsparung pro 1.000 EUR Investitionskosten"},
               {kZiel1, "Maximiere die &Energieeinsparung bei gegebenen Kosten"},
               {kZiel2, "Minimiere die &Kosten bei gegebenem Verbrauch"}};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(ziele[i].text), gruppe);
    SetControlId(r, ziele[i].id);
    // The group id equals the target number, so idClicked can hand it straight to ZeigeGrenze.
    knoepfe->addButton(r, i);
    gl->addWidget(r);
  }
  auto* grenze = new QHBoxLayout;
  grenzeText_ = new QLabel(QStringLiteral("Kosten/Einsparung"), gruppe);
  SetControlId(grenzeText_, kGrenzeText);
  grenze_ = new QLineEdit(gruppe);
  SetControlId(grenze_, kGrenze);
  grenzeText_->setBuddy(grenze_);
  einheit_ = new QLabel(QStringLiteral("EUR/kWh"), gruppe);
  SetControlId(einheit_, kGrenzeEinheit);
  grenze->addWidget(grenzeText_);
  grenze->addWidget(grenze_);
  grenze->addWidget(einheit_);
  grenze->addStretch(1);
  gl->addLayout(grenze);
  layout->addWidget(gruppe);
  // Hidden until OnSetActive or a click calls ZeigeGrenze with target 1 or 2.
  for (QWidget* w :
       {static_cast<QWidget*>(grenzeText_), static_cast<QWidget*>(grenze_), static_cast<QWidget*>(einheit_)}) {
    w->hide();
  }

  auto* anzahl = new QHBoxLayout;
  auto* vor = new QLabel(QStringLiteral("E&rmittle die"), this);
  auto* feld = new QLineEdit(this);
  SetControlId(feld, kAnzahl);
  vor->setBuddy(feld);
  anzahl->addWidget(vor);
  anzahl->addWidget(feld);
  anzahl->addWidget(new QLabel(QStringLiteral("besten Kombinationen"), this));
  anzahl->addStretch(1);
  layout->addLayout(anzahl);
  layout->addStretch(1);
  SetzeGroesse(244, 125);

  // The limit follows the target at once; the target itself is read when the page is left.
  connect(knoepfe, &QButtonGroup::idClicked, this, [this](int ziel) { ZeigeGrenze(ziel); });
}

void OptProgSan::VonOptionen(const DOptionen& optionen) {
  Ziel = optionen.mo_Index;
  Grenze = optionen.mo_Grenze;
  Anzahl = optionen.mo_Anzahl;
}

void OptProgSan::InOptionen(DOptionen& optionen) const {
  // No target checked (a stored index out of range) keeps the one there was.
  if (Ziel >= 0 && Ziel <= 2) optionen.mo_Index = Ziel;
  optionen.mo_Grenze = Grenze;
  optionen.mo_Anzahl = Anzahl;
}

void OptProgSan::DoDataExchange(DatenAustausch& dx) {
  // Exchanged before the limit, because Ziel selects the branch below; in the other order a newly
  // checked target would have its limit tested against the old target's range.
  dx.Radio(kZiel0, Ziel);
  // The limit is a sum of money or a final energy, as the target says; without either it is
  // neither shown nor read.
  if (Ziel == 1) {
    dx.Bereich(kGrenze, Grenze, Wertebereiche::kFeldKostenlimit);
  } else if (Ziel == 2) {
    dx.Bereich(kGrenze, Grenze, Wertebereiche::kFeldVerbrauchsgrenze);
  } else {
    dx.Wert(kGrenze, Grenze);
  }
  dx.Bereich(kAnzahl, Anzahl, Wertebereiche::kFeldAnzahlErgebnisse);
}

void OptProgSan::OnSetActive() {
  OptSeite::OnSetActive();
  // Brings the limit row in line with Ziel, since checking a button from code raises no idClicked.
  ZeigeGrenze(Ziel);
}

void OptProgSan::ZeigeGrenze(int ziel) {
  // Target 0 has no limit, and a value such as -1 is treated the same way.
  if (ziel != 1 && ziel != 2) {
    for (QWidget* w :
         {static_cast<QWidget*>(grenzeText_), static_cast<QWidget*>(grenze_), static_cast<QWidget*>(einheit_)}) {
      w->hide();
      w->setEnabled(false);
    }
    return;
  }
  // Target 1 gives a cost limit in EUR, target 2 a demand in kWh/(m²a). The number in the field is
  // left as it is when the target changes.
  grenzeText_->setText(ziel == 1 ? QStringLiteral("K&ostenlimit:") : QStringLiteral("&Verbrauch:"));
  einheit_->setText(ziel == 1 ? QStringLiteral("EUR") : QStringLiteral("kWh/(m²a)"));
  for (QWidget* w :
       {static_cast<QWidget*>(grenzeText_), static_cast<QWidget*>(grenze_), static_cast<QWidget*>(einheit_)}) {
    ShowEnableWindow(w, true);
  }
}
