/*
 * Offers three search methods as radio buttons and a number of trials beside the first one.
 * VonOptionen copies the options into Verfahren and Anzahl, DoDataExchange moves these between
 * members and controls, and InOptionen copies them back.
 */
#include "app/OptAlgorithmus.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "model/DOptionen.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

OptAlgorithmus::OptAlgorithmus(QWidget* parent) : OptSeite(QStringLiteral("Algorithmus"), 0, parent) {
  auto* layout = new QGridLayout(this);
  auto* gruppe = new QButtonGroup(this);
  const struct {
    int id;
    const char* text;
  } verfahren[] = {{kSchnell, "&Schnellverfahren mit"},
                   {kUnbegrenzt, "S&chnellverfahren mit unbegrenzter Dauer"},
                   {kAlle, "&Alle Varianten durchprobieren"}};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(verfahren[i].text), this);
    SetControlId(r, verfahren[i].id);
    // The group id i is the button's position, 0 to 2, the same numbers InOptionen accepts for
    // Verfahren.
    gruppe->addButton(r, i);
    layout->addWidget(r, i, 0);
  }
  auto* anzahl = new QLineEdit(this);
  SetControlId(anzahl, kAnzahl);
  layout->addWidget(anzahl, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Versuchen"), this), 0, 2);
  layout->setRowStretch(3, 1);
}

void OptAlgorithmus::VonOptionen(const DOptionen& optionen) {
  Verfahren = optionen.ma_Index;
  Anzahl = optionen.ma_Anzahl;
}

void OptAlgorithmus::InOptionen(DOptionen& optionen) const {
  // A value outside 0 to 2, such as -1, leaves the stored method unchanged; the number of trials
  // is written in either case.
  if (Verfahren >= 0 && Verfahren <= 2) optionen.ma_Index = Verfahren;
  optionen.ma_Anzahl = Anzahl;
}

void OptAlgorithmus::DoDataExchange(DatenAustausch& dx) {
  dx.Radio(kSchnell, Verfahren);
  dx.Bereich(kAnzahl, Anzahl, Wertebereiche::kFeldVersuche);
}
