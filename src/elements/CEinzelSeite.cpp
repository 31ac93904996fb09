/*
 * Moves one construction record between the building's template and the controls of a wizard page.
 * The data passes through the exchange members: LoadEingabe goes template, members, controls, and
 * SaveEingabe goes the same way back, with the kind's own hooks touching the record. The commands
 * that open a dialog or leave the page save first, because the dialogs and checks work on the
 * template and not on the controls. geladen_ keeps the field contents of the last load or commit
 * and tells typed input from stored input.
 */
#include "elements/CEinzelSeite.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "elements/EingabeRahmen.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "platform/gui/Kennung.h"
#include "platform/gui/Schrittzeile.h"

namespace {

QPushButton* Knopf(QWidget* parent, const char* text, int id) {
  auto* b = Mit(new QPushButton(QString::fromUtf8(text), parent), id);
  // Enter belongs to the page, which ignores it; no button takes it.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Baue reads art_, so the description has to be in place before it runs. None of the kind's hooks
// is called here: they are pure virtual and cannot be reached until the derived object exists. The
// template is therefore first read in Neu.
CEinzelSeite::CEinzelSeite(QWidget* parent, EingabeRahmen* rahmen, Art art)
    : ZaviDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      rahmen_(rahmen),
      art_(std::move(art)) {
  Baue();
  SetHilfethema(this, QString::fromUtf8(art_.Hilfethema));
}

CEinzelSeite::~CEinzelSeite() = default;

// zeile is the next free grid row, and each block takes the rows it needs. With Fenster set, the
// frame fields take rows 2 and 3, the comment 4 and 5, and an adjacent-space list would follow in
// row 6; without it the comment starts at row 2 and the list lands in row 4.
void CEinzelSeite::Baue() {
  setWindowTitle(QString::fromUtf8(art_.Titel));
  auto* haupt = new QVBoxLayout(this);

  auto* gruppe = new QGroupBox(this);
  auto* g = new QGridLayout(gruppe);
  auto* nameText = new QLabel(QStringLiteral("Bezeichnung"), gruppe);
  auto* flaecheText = new QLabel(QStringLiteral("Fläche\n[m²]"), gruppe);
  auto* name = Mit(new QLineEdit(gruppe), art_.IdName);
  ZeigeNamenGekuerzt(name);
  auto* flaeche = Mit(new QLineEdit(gruppe), IdFlaeche);
  // The area comes from the floor plan later; here it is only shown.
  flaeche->setEnabled(false);
  nameText->setBuddy(name);
  g->addWidget(nameText, 0, 0);
  g->addWidget(flaecheText, 0, 1);
  g->addWidget(name, 1, 0);
  g->addWidget(flaeche, 1, 1);
  g->setColumnStretch(0, 3);
  g->setColumnStretch(1, 1);
  int zeile = 2;
  // DoDataExchange uses the id 1285 under the same condition, so the two places must change
  // together. The field 1286 is not part of the exchange here.
  if (art_.Fenster) {
    auto* rahmenText = new QLabel(QStringLiteral("Rahmen-\nanteil [%]"), gruppe);
    auto* rahmen = Mit(new QLineEdit(gruppe), 1285);
    auto* orientierungText = new QLabel(QStringLiteral("Orientierung"), gruppe);
    auto* orientierung = Mit(new QLineEdit(gruppe), 1286);
    orientierung->setEnabled(false);
    rahmenText->setBuddy(rahmen);
    g->addWidget(rahmenText, zeile, 0);
    g->addWidget(orientierungText, zeile, 1);
    g->addWidget(rahmen, zeile + 1, 0);
    g->addWidget(orientierung, zeile + 1, 1);
    zeile += 2;
  }
  auto* kommentarText = new QLabel(QStringLiteral("Kommentar"), gruppe);
  auto* kommentar = Mit(new QPlainTextEdit(gruppe), IdKommentar);
  kommentar->setTabChangesFocus(true);
  kommentarText->setBuddy(kommentar);
  g->addWidget(kommentarText, zeile, 0, 1, 2);
  g->addWidget(kommentar, zeile + 1, 0, 1, 2);
  zeile += 2;
  if (art_.IdGegen) {
    auto* gegenText = Mit(new QLabel(QString::fromUtf8(art_.GegenText), gruppe), IdGegenText);
    gegen_ = Mit(new QComboBox(gruppe), art_.IdGegen);
    // The position of a text in the list is the value kept in Angrenzung, so the order of
    // art_.Angrenzungen must match the stored indices.
    for (const char* t : art_.Angrenzungen) gegen_->addItem(QString::fromUtf8(t));
    gegenText->setBuddy(gegen_);
    g->addWidget(gegenText, zeile, 0);
    g->addWidget(gegen_, zeile, 1);
    // activated fires on a choice by the user, not when code sets the index, so loading a template
    // does not write back into it.
    connect(gegen_, &QComboBox::activated, this, &CEinzelSeite::OnSelchangeGegen);
  }
  haupt->addWidget(gruppe);

  auto* katalog = new QHBoxLayout;
  auto* ausDb = Knopf(this, "Aus &DB...", IdAusDB);
  auto* nachDb = Knopf(this, "&Nach DB...", IdNachDB);
  auto* details = Knopf(this, "De&tails...", art_.IdDetails);
  // The catalogue keeps no windows of its own: there is nothing to store a window into.
  if (art_.Fenster) nachDb->setEnabled(false);
  katalog->addWidget(ausDb);
  katalog->addWidget(nachDb);
  katalog->addStretch();
  katalog->addWidget(details);
  haupt->addLayout(katalog);
  connect(ausDb, &QPushButton::clicked, this, &CEinzelSeite::OnAusDB);
  connect(nachDb, &QPushButton::clicked, this, &CEinzelSeite::OnNachDB);
  connect(details, &QPushButton::clicked, this, &CEinzelSeite::OnDetails);

  auto* leiste = new QHBoxLayout;
  auto* hilfe = Knopf(this, "&Hilfe", IdHilfe);
  auto* zurueck = Knopf(this, "<< &Zurück", art_.IdZurueck);
  leiste->addWidget(hilfe);
  leiste->addWidget(zurueck);
  // The step row is made of buttons without a click handler. Only the middle one is enabled and
  // raised; the three texts stand until ZeigeSchritte replaces them.
  for (const auto& [id, text, aktiv] :
       {std::tuple{art_.IdSchrittVor, "VOR", false}, std::tuple{art_.IdSchrittIst, "IST", true},
        std::tuple{art_.IdSchrittNach, "NACH", false}}) {
    auto* b = Knopf(this, text, id);
    b->setFlat(!aktiv);
    b->setEnabled(aktiv);
    leiste->addWidget(b);
  }
  auto* weiter = Knopf(this, "&Weiter >>", art_.IdWeiter);
  leiste->addWidget(weiter);
  haupt->addLayout(leiste);
  connect(hilfe, &QPushButton::clicked, this, [this] {
    if (rahmen_) rahmen_->ZeigeHilfe(this, Hilfethema(this));
  });
  connect(zurueck, &QPushButton::clicked, this, &CEinzelSeite::OnZurueck);
  connect(weiter, &QPushButton::clicked, this, &CEinzelSeite::OnWeiter);
}

bool CEinzelSeite::Create() {
  Initialisiere();
  return true;
}

Haus* CEinzelSeite::Gebaeude() const { return rahmen_ ? rahmen_->GetHaus() : nullptr; }

DialogRahmen* CEinzelSeite::Dialograhmen() const { return rahmen_; }

bool CEinzelSeite::OnInitDialog() {
  ZaviDialog::OnInitDialog();
  Neu();
  return true;
}

// LoadEingabe has to come before OnAusDB, which begins by saving the page: without it, fields left
// from the previous building would be written into the new template.
void CEinzelSeite::Neu() {
  if (!HatVorlage()) return;
  LoadEingabe();
  // A building whose template was never filled takes the catalogue's default construction.
  if (VorlageOhneName()) {
    AutoAuswahl = true;
    OnAusDB();
    AutoAuswahl = false;
  }
}

void CEinzelSeite::DoDataExchange(DatenAustausch& dx) {
  // The name's limit holds for what the user types (LoadEingabe sets it); a longer name from
  // the catalogue stays whole.
  dx.Text(art_.IdName, Name);
  // Only shown: the area comes from the floor plan.
  dx.Wert(IdFlaeche, Flaeche, kQuadratmeter);
  dx.MaxZeichen(IdKommentar, Kommentar, kMaxKommentar);
  if (art_.Fenster) {
    dx.Bereich(1285, Rahmenanteil, Wertebereiche::kFeldRahmenanteil, kProzent);
  }
  if (art_.IdGegen) dx.ComboIndex(art_.IdGegen, Angrenzung);
}

// The order matters: members first, then the length limit, which depends on the name just read,
// then the controls, and last the snapshot of what they show.
void CEinzelSeite::LoadEingabe() {
  if (!HatVorlage()) return;
  LeseVorlage();
  if (!art_.Fenster) {
    if (auto* name = qobject_cast<QLineEdit*>(GetDlgItem(art_.IdName))) {
      // QLineEdit cuts text beyond its maximum length, so the limit grows with a long stored name:
      // 42 characters give a limit of 42, while 12 give kMaxName, 30.
      name->setMaxLength(std::max(kMaxName, static_cast<int>(Name.size())));
      MeldeZeichengrenze(name);
    }
  }
  UpdateData(false);
  geladen_ = Feldstand(this);
}

bool CEinzelSeite::HatOffeneEingabe() const {
  return isVisible() && IstInitialisiert() && Feldstand(this) != geladen_;
}

// CheckEingabe judges the template, so the save comes first; after a refusal the typed values are
// already in the template. The new snapshot makes the page count as stored.
bool CEinzelSeite::UebernimmEingabe() {
  if (!SaveEingabe() || !CheckEingabe()) return false;
  if (rahmen_) rahmen_->SetModifiedFlag();
  geladen_ = Feldstand(this);
  return true;
}

bool CEinzelSeite::SaveEingabe() {
  if (!HatVorlage() || !UpdateData(true)) return false;
  SchreibeVorlage();
  return true;
}

bool CEinzelSeite::CheckEingabe() {
  if (HatVorlage() && VorlageGueltig()) return true;
  ZeigeMeldung(this, TextUnzulaessig(), Knoepfe::Ok, Symbol::Warnung);
  return false;
}

void CEinzelSeite::OnWeiter() {
  if (!UebernimmEingabe() || !rahmen_) return;
  rahmen_->NextPhase();
}

// Unlike OnWeiter this skips CheckEingabe, so an incomplete construction does not keep the user
// from going back. A field that UpdateData refuses still does.
void CEinzelSeite::OnZurueck() {
  if (!SaveEingabe() || !rahmen_) return;
  rahmen_->PreviousPhase();
}

// The details dialog starts from the template, hence the save before it. If it is cancelled, the
// page keeps its fields and the values saved here stay in the template.
void CEinzelSeite::OnDetails() {
  if (!SaveEingabe()) return;
  if (LaufeDetails()) {
    LoadEingabe();
    if (rahmen_) rahmen_->SetModifiedFlag();
  }
}

void CEinzelSeite::OnAusDB() {
  if (!SaveEingabe() || !LaufeAuswahl(AutoAuswahl)) return;
  if (QWidget* k = GetDlgItem(IdAusDB)) k->setFocus();
  LoadEingabe();
  // Taken by hand, the construction is a change of the project.
  if (!AutoAuswahl && rahmen_) rahmen_->SetModifiedFlag();
}

// Nothing is reloaded afterwards, since saving to the catalogue hands no record back to the page.
void CEinzelSeite::OnNachDB() {
  if (art_.Fenster || !SaveEingabe()) return;
  LaufeSpeichern();
}

// The choice goes straight to the template, ahead of the other fields, which wait for SaveEingabe.
void CEinzelSeite::OnSelchangeGegen(int index) {
  Angrenzung = index;
  if (HatVorlage()) SchreibeAngrenzung(index);
}

// The empty overrides keep the base class's OK and Cancel handling from running, so neither
// command closes the page.
void CEinzelSeite::OnOK() {}
void CEinzelSeite::OnCancel() {}

void CEinzelSeite::keyPressEvent(QKeyEvent* e) {
  // Neither Enter nor Escape commits, closes or moves the page.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  ZaviDialog::keyPressEvent(e);
}

// The hook runs before the base class handles the activation, and the event is passed on in either
// case.
bool CEinzelSeite::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) OnAktiviert();
  return ZaviDialog::event(e);
}

void CEinzelSeite::ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach) {
  SetzeSchrittzeile(this, {{art_.IdSchrittVor, vor}, {art_.IdSchrittIst, ist}, {art_.IdSchrittNach, nach}});
}
