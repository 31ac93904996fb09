#include "app/CProjektDlg.h"

#include <QRegularExpression>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/CKlimaregionDlg.h"
#include "app/CMainFrame.h"
#include "app/CZAVIDoc.h"
#include "app/FensterUmgebung.h"
#include "model/DBoden.h"
#include "model/DDecke.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Schrittzeile.h"

namespace {

const char* const kGebaeudetypen[] = {"Ein- bis Zweifamilien-Wohnhaus",
                                      "Mehrfamilien-Wohnhaus",
                                      "Verwaltungsgebäude",
                                      "Schule",
                                      "Heim",
                                      "(Sonstige)"};

constexpr int kReferenzklima = kKlimaregionen;
constexpr int kAnzahlKlimaeintraege = 13;

QLineEdit* Feld(QWidget* parent, int id) {
  auto* e = new QLineEdit(parent);
  SetControlId(e, id);
  return e;
}

QPushButton* Knopf(QWidget* parent, const QString& text, int id) {
  auto* b = new QPushButton(text, parent);
  SetControlId(b, id);
  // Enter belongs to the page (its OK), not to a button.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

CProjektDlg::CProjektDlg(CMainFrame* parent) : ZaviDialog(parent, Qt::Tool), rahmen_(parent) {
  setWindowTitle(QStringLiteral("Projekt"));
  Klimasuche = [this](QWidget* eltern) {
    CKlimaregionDlg dlg(eltern, rahmen_);
    // A postal code the user has already typed with the town is not asked for again.
    if (QWidget* ort = GetDlgItem(kOrt)) dlg.SetzePlz(PostleitzahlIn(GetFensterText(ort)));
    return dlg.DoModal() == IDOK ? dlg.Ergebnis : 0;
  };
}

CProjektDlg::~CProjektDlg() = default;

QString CProjektDlg::PostleitzahlIn(const QString& ort) {
  // The five digits of a German postal code, standing apart ("34117 Kassel", "Kassel, 34117").
  static const QRegularExpression plz(QStringLiteral("(?<!\\d)(\\d{5})(?!\\d)"));
  const QRegularExpressionMatch m = plz.match(ort);
  return m.hasMatch() ? m.captured(1) : QString();
}

int CProjektDlg::KlimaIndexOfRegion(int region) {
  if (region == kReferenzklima) return 0;
  if (region >= 1 && region <= 12) return region;
  return -1;
}

int CProjektDlg::RegionOfKlimaIndex(int index) {
  if (index == 0) return kReferenzklima;
  if (index >= 1 && index <= 12) return index;
  // No selection: no climate region (LoadKlimadaten refuses it and marks the building).
  return 0;
}

QSize CProjektDlg::sizeHint() const {
  // The template's 427 x 290 dialog units at the dialog font.
  const QFontMetrics fm(font());
  QSize s = ZaviDialog::sizeHint().expandedTo(QSize(427 * fm.averageCharWidth() / 4, 290 * fm.height() / 8));
  if (auto* rollbar = findChild<QScrollArea*>(QStringLiteral("Felder")); rollbar && rollbar->widget()) {
    const QSize felder = rollbar->widget()->sizeHint();
    const QSize rest = ZaviDialog::sizeHint() - rollbar->sizeHint();
    s = s.expandedTo(QSize(felder.width() + rest.width() + rollbar->verticalScrollBar()->sizeHint().width(),
                           felder.height() + rest.height() + rollbar->horizontalScrollBar()->sizeHint().height()));
  }
  return s;
}

bool CProjektDlg::Create() {
  // The fields scroll where the centre area is small; the step row below them stays in view.
  auto* aussen = new QVBoxLayout(this);
  auto* rollbar = new QScrollArea(this);
  rollbar->setObjectName(QStringLiteral("Felder"));
  rollbar->setFrameShape(QFrame::NoFrame);
  rollbar->setWidgetResizable(true);
  auto* felder = new QWidget(rollbar);
  auto* haupt = new QVBoxLayout(felder);
  haupt->setContentsMargins(0, 0, 0, 0);
  rollbar->setWidget(felder);
  aussen->addWidget(rollbar, 1);

  auto* projekt = new QGroupBox(QStringLiteral("Projektbeschreibung"), this);
  auto* pg = new QGridLayout(projekt);
  const auto zeile = [](QGridLayout* g, int r, const QString& text, QWidget* feld) {
    auto* l = new QLabel(text, feld->parentWidget());
    l->setBuddy(feld);
    g->addWidget(l, r, 0);
    g->addWidget(feld, r, 1);
  };
  zeile(pg, 0, QStringLiteral("B&eschreibung"), Feld(projekt, kBeschreibung));
  zeile(pg, 1, QStringLiteral("&Straße"), Feld(projekt, kStrasse));
  zeile(pg, 2, QStringLiteral("O&rt"), Feld(projekt, kOrt));
  auto* kommentar = new QPlainTextEdit(projekt);
  SetControlId(kommentar, kKommentar);
  kommentar->setTabChangesFocus(true);
  zeile(pg, 3, QStringLiteral("&Kommentare"), kommentar);
  haupt->addWidget(projekt);

  auto* allgemein = new QGroupBox(QStringLiteral("Allgemeine Gebäudedaten"), this);
  auto* ag = new QGridLayout(allgemein);
  zeile(ag, 0, QStringLiteral("&Baujahr"), Feld(allgemein, kBaujahr));
  auto* typ = new QComboBox(allgemein);
  SetControlId(typ, kGebaeudetyp);
  for (const char* t : kGebaeudetypen) typ->addItem(QString::fromUtf8(t));
  zeile(ag, 1, QStringLiteral("&Gebäudetyp"), typ);
  auto* klima = new QComboBox(allgemein);
  SetControlId(klima, kKlimaregion);
  // The reference climate comes first, as entry 0.
  for (int eintrag = 0; eintrag < kAnzahlKlimaeintraege; ++eintrag) {
    const int region = eintrag == 0 ? kReferenzklima : eintrag;
    klima->addItem(QString::number(eintrag) + QStringLiteral(": ") + QString::fromUtf8(KlimaregionName(region)));
  }
  zeile(ag, 2, QStringLiteral("Kli&maregion"), klima);
  auto* plz = Knopf(allgemein, QStringLiteral("Aus &PLZ ..."), kAusPlz);
  ag->addWidget(plz, 2, 2);
  auto* hinweis = new QLabel(QStringLiteral("Änderungen in den allgemeinen Gebäudedaten wirken sich auf die "
                                            "Lüftungsverluste und die internen Gewinne aus."),
                             allgemein);
  hinweis->setWordWrap(true);
  ag->addWidget(hinweis, 3, 0, 1, 3);
  haupt->addWidget(allgemein);

  auto* unten = new QHBoxLayout;
  auto* dach = new QGroupBox(QStringLiteral("Dachform"), this);
  auto* dg = new QVBoxLayout(dach);
  steildach_ = new QRadioButton(QStringLiteral("Steildach"), dach);
  SetControlId(steildach_, kSteildach);
  flachdach_ = new QRadioButton(QStringLiteral("Flachdach"), dach);
  SetControlId(flachdach_, kFlachdach);
  dachraum_ = new QCheckBox(QStringLiteral("beheizt"), dach);
  SetControlId(dachraum_, kDachraumBeheizt);
  dg->addWidget(steildach_);
  dg->addWidget(dachraum_);
  dg->addWidget(flachdach_);
  unten->addWidget(dach);
  auto* keller = new QGroupBox(QStringLiteral("Keller"), this);
  auto* kg = new QVBoxLayout(keller);
  auto* kellerBeheizt = new QCheckBox(QStringLiteral("beheizt"), keller);
  SetControlId(kellerBeheizt, kKellerBeheizt);
  kg->addWidget(kellerBeheizt);
  kg->addStretch(1);
  unten->addWidget(keller);
  haupt->addLayout(unten);

  // The fields of the template that the page never shows; they carry the building's values
  // through the data exchange.
  const struct {
    int id;
    const char* text;
  } verdeckt[] = {{kNutzflaeche, "N&utzfläche"},
                  {kLuftvolumen, "Luft&volumen"},
                  {kLuftwechsel, "&Luftwechsel"},
                  {kPersonen, "mittl. &Personenzahl"},
                  {kNutzungsdauer, "tägl. &Nutzungsdauer"},
                  {kStromverbrauch, "&Stromverbrauch"}};
  for (const auto& v : verdeckt) {
    QLineEdit* e = Feld(this, v.id);
    e->setAccessibleName(QString::fromUtf8(v.text).remove(u'&'));
    e->hide();
  }
  Knopf(this, QStringLiteral("Aus Nutzfläche berechnen"), kAusNutzflaeche)->hide();

  // The steps in a row of their own above the buttons: both rows fit the small centre area.
  auto* schritte = new QHBoxLayout;
  auto* knoepfe = new QHBoxLayout;
  auto* hilfe = Knopf(this, QStringLiteral("&Hilfe"), kHilfe);
  auto* zurueck = Knopf(this, QStringLiteral("<< &Zurück"), kZurueck);
  auto* vor = Knopf(this, QStringLiteral("VOR"), kSchrittVor);
  auto* ist = Knopf(this, QStringLiteral("IST"), kSchrittIst);
  auto* nach = Knopf(this, QStringLiteral("NACH"), kSchrittNach);
  auto* weiterKnopf = Knopf(this, QStringLiteral("&Weiter >>"), kWeiter);
  for (QPushButton* b : {vor, nach}) {
    b->setFlat(true);
    b->setEnabled(false);
  }
  schritte->addStretch(1);
  schritte->addWidget(vor);
  schritte->addWidget(ist);
  schritte->addWidget(nach);
  aussen->addLayout(schritte);
  knoepfe->addWidget(hilfe);
  knoepfe->addStretch(1);
  knoepfe->addWidget(zurueck);
  knoepfe->addWidget(weiterKnopf);
  aussen->addLayout(knoepfe);

  connect(steildach_, &QRadioButton::clicked, this, &CProjektDlg::OnSteildach);
  connect(flachdach_, &QRadioButton::clicked, this, &CProjektDlg::OnFlachdach);
  connect(plz, &QPushButton::clicked, this, &CProjektDlg::OnAusPlz);
  connect(weiterKnopf, &QPushButton::clicked, this, &CProjektDlg::OnWeiter);
  connect(zurueck, &QPushButton::clicked, this, &CProjektDlg::OnZurueck);
  connect(hilfe, &QPushButton::clicked, this, [this] {
    // The page has no help of its own; the main window passes the command on.
    if (rahmen_) rahmen_->ZeigeHilfe();
  });

  resize(sizeHint());
  return true;
}

Haus* CProjektDlg::GetHaus() const {
  CZAVIDoc* doc = rahmen_ ? rahmen_->GetActiveDocument() : nullptr;
  return doc ? doc->GetHaus() : nullptr;
}

bool CProjektDlg::OnInitDialog() {
  Laden();
  return true;
}

void CProjektDlg::showEvent(QShowEvent* e) {
  ZaviDialog::showEvent(e);
  // Shown again for another phase or another building: the building's values as they are now.
  if (!e->spontaneous() && IstInitialisiert()) Laden();
}

void CProjektDlg::ZeigeRunde(bool erste, const Haus* haus) {
  if (QWidget* k = GetDlgItem(kAusNutzflaeche)) k->hide();
  if (!erste && haus) {
    // Showing loaded the building's values; the second round shows the computed ones as
    // whole numbers.
    const std::pair<int, double> felder[] = {{kNutzflaeche, haus->Energiebezugsflaeche},
                                             {kLuftvolumen, haus->BeheiztesLuftvolumen}};
    for (const auto& [id, wert] : felder) {
      if (QWidget* f = GetDlgItem(id)) SetFensterText(f, QString::asprintf("%.0f", wert));
    }
  }
  // Roof form and heated spaces are fixed once the building is drawn.
  for (int id : {kSteildach, kFlachdach, kDachraumBeheizt, kKellerBeheizt}) {
    if (QWidget* k = GetDlgItem(id)) k->setEnabled(erste);
  }
}

void CProjektDlg::Laden() {
  if (Haus* haus = GetHaus()) {
    Baujahr = haus->Baujahr;
    Beschreibung = QString::fromStdString(haus->Beschreibung);
    Kommentar = QString::fromStdString(haus->Kommentar);
    Ort = QString::fromStdString(haus->Ort);
    Strasse = QString::fromStdString(haus->Strasse);
    Nutzflaeche = haus->Energiebezugsflaeche;
    KlimaIndex = KlimaIndexOfRegion(haus->Klimaregion);
    Luftwechsel = haus->Luftwechsel;
    Nutzungsdauer = haus->Anwesenheit;
    Personen = haus->Personen;
    Luftvolumen = haus->BeheiztesLuftvolumen;
    Gebaeudetyp = haus->Gebaeudetyp;
    DachraumBeheizt = haus->DachraumBeheizt;
    KellerBeheizt = haus->KellerBeheizt;
    Dachform = haus->Dachform;
    // MJ per m² of reference area and year, shown as kWh per year.
    Stromverbrauch = RoundSignificant(haus->Stromverbrauch * haus->Energiebezugsflaeche / 3.6, 3);
  }
  UpdateData(false);
  ZeigeDachform();
  geladen_ = Feldstand(this);
}

bool CProjektDlg::HatOffeneEingabe() const {
  return isVisible() && IstInitialisiert() && Feldstand(this) != geladen_;
}

bool CProjektDlg::UebernimmEingabe() {
  if (!StoreData(true)) return false;
  if (Haus* haus = GetHaus()) {
    if (haus->VorlageBoden)
      haus->VorlageBoden->Angrenzung = KellerBeheizt != Haus::kKellerUnbeheizt
                                           ? DBoden::kErdreich
                                           : DBoden::kUnbeheizt8K;  // ground : unheated + 8 K
    if (haus->VorlageDecke)
      haus->VorlageDecke->Angrenzung =
          DachraumBeheizt != Haus::kDachraumUnbeheizt ? DDecke::kBeheizt : DDecke::kUnbeheizt4K;
  }
  geladen_ = Feldstand(this);
  return true;
}

void CProjektDlg::ZeigeDachform() {
  if (!steildach_) return;
  steildach_->setChecked(Dachform == Haus::kSteildachform);
  flachdach_->setChecked(Dachform != Haus::kSteildachform);
  dachraum_->setVisible(Dachform == Haus::kSteildachform);
}

void CProjektDlg::DoDataExchange(DatenAustausch& dx) {
  dx.Text(kBeschreibung, Beschreibung);
  dx.Text(kStrasse, Strasse);
  dx.Text(kOrt, Ort);
  dx.Text(kKommentar, Kommentar);
  dx.Bereich(kBaujahr, Baujahr, Wertebereiche::kFeldBaujahr);
  dx.ComboIndex(kGebaeudetyp, Gebaeudetyp);
  dx.ComboIndex(kKlimaregion, KlimaIndex);
  dx.Check(kDachraumBeheizt, DachraumBeheizt, Haus::kDachraumUnbeheizt, Haus::kDachraumBeheizt);
  dx.Check(kKellerBeheizt, KellerBeheizt, Haus::kKellerUnbeheizt, Haus::kKellerBeheizt);
  dx.Bereich(kNutzflaeche, Nutzflaeche, Wertebereiche::kFeldNutzflaeche);
  dx.Bereich(kLuftvolumen, Luftvolumen, Wertebereiche::kFeldLuftvolumen);
  dx.Bereich(kLuftwechsel, Luftwechsel, Wertebereiche::kFeldLuftwechsel);
  dx.Bereich(kPersonen, Personen, Wertebereiche::kFeldPersonen);
  dx.Bereich(kNutzungsdauer, Nutzungsdauer, Wertebereiche::kFeldNutzungsdauer);
  dx.Bereich(kStromverbrauch, Stromverbrauch, Wertebereiche::kFeldStromverbrauch);
}

void CProjektDlg::Schreiben(Haus& haus) {
  haus.Baujahr = Baujahr;
  haus.Beschreibung = Beschreibung.toStdString();
  haus.Kommentar = Kommentar.toStdString();
  haus.Ort = Ort.toStdString();
  haus.Strasse = Strasse.toStdString();
  haus.LoadKlimadaten(RegionOfKlimaIndex(KlimaIndex));
  haus.Luftwechsel = Luftwechsel;
  haus.Anwesenheit = Nutzungsdauer;
  haus.Personen = Personen;
  // Back to MJ per m² and year over the building's own reference area (the hidden field may
  // hold it rounded). Before the floor plan gives an area the field can only hold 0 kWh/a:
  // the building's use per m² stays, or the SIA gains would lose their electricity.
  const double e = haus.Energiebezugsflaeche;
  if (e >= 1) haus.Stromverbrauch = Stromverbrauch / e * 3.6;
  haus.Gebaeudetyp = Gebaeudetyp;
  haus.Dachform = Dachform;
  haus.DachraumBeheizt = DachraumBeheizt;
  haus.KellerBeheizt = KellerBeheizt;
  if (CZAVIDoc* doc = rahmen_ ? rahmen_->GetActiveDocument() : nullptr) doc->SetModifiedFlag();
}

bool CProjektDlg::StoreData(bool speichern) {
  if (!speichern) return UpdateData(false);
  if (!UpdateData(true)) return false;
  Haus* haus = GetHaus();
  if (!haus) return false;
  Schreiben(*haus);
  return true;
}

bool CProjektDlg::IsValid() {
  const bool ok = Baujahr >= 1000 && Stromverbrauch >= 0 && Luftwechsel >= 0 && Luftwechsel < 50 &&
                  Personen >= 0 && Nutzungsdauer >= 0 && Nutzungsdauer <= 24;
  if (!ok) ZeigeMeldung(this, TextNichtKorrekt(), Knoepfe::Ok, Symbol::Fehler);
  return ok;
}

void CProjektDlg::OnOK() {
  // Enter commits nothing on the page: the values are taken over by "Weiter >>" and
  // "<< Zurück", after the change guard has asked.
}

void CProjektDlg::OnCancel() {}

void CProjektDlg::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  ZaviDialog::keyPressEvent(e);
}

void CProjektDlg::OnSteildach() {
  Dachform = Haus::kSteildachform;
  ZeigeDachform();
}

void CProjektDlg::OnFlachdach() {
  Dachform = Haus::kFlachdachform;
  ZeigeDachform();
}

void CProjektDlg::OnAusPlz() {
  setEnabled(false);
  int ergebnis = 0;
  // Disabled while the dialog was up, the page could not take the keyboard back when it
  // went: the window manager gave it to the main window. The user goes on in the page.
  const auto wieder = [this] {
    setEnabled(true);
    if (isVisible()) activateWindow();
  };
  try {
    ergebnis = Klimasuche ? Klimasuche(this) : 0;
  } catch (...) {
    wieder();
    ZeigeMeldung(this, TextKlimaFehler(), Knoepfe::Ok);
    return;
  }
  wieder();
  // Only a region the list names is selected; a table entry with another number keeps the
  // selection, so that no region is lost by it.
  const int eintrag = ergebnis - 1;
  if (ergebnis != 0 && eintrag >= 1 && eintrag < kAnzahlKlimaeintraege) {
    if (auto* klima = qobject_cast<QComboBox*>(GetDlgItem(kKlimaregion))) klima->setCurrentIndex(eintrag);
  }
}

void CProjektDlg::OnWeiter() {
  if (!UebernimmEingabe()) return;
  emit weiter();
}

void CProjektDlg::OnZurueck() {
  if (!StoreData(true)) return;
  emit zurueck();
}

void CProjektDlg::ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach) {
  SetzeSchrittzeile(this, {{kSchrittVor, vor}, {kSchrittIst, ist}, {kSchrittNach, nach}});
}
