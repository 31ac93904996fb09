#include "elements/CHeizungEingabeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/BerechnungsStatus.h"
#include "calc/Heizungspruefung.h"
#include "calc/Waermebedarf.h"
#include "catalogdialogs/CBestandHeizkesselDlg.h"
#include "catalogdialogs/CHeizkesselSpeichernDlg.h"
#include "elements/EingabeRahmen.h"
#include "elements/HeizkesselKatalog.h"
#include "elements/core/Heizsysteme.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "platform/gui/Kennung.h"
#include "platform/gui/Namensliste.h"
#include "platform/gui/Schrittzeile.h"
#include "platform/gui/Wartecursor.h"

namespace {

// The single-room controls and the central-heating controls, switched by the system kind.
constexpr int kEinzel[] = {1194, 1144, 1182, 1145, 1183, 1195};
constexpr int kZentral[] = {1193, 1146, 1184, 1147, 1186, 1148, 1188, 1118, 1119, 1149, 1185, 1150, 1187, 1151,
                            1189, 1152, 1190, 1154, 1191, 1153, 1192, 1339, 1197, 1198, 1199, 1200, 1201, 1202};

// A field the user edited since the page last set its text (or whose number is no longer the
// one the page put there: the check on leaving a field takes its edited state).
bool Bearbeitet(QWidget* feld) {
  if (auto* c = qobject_cast<QComboBox*>(feld)) feld = c->lineEdit();
  auto* e = qobject_cast<QLineEdit*>(feld);
  return e && (e->isModified() || !DatenAustausch::ZeigtGefuellt(e));
}

}  // namespace

CHeizungEingabeDlg::CHeizungEingabeDlg(QWidget* parent, EingabeRahmen* rahmen, HeizkesselKatalog* katalog)
    : ZaviDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      KesselFelder(this),
      rahmen_(rahmen),
      katalog_(katalog) {
  Baue();
}

CHeizungEingabeDlg::~CHeizungEingabeDlg() {
  if (rahmen_) rahmen_->OnHeizungPageClosed();
}

bool CHeizungEingabeDlg::Create() {
  Initialisiere();
  return true;
}

void CHeizungEingabeDlg::Laden() { OnInitDialog(); }

void CHeizungEingabeDlg::UpdateErforderlicheLeistung(bool melden) {
  double norm = 0.0;
  if (Haus* haus = Gebaeude()) {
    UpdateNettoflaechen(*haus);
    BerechnungsStatus st = BerechnungsStatus::Ok;
    norm = haus->ComputeNormwaermebedarf(0, &st);
    if (melden && st != BerechnungsStatus::Ok)
      ZeigeMeldung(this, QString::fromStdString(GetBerechnungsStatusText(st)), Knoepfe::Ok, Symbol::Warnung);
  }
  ErforderlicheLeistung = static_cast<int>(std::ceil(norm));
  SetFensterText(GetDlgItem(IdErforderlicheLeistung),
                 QStringLiteral("kW (Erforderlich: %1 kW)").arg(ErforderlicheLeistung));
}

void CHeizungEingabeDlg::showEvent(QShowEvent* e) {
  ZaviDialog::showEvent(e);
  // Back from the 3D phase with windows or elements changed, the building needs another power;
  // the page's own input stays as it was.
  if (!e->spontaneous() && IstInitialisiert()) UpdateErforderlicheLeistung(false);
}

QSize CHeizungEingabeDlg::sizeHint() const {
  // All fields at once where the screen has room for them, else as much as it has.
  QSize s = ZaviDialog::sizeHint();
  if (auto* rollbar = findChild<QScrollArea*>(QStringLiteral("Felder")); rollbar && rollbar->widget()) {
    const QSize felder = rollbar->widget()->sizeHint();
    s.setWidth(std::max(s.width(), felder.width() + 2 * layout()->contentsRect().left() + 24));
    // With room for the sideways scroll bar: the centre area may make the page narrower than
    // its fields, and the bar then must not cost the fields' last line.
    s.setHeight(s.height() - rollbar->sizeHint().height() + felder.height() +
                rollbar->horizontalScrollBar()->sizeHint().height());
  }
  if (const QScreen* bildschirm = screen()) {
    const QRect frei = bildschirm->availableGeometry();
    // Room for the window's frame and title.
    s = s.boundedTo(QSize(frei.width() - 16, frei.height() - 48));
  }
  return s;
}

void CHeizungEingabeDlg::Baue() {
  setWindowTitle(QStringLiteral("Eingabe Heizung"));
  // The fields scroll on a small screen; the step and button rows below them stay in view.
  auto* aussen = new QVBoxLayout(this);
  auto* rollbar = new QScrollArea(this);
  rollbar->setObjectName(QStringLiteral("Felder"));
  rollbar->setFrameShape(QFrame::NoFrame);
  rollbar->setWidgetResizable(true);
  // Narrower than its fields, the page scrolls sideways rather than cut them off.
  rollbar->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* felder = new QWidget(rollbar);
  auto* haupt = new QVBoxLayout(felder);
  haupt->setContentsMargins(0, 0, 0, 0);
  rollbar->setWidget(felder);
  aussen->addWidget(rollbar, 1);

  haupt->addWidget(NeueArtgruppe(this, Qt::Horizontal, QStringLiteral("Zent&ralheizung")));
  connect(qobject_cast<QRadioButton*>(GetDlgItem(IdEinzelheizung)), &QRadioButton::clicked, this,
          &CHeizungEingabeDlg::OnEinzelheizung);
  connect(qobject_cast<QRadioButton*>(GetDlgItem(IdZentralheizung)), &QRadioButton::clicked, this,
          &CHeizungEingabeDlg::OnZentralheizung);

  auto* traegerZeile = new QHBoxLayout;
  auto* traegerText = new QLabel(QStringLiteral("&Energieträger:"), this);
  auto* traeger = Mit(new QComboBox(this), IdEnergietraeger);
  for (const char* t : GetEnergietraeger()) traeger->addItem(QString::fromUtf8(t));
  ZeigeNamenGekuerzt(traeger);
  traegerText->setBuddy(traeger);
  traegerZeile->addWidget(traegerText);
  traegerZeile->addWidget(traeger);
  haupt->addLayout(traegerZeile);
  connect(traeger, &QComboBox::activated, this, &CHeizungEingabeDlg::OnSelchangeEnergietraeger);

  auto* einzelGruppe = Mit(new QGroupBox(QStringLiteral("Einzelheizung"), this), IdGruppeEinzel);
  auto* eg = new QGridLayout(einzelGruppe);
  auto* erzeuger = NeueWaermeerzeugerliste(einzelGruppe);
  Feld(eg, einzelGruppe, 0, 0, 1182, QStringLiteral("Wärmeerze&uger:"), erzeuger, 0, {}, true);
  Feld(eg, einzelGruppe, 1, 0, 1183, QStringLiteral("Wirkungsgr&ad:"),
       Mit(new QLineEdit(einzelGruppe), IdWirkungsgrad), 1195, QStringLiteral("%"));
  haupt->addWidget(einzelGruppe);
  // A heater or boiler typed by hand is one the page holds: without this "&Weiter >>" would
  // stay disabled for every heating that is not in a list or the catalogue.
  connect(erzeuger->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    Waermeerzeuger = text;
    UpdateWeiter();
  });

  auto* zentralGruppe = Mit(new QGroupBox(QStringLiteral("Zentralheizung"), this), IdGruppeZentral);
  auto* zg = new QGridLayout(zentralGruppe);
  auto edit = [zentralGruppe](int id) { return Mit(new QLineEdit(zentralGruppe), id); };
  const QString prozentNenn = QStringLiteral("% der Nennleistung");
  Feld(zg, zentralGruppe, 0, 0, 1184, QStringLiteral("&Bezeichnung:"), edit(IdName), 0, {}, true);
  Feld(zg, zentralGruppe, 1, 0, 1186, QStringLiteral("Kessel-Nenn&leistung:"), edit(IdLeistung),
       IdErforderlicheLeistung, QStringLiteral("kW (Erforderlich: %d kW)"));
  Feld(zg, zentralGruppe, 2, 0, 1188, QStringLiteral("Eins&chaltdauer:"), edit(IdEinschaltdauer), 1197,
       QStringLiteral("h/Jahr"));
  Feld(zg, zentralGruppe, 3, 0, 1185, QStringLiteral("Abgas&verlust:"), edit(IdAbgasverlust), 1198, prozentNenn);
  Feld(zg, zentralGruppe, 4, 0, 1187, QStringLiteral("Strahlungsverlust:"), edit(IdStrahlungsverlust), 1199,
       prozentNenn);
  Feld(zg, zentralGruppe, 5, 0, 1189, QStringLiteral("Bereitscha&ftsverlust:"), edit(IdBereitschaftsverlust), 1200,
       prozentNenn);
  KesselnutzungsgradZeile(zg, zentralGruppe, 6, 0, 1190, QStringLiteral("&Kesselnutzungsgrad:"), 1201);
  auto* verteilung = NeueVerteilungsliste(zentralGruppe);
  Feld(zg, zentralGruppe, 7, 0, 1191, QStringLiteral("Art der Wär&meerzeugung:"), verteilung, 0, {}, true);
  Feld(zg, zentralGruppe, 8, 0, 1192, QStringLiteral("Verteilun&gsnutzungsgrad:"), edit(IdVerteilungsnutzungsgrad),
       1202, QStringLiteral("%"));
  // The lists give way on a narrow screen rather than push the unit column out of view; the
  // chosen entry reads whole in the tip.
  for (QComboBox* c : {erzeuger, verteilung, traeger}) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    connect(c, &QComboBox::currentTextChanged, c, &QWidget::setToolTip);
  }
  // A name narrower than its text shows its beginning, not its end, while the user is not in it.
  for (QLineEdit* e :
       {erzeuger->lineEdit(), verteilung->lineEdit(), qobject_cast<QLineEdit*>(GetDlgItem(IdName))}) {
    connect(e, &QLineEdit::cursorPositionChanged, e, [e](int, int neu) {
      if (neu != 0 && !e->hasFocus()) e->home(false);
    });
  }
  auto* katalog = new QHBoxLayout;
  auto* ausDb = Mit(new QPushButton(QStringLiteral("Aus &DB..."), zentralGruppe), IdAusDB);
  auto* nachDb = Mit(new QPushButton(QStringLiteral("&Nach DB..."), zentralGruppe), IdNachDB);
  katalog->addWidget(ausDb);
  katalog->addWidget(nachDb);
  zg->addLayout(katalog, 9, 0, 1, 3);
  haupt->addWidget(zentralGruppe);
  connect(qobject_cast<QLineEdit*>(GetDlgItem(IdName)), &QLineEdit::textEdited, this, [this](const QString& text) {
    Name = text;
    UpdateWeiter();
  });
  connect(ausDb, &QPushButton::clicked, this, &CHeizungEingabeDlg::OnAusDB);
  connect(nachDb, &QPushButton::clicked, this, &CHeizungEingabeDlg::OnNachDB);

  VerbindeKesselFelder();

  auto* sanierbar = Mit(new QCheckBox(QStringLiteral("&sanierbar"), this), IdSanierbar);
  auto* erforderlich = Mit(new QCheckBox(QStringLiteral("Sanierung erf&orderlich"), this), IdErforderlich);
  auto* flags = new QHBoxLayout;
  flags->addWidget(sanierbar);
  flags->addWidget(erforderlich);
  haupt->addLayout(flags);
  connect(sanierbar, &QCheckBox::clicked, this, &CHeizungEingabeDlg::OnSanierbar);
  connect(erforderlich, &QCheckBox::clicked, this, [this] { UpdateData(true); });

  auto* schritte = new QHBoxLayout;
  for (const auto& [id, text] :
       {std::pair{IdSchrittVor, "VOR"}, std::pair{IdSchrittIst, "IST"}, std::pair{IdSchrittNach, "NACH"}}) {
    auto* b = Mit(new QPushButton(QString::fromLatin1(text), this), id);
    b->setAutoDefault(false);
    schritte->addWidget(b);
  }
  aussen->addLayout(schritte);
  auto* leiste = new QHBoxLayout;
  auto* hilfe = Mit(new QPushButton(QStringLiteral("&Hilfe"), this), IdHilfe);
  SetHilfethema(this, QStringLiteral("heizung"));
  connect(hilfe, &QPushButton::clicked, this, [this] {
    if (rahmen_) rahmen_->ZeigeHilfe(this, Hilfethema(this));
  });
  auto* zurueck = Mit(new QPushButton(QStringLiteral("<< &Zurück"), this), IdZurueck);
  auto* weiter = Mit(new QPushButton(QStringLiteral("&Weiter >>"), this), IdWeiter);
  for (QPushButton* b : {hilfe, zurueck, weiter, ausDb, nachDb}) b->setAutoDefault(false);
  leiste->addWidget(hilfe);
  leiste->addStretch();
  leiste->addWidget(zurueck);
  leiste->addWidget(weiter);
  aussen->addLayout(leiste);
  connect(zurueck, &QPushButton::clicked, this, &CHeizungEingabeDlg::OnZurueck);
  connect(weiter, &QPushButton::clicked, this, &CHeizungEingabeDlg::OnWeiter);
}

Haus* CHeizungEingabeDlg::Gebaeude() const { return rahmen_ ? rahmen_->GetHaus() : nullptr; }

bool CHeizungEingabeDlg::IstEinzelheizung() const {
  auto* r = qobject_cast<QRadioButton*>(GetDlgItem(IdEinzelheizung));
  return r && r->isChecked();
}

int CHeizungEingabeDlg::GewaehlterBrennstoff() const {
  auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdEnergietraeger));
  return c ? c->currentIndex() : -1;
}

void CHeizungEingabeDlg::Aktiviere(int id, bool an) {
  if (QWidget* w = GetDlgItem(id)) w->setEnabled(an);
}

void CHeizungEingabeDlg::Zeige() {
  zeigt_ = true;
  UpdateData(false);
  zeigt_ = false;
}

bool CHeizungEingabeDlg::OnInitDialog() {
  Haus* haus = Gebaeude();
  if (haus && haus->Heizungen.GetSize() > 0 && haus->Heizungen[0]) Heizung = *haus->Heizungen[0];
  bestand_ = Heizung;
  LadeKesselwerte(Heizung);
  Sanierbar = Heizung.Sanierbar;
  SanierungErforderlich = Heizung.SanierungErforderlich;
  Zeige();
  if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdEnergietraeger))) c->setCurrentIndex(Heizung.Brennstoff);
  SetFensterText(GetDlgItem(IdVerteilung), QString::fromStdString(Heizung.Verteilung));

  UpdateErforderlicheLeistung(true);
  if (Leistung < 0.0001) Leistung = ErforderlicheLeistung;

  LadeArt(Heizung, GewaehlterBrennstoff());
  // An entered heating keeps its distribution as it is, an empty kind too; the list's kind
  // and efficiency are for a heating nobody has entered yet.
  if (Heizung.Einzelheizung == DHeizung::kZentralheizung && IstUnerfasst(Heizung)) OnZentralheizung();
  Langtext = Heizung.Langtext;
  UpdateHeizsystem();
  Zeige();
  UpdateWeiter();
  if (Heizung.Einzelheizung == DHeizung::kZentralheizung) UpdateKesselnutzungsgrad();
  geladen_ = Feldstand(this);
  return true;
}

bool CHeizungEingabeDlg::HatOffeneEingabe() const {
  return isVisible() && IstInitialisiert() && Feldstand(this) != geladen_;
}

void CHeizungEingabeDlg::DoDataExchange(DatenAustausch& dx) {
  namespace wb = Wertebereiche;
  const auto nimm = [&](int id) {
    if (nurFeld_) return id == nurFeld_;
    return !nurBearbeitete_ || Bearbeitet(GetDlgItem(id));
  };
  if (nimm(IdWirkungsgrad)) dx.Bereich(IdWirkungsgrad, Wirkungsgrad, wb::kFeldWirkungsgrad);
  if (nimm(IdWaermeerzeuger)) dx.MaxZeichen(IdWaermeerzeuger, Waermeerzeuger, 60);
  if (nimm(IdName)) dx.MaxZeichen(IdName, Name, 60);
  // A single-room heater has no nominal power (the field is off and holds 0).
  if (IstEinzelheizung()) {
    if (nimm(IdLeistung)) dx.Wert(IdLeistung, Leistung);
  } else if (nimm(IdLeistung)) {
    dx.Bereich(IdLeistung, Leistung, wb::kFeldKesselleistung);
  }
  if (nimm(IdEinschaltdauer)) dx.Bereich(IdEinschaltdauer, Einschaltdauer, wb::kFeldEinschaltdauer);
  if (nimm(IdAbgasverlust)) dx.Bereich(IdAbgasverlust, Abgasverlust, wb::kFeldAbgasverlust);
  if (nimm(IdStrahlungsverlust)) dx.Bereich(IdStrahlungsverlust, Strahlungsverlust, wb::kFeldStrahlungsverlust);
  if (nimm(IdBereitschaftsverlust)) {
    dx.Bereich(IdBereitschaftsverlust, Bereitschaftsverlust, wb::kFeldBereitschaftsverlust);
  }
  if (nimm(IdKesselnutzungsgrad)) {
    dx.Bereich(IdKesselnutzungsgrad, Kesselnutzungsgrad, wb::kFeldKesselnutzungsgrad);
  }
  if (nimm(IdVerteilungsnutzungsgrad)) {
    dx.Bereich(IdVerteilungsnutzungsgrad, Verteilungsnutzungsgrad, wb::kFeldVerteilungsnutzungsgrad);
  }
  dx.Check(IdSanierbar, Sanierbar, DHeizung::kNichtSanierbar, DHeizung::kSanierbar);
  dx.Check(IdErforderlich, SanierungErforderlich, DHeizung::kSanierungNichtErforderlich,
           DHeizung::kSanierungErforderlich);
}

void CHeizungEingabeDlg::UpdateHeizsystem() {
  const bool einzel = IstEinzelheizung();
  for (int id : kEinzel) Aktiviere(id, einzel);
  for (int id : kZentral) Aktiviere(id, !einzel);
  Aktiviere(IdErforderlich, Sanierbar != DHeizung::kNichtSanierbar);
}

void CHeizungEingabeDlg::UpdateWeiter() {
  Aktiviere(IdWeiter, !(IstEinzelheizung() ? Waermeerzeuger : Name).isEmpty());
}

void CHeizungEingabeDlg::OnEinzelheizung() {
  Heizung.Einzelheizung = DHeizung::kEinzelheizung;
  UpdateHeizsystem();
  FillWaermeerzeuger(GewaehlterBrennstoff());
  UpdateWeiter();
}

void CHeizungEingabeDlg::OnZentralheizung() {
  Heizung.Einzelheizung = DHeizung::kZentralheizung;
  Waermeerzeuger.clear();
  UpdateHeizsystem();
  if (!Heizung.Verteilung.empty()) {
    SetFensterText(GetDlgItem(IdVerteilung), QString::fromStdString(Heizung.Verteilung));
  } else {
    qobject_cast<QComboBox*>(GetDlgItem(IdVerteilung))->setCurrentIndex(kVerteilungZentral);
    OnSelchangeVerteilung();
  }
  UpdateWeiter();
}

void CHeizungEingabeDlg::OnSelchangeEnergietraeger() {
  if (!IstEinzelheizung()) return;
  FillWaermeerzeuger(GewaehlterBrennstoff());
  auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdWaermeerzeuger));
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
  Waermeerzeuger = c->currentIndex() >= 0 ? c->currentText() : QString();
  OnSelchangeWaermeerzeuger();
  UpdateWeiter();
}

void CHeizungEingabeDlg::UpdateKesselnutzungsgrad() {
  KesselEingabe e;
  if (!LiesKesselEingabe(e)) return;
  Haus* haus = Gebaeude();
  if (!haus) return;
  UpdateNettoflaechen(*haus);
  const double q = HeizwaermebedarfInMJ(*haus, haus->ComputeHeizwaermebedarf());
  if (!UebernimmKesselEingabe(Heizung, e, q)) return;
  Heizung.Einzelheizung = DHeizung::kZentralheizung;
  RechneKesselnutzungsgrad(Heizung, q);
  SetzeText(IdKesselnutzungsgrad, KesselnutzungsgradText(), 3);
}

void CHeizungEingabeDlg::OnSanierbar() {
  auto* b = qobject_cast<QCheckBox*>(GetDlgItem(IdSanierbar));
  Aktiviere(IdErforderlich, b && b->isChecked());
}

bool CHeizungEingabeDlg::NimmBearbeiteteFelder() {
  nurBearbeitete_ = true;
  const bool ok = UpdateData(true);
  nurBearbeitete_ = false;
  return ok;
}

void CHeizungEingabeDlg::FeldVerlassen(int id) {
  nurFeld_ = id;
  const bool ok = UpdateData(true);
  nurFeld_ = 0;
  abgelehnt_ = ok ? 0 : id;
  abgelehntText_ = ok ? QString() : GetFensterText(GetDlgItem(id));
}

void CHeizungEingabeDlg::OnAusDB() {
  // The catalogue's boiler replaces the boiler's figures: only what the user typed is taken
  // first, and a typed value the page refuses keeps the catalogue closed. A value refused as
  // the click left its field was told of just now.
  const int abgelehnt = std::exchange(abgelehnt_, 0);
  if (QWidget* feld = abgelehnt ? GetDlgItem(abgelehnt) : nullptr;
      feld && GetFensterText(feld) == abgelehntText_) {
    feld->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!NimmBearbeiteteFelder()) return;
  Wartecursor warten;
  KesselAuswahl wahl;
  bool gewaehlt = false;
  if (HeizkesselKatalog* katalog = katalog_) {
    warten.Ende();
    gewaehlt = katalog->WaehleKessel(this, GewaehlterBrennstoff(), wahl);
  } else {
    CBestandHeizkesselDlg picker(this, rahmen_ ? rahmen_->GetHaus() : nullptr, rahmen_);
    picker.Brennstoff = GewaehlterBrennstoff();
    warten.Ende();
    if (picker.DoModal() == IDOK) {
      gewaehlt = true;
      wahl = picker.Auswahl;
    }
  }
  if (!gewaehlt) return;
  Name = QString::fromStdString(wahl.Name);
  Langtext = wahl.Langtext;
  // The building's need decides the power, not the catalogue boiler's rating.
  Leistung = ErforderlicheLeistung;
  Abgasverlust = wahl.Abgasverlust * 100.0;
  Bereitschaftsverlust = wahl.Bereitschaftsverlust * 100.0;
  Strahlungsverlust = wahl.Strahlungsverlust * 100.0;
  Kesselnutzungsgrad = wahl.Kesselnutzungsgrad * 100.0;
  Zeige();
  UpdateWeiter();
  UpdateKesselnutzungsgrad();
}

void CHeizungEingabeDlg::OnNachDB() {
  // A refused field is told under the normal cursor (the wait is the save dialog's) and
  // keeps the boiler from the catalogue until it is mended.
  if (!UpdateData(true)) return;
  Heizung.Name = Name.toStdString();
  Heizung.Langtext = Langtext;
  Heizung.Brennstoff = GewaehlterBrennstoff();
  Heizung.Kesselnutzungsgrad = Kesselnutzungsgrad * 0.01;
  Heizung.Leistung = Leistung;
  Heizung.Strahlungsverlust = Strahlungsverlust * 0.01;
  Heizung.Abgasverlust = Abgasverlust * 0.01;
  Heizung.Bereitschaftsverlust = Bereitschaftsverlust * 0.01;
  if (HeizkesselKatalog* katalog = katalog_) {
    katalog->SpeichereKessel(this, Heizung);
    return;
  }
  Wartecursor warten;
  CHeizkesselSpeichernDlg dlg(this, rahmen_);
  dlg.Heizung = Heizung;
  warten.Ende();
  dlg.DoModal();
}

DHeizung CHeizungEingabeDlg::AusFeldern() const {
  // From the heating as the page found it: a field the user left alone keeps the record's
  // value, and what the page does not show stays as it is.
  DHeizung h = bestand_;
  h.Langtext = Langtext;
  if (Sanierbar != bestand_.Sanierbar || SanierungErforderlich != bestand_.SanierungErforderlich) {
    h.Sanierbar = Sanierbar;
    h.SanierungErforderlich =
        SanierungErforderlich != DHeizung::kSanierungNichtErforderlich && Sanierbar != DHeizung::kNichtSanierbar
            ? DHeizung::kSanierungErforderlich
            : DHeizung::kSanierungNichtErforderlich;
  }
  // A fuel code of no list shows no carrier; the user has not chosen another then.
  if (const int brennstoff = GewaehlterBrennstoff(); brennstoff >= 0) h.Brennstoff = brennstoff;
  const bool andereArt = IstEinzelheizung() != (bestand_.Einzelheizung != DHeizung::kZentralheizung);
  if (IstEinzelheizung()) {
    h.Einzelheizung = DHeizung::kEinzelheizung;
    UebernimmEinzelheizung(h);
    // A heater that was a boiler gets the neutral boiler values; one that was a heater keeps
    // them, as its boiler fields are not for editing.
    if (andereArt) {
      h.Leistung = 0.0;
      h.Kesselnutzungsgrad = 0.0;
      h.Einschaltdauer = 8760.0;
      h.Strahlungsverlust = h.Abgasverlust = h.Bereitschaftsverlust = 0.0;
      h.Verteilung.clear();
      h.Verteilungsnutzungsgrad = 1.0;
    }
  } else {
    h.Einzelheizung = DHeizung::kZentralheizung;
    // The direct efficiency plays no part in the boiler model; an untouched boiler keeps it,
    // so that a variant's copy of it does not count as a new heating.
    if (andereArt) h.Wirkungsgrad = 0.0;
    UebernimmKessel(h, true);
  }
  return h;
}

void CHeizungEingabeDlg::OnWeiter() {
  if (UebernimmEingabe()) rahmen_->NextPhase();
}

bool CHeizungEingabeDlg::UebernimmEingabe() {
  if (!UpdateData(true)) return false;
  Haus* haus = Gebaeude();
  if (!haus || !rahmen_) return false;
  const DHeizung neu = AusFeldern();
  // A heating that cannot produce heat would give no final energy, fuel or cost: the page
  // keeps it until the field in question is mended.
  if (const Heizungsmangel mangel = PruefeHeizung(neu); mangel != Heizungsmangel::Keiner) {
    ZeigeMeldung(this, QString::fromStdString(GetHeizungsmangelText(mangel)), Knoepfe::Ok, Symbol::Warnung);
    if (QWidget* feld = GetDlgItem(FeldDesMangels(mangel))) feld->setFocus(Qt::OtherFocusReason);
    return false;
  }
  UpdateNettoflaechen(*haus);
  if (neu.Einzelheizung == DHeizung::kZentralheizung) {
    const double q = HeizwaermebedarfInMJ(*haus, haus->ComputeHeizwaermebedarf());
    if (!DecktWaermebedarf(Leistung, Einschaltdauer, q) &&
        ZeigeMeldung(this, TextWaermebedarf(), Knoepfe::JaNein, Symbol::Warnung, Antwort::Nein) != Antwort::Ja)
      return false;
    if (Leistung < haus->ComputeNormwaermebedarf(0) &&
        ZeigeMeldung(this, TextNormwaermebedarf(), Knoepfe::JaNein, Symbol::Warnung, Antwort::Nein) != Antwort::Ja)
      return false;
  }
  Heizung = neu;
  bestand_ = neu;
  if (haus->Heizungen.GetSize() == 0) haus->Heizungen.SetSize(1);
  *haus->Heizungen[0] = Heizung;
  BerechnungsStatus st = BerechnungsStatus::Ok;
  haus->ComputeEndenergie(0, &st);
  if (st != BerechnungsStatus::Ok)
    ZeigeMeldung(this, QString::fromStdString(GetBerechnungsStatusText(st)), Knoepfe::Ok, Symbol::Warnung);
  geladen_ = Feldstand(this);
  return true;
}

void CHeizungEingabeDlg::OnZurueck() {
  if (rahmen_) rahmen_->PreviousPhase();
}

void CHeizungEingabeDlg::OnOK() {
  if (rahmen_) rahmen_->SetModifiedFlag();
}

void CHeizungEingabeDlg::OnCancel() {}

void CHeizungEingabeDlg::ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach) {
  SetzeSchrittzeile(this, {{IdSchrittVor, vor}, {IdSchrittIst, ist}, {IdSchrittNach, nach}});
}
