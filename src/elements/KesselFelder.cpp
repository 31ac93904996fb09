/*
 * Connects the heating controls of a form with the figures of a DHeizung record. The form builds
 * the controls, then calls VerbindeKesselFelder, which looks them up by id. Loading turns the
 * record's fractions into per cent members, and the Uebernimm methods turn them back. While the
 * user types, edits of boiler data lead to UpdateKesselnutzungsgrad and an edit of the annual
 * efficiency clears the losses. The flags zeigt_ and Umrechnen keep text written by the program
 * from setting off these reactions in a circle.
 */
#include "elements/KesselFelder.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstddef>
#include <string>
#include <utility>

#include "elements/core/Heizsysteme.h"
#include "model/DHeizung.h"
#include "platform/Zahlen.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Namensliste.h"
#include "platform/gui/ZaviDialog.h"

// The form is only remembered here; its controls need not exist yet.
KesselFelder::KesselFelder(ZaviDialog* form) : form_(form) {}

KesselFelder::~KesselFelder() = default;

int KesselFelder::FeldDesMangels(Heizungsmangel mangel) {
  switch (mangel) {
    case Heizungsmangel::Wirkungsgrad: return IdWirkungsgrad;
    case Heizungsmangel::Leistung: return IdLeistung;
    case Heizungsmangel::Nutzungsgrad: return IdKesselnutzungsgrad;
    case Heizungsmangel::Verteilung: return IdVerteilungsnutzungsgrad;
    // These three share the flue-gas loss field as their target. With no default branch, a
    // compiler can warn when a new Heizungsmangel value is not handled.
    case Heizungsmangel::Keiner:
    case Heizungsmangel::Verluste:
    case Heizungsmangel::UngueltigeWerte: break;
  }
  return IdAbgasverlust;
}

QString KesselFelder::TextWaermebedarf() {
  return QStringLiteral(
      "Warnung: Mit der angegebenen Kesselleistung und Einschaltdauer kann der Wärmebedarf des Gebäudes nicht "
      "gedeckt werden. Trotzdem fortsetzen?");
}

QGroupBox* KesselFelder::NeueArtgruppe(QWidget* eltern, Qt::Orientation richtung, const QString& textZentral) {
  auto* art = new QGroupBox(QStringLiteral("Art des Heizsystems"), eltern);
  QBoxLayout* layout = nullptr;
  if (richtung == Qt::Horizontal) {
    layout = new QHBoxLayout(art);
  } else {
    layout = new QVBoxLayout(art);
  }
  // Both buttons have the group box as parent, which makes Qt treat them as exclusive: checking
  // one unchecks the other.
  auto* einzel = new QRadioButton(QStringLiteral("E&inzelheizung"), art);
  SetControlId(einzel, IdEinzelheizung);
  auto* zentral = new QRadioButton(textZentral, art);
  SetControlId(zentral, IdZentralheizung);
  layout->addWidget(einzel);
  layout->addWidget(zentral);
  return art;
}

void KesselFelder::Feld(QGridLayout* g, QWidget* eltern, int zeile, int spalte, int labelId, const QString& text,
                        QWidget* control, int einheitId, const QString& einheit, bool breit) {
  auto* label = new QLabel(text, eltern);
  SetControlId(label, labelId);
  // The buddy lets the label's mnemonic key move the focus to the control.
  label->setBuddy(control);
  g->addWidget(label, zeile, spalte);
  // Without a unit no second label is created and einheitId goes unused. With breit the control
  // spans columns spalte + 1 and spalte + 2, otherwise just the first of them.
  if (einheit.isEmpty()) {
    g->addWidget(control, zeile, spalte + 1, 1, breit ? 2 : 1);
    return;
  }
  g->addWidget(control, zeile, spalte + 1);
  auto* einheitLabel = new QLabel(einheit, eltern);
  SetControlId(einheitLabel, einheitId);
  g->addWidget(einheitLabel, zeile, spalte + 2);
}

void KesselFelder::KesselnutzungsgradZeile(QGridLayout* g, QWidget* eltern, int zeile, int spalte, int labelId,
                                           const QString& text, int einheitId) {
  auto* feld = new QLineEdit(eltern);
  SetControlId(feld, IdKesselnutzungsgrad);
  Feld(g, eltern, zeile, spalte, labelId, text, feld, einheitId,
       QString::fromUtf8(TextJahresnutzungsgradEinheit()));
  // The lookup goes through the form by id, so it has to follow Feld, which gives the label and
  // the unit their ids.
  for (int id : {labelId, IdKesselnutzungsgrad, einheitId})
    form_->GetDlgItem(id)->setToolTip(QString::fromUtf8(TipJahresnutzungsgrad()));
}

QComboBox* KesselFelder::NeueWaermeerzeugerliste(QWidget* eltern) {
  auto* liste = new QComboBox(eltern);
  SetControlId(liste, IdWaermeerzeuger);
  liste->setEditable(true);
  // Typed text is accepted but never becomes a list entry on Enter, so the list holds just the
  // heaters filled in by FillWaermeerzeuger.
  liste->setInsertPolicy(QComboBox::NoInsert);
  ZeigeNamenGekuerzt(liste);
  return liste;
}

QComboBox* KesselFelder::NeueVerteilungsliste(QWidget* eltern) {
  auto* liste = new QComboBox(eltern);
  SetControlId(liste, IdVerteilung);
  liste->setEditable(true);
  liste->setInsertPolicy(QComboBox::NoInsert);
  // The entries stay in table order, because OnSelchangeVerteilung uses the list index as an index
  // into GetVerteilungen. Sorting this list would assign wrong efficiencies.
  for (const Heizsystem& v : GetVerteilungen()) liste->addItem(QString::fromUtf8(v.Name));
  ZeigeNamenGekuerzt(liste);
  return liste;
}

// Call this once after all the controls have been created with their ids, as the lookups here are
// not checked for null. The form is the context object, so the connections end with it; the
// lambdas also use this object, which must live as long as they can fire.
void KesselFelder::VerbindeKesselFelder() {
  auto liste = [this](int id) { return qobject_cast<QComboBox*>(form_->GetDlgItem(id)); };
  auto feld = [this](int id) { return qobject_cast<QLineEdit*>(form_->GetDlgItem(id)); };
  // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling the
  // list does not trigger it.
  QObject::connect(liste(IdWaermeerzeuger), &QComboBox::activated, form_, [this] { OnSelchangeWaermeerzeuger(); });
  QObject::connect(liste(IdVerteilung), &QComboBox::activated, form_, [this] { OnSelchangeVerteilung(); });
  // Boiler data typed by the user recompute the annual efficiency.
  for (int id : {IdLeistung, IdEinschaltdauer, IdVerteilungsnutzungsgrad}) {
    QObject::connect(feld(id), &QLineEdit::textChanged, form_, [this] {
      if (!zeigt_) UpdateKesselnutzungsgrad();
    });
  }
  // The order is that of the switches: Umrechnen[0] belongs to the flue-gas loss, [1] to
  // radiation, [2] to standby and [3] to the annual efficiency below. SetzeText callers rely on
  // the same numbering.
  const int verluste[] = {IdAbgasverlust, IdStrahlungsverlust, IdBereitschaftsverlust};
  for (std::size_t i = 0; i < 3; ++i) {
    QObject::connect(feld(verluste[i]), &QLineEdit::textChanged, form_, [this, i] {
      if (!zeigt_ && Umrechnen[i]) UpdateKesselnutzungsgrad();
    });
  }
  // Switch 3 lets the form write a computed annual efficiency without clearing the very losses it
  // was computed from.
  QObject::connect(feld(IdKesselnutzungsgrad), &QLineEdit::textChanged, form_, [this] {
    if (!zeigt_ && Umrechnen[3]) OnChangeKesselnutzungsgrad();
  });
  // A number is checked as its field is left, not only when the page takes the fields.
  for (int id : {IdWirkungsgrad, IdLeistung, IdEinschaltdauer, IdAbgasverlust, IdStrahlungsverlust,
                 IdBereitschaftsverlust, IdKesselnutzungsgrad, IdVerteilungsnutzungsgrad}) {
    Feldverlassen::BeimVerlassen(feld(id), form_, [this, id] { FeldVerlassen(id); });
  }
}

// Only the field left: a stored figure out of range in another one is named where the heating
// is taken or calculated, not whenever a field is left.
void KesselFelder::FeldVerlassen(int id) { form_->UpdateFeld(id); }

// Efficiencies and losses are fractions in the record and per cent here, so 0.92 becomes 92; power
// and hours are taken unscaled.
void KesselFelder::LadeKesselwerte(const DHeizung& h) {
  Leistung = h.Leistung;
  Kesselnutzungsgrad = h.Kesselnutzungsgrad * 100.0;
  Einschaltdauer = h.Einschaltdauer;
  Strahlungsverlust = h.Strahlungsverlust * 100.0;
  Abgasverlust = h.Abgasverlust * 100.0;
  Bereitschaftsverlust = h.Bereitschaftsverlust * 100.0;
  Verteilungsnutzungsgrad = h.Verteilungsnutzungsgrad * 100.0;
}

void KesselFelder::LadeArt(const DHeizung& h, int brennstoff) {
  if (h.Einzelheizung != DHeizung::kZentralheizung) {
    qobject_cast<QRadioButton*>(form_->GetDlgItem(IdEinzelheizung))->setChecked(true);
    // The name is set before FillWaermeerzeuger, which ends in WaermeerzeugerGeaendert, so an
    // override of that hook already finds the record's heater in the member.
    Waermeerzeuger = QString::fromStdString(h.Name);
    Wirkungsgrad = h.Wirkungsgrad * 100.0;
    Name.clear();
    FillWaermeerzeuger(brennstoff);
  } else {
    qobject_cast<QRadioButton*>(form_->GetDlgItem(IdZentralheizung))->setChecked(true);
    // The members of the kind not in use are emptied, so no heater name or efficiency from an
    // earlier record remains.
    Waermeerzeuger.clear();
    Name = QString::fromStdString(h.Name);
    Wirkungsgrad = 0.0;
  }
}

void KesselFelder::FillWaermeerzeuger(int brennstoff) {
  auto* c = qobject_cast<QComboBox*>(form_->GetDlgItem(IdWaermeerzeuger));
  c->clear();
  for (const Heizsystem& h : GetEinzelheizungen(brennstoff)) c->addItem(QString::fromUtf8(h.Name));
  // The list is sorted, as the heaters are looked for by name.
  c->model()->sort(0);
  // QComboBox makes the first item added to an empty list current by itself. Resetting to -1
  // avoids showing a heater that nobody chose; the member Waermeerzeuger is left as it was.
  c->setCurrentIndex(-1);
  WaermeerzeugerGeaendert();
}

void KesselFelder::OnSelchangeWaermeerzeuger() {
  auto* c = qobject_cast<QComboBox*>(form_->GetDlgItem(IdWaermeerzeuger));
  Waermeerzeuger = c->currentIndex() >= 0 ? c->itemText(c->currentIndex()) : QString();
  c->setEditText(Waermeerzeuger);
  // No selection gives an efficiency of 0. A name that the table does not hold keeps the
  // efficiency shown so far.
  if (Waermeerzeuger.isEmpty()) {
    Wirkungsgrad = 0.0;
  } else if (const auto w = GetEinzelheizungWirkungsgrad(Waermeerzeuger.toStdString())) {
    Wirkungsgrad = *w;
  }
  SetFensterText(form_->GetDlgItem(IdWirkungsgrad), DatenAustausch::FormatDouble(Wirkungsgrad));
  WaermeerzeugerGeaendert();
}

void KesselFelder::OnSelchangeVerteilung() {
  auto* c = qobject_cast<QComboBox*>(form_->GetDlgItem(IdVerteilung));
  const int i = c->currentIndex();
  if (i < 0) return;
  const QString text = c->itemText(i);
  c->setEditText(text);
  // The kind goes into the record at once, without waiting for UebernimmKessel; a form without a
  // record just updates its fields.
  if (DHeizung* h = BearbeiteteHeizung()) h->Verteilung = text.toStdString();
  // The index leads straight to the table row: entry 2, the central heating, brings 96 per cent.
  const auto verteilungen = GetVerteilungen();
  if (i < static_cast<int>(verteilungen.size()))
    Verteilungsnutzungsgrad = verteilungen[static_cast<std::size_t>(i)].Prozent;
  // This is written without SetzeText, so a changed text reaches the textChanged handler and the
  // annual efficiency is recomputed unless zeigt_ is set.
  SetFensterText(form_->GetDlgItem(IdVerteilungsnutzungsgrad),
                 DatenAustausch::FormatDouble(Verteilungsnutzungsgrad));
}

// Clears the members and the three fields together. Each field is written under its own switch;
// otherwise its handler would call UpdateKesselnutzungsgrad and the efficiency being typed would
// be recomputed under the user's hands.
void KesselFelder::OnChangeKesselnutzungsgrad() {
  Abgasverlust = Strahlungsverlust = Bereitschaftsverlust = 0.0;
  SetzeText(IdAbgasverlust, QStringLiteral("0"), 0);
  SetzeText(IdStrahlungsverlust, QStringLiteral("0"), 1);
  SetzeText(IdBereitschaftsverlust, QStringLiteral("0"), 2);
}

void KesselFelder::UebernimmEinzelheizung(DHeizung& h) const {
  h.Name = Waermeerzeuger.toStdString();
  // The factor turns per cent into the record's fraction. An unchanged 88 leaves a stored 0.88
  // untouched, which avoids drift through repeated conversion.
  UebernimmGeaendert(h.Wirkungsgrad, Wirkungsgrad, 0.01);
}

void KesselFelder::UebernimmKessel(DHeizung& h, bool mitNutzungsgrad) const {
  h.Name = Name.toStdString();
  if (mitNutzungsgrad) UebernimmGeaendert(h.Kesselnutzungsgrad, Kesselnutzungsgrad, 0.01);
  UebernimmGeaendert(h.Leistung, Leistung);
  UebernimmGeaendert(h.Einschaltdauer, Einschaltdauer);
  UebernimmGeaendert(h.Strahlungsverlust, Strahlungsverlust, 0.01);
  UebernimmGeaendert(h.Abgasverlust, Abgasverlust, 0.01);
  UebernimmGeaendert(h.Bereitschaftsverlust, Bereitschaftsverlust, 0.01);
  // Read from the control, not from a member, so a kind typed by hand is stored as well as a
  // chosen one.
  h.Verteilung = GetFensterText(form_->GetDlgItem(IdVerteilung)).toStdString();
  UebernimmGeaendert(h.Verteilungsnutzungsgrad, Verteilungsnutzungsgrad, 0.01);
}

// Reads the current texts of the controls, not the members, and so works in the middle of typing.
// The values stay in per cent. It stops at the first text that is no number, leaving e partly
// filled, so use e only after true.
bool KesselFelder::LiesKesselEingabe(KesselEingabe& e) const {
  const std::pair<int, double*> felder[] = {{IdLeistung, &e.Leistung},
                                            {IdEinschaltdauer, &e.Einschaltdauer},
                                            {IdAbgasverlust, &e.Abgasverlust},
                                            {IdStrahlungsverlust, &e.Strahlungsverlust},
                                            {IdBereitschaftsverlust, &e.Bereitschaftsverlust},
                                            {IdVerteilungsnutzungsgrad, &e.Verteilungsnutzungsgrad}};
  for (const auto& [id, wert] : felder)
    if (!ParseWindowZahl(form_->GetDlgItem(id), wert)) return false;
  return IstKesselEingabeGueltig(e);
}

void KesselFelder::RechneKesselnutzungsgrad(DHeizung& h, double qMJ) {
  // The fraction becomes per cent with four significant digits: 0.87654 gives 87.65.
  Kesselnutzungsgrad = RoundSignificant(h.ComputeKesselnutzungsgrad(qMJ) * 100.0, 4);
}

QString KesselFelder::KesselnutzungsgradText() const {
  std::string text;
  // If the number cannot be formatted, the field gets a plain 0.
  const bool formatiert = FormatZahl(Kesselnutzungsgrad, text, 3, BenutzerZahlenstil());
  return formatiert ? QString::fromStdString(text) : QStringLiteral("0");
}

// The switch is off just while the text is set, as textChanged runs inside that call. The former
// value is put back instead of a fixed 1, so a switch that the caller had already turned off stays
// off. The argument schalter must be 0 to 3.
void KesselFelder::SetzeText(int id, const QString& text, int schalter) {
  const auto i = static_cast<std::size_t>(schalter);
  const int vorher = Umrechnen[i];
  Umrechnen[i] = 0;
  SetFensterText(form_->GetDlgItem(id), text);
  Umrechnen[i] = vorher;
}
