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
#include <algorithm>
#include <cmath>

#include "calc/Heizungspruefung.h"
#include "catalogdialogs/CSanierungHeizkesselDlg.h"
#include "elements/CHeizungEingabeDlg.h"
#include "elements/core/Heizsysteme.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/OffeneEingabe.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/core/VariantenRegeln.h"

namespace {

template <class W>
W* Mit(W* w, int id) {
  SetControlId(w, id);
  return w;
}

// The controls of a central heating and of a single-room heater.
constexpr int kZentral[] = {1243, 1146, 1244, 1147, 1254, 1252, 1148, 1253, 1245, 1152, 1255, 1242,
                            1246, 1149, 1247, 1150, 1248, 1151, 1249, 1154, 1250, 1153, 1251};
constexpr int kEinzel[] = {1239, 1238, 1144, 1240, 1145, 1241};

// The fields a heating's fault is shown on are those of the heating input page.
static_assert(CHeizungSanDlg::IdWirkungsgrad == CHeizungEingabeDlg::IdWirkungsgrad &&
              CHeizungSanDlg::IdLeistung == CHeizungEingabeDlg::IdLeistung &&
              CHeizungSanDlg::IdKesselnutzungsgrad == CHeizungEingabeDlg::IdKesselnutzungsgrad &&
              CHeizungSanDlg::IdVerteilungsnutzungsgrad == CHeizungEingabeDlg::IdVerteilungsnutzungsgrad &&
              CHeizungSanDlg::IdAbgasverlust == CHeizungEingabeDlg::IdAbgasverlust);

// MJ in one kWh: power (kW) times hours gives kWh.
constexpr double kMJproKWh = 3.6;

}  // namespace

CHeizungSanDlg::CHeizungSanDlg(CSanEingabeDlg* editor) : CSanSeite(editor) { Baue(); }

CHeizungSanDlg::~CHeizungSanDlg() = default;

QString CHeizungSanDlg::TextWaermebedarf() {
  return QStringLiteral(
      "Warnung: Mit der angegebenen Kesselleistung und Einschaltdauer kann der Wärmebedarf des Gebäudes nicht "
      "gedeckt werden. Trotzdem fortsetzen?");
}

void CHeizungSanDlg::Baue() {
  auto* haupt = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  auto* art = new QGroupBox(QStringLiteral("Art des Heizsystems"), this);
  auto* al = new QVBoxLayout(art);
  auto* einzel = Mit(new QRadioButton(QStringLiteral("E&inzelheizung"), art), IdEinzelheizung);
  auto* zentral = Mit(new QRadioButton(QStringLiteral("&Zentralheizung"), art), IdZentralheizung);
  al->addWidget(einzel);
  al->addWidget(zentral);
  oben->addWidget(art);
  connect(einzel, &QRadioButton::clicked, this, &CHeizungSanDlg::OnHeizsystem);
  connect(zentral, &QRadioButton::clicked, this, &CHeizungSanDlg::OnHeizsystem);

  auto feld = [this](QGridLayout* g, int r, int c, int labelId, const QString& text, QWidget* control,
                     int einheitId, const QString& einheit) {
    auto* label = Mit(new QLabel(text, this), labelId);
    label->setBuddy(control);
    g->addWidget(label, r, c);
    g->addWidget(control, r, c + 1);
    if (!einheit.isEmpty()) g->addWidget(Mit(new QLabel(einheit, this), einheitId), r, c + 2);
  };
  auto edit = [this](int id) { return Mit(new QLineEdit(this), id); };
  auto* kosten = new QGridLayout;
  feld(kosten, 0, 0, 0, QStringLiteral("Preis:"), edit(IdPreis), 0, QStringLiteral("EUR"));
  feld(kosten, 1, 0, 0, QStringLiteral("Lebensdauer:"), edit(IdLebensdauer), 0, QStringLiteral("a"));
  oben->addLayout(kosten);
  haupt->addLayout(oben);

  auto* z = new QGridLayout;
  feld(z, 0, 0, 1243, QStringLiteral("&Bezeichnung:"), edit(IdName), 0, {});
  SetNamensfeld(qobject_cast<QLineEdit*>(GetDlgItem(IdName)));
  feld(z, 1, 0, 1244, QStringLiteral("Kessel-Nenn&leistung:"), edit(IdLeistung), 1254, QStringLiteral("kW"));
  feld(z, 2, 0, 1252, QStringLiteral("Eins&chaltdauer:"), edit(IdEinschaltdauer), 1253, QStringLiteral("h/Jahr"));
  feld(z, 3, 0, 1245, QStringLiteral("Kesseln&utzungsgrad:"), edit(IdKesselnutzungsgrad), 1255,
       QString::fromUtf8(TextJahresnutzungsgradEinheit()));
  for (int id : {1245, IdKesselnutzungsgrad, 1255})
    GetDlgItem(id)->setToolTip(QString::fromUtf8(TipJahresnutzungsgrad()));
  z->addWidget(Mit(new QLabel(QStringLiteral("Verluste\n(in % der Nennleistung)"), this), 1242), 0, 3, 1, 2);
  feld(z, 1, 3, 1246, QStringLiteral("Abgas:"), edit(IdAbgasverlust), 0, {});
  feld(z, 2, 3, 1247, QStringLiteral("St&rahlung:"), edit(IdStrahlungsverlust), 0, {});
  feld(z, 3, 3, 1248, QStringLiteral("Berei&tschaft:"), edit(IdBereitschaftsverlust), 0, {});
  haupt->addLayout(z);
  auto* erzeugung = Mit(new QGroupBox(QStringLiteral("Art der Wär&meerzeugung"), this), 1249);
  auto* el = new QGridLayout(erzeugung);
  auto* verteilung = Mit(new QComboBox(erzeugung), IdVerteilung);
  verteilung->setEditable(true);
  verteilung->setInsertPolicy(QComboBox::NoInsert);
  for (const Heizsystem& v : GetVerteilungen()) verteilung->addItem(QString::fromUtf8(v.Name));
  el->addWidget(verteilung, 0, 0, 1, 3);
  feld(el, 1, 0, 1250, QStringLiteral("Verteilun&gsnutzungsgrad:"), edit(IdVerteilungsnutzungsgrad), 1251,
       QStringLiteral("%"));
  haupt->addWidget(erzeugung);
  connect(verteilung, &QComboBox::activated, this, &CHeizungSanDlg::OnSelchangeVerteilung);

  auto* einzelGruppe = Mit(new QGroupBox(QStringLiteral("Einzelheizung"), this), 1239);
  auto* eg = new QGridLayout(einzelGruppe);
  auto* erzeuger = Mit(new QComboBox(einzelGruppe), IdWaermeerzeuger);
  erzeuger->setEditable(true);
  erzeuger->setInsertPolicy(QComboBox::NoInsert);
  feld(eg, 0, 0, 1238, QStringLiteral("&Wärmeerzeuger:"), erzeuger, 0, {});
  feld(eg, 0, 2, 1240, QStringLiteral("Wir&kungsgrad:"), edit(IdWirkungsgrad), 1241, QStringLiteral("%"));
  haupt->addWidget(einzelGruppe);
  connect(erzeuger, &QComboBox::activated, this, &CHeizungSanDlg::OnSelchangeWaermeerzeuger);

  auto* loeschen = Mit(new QPushButton(QStringLiteral("Löschen"), this), IdLoeschen);
  loeschen->setAutoDefault(false);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(loeschen);
  haupt->addLayout(unten);
  connect(loeschen, &QPushButton::clicked, this, &CHeizungSanDlg::OnLoeschen);

  for (int id : {IdLeistung, IdEinschaltdauer, IdVerteilungsnutzungsgrad}) {
    connect(qobject_cast<QLineEdit*>(GetDlgItem(id)), &QLineEdit::textChanged, this, [this] {
      if (!zeigt_) UpdateKesselnutzungsgrad();
    });
  }
  const int verluste[] = {IdAbgasverlust, IdStrahlungsverlust, IdBereitschaftsverlust};
  for (int i = 0; i < 3; ++i) {
    connect(qobject_cast<QLineEdit*>(GetDlgItem(verluste[i])), &QLineEdit::textChanged, this, [this, i] {
      if (!zeigt_ && Umrechnen[static_cast<std::size_t>(i)]) UpdateKesselnutzungsgrad();
    });
  }
  connect(qobject_cast<QLineEdit*>(GetDlgItem(IdKesselnutzungsgrad)), &QLineEdit::textChanged, this, [this] {
    if (!zeigt_ && Umrechnen[3]) OnChangeKesselnutzungsgrad();
  });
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
  dx.Bereich(IdWirkungsgrad, Wirkungsgrad, 0.0, 100.0);
  dx.Text(IdWaermeerzeuger, Waermeerzeuger);
  dx.Text(IdLebensdauer, Lebensdauer);
  dx.Text(IdPreis, Preis);
  dx.Text(IdKesselnutzungsgrad, Kesselnutzungsgrad);
  dx.Text(IdVerteilungsnutzungsgrad, Verteilungsnutzungsgrad);
  dx.Text(IdLeistung, Leistung);
  dx.Text(IdName, Name);
  dx.Text(IdAbgasverlust, Abgasverlust);
  dx.Text(IdBereitschaftsverlust, Bereitschaftsverlust);
  dx.Text(IdStrahlungsverlust, Strahlungsverlust);
  dx.Text(IdEinschaltdauer, Einschaltdauer);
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
  Leistung = h->Leistung;
  Kesselnutzungsgrad = h->Kesselnutzungsgrad * 100.0;
  Einschaltdauer = h->Einschaltdauer;
  Strahlungsverlust = h->Strahlungsverlust * 100.0;
  Abgasverlust = h->Abgasverlust * 100.0;
  Bereitschaftsverlust = h->Bereitschaftsverlust * 100.0;
  Verteilungsnutzungsgrad = h->Verteilungsnutzungsgrad * 100.0;
  auto* einzel = qobject_cast<QRadioButton*>(GetDlgItem(IdEinzelheizung));
  auto* zentral = qobject_cast<QRadioButton*>(GetDlgItem(IdZentralheizung));
  if (h->Einzelheizung) {
    einzel->setChecked(true);
    Waermeerzeuger = QString::fromStdString(h->Name);
    Wirkungsgrad = h->Wirkungsgrad * 100.0;
    Name.clear();
    FillWaermeerzeuger();
  } else {
    zentral->setChecked(true);
    Waermeerzeuger.clear();
    Name = QString::fromStdString(h->Name);
    Wirkungsgrad = 0;
  }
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
  std::string text;
  const bool formatiert = FormatZahl(Kesselnutzungsgrad, text, 3, BenutzerZahlenstil());
  gezeigterKesselnutzungsgrad_ = formatiert ? QString::fromStdString(text) : QStringLiteral("0");
  SetzeText(IdKesselnutzungsgrad, gezeigterKesselnutzungsgrad_, 3);
}

void CHeizungSanDlg::UpdateHeizsystem() {
  const DHeizung* h = Heizung();
  const bool einzel = h && h->Einzelheizung;
  for (int id : kZentral) ShowEnableWindow(GetDlgItem(id), !einzel);
  for (int id : kEinzel) ShowEnableWindow(GetDlgItem(id), einzel);
}

void CHeizungSanDlg::FillWaermeerzeuger() {
  auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdWaermeerzeuger));
  c->clear();
  for (const Heizsystem& h : GetEinzelheizungen(Brennstoff)) c->addItem(QString::fromUtf8(h.Name));
  c->model()->sort(0);
  c->setCurrentIndex(-1);
}

void CHeizungSanDlg::SetzeText(int id, const QString& text, int schalter) {
  const int vorher = Umrechnen[static_cast<std::size_t>(schalter)];
  Umrechnen[static_cast<std::size_t>(schalter)] = 0;
  SetFensterText(GetDlgItem(id), text);
  Umrechnen[static_cast<std::size_t>(schalter)] = vorher;
}

bool CHeizungSanDlg::StoreHeizung() {
  DHeizung* h = Heizung();
  if (!h) return true;
  if (!UpdateData(true)) return false;
  DHeizung neu = *h;
  neu.Brennstoff = Brennstoff;
  UebernimmGeaendert(neu.Preis, Preis);
  UebernimmGeaendert(neu.Lebensdauer, Lebensdauer);
  if (neu.Einzelheizung) {
    // The record is a single-room heater already (this page never makes one): its boiler
    // fields stay as they are, so that an untouched heater is not taken for a new one.
    neu.Name = Waermeerzeuger.toStdString();
    UebernimmGeaendert(neu.Wirkungsgrad, Wirkungsgrad, 0.01);
  } else {
    // The direct efficiency of a central heating is left as it is: it plays no part in the
    // boiler model, and a changed one would make an untouched heating count as renovated.
    neu.Name = Name.toStdString();
    UebernimmGeaendert(neu.Leistung, Leistung);
    if (GetFensterText(GetDlgItem(IdKesselnutzungsgrad)) != gezeigterKesselnutzungsgrad_)
      UebernimmGeaendert(neu.Kesselnutzungsgrad, Kesselnutzungsgrad, 0.01);
    UebernimmGeaendert(neu.Einschaltdauer, Einschaltdauer);
    UebernimmGeaendert(neu.Strahlungsverlust, Strahlungsverlust, 0.01);
    UebernimmGeaendert(neu.Abgasverlust, Abgasverlust, 0.01);
    UebernimmGeaendert(neu.Bereitschaftsverlust, Bereitschaftsverlust, 0.01);
    neu.Verteilung = GetFensterText(GetDlgItem(IdVerteilung)).toStdString();
    UebernimmGeaendert(neu.Verteilungsnutzungsgrad, Verteilungsnutzungsgrad, 0.01);
  }
  // What the user changed here is checked as on the heating input page; a heating taken over
  // untouched from the building is not the page's to refuse (its calculation says why).
  if (neu != *h) {
    auto verweigere = [this](int id, const QString& text) {
      ZeigeMeldung(this, text, Knoepfe::Ok, Symbol::Warnung);
      if (QWidget* feld = GetDlgItem(id)) feld->setFocus(Qt::OtherFocusReason);
      return false;
    };
    constexpr double kMin = CHeizungEingabeDlg::kLeistungMin, kMax = CHeizungEingabeDlg::kLeistungMax;
    if (!neu.Einzelheizung && neu.Leistung != h->Leistung && !(neu.Leistung >= kMin && neu.Leistung <= kMax)) {
      return verweigere(IdLeistung, DatenAustausch::TextZahlBereich().arg(DatenAustausch::FormatDouble(kMin),
                                                                          DatenAustausch::FormatDouble(kMax)));
    }
    if (const Heizungsmangel mangel = PruefeHeizung(neu); mangel != Heizungsmangel::Keiner) {
      return verweigere(CHeizungEingabeDlg::FeldDesMangels(mangel),
                        QString::fromStdString(GetHeizungsmangelText(mangel)));
    }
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

void CHeizungSanDlg::OnSelchangeWaermeerzeuger() {
  auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdWaermeerzeuger));
  Waermeerzeuger = c->currentIndex() >= 0 ? c->itemText(c->currentIndex()) : QString();
  c->setEditText(Waermeerzeuger);
  if (Waermeerzeuger.isEmpty()) {
    Wirkungsgrad = 0;
  } else if (const auto w = GetEinzelheizungWirkungsgrad(Waermeerzeuger.toStdString())) {
    Wirkungsgrad = *w;
  }
  SetFensterText(GetDlgItem(IdWirkungsgrad), DatenAustausch::FormatDouble(Wirkungsgrad));
}

void CHeizungSanDlg::OnSelchangeVerteilung() {
  auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdVerteilung));
  const int i = c->currentIndex();
  if (i < 0) return;
  const QString text = c->itemText(i);
  c->setEditText(text);
  if (DHeizung* h = Heizung()) h->Verteilung = text.toStdString();
  const auto verteilungen = GetVerteilungen();
  if (i < static_cast<int>(verteilungen.size()))
    Verteilungsnutzungsgrad = verteilungen[static_cast<std::size_t>(i)].Prozent;
  SetFensterText(GetDlgItem(IdVerteilungsnutzungsgrad), DatenAustausch::FormatDouble(Verteilungsnutzungsgrad));
}

void CHeizungSanDlg::UpdateKesselnutzungsgrad() {
  DHeizung* h = Heizung();
  if (!h || h->Einzelheizung) return;
  KesselEingabe e;
  const std::pair<int, double*> felder[] = {{IdLeistung, &e.Leistung},
                                            {IdEinschaltdauer, &e.Einschaltdauer},
                                            {IdAbgasverlust, &e.Abgasverlust},
                                            {IdStrahlungsverlust, &e.Strahlungsverlust},
                                            {IdBereitschaftsverlust, &e.Bereitschaftsverlust},
                                            {IdVerteilungsnutzungsgrad, &e.Verteilungsnutzungsgrad}};
  for (const auto& [id, wert] : felder) {
    if (!ParseWindowZahl(GetDlgItem(id), wert)) return;
  }
  if (!IstKesselEingabeGueltig(e)) return;
  const double q = VariantenRegeln::HeizwaermebedarfMJ(*haus_);
  // The record takes the figures at once only when they make a boiler that heats, with a
  // power in range; anything else reaches it through StoreHeizung, which refuses it.
  DHeizung probe = *h;
  if (!UebernimmKesselEingabe(probe, e, q)) return;
  Kesselnutzungsgrad = RoundSignificant(probe.ComputeKesselnutzungsgrad(q) * 100.0, 4);
  const bool genommen = KannHeizen(probe) && probe.Leistung >= CHeizungEingabeDlg::kLeistungMin &&
                        probe.Leistung <= CHeizungEingabeDlg::kLeistungMax;
  if (genommen) *h = probe;
  ZeigeKesselnutzungsgrad();
  // Not in the record yet: the value shown is then the user's, taken when the tab is left.
  if (!genommen) gezeigterKesselnutzungsgrad_.clear();
}

void CHeizungSanDlg::OnChangeKesselnutzungsgrad() {
  Abgasverlust = Strahlungsverlust = Bereitschaftsverlust = 0;
  SetzeText(IdAbgasverlust, QStringLiteral("0"), 0);
  SetzeText(IdStrahlungsverlust, QStringLiteral("0"), 1);
  SetzeText(IdBereitschaftsverlust, QStringLiteral("0"), 2);
}

bool CHeizungSanDlg::CheckEingaben() {
  const DHeizung* h = Heizung();
  if (!h || h->Einzelheizung) return true;
  if (VariantenRegeln::HeizwaermebedarfMJ(*haus_) > Leistung * Einschaltdauer * kMJproKWh &&
      ZeigeMeldung(this, TextWaermebedarf(), Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja) {
    return false;
  }
  return true;
}

void CHeizungSanDlg::ApplyMassnahme() {
  DHeizung* h = Heizung();
  if (!h) return;
  CSanierungHeizkesselDlg picker(this);
  if (!UpdateData(true)) return;
  picker.ProgrammOptionen = Editor() ? Editor()->Optionen() : nullptr;
  picker.Normheizlast = haus_->ComputeNormwaermebedarf(variante_);
  picker.Heizung = *h;
  if (picker.DoModal() != IDOK) return;
  *Heizung() = picker.Heizung;
  ShowHeizung();
  // A catalogue boiler comes with its losses; its annual efficiency follows from them and the
  // building's demand, as it does while the user types them.
  if (!Heizung()->Einzelheizung) UpdateKesselnutzungsgrad();
}

void CHeizungSanDlg::OnLoeschen() {
  DHeizung* h = Heizung();
  if (!h || !haus_->Heizungen[0]) return;
  *h = *haus_->Heizungen[0];
  ShowHeizung();
}
