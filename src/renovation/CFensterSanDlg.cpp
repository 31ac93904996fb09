#include "renovation/CFensterSanDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/CSanierungFensterDlg.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "renovation/BenutzerMassnahmen.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/SanSeitenListe.h"
#include "renovation/VariantenRegeln.h"

namespace {

template <class W>
W* Mit(W* w, int id) {
  SetControlId(w, id);
  return w;
}

constexpr int kEdits[] = {CFensterSanDlg::IdName,     CFensterSanDlg::IdUGlas,         CFensterSanDlg::IdURahmen,
                          CFensterSanDlg::IdGWert,    CFensterSanDlg::IdRahmenanteil,  CFensterSanDlg::IdPreisfix,
                          CFensterSanDlg::IdFlaechenpreis, CFensterSanDlg::IdLebensdauer};

}  // namespace

CFensterSanDlg::CFensterSanDlg(CSanEingabeDlg* editor) : CSanSeite(editor) { Baue(); }

CFensterSanDlg::~CFensterSanDlg() = default;

void CFensterSanDlg::Baue() {
  auto* haupt = new QVBoxLayout(this);
  liste_ = Mit(SanSeitenListe::Erzeuge(this), IdListe);
  haupt->addWidget(liste_, 1);
  connect(liste_, &QTreeWidget::currentItemChanged, this, [this] { OnItemchangedListe(); });
  connect(liste_, &QTreeWidget::itemSelectionChanged, this, [this] { OnItemchangedListe(); });
  gruppe_ = Mit(new QGroupBox(QStringLiteral("Sanierungsmaßnahme"), this), IdGruppe);
  auto* g = new QGridLayout(gruppe_);
  auto feld = [this, g](int r, int c, const QString& text, int id, const QString& einheit) {
    auto* label = new QLabel(text, gruppe_);
    auto* edit = Mit(new QLineEdit(gruppe_), id);
    label->setBuddy(edit);
    g->addWidget(label, r, c);
    g->addWidget(edit, r, c + 1);
    g->addWidget(new QLabel(einheit, gruppe_), r, c + 2);
  };
  auto* nameLabel = new QLabel(QStringLiteral("Bezeichnung:"), gruppe_);
  auto* name = Mit(new QLineEdit(gruppe_), IdName);
  nameLabel->setBuddy(name);
  g->addWidget(nameLabel, 0, 0);
  g->addWidget(name, 0, 1, 1, 5);
  feld(1, 0, QStringLiteral("U-Wert &Glas:"), IdUGlas, QStringLiteral("W/m²K"));
  feld(2, 0, QStringLiteral("U-Wert &Rahmen:"), IdURahmen, QStringLiteral("W/m²K"));
  feld(3, 0, QStringLiteral("g-&Wert:"), IdGWert, QStringLiteral(" %"));
  feld(4, 0, QStringLiteral("Rahmenanteil:"), IdRahmenanteil, QStringLiteral("%"));
  feld(1, 3, QStringLiteral("mu - Wert: "), IdPreisfix, {});
  feld(2, 3, QStringLiteral("Flächenpreis:"), IdFlaechenpreis, QStringLiteral("EUR/m²"));
  feld(3, 3, QStringLiteral("Lebensdauer:"), IdLebensdauer, QStringLiteral("a"));
  auto* loeschen = Mit(new QPushButton(QStringLiteral("Löschen"), gruppe_), IdLoeschen);
  loeschen->setAutoDefault(false);
  g->addWidget(loeschen, 4, 4, 1, 2);
  haupt->addWidget(gruppe_);
  connect(loeschen, &QPushButton::clicked, this, &CFensterSanDlg::OnLoeschen);
}

bool CFensterSanDlg::OnInitDialog() {
  CSanSeite::OnInitDialog();
  zeile_ = 0;
  auswahl_ = -1;
  return true;
}

void CFensterSanDlg::DoDataExchange(DatenAustausch& dx) {
  dx.Bereich(IdGWert, GWert, 0.0, 100.0);
  dx.Bereich(IdUGlas, UGlas, 0.0, 1000000.0);
  dx.Bereich(IdURahmen, URahmen, 0.0, 1000000.0);
  dx.Bereich(IdLebensdauer, Lebensdauer, 0.0, 100.0);
  dx.MaxZeichen(IdName, Name, 30);
  dx.Bereich(IdFlaechenpreis, Flaechenpreis, 0.0, 1000000.0);
  dx.Bereich(IdRahmenanteil, Rahmenanteil, 0.0, 100.0);
  dx.Bereich(IdPreisfix, Preisfix, 0.0, 1000000.0);
}

int CFensterSanDlg::Anzahl() const { return haus_ ? haus_->Fenster.GetSize() : 0; }

void CFensterSanDlg::showEvent(QShowEvent* event) {
  CSanSeite::showEvent(event);
  FuelleListe();
}

void CFensterSanDlg::FuelleListe() {
  if (!haus_) return;
  const QSignalBlocker sperre(liste_);
  liste_->clear();
  for (int i = 0; i < Anzahl(); ++i) {
    liste_->addTopLevelItem(new QTreeWidgetItem);
    UpdateZeile(i);
  }
  if (Anzahl() == 0) {
    ShowMassnahme();
    return;
  }
  zeile_ = std::clamp(zeile_, 0, Anzahl() - 1);
  SanSeitenListe::Fokussiere(liste_, zeile_);
  OnItemchangedListe();
}

void CFensterSanDlg::UpdateZeile(int i) {
  const DFenster* w = haus_->Fenster[i];
  QTreeWidgetItem* item = liste_->topLevelItem(i);
  if (!w || !item || variante_ >= w->Massnahmen.GetSize()) return;
  const DSFenster& m = *w->Massnahmen[variante_];
  const double u = (1 - m.Rahmenanteil) * m.kWertGlas + m.Rahmenanteil * m.kWertRahmen;
  SanSeitenListe::SetzeZeile(item, SanSeitenListe::Nummer(i), w->Position, w->Verglasung, m.Name, u, m.Preis);
}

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
  if (!m || Name.isEmpty()) {
    Name.clear();
    UGlas = GWert = Rahmenanteil = URahmen = Flaechenpreis = Lebensdauer = Preisfix = 0;
  }
  const bool an = w && w->SanierungMoeglich;
  for (int id : kEdits) {
    if (QWidget* e = GetDlgItem(id)) e->setEnabled(an);
  }
  UpdateData(false);
}

void CFensterSanDlg::OnItemchangedListe() {
  if (!haus_) return;
  const int aktuell = liste_->currentItem() ? liste_->indexOfTopLevelItem(liste_->currentItem()) : -1;
  if (aktuell >= 0) zeile_ = aktuell;
  ShowMassnahme();
  if (Editor()) Editor()->UpdateDBButtons();
}

bool CFensterSanDlg::IsSanierbar() {
  if (!haus_ || Anzahl() == 0 || zeile_ >= Anzahl()) return false;
  const DFenster* w = haus_->Fenster[zeile_];
  return w && w->SanierungMoeglich;
}

void CFensterSanDlg::ApplyMassnahme() {
  if (!haus_) return;
  const std::vector<int> auswahl = SanSeitenListe::Ausgewaehlt(liste_);
  if (auswahl.empty()) {
    ZeigeMeldung(this, QStringLiteral("Bitte die zu sanierenden Fenster bestimmen!"), Knoepfe::Ok, Symbol::Warnung);
    return;
  }
  CSanierungFensterDlg picker(this);
  picker.Variante = variante_;
  picker.Auswahl = auswahl_;
  const int ergebnis = picker.DoModal();
  auswahl_ = picker.GetSelection();
  if (ergebnis != IDOK || !picker.MassnahmenSet || !picker.MassnahmenSet->IsOpen()) return;
  const SanFensterZeile zeile = picker.MassnahmenSet->GetZeile();
  for (int i : auswahl) {
    DFenster* w = haus_->Fenster[i];
    if (!w || variante_ >= w->Massnahmen.GetSize()) continue;
    VariantenRegeln::UebernimmFensterMassnahme(*w, variante_, zeile, picker.Preisfix, picker.PreisProQm,
                                               picker.Rahmenaustausch != 0);
    UpdateZeile(i);
  }
  ShowMassnahme();
}

void CFensterSanDlg::OnLoeschen() {
  if (!haus_) return;
  for (int i : SanSeitenListe::Ausgewaehlt(liste_)) {
    DFenster* w = haus_->Fenster[i];
    if (!w || variante_ >= w->Massnahmen.GetSize()) continue;
    *w->Massnahmen[variante_] = *w->Massnahmen[0];
    UpdateZeile(i);
  }
  ShowMassnahme();
}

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
  if (const QString fehler = BenutzerMassnahmen::PruefeFenster(m); !fehler.isEmpty()) {
    Meldung box;
    box.titel = QStringLiteral("Oops...");
    box.text = fehler;
    ZeigeMeldung(this, box);
    return;
  }
  if (const QString fehler = BenutzerMassnahmen::SpeichereFenster(m); !fehler.isEmpty()) {
    ZeigeMeldung(this, fehler, Knoepfe::Ok, Symbol::Warnung);
  }
}
