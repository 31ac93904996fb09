/*
 * Runs two dialogs on the Bestand catalogue: one picks a material, the other appends a new one. In
 * the picker each choice flows down a chain: FillKategorien fills the categories and calls
 * FillSchichten, which reads that category's materials and calls ShowSchicht, which leaves the
 * selected one in gewaehlt_. The save dialog checks its fields first and then writes a single
 * record inside a transaction. Both open the database in OnInitDialog and hold record sets built
 * on it, so the sets are closed before the database.
 */
#include "elements/CSchichtenDatenbankDlg.h"

#include <QLabel>
#include <QLineEdit>

#include "catalog/CKatalogListe.h"
#include "catalog/DatenbankFehler.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

namespace {

QString TextOeffnen() { return QStringLiteral("Fehler beim Öffnen von \n DB\\DIVEDIV2000.MDB."); }

}  // namespace

CSchichtenDatenbankDlg::CSchichtenDatenbankDlg(QWidget* parent) : CKatalogDialog(parent) {
  setWindowTitle(QStringLiteral("Schichten-Datenbank"));
  SetzeGroesse(230, 110);
  Begleiter(Text(0, QStringLiteral("&Kategorie"), 7, 7, 60, 8), kategorien_ = Liste(IdKategorie, 7, 17, 160));
  Begleiter(Text(0, QStringLiteral("&Bezeichnung"), 7, 35, 60, 8), schichten_ = Liste(IdSchicht, 7, 45, 160));
  Gruppe(QString(), 7, 63, 160, 20);
  Text(0, QStringLiteral("Lambda"), 12, 71, 40, 8);
  Text(IdLambda, QStringLiteral("00"), 55, 71, 60, 8, true);
  Text(0, QStringLiteral("W/mK"), 120, 71, 40, 8);
  StandardKnoepfe(175, 7);
  // The activated signal comes from the user's choice only, not from setCurrentIndex, so the fill
  // methods call the next step themselves.
  connect(kategorien_, &QComboBox::activated, this, [this] { Behandle(Katalog::Bestand, [this] { FillSchichten(); }); });
  connect(schichten_, &QComboBox::activated, this, [this] { Behandle(Katalog::Bestand, [this] { ShowSchicht(); }); });
}

CSchichtenDatenbankDlg::~CSchichtenDatenbankDlg() { CloseDatenbank(); }

// The order matters because both sets were constructed with a pointer to Datenbank.
void CSchichtenDatenbankDlg::CloseDatenbank() {
  SchliesseSet(SchichtSet);
  SchliesseSet(KategorieSet);
  Datenbank.Close();
}

bool CSchichtenDatenbankDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  try {
    Datenbank.Open(Katalog::Bestand);
    KategorieSet = std::make_unique<DBODBCKategorieSet>(&Datenbank);
    SchichtSet = std::make_unique<DBODBCSchichtSet>(&Datenbank);
    KategorieSet->Open();
    // The placeholder takes KatParam, which FillSchichten sets before each Requery; changing the
    // category therefore needs no new filter.
    SchichtSet->SetFilter(QStringLiteral("Kategorie = ?"));
    SchichtSet->Open();
  } catch (...) {
    Meldung(KatalogFehlermeldung(TextOeffnen()));
    EndDialog(IDCANCEL);
    // Leaves before the lists are filled, since after a failed opening a set may not exist or not
    // be open.
    return true;
  }
  // A read error at this point is only reported; unlike a failed opening it leaves the dialog on
  // screen.
  try {
    FillKategorien();
  } catch (...) {
    Meldung(TextLesefehler(Katalog::Bestand));
  }
  return true;
}

// Empties the list and kategorieNummern_ before checking the set, so a failure leaves no stale
// categories. Without any category the index becomes -1, and FillSchichten still runs to bring the
// lower list and the OK button into the matching state.
void CSchichtenDatenbankDlg::FillKategorien() {
  kategorien_->clear();
  kategorieNummern_.clear();
  if (!KategorieSet || !KategorieSet->IsOpen()) throw DatenbankFehler(QStringLiteral("Kategorie-Tabelle nicht offen."));
  KategorieSet->Requery();
  for (; !KategorieSet->IsEOF(); KategorieSet->MoveNext()) {
    kategorien_->AddString(KategorieSet->Bezeichnung);
    kategorieNummern_.emplace_back(KategorieSet->Bezeichnung, KategorieSet->Kennummer);
  }
  kategorien_->setCurrentIndex(kategorien_->count() > 0 ? 0 : -1);
  FillSchichten();
}

// Translates the selected name back into its number through kategorieNummern_; the first entry
// with that name counts. The materials are buffered in materialien_, so that ShowSchicht needs no
// further database access.
void CSchichtenDatenbankDlg::FillSchichten() {
  const QString kategorie = kategorien_->AuswahlText();
  schichten_->clear();
  materialien_.clear();
  bool gefunden = false;
  for (const auto& [name, nummer] : kategorieNummern_) {
    if (name == kategorie) {
      SchichtSet->KatParam = nummer;
      gefunden = true;
      break;
    }
  }
  if (gefunden && SchichtSet->IsOpen()) {
    SchichtSet->Requery();
    for (; !SchichtSet->IsEOF(); SchichtSet->MoveNext()) {
      materialien_.push_back({SchichtSet->Name, SchichtSet->Langtext, SchichtSet->Lambda, SchichtSet->Mu});
      schichten_->AddString(SchichtSet->Name);
    }
  }
  // The placeholder entry has no counterpart in materialien_; ShowSchicht finds nothing for it and
  // disables OK.
  if (materialien_.empty()) schichten_->AddString(TextKeineEintraege());
  schichten_->setCurrentIndex(0);
  ShowSchicht();
}

// Looks the material up by name, the first match winning. Without a match gewaehlt_ is reset, so
// an earlier choice does not survive a change to an empty category.
void CSchichtenDatenbankDlg::ShowSchicht() {
  const QString name = schichten_->AuswahlText();
  const Material* treffer = nullptr;
  for (const Material& m : materialien_) {
    if (m.Name == name) {
      treffer = &m;
      break;
    }
  }
  if (treffer) {
    gewaehlt_ = *treffer;
    ZeigeWert(IdLambda, treffer->Lambda);
  } else {
    gewaehlt_ = Material();
    LeereWert(IdLambda);
  }
  Aktiviere(IDOK, treffer != nullptr);
}

CSchichtSpeichernDlg::CSchichtSpeichernDlg(QWidget* parent) : CKatalogDialog(parent) {
  setWindowTitle(QStringLiteral("Schicht in Datenbank speichern"));
  SetzeGroesse(230, 120);
  Begleiter(Text(0, QStringLiteral("Na&me \n (max. 30 Zeichen):"), 7, 7, 60, 16), Eingabe(IdName, 70, 7, 95, 12));
  Begleiter(Text(0, QStringLiteral("&Lambda:"), 7, 27, 60, 8), Eingabe(IdLambda, 70, 25, 50, 12));
  Begleiter(Text(0, QStringLiteral("µ:"), 7, 43, 60, 8), Eingabe(IdMu, 70, 41, 50, 12));
  Begleiter(Text(0, QStringLiteral("&Beschreibung:"), 7, 59, 60, 8), Eingabe(IdLangtext, 70, 57, 95, 12));
  StandardKnoepfe(175, 7);
  SetFensterText(GetDlgItem(IDCANCEL), QStringLiteral("&Abbrechen"));
}

CSchichtSpeichernDlg::~CSchichtSpeichernDlg() {
  SchliesseSet(schichtSet_);
  Datenbank.Close();
}

bool CSchichtSpeichernDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  try {
    Datenbank.Open(Katalog::Bestand);
    schichtSet_ = std::make_unique<DBODBCSchichtSet>(&Datenbank);
    schichtSet_->SetSort(QStringLiteral("[LfdNr]"));
    schichtSet_->Open();
  } catch (...) {
    Meldung(KatalogFehlermeldung(QStringLiteral("Database error, could not access Divediv2000.mdb")));
    EndDialog(IDCANCEL);
  }
  return true;
}

void CSchichtSpeichernDlg::DoDataExchange(DatenAustausch& dx) {
  dx.MaxZeichen(IdName, Name, 30);
  dx.Bereich(IdLambda, Lambda, 0.0, 999999999999.0);
  dx.Bereich(IdMu, Mu, 0.0, 999999999999.0);
  dx.Text(IdLangtext, Langtext);
}

void CSchichtSpeichernDlg::OnOK() {
  // When the exchange fails, the dialog stays open and nothing has been written.
  if (!UpdateData(true)) return;
  try {
    Datenbank.BeginTrans();
    schichtSet_->AddNew();
    // The dialog has no control for the category; each material saved here gets number 0.
    schichtSet_->Kategorie = 0;
    schichtSet_->Name = Name;
    schichtSet_->Langtext = Langtext;
    schichtSet_->Lambda = Lambda;
    // Not exchanged with any control: the record takes whatever the member holds when OK is
    // pressed.
    schichtSet_->Bitmappfad = Bitmappfad;
    schichtSet_->Mu = Mu;
    schichtSet_->Update();
    Datenbank.CommitTrans();
  } catch (...) {
    // BeginTrans itself may have thrown, in which case there is nothing to roll back. A failing
    // rollback is swallowed so that the message below still appears.
    if (Datenbank.InTransaction()) {
      try {
        Datenbank.Rollback();
      } catch (...) {
      }
    }
    Meldung(KatalogFehlermeldung(QStringLiteral("Kann Datensatz nicht in Datenbank DB\\DIVEDIV2000.MDB übernehmen.")));
  }
  EndDialog(IDOK);
}
