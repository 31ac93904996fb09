/*
 * Lets the user pick a glazing and a frame from two independent catalogue tables and merges the
 * two rows into one window record. Each list has its own recordset: filling reads all rows, and
 * showing a selection then narrows the set to the chosen name. The set's current row is the shared
 * state, since the value display, the OK and delete buttons, the takeover and the deletion all
 * read it. So a list must be filled and its selection looked up before its row may be used.
 */
#include "catalogdialogs/CBestandFensterDlg.h"

#include <QLabel>
#include <QPushButton>

#include "catalog/DatenbankFehler.h"
#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CKatalogListe.h"
#include "platform/gui/Befehle.h"

namespace {

const QString VorgabeVerglasung = QStringLiteral("2-fach Isolierverglasung");
const QString VorgabeRahmen = QStringLiteral("Holzrahmen");

// Fills a list from all rows of its table, selects the default and returns.
void Fuelle(CKatalogListe* liste, KatalogRecordset* set, const QString& vorgabe, const QString* name) {
  liste->clear();
  if (set != nullptr && set->IsOpen()) {
    // Suche leaves the set filtered to one name, so without this reset a refill would list only
    // that entry.
    set->SetFilter(QString());
    set->Requery();
    if (set->IsEOF()) liste->AddString(CKatalogDialog::TextKeineEintraege());
    // name points at the set's own Name field, so each pass reads the row the set stands on.
    for (; !set->IsEOF(); set->MoveNext()) liste->AddString(*name);
  }
  liste->setCurrentIndex(liste->FindStringPrefix(vorgabe));
}

// Looks up the selected entry; true when a row was found.
bool Suche(CKatalogListe* liste, KatalogRecordset* set) {
  // Without entries or an open set there is nothing to look up, and the set stays untouched.
  if (liste->count() == 0 || set == nullptr || !set->IsOpen()) return false;
  set->FilterByName(liste->AuswahlText());
  // The set stays on the row found here; HatZeilen, Uebernehmen and the delete handlers rely on
  // that position later.
  set->Requery();
  return CKatalogDialog::StehtAufZeile(set);
}

}  // namespace

CBestandFensterDlg::CBestandFensterDlg(QWidget* parent, DialogRahmen* dialograhmen)
    : CKatalogDialog(parent, dialograhmen) {
  SetzeGroesse(278, 144);
  setWindowTitle(QStringLiteral("Bestandsdatenbank Fenster"));
  Gruppe(QStringLiteral("Glas"), 7, 7, 202, 65);
  QLabel* glas = Text(0, QStringLiteral("&Bezeichnung:"), 20, 20, 44, 8);
  verglasungen_ = Liste(IdVerglasung, 66, 18, 134);
  Begleiter(glas, verglasungen_);
  Wertzeile(IdVerglasungUWert, QStringLiteral("U-Wert"), QStringLiteral("W/m²K"), 83, 40, 21, true);
  Wertzeile(IdGWert, QStringLiteral("g-Wert"), QString(), 83, 54, 21, true);
  Gruppe(QStringLiteral("Rahmen"), 7, 84, 203, 53);
  QLabel* rahmen = Text(0, QStringLiteral("Be&zeichnung:"), 19, 99, 44, 8);
  rahmen_ = Liste(IdRahmen, 65, 97, 134);
  Begleiter(rahmen, rahmen_);
  Wertzeile(IdRahmenUWert, QStringLiteral("U-Wert"), QStringLiteral("W/m²K"), 82, 119, 21, true);
  StandardKnoepfe(221, 7);
  QPushButton* loeschenGlas = Knopf(IdVerglasungLoeschen, QStringLiteral("&Löschen"), 17, 43, 50, 14);
  HilfeKnopf(221, 44);
  QPushButton* loeschenRahmen = Knopf(IdRahmenLoeschen, QStringLiteral("L&öschen"), 15, 116, 50, 14);
  // The glazing list takes the focus first.
  setTabOrder(verglasungen_, rahmen_);

  // Qt emits activated only for a choice by the user, not for setCurrentIndex; the Fill methods
  // therefore call their Show method themselves.
  connect(verglasungen_, &QComboBox::activated, this,
          [this] { Behandle(Katalog::Bestand, [this] { ShowVerglasung(); }); });
  connect(verglasungen_, &CKatalogListe::fokusErhalten, this,
          [this] { Behandle(Katalog::Bestand, [this] { ShowVerglasung(); }); });
  connect(rahmen_, &QComboBox::activated, this, [this] { Behandle(Katalog::Bestand, [this] { ShowRahmen(); }); });
  connect(rahmen_, &CKatalogListe::fokusErhalten, this,
          [this] { Behandle(Katalog::Bestand, [this] { ShowRahmen(); }); });
  connect(loeschenGlas, &QPushButton::clicked, this, [this] { OnLoeschenVerglasung(); });
  connect(loeschenRahmen, &QPushButton::clicked, this, [this] { OnLoeschenRahmen(); });
}

CBestandFensterDlg::~CBestandFensterDlg() { CloseDatenbank(); }

bool CBestandFensterDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  // The first step creates and opens both sets, the second fills the lists from them.
  StarteKatalog(
      Katalog::Bestand,
      [this] {
        VerglasungSet = std::make_unique<DBODBCVerglasungSet>(&Datenbank);
        VerglasungSet->Open();
        RahmenSet = std::make_unique<DBODBCRahmenSet>(&Datenbank);
        RahmenSet->Open();
      },
      [this] {
        FillVerglasung();
        FillRahmen();
      });
  // By now the fill step has preselected the default entries and looked them up, so the rows can
  // be taken without any input.
  if (Automatisch) {
    if (HatZeilen()) {
      Uebernehmen();
      EndDialog(IDOK);
    } else {
      // Without a glazing and a frame the window keeps what it has.
      EndDialog(IDCANCEL);
    }
  }
  verglasungen_->setFocus(Qt::OtherFocusReason);
  return true;
}

bool CBestandFensterDlg::HatZeilen() const {
  return StehtAufZeile(VerglasungSet.get()) && StehtAufZeile(RahmenSet.get());
}

void CBestandFensterDlg::FillVerglasung() {
  // The name pointer is null without a set; Fuelle reads it only after checking the set, so it is
  // not dereferenced then.
  Fuelle(verglasungen_, VerglasungSet.get(), VorgabeVerglasung, VerglasungSet ? &VerglasungSet->Name : nullptr);
  ShowVerglasung();
}

void CBestandFensterDlg::FillRahmen() {
  Fuelle(rahmen_, RahmenSet.get(), VorgabeRahmen, RahmenSet ? &RahmenSet->Name : nullptr);
  ShowRahmen();
}

void CBestandFensterDlg::ShowVerglasung() {
  const bool gefunden = Suche(verglasungen_, VerglasungSet.get());
  if (gefunden) {
    ZeigeWert(IdVerglasungUWert, VerglasungSet->kWert, kUWert);
    ZeigeWert(IdGWert, VerglasungSet->gWert);
  } else {
    LeereWert(IdVerglasungUWert);
    LeereWert(IdGWert);
  }
  // OK needs both rows. In the first fill the frame has not been looked up yet; ShowRahmen sets
  // the button again afterwards.
  Aktiviere(IDOK, HatZeilen());
  // Only user entries can be deleted. Testing gefunden first keeps a null set from being
  // dereferenced.
  Aktiviere(IdVerglasungLoeschen, gefunden && VerglasungSet->Kategorie == Katalogkategorie::kBenutzer);
}

void CBestandFensterDlg::ShowRahmen() {
  const bool gefunden = Suche(rahmen_, RahmenSet.get());
  if (gefunden) {
    ZeigeWert(IdRahmenUWert, RahmenSet->kWert, kUWert);
  } else {
    LeereWert(IdRahmenUWert);
  }
  Aktiviere(IDOK, HatZeilen());
  Aktiviere(IdRahmenLoeschen, gefunden && RahmenSet->Kategorie == Katalogkategorie::kBenutzer);
}

// Requires HatZeilen, because both sets are dereferenced unchecked; both callers test it first.
void CBestandFensterDlg::Uebernehmen() {
  Bauteil.Verglasung = VerglasungSet->Name.toStdString();
  Bauteil.Rahmen = RahmenSet->Name.toStdString();
  // The two long texts are joined by one blank, which stays even if one of them is empty.
  Bauteil.Langtext = (VerglasungSet->Langtext + QLatin1Char(' ') + RahmenSet->Langtext).toStdString();
  Bauteil.kWertGlas = VerglasungSet->kWert;
  Bauteil.gWert = VerglasungSet->gWert;
  Bauteil.kWertRahmen = RahmenSet->kWert;
}

void CBestandFensterDlg::OnOK() {
  if (!HatZeilen()) return;
  Uebernehmen();
  CKatalogDialog::OnOK();
}

void CBestandFensterDlg::OnLoeschenVerglasung() {
  // Repeats the condition of the delete button, and Kategorie may be read only while the set
  // stands on a row.
  if (!StehtAufZeile(VerglasungSet.get()) || VerglasungSet->Kategorie != Katalogkategorie::kBenutzer) return;
  // The last argument refills the list, which drops the deleted name and goes back to the default
  // selection.
  LoescheEintrag(
      Katalog::Bestand, LoeschFrage(QStringLiteral("Verglasung"), VerglasungSet->Name),
      [this] { VerglasungSet->Delete(); }, [this] { FillVerglasung(); });
}

void CBestandFensterDlg::OnLoeschenRahmen() {
  if (!StehtAufZeile(RahmenSet.get()) || RahmenSet->Kategorie != Katalogkategorie::kBenutzer) return;
  LoescheEintrag(
      Katalog::Bestand, LoeschFrage(QStringLiteral("Rahmen"), RahmenSet->Name), [this] { RahmenSet->Delete(); },
      [this] { FillRahmen(); });
}

void CBestandFensterDlg::CloseDatenbank() {
  // Both sets were created on Datenbank, so they are closed before it.
  SchliesseSet(RahmenSet);
  SchliesseSet(VerglasungSet);
  Datenbank.Close();
}
