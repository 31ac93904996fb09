/*
 * Sets the fuel, running hours and distribution efficiency assumed for a renovated heating, each
 * either entered or taken from the existing one through its own check box. VonOptionen loads the
 * members, using the values of BestandsHeizung wherever a box is set, and InOptionen writes them
 * back. While the page is open, setting a box copies the existing value into its control, and
 * Freigeben locks the controls whose box is set. Efficiencies are percentages on the page and
 * fractions in the options.
 */
#include "app/OptSanHeizung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Namensliste.h"

namespace {

// The position in the list is the fuel code, so the order must not change: Gas is 0 and Strom is
// 3.
const char* const kBrennstoffe[OptSanHeizung::kAnzahlBrennstoffe] = {"Gas", "Öl", "fester Brennstoff", "Strom",
                                                                     "(sonstige)"};

// The text is also the key by which ProzentDerVerteilung finds the percentage.
const struct {
  const char* text;
  double prozent;
} kVerteilungen[] = {{"Stockwerksheizung mit (mehreren) Wärmeerzeugern in den Räumen", 100},
                     {"Stockwerksheizung mit einem Wärmeerzeuger innerhalb der Wohnung", 98},
                     {"Zentralheizung (Wärmeerzeugung im Gebäude)", 96},
                     {"Blockheizung (Wärmeerzeugung für mehrere Gebäude)", 93}};

// A fuel code as the list shows it: codes 5 to 7 have no entry.
int ListenIndex(int brennstoff) {
  // Code 4 gives entry 4; code 5 gives -1, which leaves the combo box without a selection.
  return brennstoff >= 0 && brennstoff < OptSanHeizung::kAnzahlBrennstoffe ? brennstoff : -1;
}

}  // namespace

OptSanHeizung::OptSanHeizung(QWidget* parent) : OptSeite(QStringLiteral("Sanierung"), 199, parent) {
  // Held as a function, so the document is looked up anew at each call. It gives the first heating
  // of the application's document, or null when application, document, building or heating is
  // missing.
  Bestand = []() -> const DHeizung* {
    CZAVIApp* app = CZAVIApp::Instanz();
    Haus* haus = app && app->GetDocument() ? app->GetDocument()->GetHaus() : nullptr;
    return haus && haus->Heizungen.GetSize() > 0 ? haus->Heizungen[0] : nullptr;
  };

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Wärmeerzeuger für das sanierte Heizungssystem"), this));

  auto* traeger = new QGroupBox(QStringLiteral("Energie&träger"), this);
  auto* tg = new QGridLayout(traeger);
  brennstoff_ = new QComboBox(traeger);
  SetControlId(brennstoff_, kBrennstoff);
  for (const char* b : kBrennstoffe) brennstoff_->addItem(QString::fromUtf8(b));
  ZeigeNamenGekuerzt(brennstoff_);
  brennstoffBestand_ = new QCheckBox(QStringLiteral("&wie Bestand"), traeger);
  SetControlId(brennstoffBestand_, kBrennstoffBestand);
  tg->addWidget(brennstoff_, 0, 0);
  tg->addWidget(brennstoffBestand_, 0, 1);
  layout->addWidget(traeger);

  auto* dauer = new QGroupBox(QStringLiteral("&Einschaltdauer"), this);
  auto* dg = new QGridLayout(dauer);
  stunden_ = new QLineEdit(dauer);
  SetControlId(stunden_, kStunden);
  stundenBestand_ = new QCheckBox(QStringLiteral("wie &Bestand"), dauer);
  SetControlId(stundenBestand_, kStundenBestand);
  dg->addWidget(stunden_, 0, 0);
  dg->addWidget(new QLabel(QStringLiteral("h/Jahr"), dauer), 0, 1);
  dg->addWidget(stundenBestand_, 0, 2);
  layout->addWidget(dauer);

  auto* vert = new QGroupBox(QStringLiteral("Verteilungs&nutzungsgrad"), this);
  auto* vg = new QGridLayout(vert);
  verteilung_ = new QComboBox(vert);
  verteilung_->setEditable(true);
  // Text typed by hand is not added to the list, which stays equal to kVerteilungen.
  verteilung_->setInsertPolicy(QComboBox::NoInsert);
  SetControlId(verteilung_, kVerteilung);
  for (const auto& v : kVerteilungen) verteilung_->addItem(QString::fromUtf8(v.text));
  ZeigeNamenGekuerzt(verteilung_);
  prozent_ = new QLineEdit(vert);
  SetControlId(prozent_, kNutzungsgrad);
  verteilungBestand_ = new QCheckBox(QStringLiteral("wie Be&stand"), vert);
  SetControlId(verteilungBestand_, kVerteilungBestand);
  vg->addWidget(verteilung_, 0, 0, 1, 3);
  vg->addWidget(prozent_, 1, 0);
  vg->addWidget(new QLabel(QStringLiteral("%"), vert), 1, 1);
  vg->addWidget(verteilungBestand_, 1, 2);
  layout->addWidget(vert);
  layout->addStretch(1);
  SetzeGroesse(222, 165);

  // Setting a box or a text from code raises neither clicked nor activated, so filling the page
  // does not run these handlers.
  connect(brennstoffBestand_, &QCheckBox::clicked, this, [this] { OnBrennstoffBestand(); });
  connect(stundenBestand_, &QCheckBox::clicked, this, [this] { OnStundenBestand(); });
  connect(verteilungBestand_, &QCheckBox::clicked, this, [this] { OnVerteilungBestand(); });
  connect(verteilung_, qOverload<int>(&QComboBox::activated), this, [this](int i) { OnVerteilungGewaehlt(i); });
}

// The whole text must match, upper and lower case included; -1 tells the caller that it is no
// listed kind.
double OptSanHeizung::ProzentDerVerteilung(const QString& text) {
  for (const auto& v : kVerteilungen) {
    if (text == QString::fromUtf8(v.text)) return v.prozent;
  }
  return -1;
}

// Returns a copy, so no pointer into the document is kept, and a default DHeizung when there is no
// existing heating; callers need no null check.
DHeizung OptSanHeizung::BestandsHeizung() const {
  const DHeizung* h = Bestand ? Bestand() : nullptr;
  return h ? *h : DHeizung();
}

void OptSanHeizung::VonOptionen(const DOptionen& optionen) {
  const DHeizung bestand = BestandsHeizung();
  // Taken from the options even when the existing fuel is shown, because InOptionen falls back on
  // it. With an existing fuel of 6 and a stored 1, the list has no selection and 1 is written
  // back.
  brennstoffVorher_ = optionen.ms_Brennstoff;
  BrennstoffBeibehalten = optionen.ms_BrennstoffBeibehalten;
  BrennstoffIndex = ListenIndex(BrennstoffBeibehalten ? bestand.Brennstoff : optionen.ms_Brennstoff);
  StundenBeibehalten = optionen.ms_baBeibehalten;
  Stunden = StundenBeibehalten ? bestand.Einschaltdauer : optionen.ms_ba;
  VerteilungBeibehalten = optionen.ms_VertBeibehalten;
  Verteilung = QString::fromStdString(VerteilungBeibehalten ? bestand.Verteilung : optionen.ms_Vert);
  // A fraction of 0.96 becomes 96 here and is divided by 100 again in InOptionen.
  Prozent = (VerteilungBeibehalten ? bestand.Verteilungsnutzungsgrad : optionen.ms_EtaV) * 100;
}

void OptSanHeizung::InOptionen(DOptionen& optionen) const {
  optionen.ms_BrennstoffBeibehalten = BrennstoffBeibehalten;
  // A list without selection (the existing fuel is one the list does not name) keeps the
  // fuel the options had, so that they always hold a fuel code.
  optionen.ms_Brennstoff = BrennstoffIndex >= 0 ? BrennstoffIndex : brennstoffVorher_;
  optionen.ms_baBeibehalten = StundenBeibehalten;
  optionen.ms_ba = Stunden;
  optionen.ms_VertBeibehalten = VerteilungBeibehalten;
  optionen.ms_Vert = Verteilung.toStdString();
  optionen.ms_EtaV = Prozent / 100.0;
}

void OptSanHeizung::DoDataExchange(DatenAustausch& dx) {
  dx.ComboIndex(kBrennstoff, BrennstoffIndex);
  dx.Check(kBrennstoffBestand, BrennstoffBeibehalten);
  dx.Bereich(kStunden, Stunden, Wertebereiche::kFeldEinschaltdauer);
  dx.Check(kStundenBestand, StundenBeibehalten);
  dx.Text(kVerteilung, Verteilung);
  dx.Bereich(kNutzungsgrad, Prozent, Wertebereiche::kFeldVerteilungsnutzungsgrad);
  dx.Check(kVerteilungBestand, VerteilungBeibehalten);
}

void OptSanHeizung::OnSetActive() {
  OptSeite::OnSetActive();
  // The click handlers have not run for boxes filled from code, so the locks are set here.
  Freigeben();
}

// Reads the boxes, not the members, which follow only at a data exchange. Kind and percentage of
// the distribution share one box.
void OptSanHeizung::Freigeben() {
  brennstoff_->setEnabled(!brennstoffBestand_->isChecked());
  stunden_->setEnabled(!stundenBestand_->isChecked());
  verteilung_->setEnabled(!verteilungBestand_->isChecked());
  prozent_->setEnabled(!verteilungBestand_->isChecked());
}

void OptSanHeizung::OnBrennstoffBestand() {
  // Clearing the box leaves the copied fuel selected as a starting point.
  if (brennstoffBestand_->isChecked()) brennstoff_->setCurrentIndex(ListenIndex(BestandsHeizung().Brennstoff));
  Freigeben();
}

void OptSanHeizung::OnStundenBestand() {
  if (stundenBestand_->isChecked()) {
    SetFensterText(stunden_, DatenAustausch::FormatDouble(BestandsHeizung().Einschaltdauer));
  }
  Freigeben();
}

void OptSanHeizung::OnVerteilungBestand() {
  if (verteilungBestand_->isChecked()) {
    const DHeizung bestand = BestandsHeizung();
    // Because activated is not raised here, the existing efficiency stands even for a listed kind:
    // a Zentralheizung with 0.9 shows 90, not the table's 96.
    verteilung_->setEditText(QString::fromStdString(bestand.Verteilung));
    SetFensterText(prozent_, DatenAustausch::FormatDouble(bestand.Verteilungsnutzungsgrad * 100));
  }
  Freigeben();
}

void OptSanHeizung::OnVerteilungGewaehlt(int index) {
  if (index < 0) return;
  const QString text = verteilung_->itemText(index);
  verteilung_->setEditText(text);
  Verteilung = text;
  // Only a kind of the list brings its efficiency; a text typed by hand keeps the one there is.
  if (const double prozent = ProzentDerVerteilung(text); prozent >= 0) {
    SetFensterText(prozent_, DatenAustausch::FormatDouble(prozent));
  }
}
