/*
 * Fills two dependent lists from the catalogue and leaves one database row as the result.
 * FillKategorien, FillSchichten and ShowSchicht form a chain in which each step calls the next,
 * and a pick in either list enters it at the step that follows from that list. The chain ends with
 * SchichtSet on the chosen row or past its last one, and the getters read that row directly. The
 * result counts only while kategorieGefunden_ is set as well, and OK is enabled by the same test.
 */
#include "catalogdialogs/CSchichtenDatenbankDlg.h"

#include <QPushButton>
#include <stdexcept>

#include "catalog/DatenbankFehler.h"
#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CKatalogListe.h"
#include "platform/gui/Befehle.h"

namespace {

QString TextOeffnen() { return QStringLiteral("Fehler beim Öffnen von \n DB\\DIVEDIV2000.MDB."); }
QString Benutzerdefiniert() { return QStringLiteral("Benutzerdefiniert"); }

}  // namespace

CSchichtenDatenbankDlg::CSchichtenDatenbankDlg(QWidget* parent, DialogRahmen* rahmen)
    : CKatalogDialog(parent, rahmen) {
  setWindowTitle(QStringLiteral("Schichten-Datenbank"));
  SetzeGroesse(240, 104);
  kategorien_ = Liste(IdKategorie, 7, 17, 170);
  Begleiter(Text(0, QStringLiteral("&Kategorie"), 7, 7, 60, 8), kategorien_);
  schichten_ = Liste(IdSchicht, 7, 45, 170);
  Begleiter(Text(0, QStringLiteral("&Bezeichnung"), 7, 35, 60, 8), schichten_);
  Gruppe(QString(), 7, 63, 170, 22);
  Text(0, QStringLiteral("Lambda"), 14, 71, 40, 8);
  Text(IdLambda, QStringLiteral("00"), 58, 71, 60, 8, true);
  Text(0, QStringLiteral("W/mK"), 124, 71, 40, 8);
  StandardKnoepfe(184, 7);
  QPushButton* loeschen = Knopf(IdLoeschen, QStringLiteral("&Löschen"), 184, 43, 50, 14);
  HilfeKnopf(184, 61);

  // The lists refill when the user picks an entry (also when a closed-up list changes).
  connect(kategorien_, &QComboBox::activated, this,
          [this] { Behandle(Katalog::Bestand, [this] { FillSchichten(); }); });
  connect(schichten_, &QComboBox::activated, this,
          [this] { Behandle(Katalog::Bestand, [this] { ShowSchicht(); }); });
  connect(loeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });
}

CSchichtenDatenbankDlg::~CSchichtenDatenbankDlg() { CloseDatenbank(); }

// The sets go first because both were built on a pointer to Datenbank and still use the connection
// while closing.
void CSchichtenDatenbankDlg::CloseDatenbank() {
  SchliesseSet(SchichtSet);
  SchliesseSet(KategorieSet);
  Datenbank.Close();
}

bool CSchichtenDatenbankDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  try {
    // The connection has to be open before the sets built on it are opened. A failure in any of
    // these steps ends the dialog as cancelled, before a list is filled.
    OeffneKatalog(Katalog::Bestand);
    SchichtSet = std::make_unique<DBODBCSchichtSet>(&Datenbank);
    KategorieSet = std::make_unique<DBODBCKategorieSet>(&Datenbank);
    KategorieSet->Open();
    SchichtSet->Open();
  } catch (...) {
    Meldung(KatalogFehlermeldung(TextOeffnen()));
    EndDialog(IDCANCEL);
    return true;
  }
  // A read failure is handled apart from an opening failure: it is reported, but the dialog stays
  // open with whatever the lists hold by then.
  try {
    FillKategorien();
  } catch (...) {
    Meldung(TextLesefehler(Katalog::Bestand));
  }
  return true;
}

// Both tests are needed: when the category is not found, SchichtSet is not queried again and may
// still stand on a row of the category before.
bool CSchichtenDatenbankDlg::HatSchicht() const { return kategorieGefunden_ && StehtAufZeile(SchichtSet.get()); }

QString CSchichtenDatenbankDlg::GetName() const { return HatSchicht() ? SchichtSet->Name : QString(); }
QString CSchichtenDatenbankDlg::GetLangtext() const { return HatSchicht() ? SchichtSet->Langtext : QString(); }
double CSchichtenDatenbankDlg::GetLambda() const { return HatSchicht() ? SchichtSet->Lambda : 0.0; }
double CSchichtenDatenbankDlg::GetMu() const { return HatSchicht() ? SchichtSet->Mu : 0.0; }

void CSchichtenDatenbankDlg::FillKategorien() {
  kategorien_->clear();
  if (!KategorieSet || !KategorieSet->IsOpen()) throw std::runtime_error("Kategorie-Tabelle nicht offen.");
  // All categories, also after a lookup had narrowed the set to one.
  KategorieSet->SetFilter(QString());
  KategorieSet->Requery();
  for (; !KategorieSet->IsEOF(); KategorieSet->MoveNext()) kategorien_->AddString(KategorieSet->Bezeichnung);
  // Setting the index from code does not emit activated, so the materials are filled by the direct
  // call that follows.
  kategorien_->setCurrentIndex(kategorien_->count() > 0 ? 0 : -1);
  FillSchichten();
}

void CSchichtenDatenbankDlg::FillSchichten() {
  const QString kategorie = kategorien_->AuswahlText();
  Aktiviere(IdLoeschen, kategorie == Benutzerdefiniert());
  // The name is bound as a parameter, so that any character compares literally.
  KategorieSet->FilterByText("Bezeichnung", kategorie);
  KategorieSet->Requery();
  kategorieGefunden_ = !KategorieSet->IsEOF();
  schichten_->clear();
  // KatParam has to be set before the requery below, and it keeps the key for ShowSchicht, which
  // compares the rows with it.
  if (kategorieGefunden_) SchichtSet->KatParam = KategorieSet->Kennummer;
  bool leer = true;
  if (kategorieGefunden_ && SchichtSet->IsOpen()) {
    SchichtSet->SetFilter(QStringLiteral("Kategorie = ?"));
    SchichtSet->Requery();
    for (; !SchichtSet->IsEOF(); SchichtSet->MoveNext()) {
      schichten_->AddString(SchichtSet->Name);
      leer = false;
    }
  }
  // The placeholder is looked up by ShowSchicht like any name; when no row carries it, the value
  // is cleared and OK disabled.
  if (leer) schichten_->AddString(TextKeineEintraege());
  schichten_->setCurrentIndex(0);
  ShowSchicht();
}

void CSchichtenDatenbankDlg::ShowSchicht() {
  const QString name = schichten_->AuswahlText();
  if (kategorieGefunden_ && SchichtSet->IsOpen()) {
    // The name is bound as the filter's parameter; of the rows of that name the first one of
    // the selected category is the chosen material (another category may use the same name).
    SchichtSet->FilterByName(name);
    // If the name exists in categories 2 and 5 and KatParam is 5, the loop steps over the row of
    // category 2 and stops at that of 5. Without a match it runs to the end and HatSchicht becomes
    // false.
    SchichtSet->Requery();
    while (!SchichtSet->IsEOF() && SchichtSet->Kategorie != SchichtSet->KatParam) SchichtSet->MoveNext();
  }
  if (schichten_->count() > 0 && HatSchicht()) {
    ZeigeWert(IdLambda, SchichtSet->Lambda);
    Aktiviere(IDOK, true);
  } else {
    LeereWert(IdLambda);
    Aktiviere(IDOK, false);
  }
}

void CSchichtenDatenbankDlg::OnLoeschen() {
  if (!FrageLoeschen(QStringLiteral("Diese Schicht löschen?"))) return;
  // The refusal is thrown so that it ends in the same message as a failing Delete.
  try {
    // Only the user's own materials may go.
    if (!HatSchicht() || SchichtSet->Kategorie != Katalogkategorie::kBenutzer)
      throw std::runtime_error("no user material");
    SchichtSet->Delete();
  } catch (...) {
    Meldung(QStringLiteral("Kann Datensatz nicht löschen"));
  }
  // The refill runs after a failure too. It replaces the deleted row as the current one and
  // selects the first material of the category.
  Behandle(Katalog::Bestand, [this] { FillSchichten(); });
}
