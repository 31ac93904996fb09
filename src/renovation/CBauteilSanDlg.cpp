/*
 * Shows the elements of one opaque kind as list rows and lets the user give them a measure for the
 * edited variant, picked from a catalogue or typed into the field group. The page keeps no
 * measures itself: Element(i) hands out the building's own objects, and changes go straight into
 * their measure at index variante_. zeile_ is the row the fields stand for; a list event sets it,
 * ZeigeAuswahl loads that row's measure into the value members, and UpdateData puts them on
 * screen. Typed input travels the other way through OnFeldGeaendert, one field at a time.
 */
#include "renovation/CBauteilSanDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "model/DBauteilOpaque.h"
#include "model/Wertebereiche.h"
#include "platform/Zahlen.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Kennung.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/SanSeitenListe.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/CGlaserDlg.h"

namespace {

namespace wb = Wertebereiche;

// These fields are enabled and disabled together and hand in their input when left. The
// place-of-use radios are not among them, since they report by click and are switched by
// AktiviereOrt.
constexpr int kEdits[] = {CBauteilSanDlg::IdName, CBauteilSanDlg::IdUWert,         CBauteilSanDlg::IdDicke,
                          CBauteilSanDlg::IdMu,   CBauteilSanDlg::IdFlaechenpreis, CBauteilSanDlg::IdLebensdauer};

}  // namespace

// Only widgets are built here. GetArt, Anzahl and Element are pure virtual until the derived
// constructor has run, so whatever depends on the kind has to wait for OnInitDialog or showEvent.
CBauteilSanDlg::CBauteilSanDlg(CSanEingabeDlg* editor) : CSanSeite(editor) { Baue(); }

CBauteilSanDlg::~CBauteilSanDlg() = default;

void CBauteilSanDlg::Baue() {
  const SanSeitenListe::Geruest g =
      SanSeitenListe::Baue(this, IdListe, IdGruppe, IdName, [this] { OnItemchangedListe(); });
  liste_ = g.liste;
  gruppe_ = g.gruppe;
  // The field holds the measure's own value, the list the element's with it: the tool tips say
  // which is which.
  QLineEdit* uWert = SanSeitenListe::Feld(g, 1, 0, QStringLiteral("U-Wert:"), IdUWert, QStringLiteral("W/m²K"));
  uWert->setToolTip(SanSeitenListe::TipUWertMassnahme());
  // The caption is found through its buddy link to the edit, so that pointing at either one gives
  // the same tip.
  for (QLabel* l : gruppe_->findChildren<QLabel*>())
    if (l->buddy() == uWert) l->setToolTip(uWert->toolTip());
  SanSeitenListe::Feld(g, 2, 0, QStringLiteral("Dicke:"), IdDicke, QStringLiteral("cm"));
  SanSeitenListe::Feld(g, 1, 6, QStringLiteral("µ - Wert:"), IdMu, {});
  SanSeitenListe::Feld(g, 2, 6, QStringLiteral("Flächenpreis:"), IdFlaechenpreis, QStringLiteral("EUR/m²"));
  SanSeitenListe::Feld(g, 3, 6, QStringLiteral("Lebensdauer:"), IdLebensdauer, QStringLiteral("a"));
  auto* ort = new QGroupBox(QStringLiteral("Verwendungsort"), gruppe_);
  auto* ol = new QVBoxLayout(ort);
  ol->addWidget(Mit(new QRadioButton(QStringLiteral("Innenbereich"), ort), IdInnen));
  ol->addWidget(Mit(new QRadioButton(QStringLiteral("Außenbereich"), ort), IdAussen));
  ol->addWidget(Mit(new QRadioButton(QStringLiteral("Zwischenbereich"), ort), IdZwischen));
  g.raster->addWidget(ort, 1, 3, 3, 3);
  // A field typed into is the page's open input until it is left or the editor takes it.
  for (int id : kEdits) {
    if (auto* feld = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
      Feldverlassen::Uebernehmen(feld, this, [this, id] { return OnFeldGeaendert(id); });
    }
  }
  // clicked comes from the user's action and not from setChecked, so showing a measure does not
  // write it back; toggled would also fire for the button that goes off. All three pass IdInnen,
  // the id under which DoDataExchange handles the group as one value.
  for (QRadioButton* r : ort->findChildren<QRadioButton*>()) {
    connect(r, &QRadioButton::clicked, this, [this] { OnFeldGeaendert(IdInnen); });
  }
  auto* glaser = Mit(new QPushButton(QStringLiteral("Glaser-Diagramm"), gruppe_), IdGlaser);
  auto* loeschen = Mit(new QPushButton(QStringLiteral("Löschen"), gruppe_), IdLoeschen);
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
  // then delete the measure or open the diagram.
  for (QPushButton* b : {glaser, loeschen}) b->setAutoDefault(false);
  g.raster->addWidget(glaser, 4, 0, 1, 2);
  g.raster->addWidget(loeschen, 4, 7, 1, 2);
  connect(glaser, &QPushButton::clicked, this, &CBauteilSanDlg::OnGlaserDiagramm);
  connect(loeschen, &QPushButton::clicked, this, &CBauteilSanDlg::OnLoeschen);
}

// By now the kind can be asked. Floors and ceilings set glaser to false and lose the button
// altogether; the other kinds have it enabled once there is at least one element.
bool CBauteilSanDlg::OnInitDialog() {
  CSanSeite::OnInitDialog();
  zeile_ = 0;
  auswahl_ = -1;
  if (QWidget* glaser = GetDlgItem(IdGlaser)) {
    if (!GetArt().glaser) {
      glaser->hide();
    } else {
      glaser->setEnabled(Anzahl() > 0);
    }
  }
  return true;
}

// Serves both directions: UpdateData(false) shows the members, UpdateData(true) reads the fields
// and fails on a value out of range. The members hold display units, so the thickness is in cm
// here.
void CBauteilSanDlg::DoDataExchange(DatenAustausch& dx) {
  dx.Bereich(IdDicke, Dicke, wb::kFeldDicke, kZentimeter);
  dx.Bereich(IdLebensdauer, Lebensdauer, wb::kFeldLebensdauer);
  dx.Text(IdName, Name);
  dx.Bereich(IdFlaechenpreis, Flaechenpreis, wb::kFeldFlaechenpreis);
  dx.Bereich(IdUWert, UWert, wb::kFeldMassnahmeUWert, kUWert);
  dx.Bereich(IdMu, Mu, wb::kFeldMu);
  dx.Radio(IdInnen, Verwendung);
}

// Refilling at each showing lets the list follow changes made to the building while another page
// was in front.
void CBauteilSanDlg::showEvent(QShowEvent* event) {
  CSanSeite::showEvent(event);
  FuelleListe();
}

// One permitted place is enough: an element closed to the inside and in between but open to the
// outside can be edited. Null gives false, so a result of Element can be passed on unchecked.
bool CBauteilSanDlg::Bearbeitbar(const DBauteilOpaque* e) const {
  constexpr int kNicht = DBauteilOpaque::kSanierungNichtMoeglich;
  return e && (e->SanierungMoeglichInnen != kNicht || e->SanierungMoeglichZwischen != kNicht ||
               e->SanierungMoeglichAussen != kNicht);
}

// Both branches end by filling the fields. With rows the way leads through the selection, which
// may also move zeile_; without rows ShowMassnahme runs directly and empties them.
void CBauteilSanDlg::FuelleListe() {
  if (!haus_) return;
  const bool zeilen = SanSeitenListe::Fuelle(liste_, Anzahl(), zeile_, [this](int i) {
    if (const DBauteilOpaque* e = Element(i)) UpdateZeile(i, *e);
  });
  if (zeilen) {
    OnItemchangedListe();
  } else {
    ShowMassnahme();
  }
}

// List items hold copies of the values, so this has to follow every change to a measure. An
// element with too few measures leaves its row as it is: with two measures the valid indexes are 0
// and 1, and variante_ 2 returns early.
void CBauteilSanDlg::UpdateZeile(int i, const DBauteilOpaque& e) {
  QTreeWidgetItem* item = liste_->topLevelItem(i);
  if (!item || variante_ >= e.GetMassnahmenAnzahl()) return;
  const DSBauteilOpaque& m = e.GetMassnahme(variante_);
  QString nr = SanSeitenListe::Nummer(i);
  if (GetArt().glaser && m.Tauwassermenge != 0.0) nr += QStringLiteral(" ##");
  // The column shows the element's U-value with the measure, not that of the added layer.
  SanSeitenListe::SetzeZeile(item, nr, e.Position, e.Name, m.Name, VariantenRegeln::NeuerUWert(e, m), m.Preis);
  // The tip is derived from the finished number text, so it comes and goes together with the mark.
  item->setToolTip(0, nr.endsWith(QStringLiteral("##")) ? CSanEingabeDlg::TextTauwasser() : QString());
}

void CBauteilSanDlg::AktiviereFelder(bool an) {
  for (int id : kEdits) {
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(an);
  }
}

void CBauteilSanDlg::AktiviereOrt(bool an) {
  for (int id : {IdInnen, IdAussen, IdZwischen}) {
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(an);
  }
}

// Loads the measure of row zeile_ into the members and converts it for display: a stored Dicke of
// 0.12 becomes 12 cm. An empty name is the sign for "no measure", and the numbers stored beside it
// are then shown as 0.
void CBauteilSanDlg::ShowMassnahme() {
  const DBauteilOpaque* e = zeile_ >= 0 && zeile_ < Anzahl() ? Element(zeile_) : nullptr;
  gruppe_->setTitle(QString::fromUtf8(GetArt().gruppe) + QString::number(zeile_ + 1));
  if (!e || variante_ >= e->GetMassnahmenAnzahl()) {
    Name.clear();
    Dicke = UWert = Mu = Flaechenpreis = Lebensdauer = 0;
    UpdateData(false);
    AktiviereFelder(false);
    return;
  }
  const DSBauteilOpaque& m = e->GetMassnahme(variante_);
  Name = QString::fromStdString(m.Name);
  Dicke = m.Dicke * 100.0;
  UWert = m.kWert;
  Flaechenpreis = m.PreisProQm;
  Lebensdauer = m.Lebensdauer;
  if (!Name.isEmpty()) {
    Verwendung = m.Verwendung;
    // Mu comes from the measure's layer text, not from a number stored beside the other values.
    Mu = VariantenRegeln::MuAusSchichten(m.Schichten, BenutzerZahlenstil());
  } else {
    // No measure yet: the place follows what the element allows, the later flags winning.
    if (e->SanierungMoeglichInnen != DBauteilOpaque::kSanierungNichtMoeglich)
      Verwendung = DSBauteilOpaque::VerwendungInnen;
    // An element that allows inside and outside but not in between ends up with outside; one that
    // allows all three ends up with in between.
    if (e->SanierungMoeglichAussen != DBauteilOpaque::kSanierungNichtMoeglich)
      Verwendung = DSBauteilOpaque::VerwendungAussen;
    if (e->SanierungMoeglichZwischen != DBauteilOpaque::kSanierungNichtMoeglich)
      Verwendung = DSBauteilOpaque::VerwendungZwischen;
    Name.clear();
    Dicke = UWert = Mu = Flaechenpreis = Lebensdauer = 0;
  }
  UpdateData(false);
  // The element decides, not the presence of a measure, so a row without one can still be given
  // one by typing.
  AktiviereFelder(Bearbeitbar(e));
}

// A multiple selection disables the button in ZeigeAuswahl; this brings it back when a single row
// is shown again.
void CBauteilSanDlg::UpdateGlaserKnopf() {
  if (!GetArt().glaser) return;
  if (QWidget* b = GetDlgItem(IdGlaser)) b->setEnabled(Anzahl() > 0);
}

std::vector<int> CBauteilSanDlg::Ausgewaehlt() const { return SanSeitenListe::Ausgewaehlt(liste_); }

// While several rows are selected zeile_ keeps the last single row. It also stays when the list
// has no current item, as the index is then -1.
void CBauteilSanDlg::OnItemchangedListe() {
  if (!haus_) return;
  if (Ausgewaehlt().size() < 2) {
    const int aktuell = liste_->currentItem() ? liste_->indexOfTopLevelItem(liste_->currentItem()) : -1;
    if (aktuell >= 0) zeile_ = aktuell;
  }
  ZeigeAuswahl();
}

void CBauteilSanDlg::ZeigeAuswahl() {
  const std::vector<int> auswahl = Ausgewaehlt();
  // Several selected rows have no one measure to show, on every kind's page; whatever was
  // typed would belong to none of them.
  if (auswahl.size() >= 2) {
    gruppe_->setTitle(SanSeitenListe::TextMehrere(QString::fromUtf8(GetArt().mehrere), auswahl));
    gruppe_->setToolTip(SanSeitenListe::TipMehrere());
    Name.clear();
    Dicke = UWert = Mu = Flaechenpreis = Lebensdauer = 0;
    UpdateData(false);
    AktiviereFelder(false);
    AktiviereOrt(false);
    if (QWidget* b = GetDlgItem(IdGlaser)) b->setEnabled(false);
    return;
  }
  gruppe_->setToolTip(QString());
  // Undoes the radios' part of the multiple selection; ShowMassnahme switches only the text
  // fields.
  AktiviereOrt(true);
  ShowMassnahme();
  if (Editor()) Editor()->UpdateDBButtons();
  UpdateGlaserKnopf();
}

// Answers for row zeile_ alone. An index past the end of the list is turned into null, which
// Bearbeitbar rejects.
bool CBauteilSanDlg::IsSanierbar() {
  if (!haus_ || Anzahl() == 0) return false;
  return Bearbeitbar(zeile_ < Anzahl() ? Element(zeile_) : nullptr);
}

// Reads no field itself but judges the members as OnFeldGeaendert or ShowMassnahme left them. True
// means nothing is left half entered, which includes pages where nothing can be entered.
bool CBauteilSanDlg::CheckEingaben() {
  // A name or a U-value typed on a row without a measure waits for the other as the user goes
  // from field to field; the editor's OK and a save must not drop it without a word.
  if (!haus_ || Ausgewaehlt().size() >= 2 || zeile_ < 0 || zeile_ >= Anzahl()) return true;
  const DBauteilOpaque* e = Element(zeile_);
  if (!e || !Bearbeitbar(e)) return true;
  VariantenRegeln::MassnahmenFelder felder;
  felder.name = Name.toStdString();
  felder.uWert = UWert;
  bool nameFehlt = false;
  const std::string fehler = VariantenRegeln::AngefangeneMassnahme(*e, variante_, felder, &nameFehlt);
  if (fehler.empty()) return true;
  ZeigeMeldung(this, QString::fromStdString(fehler), Knoepfe::Ok, Symbol::Warnung);
  // The focus goes to the missing half: a U-value of 0.2 without a name leads to the name field, a
  // name without a U-value to the U-value field.
  if (QWidget* feld = GetDlgItem(nameFehlt ? IdName : IdUWert); feld && feld->isEnabled())
    feld->setFocus(Qt::OtherFocusReason);
  return false;
}

// Gives one catalogue measure to all selected rows. Whatever can stop the whole action, an empty
// selection, a cancelled picker or a missing air layer, is settled before the first element is
// written, so a refusal leaves every row unchanged.
void CBauteilSanDlg::ApplyMassnahme() {
  if (!haus_) return;
  const std::vector<int> auswahl = Ausgewaehlt();
  if (auswahl.empty()) {
    ZeigeMeldung(this, QString::fromUtf8(GetArt().keineAuswahl), Knoepfe::Ok, Symbol::Warnung);
    return;
  }
  Wahl wahl;
  wahl.variante = variante_;
  wahl.auswahl = auswahl_;
  // The picker is asked once for all rows, so their flags are merged bit by bit: values 0 and 1
  // give 1, values 1 and 2 give 3.
  for (int i : auswahl) {
    if (const DBauteilOpaque* e = Element(i)) {
      wahl.moeglichInnen |= e->SanierungMoeglichInnen;
      wahl.moeglichZwischen |= e->SanierungMoeglichZwischen;
      wahl.moeglichAussen |= e->SanierungMoeglichAussen;
    }
  }
  const bool ok = WaehleMassnahme(wahl);
  // Stored before the result is looked at, so the picker reopens at the last position even after a
  // cancel.
  auswahl_ = wahl.auswahl;
  if (!ok) return;
  // A fill between the layers needs an air layer in every element it is to go into; where one
  // has none, no U-value could be computed, and none of the rows takes the measure.
  std::vector<int> ohneHohlraum;
  for (int i : auswahl) {
    const DBauteilOpaque* e = Element(i);
    // The message counts rows from 1, so index 2 is reported as 3.
    if (e && !VariantenRegeln::HatHohlraumFuer(*e, wahl.zeile)) ohneHohlraum.push_back(i + 1);
  }
  if (!ohneHohlraum.empty()) {
    ZeigeMeldung(this, QString::fromStdString(VariantenRegeln::TextOhneHohlraum(ohneHohlraum)), Knoepfe::Ok,
                 Symbol::Warnung);
    return;
  }
  for (int i : auswahl) {
    DBauteilOpaque* e = Element(i);
    if (!e || variante_ >= e->GetMassnahmenAnzahl()) continue;
    VariantenRegeln::UebernimmMassnahme(*e, variante_, wahl.zeile, wahl.preisfix, wahl.preisProQm);
    UpdateZeile(i, *e);
  }
  // The field group still shows the old measure of the current row until this reloads it.
  ZeigeAuswahl();
}

void CBauteilSanDlg::OnLoeschen() {
  if (!haus_) return;
  for (int i : Ausgewaehlt()) {
    DBauteilOpaque* e = Element(i);
    if (!e || variante_ >= e->GetMassnahmenAnzahl()) continue;
    // Entry 0 holds the existing state. Copying it over the variant's entry resets the measure
    // without removing anything, so the indexes of the other variants stay valid.
    e->GetMassnahme(variante_) = e->GetMassnahme(0);
    UpdateZeile(i, *e);
  }
  ZeigeAuswahl();
}

// False means the input was refused, either for its range by UpdateFeld or by the rules in
// UebernimmFelder. Cases with nothing to take over, such as several selected rows or an element
// without this variant, return true so that the field can be left.
bool CBauteilSanDlg::OnFeldGeaendert(int id) {
  // Several selected rows show no measure, so the fields stand for none of them.
  if (!haus_ || uebernimmt_ || Ausgewaehlt().size() >= 2 || zeile_ < 0 || zeile_ >= Anzahl()) return true;
  DBauteilOpaque* e = Element(zeile_);
  if (!e || variante_ >= e->GetMassnahmenAnzahl()) return true;
  // A message box takes the focus from the field, which counts as leaving it and would enter this
  // method again. The flag makes that inner call return at once, and the rollback clears it on
  // every way out.
  QScopedValueRollback<bool> sperre(uebernimmt_, true);
  // Only this field: the others keep what the page showed of the measure, and a stored value
  // out of range is named by the calculation, not whenever another field is left.
  if (!UpdateFeld(id)) return false;
  VariantenRegeln::MassnahmenFelder felder;
  felder.name = Name.toStdString();
  felder.verwendung = Verwendung;
  felder.dickeCm = Dicke;
  felder.uWert = UWert;
  felder.mu = Mu;
  felder.flaechenpreis = Flaechenpreis;
  felder.lebensdauer = Lebensdauer;
  const VariantenRegeln::Felduebernahme ergebnis =
      VariantenRegeln::UebernimmFelder(*e, variante_, felder, BenutzerZahlenstil());
  if (!ergebnis.fehler.empty()) {
    ZeigeMeldung(this, QString::fromStdString(ergebnis.fehler), Knoepfe::Ok, Symbol::Warnung);
    if (QWidget* feld = GetDlgItem(id); feld && feld->isEnabled()) feld->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Leaving a field without changing it ends here and spares the condensation calculation and the
  // row.
  if (!ergebnis.geaendert) return true;
  // The typed layer is what the condensation check sees now.
  if (GetArt().glaser) e->GetMassnahme(variante_).Tauwassermenge = ComputeTauwassermenge(*e, variante_);
  UpdateZeile(zeile_, *e);
  return true;
}

// The existing layers must be set first, then handed to the calculator, then the measure's layers
// parsed on top. The calculator is given a pointer to aufbau_, so both are members and outlive the
// call. A v beyond the element's measures gives an empty layer text, which leaves the element
// unrenovated; a calculation that reports false counts as 0.
double CBauteilSanDlg::ComputeTauwassermenge(const DBauteilOpaque& e, int v) {
  aufbau_.SetBestand(e.Schichtaufbau);
  berechnung_.SetAufbau(&aufbau_);
  berechnung_.ParseSanSchichten(v < e.GetMassnahmenAnzahl() ? e.GetMassnahme(v).Schichten : std::string());
  return berechnung_.ComputeTauwasser() ? berechnung_.Ergebnis : 0.0;
}

// berechnung_ may still hold another row from an earlier check, so it is computed anew for this
// one before the dialog gets it. The fresh amount is stored in the measure as well.
void CBauteilSanDlg::OnGlaserDiagramm() {
  if (!haus_ || zeile_ < 0 || zeile_ >= Anzahl()) return;
  DBauteilOpaque* e = Element(zeile_);
  if (!e || variante_ >= e->GetMassnahmenAnzahl()) return;
  e->GetMassnahme(variante_).Tauwassermenge = ComputeTauwassermenge(*e, variante_);
  CGlaserDlg dlg(Editor() ? Editor()->parentWidget() : nullptr, Dialograhmen());
  dlg.SetBerechnung(&berechnung_);
  dlg.DoModal();
}

// Reads all the fields at once, so a single value out of range stops the storing. The record takes
// the display units, with the thickness in cm. The lambda holds m by reference and must therefore
// run before this method returns.
void CBauteilSanDlg::SaveMassnahme() {
  if (!UpdateData(true)) return;
  BenutzerMassnahmen::Bauteil m;
  m.name = Name;
  m.verwendung = Verwendung;
  m.dickeCm = Dicke;
  m.uWert = UWert;
  m.mu = Mu;
  m.flaechenpreis = Flaechenpreis;
  m.lebensdauer = Lebensdauer;
  SpeichereMassnahme(BenutzerMassnahmen::PruefeBauteil(m), m.name,
                     [&] { return BenutzerMassnahmen::SpeichereBauteil(GetArt().tabelle, m); });
}
