#include "renovation/CHeizungSanDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calc/Heizungspruefung.h"
#include "catalogdialogs/CSanierungHeizkesselDlg.h"
#include "elements/core/Heizsysteme.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Kennung.h"
#include "platform/gui/OffeneEingabe.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/core/VariantenRegeln.h"

namespace {

// The controls of a central heating and of a single-room heater.
constexpr int kZentral[] = {1243, 1146, 1244, 1147, 1254, 1252, 1148, 1253, 1245, 1152, 1255, 1242,
                            1246, 1149, 1247, 1150, 1248, 1151, 1249, 1154, 1250, 1153, 1251};
constexpr int kEinzel[] = {1239, 1238, 1144, 1240, 1145, 1241};

}  // namespace

CHeizungSanDlg::CHeizungSanDlg(CSanEingabeDlg* editor) : CSanSeite(editor), KesselFelder(this) { Baue(); }

CHeizungSanDlg::~CHeizungSanDlg() = default;

void CHeizungSanDlg::Baue() {
  auto* haupt = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  oben->addWidget(NeueArtgruppe(this, Qt::Vertical, QStringLiteral("&Zentralheizung")));
  for (int id : {IdEinzelheizung, IdZentralheizung})
    connect(qobject_cast<QRadioButton*>(GetDlgItem(id)), &QRadioButton::clicked, this,
            &CHeizungSanDlg::OnHeizsystem);

  auto edit = [this](int id) { return Mit(new QLineEdit(this), id); };
  auto* kosten = new QGridLayout;
  Feld(kosten, this, 0, 0, 0, QStringLiteral("Preis:"), edit(IdPreis), 0, QStringLiteral("EUR"));
  Feld(kosten, this, 1, 0, 0, QStringLiteral("Lebensdauer:"), edit(IdLebensdauer), 0, QStringLiteral("a"));
  oben->addLayout(kosten);
  haupt->addLayout(oben);

  auto* z = new QGridLayout;
  // The names of the catalogue's boilers are long: the field takes the unit column too.
  Feld(z, this, 0, 0, 1243, QStringLiteral("&Bezeichnung:"), edit(IdName), 0, {}, true);
  SetNamensfeld(qobject_cast<QLineEdit*>(GetDlgItem(IdName)));
  Feld(z, this, 1, 0, 1244, QStringLiteral("Kessel-Nenn&leistung:"), edit(IdLeistung), 1254, QStringLiteral("kW"));
  Feld(z, this, 2, 0, 1252, QStringLiteral("Eins&chaltdauer:"), edit(IdEinschaltdauer), 1253,
       QStringLiteral("h/Jahr"));
  KesselnutzungsgradZeile(z, this, 3, 0, 1245, QStringLiteral("Kesseln&utzungsgrad:"), 1255);
  z->addWidget(Mit(new QLabel(QStringLiteral("Verluste\n(in % der Nennleistung)"), this), 1242), 0, 3, 1, 2);
  Feld(z, this, 1, 3, 1246, QStringLiteral("Abgas:"), edit(IdAbgasverlust), 0, {});
  Feld(z, this, 2, 3, 1247, QStringLiteral("St&rahlung:"), edit(IdStrahlungsverlust), 0, {});
  Feld(z, this, 3, 3, 1248, QStringLiteral("Berei&tschaft:"), edit(IdBereitschaftsverlust), 0, {});
  haupt->addLayout(z);
  auto* erzeugung = Mit(new QGroupBox(QStringLiteral("Art der Wär&meerzeugung"), this), 1249);
  auto* el = new QGridLayout(erzeugung);
  auto* verteilung = NeueVerteilungsliste(erzeugung);
  el->addWidget(verteilung, 0, 0, 1, 3);
  Feld(el, this, 1, 0, 1250, QStringLiteral("Verteilun&gsnutzungsgrad:"), edit(IdVerteilungsnutzungsgrad), 1251,
       QStringLiteral("%"));
  haupt->addWidget(erzeugung);

  auto* einzelGruppe = Mit(new QGroupBox(QStringLiteral("Einzelheizung"), this), 1239);
  auto* eg = new QGridLayout(einzelGruppe);
  auto* erzeuger = NeueWaermeerzeugerliste(einzelGruppe);
  Feld(eg, this, 0, 0, 1238, QStringLiteral("&Wärmeerzeuger:"), erzeuger, 0, {});
  Feld(eg, this, 0, 2, 1240, QStringLiteral("Wir&kungsgrad:"), edit(IdWirkungsgrad), 1241, QStringLiteral("%"));
  haupt->addWidget(einzelGruppe);

  auto* loeschen = Mit(new QPushButton(QStringLiteral("Löschen"), this), IdLoeschen);
  loeschen->setAutoDefault(false);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(loeschen);
  haupt->addLayout(unten);
  connect(loeschen, &QPushButton::clicked, this, &CHeizungSanDlg::OnLoeschen);
  VerbindeKesselFelder();
  // Price and service life are checked as their fields are left, each alone, as the boiler's
  // figures are.
  for (int id : {IdPreis, IdLebensdauer}) {
    Feldverlassen::BeimVerlassen(qobject_cast<QLineEdit*>(GetDlgItem(id)), this, [this, id] { UpdateFeld(id); });
  }
}

DHeizung* CHeizungSanDlg::Heizung() const {
  if (!haus_ || variante_ < 0 || variante_ >= haus_->Heizungen.GetSize()) return nullptr;
  return haus_->Heizungen[variante_];
}

bool CHeizungSanDlg::OnInitDialog() {
  CSanSeite::OnInitDialog();
  ShowHeizung();
  return true;
}

void CHeizungSanDlg::DoDataExchange(DatenAustausch& dx) {
  namespace wb = Wertebereiche;
  // The ranges of the heating input page; a single-room heater has no power (its field holds 0).
  dx.Bereich(IdWirkungsgrad, Wirkungsgrad, wb::kFeldWirkungsgrad);
  dx.Text(IdWaermeerzeuger, Waermeerzeuger);
  dx.Bereich(IdLebensdauer, Lebensdauer, wb::kFeldLebensdauer);
  dx.Bereich(IdPreis, Preis, wb::kFeldPreis);
  dx.Bereich(IdKesselnutzungsgrad, Kesselnutzungsgrad, wb::kFeldKesselnutzungsgrad);
  dx.Bereich(IdVerteilungsnutzungsgrad, Verteilungsnutzungsgrad, wb::kFeldVerteilungsnutzungsgrad);
  const DHeizung* h = Heizung();
  if (h && h->Einzelheizung == DHeizung::kZentralheizung) {
    dx.Bereich(IdLeistung, Leistung, wb::kFeldKesselleistung);
  } else {
    dx.Wert(IdLeistung, Leistung);
  }
  dx.Text(IdName, Name);
  dx.Bereich(IdAbgasverlust, Abgasverlust, wb::kFeldAbgasverlust);
  dx.Bereich(IdBereitschaftsverlust, Bereitschaftsverlust, wb::kFeldBereitschaftsverlust);
  dx.Bereich(IdStrahlungsverlust, Strahlungsverlust, wb::kFeldStrahlungsverlust);
  dx.Bereich(IdEinschaltdauer, Einschaltdauer, wb::kFeldEinschaltdauer);
}

void CHeizungSanDlg::showEvent(QShowEvent* event) {
  CSanSeite::showEvent(event);
  ShowHeizung();
}

bool CHeizungSanDlg::ZentralGewaehlt() const {
  auto* r = qobject_cast<QRadioButton*>(GetDlgItem(IdZentralheizung));
  return r && r->isChecked();
}

void CHeizungSanDlg::ShowHeizung() {
  const DHeizung* h = Heizung();
  if (!h) return;
  Brennstoff = h->Brennstoff;
  Preis = h->Preis;
  Lebensdauer = h->Lebensdauer;
  LadeKesselwerte(*h);
  // A boiler with losses shows the annual efficiency it has in this variant's building, after
  // its measures; the record keeps its own figure.
  if (!h->NutzungsgradEingegeben() && h->Einzelheizung == DHeizung::kZentralheizung) {
    DHeizung probe = *h;
    RechneKesselnutzungsgrad(probe, VariantenRegeln::HeizwaermebedarfMJ(*haus_, variante_));
  }
  LadeArt(*h, Brennstoff);
  UpdateHeizsystem();
  zeigt_ = true;
  UpdateData(false);
  ZeigeKesselnutzungsgrad();
  SetFensterText(GetDlgItem(IdVerteilung), QString::fromStdString(h->Verteilung));
  zeigt_ = false;
  gezeigteFelder_ = Feldstand(this);
}

bool CHeizungSanDlg::HatUngespeicherteFelder() const { return Heizung() && Feldstand(this) != gezeigteFelder_; }

void CHeizungSanDlg::ZeigeKesselnutzungsgrad() {
  gezeigterKesselnutzungsgrad_ = KesselnutzungsgradText();
  SetzeText(IdKesselnutzungsgrad, gezeigterKesselnutzungsgrad_, 3);
}

void CHeizungSanDlg::UpdateHeizsystem() {
  const DHeizung* h = Heizung();
  const bool einzel = h && h->Einzelheizung != DHeizung::kZentralheizung;
  for (int id : kZentral) ShowEnableWindow(GetDlgItem(id), !einzel);
  for (int id : kEinzel) ShowEnableWindow(GetDlgItem(id), einzel);
}

bool CHeizungSanDlg::StoreHeizung() {
  DHeizung* h = Heizung();
  if (!h) return true;
  if (!UpdateData(true)) return false;
  DHeizung neu = *h;
  neu.Brennstoff = Brennstoff;
  UebernimmGeaendert(neu.Preis, Preis);
  UebernimmGeaendert(neu.Lebensdauer, Lebensdauer);
  if (neu.Einzelheizung != DHeizung::kZentralheizung) {
    // The record is a single-room heater already (this page never makes one): its boiler
    // fields stay as they are, so that an untouched heater is not taken for a new one.
    UebernimmEinzelheizung(neu);
  } else {
    // The direct efficiency of a central heating is left as it is: it plays no part in the
    // boiler model, and a changed one would make an untouched heating count as renovated.
    // The annual efficiency only when the field no longer says what the page showed.
    UebernimmKessel(neu, GetFensterText(GetDlgItem(IdKesselnutzungsgrad)) != gezeigterKesselnutzungsgrad_);
  }
  // What the user changed here is checked as on the heating input page; a heating taken over
  // untouched from the building is not the page's to refuse (its calculation says why).
  if (neu != *h) {
    auto verweigere = [this](int id, const QString& text) {
      ZeigeMeldung(this, text, Knoepfe::Ok, Symbol::Warnung);
      if (QWidget* feld = GetDlgItem(id)) feld->setFocus(Qt::OtherFocusReason);
      return false;
    };
    if (const Heizungsmangel mangel = PruefeHeizung(neu); mangel != Heizungsmangel::Keiner)
      return verweigere(FeldDesMangels(mangel), QString::fromStdString(GetHeizungsmangelText(mangel)));
  }
  *h = neu;
  gezeigteFelder_ = Feldstand(this);
  haus_->ComputeEndenergie(variante_);
  return true;
}

void CHeizungSanDlg::OnHeizsystem() {
  UpdateHeizsystem();
  if (Editor()) Editor()->UpdateDBButtons();
}

void CHeizungSanDlg::UpdateKesselnutzungsgrad() {
  DHeizung* h = Heizung();
  if (!h || h->Einzelheizung != DHeizung::kZentralheizung) return;
  KesselEingabe e;
  if (!LiesKesselEingabe(e)) return;
  const double q = VariantenRegeln::HeizwaermebedarfMJ(*haus_, variante_);
  // The record takes the figures at once only when they make a boiler that heats, with a
  // power in range; anything else reaches it through StoreHeizung, which refuses it.
  DHeizung probe = *h;
  if (!UebernimmKesselEingabe(probe, e, q)) return;
  RechneKesselnutzungsgrad(probe, q);
  const bool genommen = KannHeizen(probe) && IstKesselleistungImBereich(probe.Leistung);
  if (genommen) *h = probe;
  ZeigeKesselnutzungsgrad();
  // Not in the record yet: the value shown is then the user's, taken when the tab is left.
  if (!genommen) gezeigterKesselnutzungsgrad_.clear();
}

bool CHeizungSanDlg::CheckEingaben() {
  const DHeizung* h = Heizung();
  if (!h || h->Einzelheizung != DHeizung::kZentralheizung) return true;
  if (!DecktWaermebedarf(Leistung, Einschaltdauer, VariantenRegeln::HeizwaermebedarfMJ(*haus_, variante_)) &&
      ZeigeMeldung(this, TextWaermebedarf(), Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja) {
    return false;
  }
  return true;
}

void CHeizungSanDlg::ApplyMassnahme() {
  DHeizung* h = Heizung();
  if (!h) return;
  CSanierungHeizkesselDlg picker(this, haus_, Dialograhmen());
  if (!UpdateData(true)) return;
  picker.ProgrammOptionen = Editor() ? Editor()->Optionen() : nullptr;
  picker.Normheizlast = haus_->ComputeNormwaermebedarf(variante_);
  picker.Heizung = *h;
  if (picker.DoModal() != IDOK) return;
  *Heizung() = picker.Heizung;
  ShowHeizung();
  // A catalogue boiler comes with its losses; its annual efficiency follows from them and the
  // building's demand, as it does while the user types them.
  if (Heizung()->Einzelheizung == DHeizung::kZentralheizung) UpdateKesselnutzungsgrad();
}

void CHeizungSanDlg::OnLoeschen() {
  DHeizung* h = Heizung();
  if (!h || !haus_->Heizungen[0]) return;
  *h = *haus_->Heizungen[0];
  ShowHeizung();
}
