/*
 * Shows the building's windows as list rows and gives the selected ones a catalogue measure for
 * the edited variant or resets them to the existing state. Both actions write into entry variante_
 * of each window's Massnahmen, then refresh its row and, through ZeigeAuswahl, the field group.
 * Typed values take another path than on the opaque pages: this class does not write them into a
 * window, but checks them as a field is left and uses them in SaveMassnahme for a user measure.
 * zeile_ names the window the fields show and follows the list while fewer than two rows are
 * selected.
 */
#include "renovation/CFensterSanDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/BenutzerMassnahmen.h"
#include "catalogdialogs/CSanierungFensterDlg.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Kennung.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/SanSeitenListe.h"
#include "renovation/core/VariantenRegeln.h"

namespace {

namespace wb = Wertebereiche;

// ShowMassnahme and ZeigeAuswahl enable or disable these as one group, and Baue attaches the
// number checks from the same list.
constexpr int kEdits[] = {CFensterSanDlg::IdName,          CFensterSanDlg::IdUGlas,
                          CFensterSanDlg::IdURahmen,       CFensterSanDlg::IdGWert,
                          CFensterSanDlg::IdRahmenanteil,  CFensterSanDlg::IdPreisfix,
                          CFensterSanDlg::IdFlaechenpreis, CFensterSanDlg::IdLebensdauer};

}  // namespace

CFensterSanDlg::CFensterSanDlg(CSanEingabeDlg* editor) : CSanSeite(editor) { Baue(); }

CFensterSanDlg::~CFensterSanDlg() = default;

void CFensterSanDlg::Baue() {
  const SanSeitenListe::Geruest g =
      SanSeitenListe::Baue(this, IdListe, IdGruppe, IdName, [this] { OnItemchangedListe(); });
  liste_ = g.liste;
  gruppe_ = g.gruppe;
  SanSeitenListe::Feld(g, 1, 0, QStringLiteral("U-Wert &Glas:"), IdUGlas, QStringLiteral("W/m²K"));
  SanSeitenListe::Feld(g, 2, 0, QStringLiteral("U-Wert &Rahmen:"), IdURahmen, QStringLiteral("W/m²K"));
  SanSeitenListe::Feld(g, 3, 0, QStringLiteral("g-&Wert:"), IdGWert, QStringLiteral(" %"));
  SanSeitenListe::Feld(g, 4, 0, QStringLiteral("Rahmenanteil:"), IdRahmenanteil, QStringLiteral("%"));
  SanSeitenListe::Feld(g, 1, 3, QStringLiteral("mu - Wert: "), IdPreisfix, {});
  SanSeitenListe::Feld(g, 2, 3, QStringLiteral("Flächenpreis:"), IdFlaechenpreis, QStringLiteral("EUR/m²"));
  SanSeitenListe::Feld(g, 3, 3, QStringLiteral("Lebensdauer:"), IdLebensdauer, QStringLiteral("a"));
  auto* loeschen = Mit(new QPushButton(QStringLiteral("Löschen"), gruppe_), IdLoeschen);
  loeschen->setAutoDefault(false);
  g.raster->addWidget(loeschen, 4, 4, 1, 2);
  connect(loeschen, &QPushButton::clicked, this, &CFensterSanDlg::OnLoeschen);
  // A number is checked as its field is left, not only when "&Nach DB..." reads the fields;
  // only that field, as the values the page showed of the measure are not the user's.
  for (int id : kEdits) {
    // The name has no number range to check; its limit of 30 characters is applied in
    // DoDataExchange.
    if (id == IdName) continue;
    Feldverlassen::BeimVerlassen(qobject_cast<QLineEdit*>(GetDlgItem(id)), this, [this, id] { UpdateFeld(id); });
  }
}

// Starts at the first window; -1 stands for no remembered position in the picker.
bool CFensterSanDlg::OnInitDialog() {
  CSanSeite::OnInitDialog();
  zeile_ = 0;
  auswahl_ = -1;
  return true;
}

// GWert and Rahmenanteil are exchanged in percent, while the windows store them as fractions;
// ShowMassnahme converts between the two.
void CFensterSanDlg::DoDataExchange(DatenAustausch& dx) {
  dx.Bereich(IdGWert, GWert, wb::kFeldMassnahmeGWert);
  // 0 is a page without a measure, as on the opaque pages.
  dx.Bereich(IdUGlas, UGlas, wb::kFeldMassnahmeUWertGlas);
  dx.Bereich(IdURahmen, URahmen, wb::kFeldMassnahmeUWertRahmen);
  dx.Bereich(IdLebensdauer, Lebensdauer, wb::kFeldLebensdauer);
  dx.MaxZeichen(IdName, Name, 30);
  dx.Bereich(IdFlaechenpreis, Flaechenpreis, wb::kFeldFlaechenpreis);
  dx.Bereich(IdRahmenanteil, Rahmenanteil, wb::kFeldRahmenanteil);
  dx.Bereich(IdPreisfix, Preisfix, wb::kFeldFestpreis);
}

// Gives 0 without a building, so a test of an index against Anzahl() also keeps a null haus_ from
// being used.
int CFensterSanDlg::Anzahl() const { return haus_ ? haus_->Fenster.GetSize() : 0; }

void CFensterSanDlg::showEvent(QShowEvent* event) {
  CSanSeite::showEvent(event);
  FuelleListe();
}

// With rows the selection path fills the fields and may move zeile_ first; without rows
// ShowMassnahme is called directly to empty them.
void CFensterSanDlg::FuelleListe() {
  if (!haus_) return;
  if (SanSeitenListe::Fuelle(liste_, Anzahl(), zeile_, [this](int i) { UpdateZeile(i); })) {
    OnItemchangedListe();
  } else {
    ShowMassnahme();
  }
}

// haus_ is used unchecked, so callers must have tested it and pass an index within the list. A
// null window or one without an entry for this variant leaves the row as it was.
void CFensterSanDlg::UpdateZeile(int i) {
  const DFenster* w = haus_->Fenster[i];
  QTreeWidgetItem* item = liste_->topLevelItem(i);
  if (!w || !item || variante_ >= w->Massnahmen.GetSize()) return;
  const DSFenster& m = *w->Massnahmen[variante_];
  // A window without a measure keeps its own U-value, as the walls do.
  SanSeitenListe::SetzeZeile(item, SanSeitenListe::Nummer(i), w->Position, w->Verglasung, m.Name,
                             VariantenRegeln::NeuerFensterUWert(*w, variante_), m.Preis);
}

// Fills the members from window zeile_ and shows them. Fractions become percent: a gWert of 0.6 is
// shown as 60, a Rahmenanteil of 0.3 as 30. Both pointers may end up null, and the fields are then
// emptied and, without a window, disabled.
void CFensterSanDlg::ShowMassnahme() {
  gruppe_->setTitle(QStringLiteral("Sanierungsmaßnahme für Fenster Nr. ") + QString::number(zeile_ + 1));
  const DFenster* w = zeile_ >= 0 && zeile_ < Anzahl() ? haus_->Fenster[zeile_] : nullptr;
  const DSFenster* m = w && variante_ < w->Massnahmen.GetSize() ? w->Massnahmen[variante_] : nullptr;
  if (m) {
    Name = QString::fromStdString(m->Name);
    UGlas = m->kWertGlas;
    GWert = m->gWert * 100.0;
    Rahmenanteil = m->Rahmenanteil * 100.0;
    URahmen = m->kWertRahmen;
    Flaechenpreis = m->PreisProQm;
    Lebensdauer = m->Lebensdauer;
    Preisfix = m->Preisfix;
  }
  // A measure with an empty name counts as none, so the numbers just loaded from it are dropped
  // again.
  if (!m || Name.isEmpty()) {
    Name.clear();
    UGlas = GWert = Rahmenanteil = URahmen = Flaechenpreis = Lebensdauer = Preisfix = 0;
  }
  // This depends on the window alone: one that may be renovated but has no measure yet still
  // accepts input, which can then be stored as a user measure.
  const bool an = w && w->SanierungMoeglich != DFenster::kSanierungNichtMoeglich;
  for (int id : kEdits) {
    if (QWidget* e = GetDlgItem(id)) e->setEnabled(an);
  }
  UpdateData(false);
}

// A multiple selection leaves zeile_ at the last single row, and so does a list without a current
// item.
void CFensterSanDlg::OnItemchangedListe() {
  if (!haus_) return;
  if (SanSeitenListe::Ausgewaehlt(liste_).size() < 2) {
    const int aktuell = liste_->currentItem() ? liste_->indexOfTopLevelItem(liste_->currentItem()) : -1;
    if (aktuell >= 0) zeile_ = aktuell;
  }
  ZeigeAuswahl();
}

void CFensterSanDlg::ZeigeAuswahl() {
  const std::vector<int> auswahl = SanSeitenListe::Ausgewaehlt(liste_);
  // As on the opaque pages: several rows have no one measure to show or to type into.
  if (auswahl.size() >= 2) {
    gruppe_->setTitle(SanSeitenListe::TextMehrere(QStringLiteral("Fenster"), auswahl));
    gruppe_->setToolTip(SanSeitenListe::TipMehrere());
    Name.clear();
    UGlas = GWert = Rahmenanteil = URahmen = Flaechenpreis = Lebensdauer = Preisfix = 0;
    UpdateData(false);
    // ShowMassnahme enables them again once a single row is selected, if its window may be
    // renovated.
    for (int id : kEdits) {
      if (QWidget* e = GetDlgItem(id)) e->setEnabled(false);
    }
    return;
  }
  gruppe_->setToolTip(QString());
  ShowMassnahme();
  if (Editor()) Editor()->UpdateDBButtons();
}

// zeile_ is compared with the current count before it is used as an index, as the building may
// have fewer windows than when the row was chosen.
bool CFensterSanDlg::IsSanierbar() {
  if (!haus_ || Anzahl() == 0 || zeile_ >= Anzahl()) return false;
  const DFenster* w = haus_->Fenster[zeile_];
  return w && w->SanierungMoeglich != DFenster::kSanierungNichtMoeglich;
}

// One run of the picker serves all selected rows. Without a selection it is not opened at all, and
// a cancel leaves the windows untouched.
void CFensterSanDlg::ApplyMassnahme() {
  if (!haus_) return;
  const std::vector<int> auswahl = SanSeitenListe::Ausgewaehlt(liste_);
  if (auswahl.empty()) {
    ZeigeMeldung(this, QStringLiteral("Bitte die zu sanierenden Fenster bestimmen!"), Knoepfe::Ok,
                 Symbol::Warnung);
    return;
  }
  CSanierungFensterDlg picker(this, Dialograhmen());
  picker.Variante = variante_;
  picker.Auswahl = auswahl_;
  const int ergebnis = picker.DoModal();
  // Taken over before the result is tested, so a cancelled picker also reopens where the user left
  // it.
  auswahl_ = picker.GetSelection();
  // OK alone is not enough: the row is read from the picker's record set, which must exist and be
  // open.
  if (ergebnis != IDOK || !picker.MassnahmenSet || !picker.MassnahmenSet->IsOpen()) return;
  const SanFensterZeile zeile = picker.MassnahmenSet->GetZeile();
  for (int i : auswahl) {
    DFenster* w = haus_->Fenster[i];
    // A window without an entry for this variant is passed over, and the others still receive the
    // measure.
    if (!w || variante_ >= w->Massnahmen.GetSize()) continue;
    VariantenRegeln::UebernimmFensterMassnahme(*w, variante_, zeile, picker.Preisfix, picker.PreisProQm,
                                               picker.Rahmenaustausch != 0);
    UpdateZeile(i);
  }
  // The rows are already up to date; this reloads the fields, which still show the measure from
  // before.
  ZeigeAuswahl();
}

void CFensterSanDlg::OnLoeschen() {
  if (!haus_) return;
  for (int i : SanSeitenListe::Ausgewaehlt(liste_)) {
    DFenster* w = haus_->Fenster[i];
    // The entries are pointers and what they point to is copied, not the pointer. Each variant
    // keeps its own object, so a later measure for this one does not change entry 0.
    if (!w || variante_ >= w->Massnahmen.GetSize()) continue;
    *w->Massnahmen[variante_] = *w->Massnahmen[0];
    UpdateZeile(i);
  }
  ZeigeAuswahl();
}

// One field out of range stops the storing. Percent values are passed on as shown, a g-value of 60
// as 60 and not as 0.6. The lambda refers to the local m, so it has to be run before this method
// returns.
void CFensterSanDlg::SaveMassnahme() {
  if (!UpdateData(true)) return;
  BenutzerMassnahmen::Fenster m;
  m.name = Name;
  m.uGlas = UGlas;
  m.gProzent = GWert;
  m.uRahmen = URahmen;
  m.rahmenanteilProzent = Rahmenanteil;
  m.flaechenpreis = Flaechenpreis;
  m.lebensdauer = Lebensdauer;
  SpeichereMassnahme(BenutzerMassnahmen::PruefeFenster(m), m.name,
                     [&] { return BenutzerMassnahmen::SpeichereFenster(m); });
}
