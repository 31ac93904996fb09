/*
 * Drives the measure picker of an element kind without knowing its table, since the recordset
 * comes through the virtual Set() and ErzeugeSet(). Starting the dialog opens the set and runs
 * FillListe, which restores the selection and hands on to ShowAuswahl. That method brings the
 * recordset to the chosen name, works out the prices and sets the buttons. List position,
 * recordset row and shown values therefore have to change together.
 */
#include "catalogdialogs/CSanierungBauteilDlg.h"

#include <QLabel>
#include <QPushButton>

#include "catalog/DatenbankFehler.h"
#include "catalog/Katalogkategorie.h"
#include "catalog/XDBBauteilSanSet.h"
#include "catalogdialogs/CKatalogListe.h"
#include "platform/gui/Befehle.h"

// Keeps the title as a bare pointer that OnInitDialog reads again, so the text must live at least
// until then. The recordset cannot be created here because ErzeugeSet is pure virtual at this
// level.
CSanierungBauteilDlg::CSanierungBauteilDlg(const char* titel, QWidget* parent, DialogRahmen* rahmen)
    : CKatalogDialog(parent, rahmen), titel_(titel) {
  SetzeGroesse(253, 116);
  setWindowTitle(QStringLiteral("Sanierungsdatenbank Wand"));
  QLabel* bezeichnung = Text(0, QStringLiteral("Be&zeichnung"), 7, 9, 44, 8);
  liste_ = Liste(IdName, 53, 7, 134);
  Begleiter(bezeichnung, liste_);
  Gruppe(QString(), 53, 26, 134, 82);
  Wertzeile(IdUWert, QStringLiteral("U-Wert"), QStringLiteral("W/m²K"), 64, 38);
  Wertzeile(IdDicke, QStringLiteral("Dicke"), QStringLiteral("cm"), 64, 52);
  Wertzeile(IdPreisfix, QStringLiteral("Sockelpreis"), QStringLiteral("EUR"), 64, 66);
  Wertzeile(IdPreisProQm, QStringLiteral("Flächenpreis"), QStringLiteral("EUR/m²"), 64, 80, 35);
  Wertzeile(IdLebensdauer, QStringLiteral("Lebensdauer"), QStringLiteral("a"), 64, 94);
  QPushButton* loeschen = Pickerknoepfe(196);

  connect(liste_, &QComboBox::activated, this,
          [this] { Behandle(Katalog::Sanierung, [this] { ShowAuswahl(); }); });
  connect(loeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });
}

// CloseDatenbank cannot be called from here: the derived part that implements it is already
// destroyed, so the derived destructor closes the set.
CSanierungBauteilDlg::~CSanierungBauteilDlg() = default;

bool CSanierungBauteilDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  setWindowTitle(QString::fromUtf8(titel_));
  StarteKatalog(
      Katalog::Sanierung,
      [this] {
        ErzeugeSet();
        Set()->Open();
      },
      [this] { FillListe(); });
  return true;
}

bool CSanierungBauteilDlg::HatZeile() const { return StehtAufZeile(Set()); }

void CSanierungBauteilDlg::FillListe() {
  liste_->clear();
  XDBBauteilSanSet* set = Set();
  if (set != nullptr) set->SetFilter(QString());
  ListeNamen(liste_, set, [set] { return set->Name; });
  // A position of -1 becomes 0, and one past the end selects nothing: with 3 entries, 5 turns into
  // -1.
  if (Auswahl < 0) Auswahl = 0;
  liste_->setCurrentIndex(Auswahl < liste_->count() ? Auswahl : -1);
  // setCurrentIndex does not emit activated, so the values have to be refreshed by a direct call.
  ShowAuswahl();
}

void CSanierungBauteilDlg::ShowAuswahl() {
  Auswahl = liste_->currentIndex();
  XDBBauteilSanSet* set = Set();
  SucheAuswahl(liste_, set);
  const bool gefunden = liste_->count() > 0 && HatZeile();
  if (gefunden) {
    // A cavity fill costs only what the energy measure adds; inside and outside measures
    // also carry the cost that arises anyway. A row without a placement counts in full.
    const bool nurZusatz = set->Innen == 0 && set->Zwischen != 0;
    // With Zusatzkosten 20 and Sowiesokosten 30, Innen 0 and Zwischen 1 give 20 per m², while
    // Innen 1 gives 50.
    Preisfix = set->Zusatzkostenfix + (nurZusatz ? 0.0 : set->Sowiesokostenfix);
    PreisProQm = set->Zusatzkosten + (nurZusatz ? 0.0 : set->Sowiesokosten);
    ZeigeWert(IdUWert, set->kWert, kUWert);
    ZeigeWert(IdDicke, set->Dicke * 100.0);
    ZeigeWert(IdLebensdauer, set->Lebensdauer);
    ZeigeWert(IdPreisfix, Preisfix);
    ZeigeWert(IdPreisProQm, PreisProQm);
  } else {
    Preisfix = 0.0;
    PreisProQm = 0.0;
    for (int id : {IdUWert, IdDicke, IdLebensdauer, IdPreisfix, IdPreisProQm}) LeereWert(id);
  }
  // Nothing to hand back without a measure (the placeholder, or no selection).
  Aktiviere(IDOK, gefunden);
  Aktiviere(IdLoeschen, gefunden && set->Kategorie == Katalogkategorie::kBenutzer);
}

void CSanierungBauteilDlg::OnOK() {
  if (!HatZeile()) return;
  CKatalogDialog::OnOK();
}

void CSanierungBauteilDlg::OnLoeschen() {
  XDBBauteilSanSet* set = Set();
  // The row test comes first, so that the category is read from a row the set stands on.
  if (!HatZeile() || set->Kategorie != Katalogkategorie::kBenutzer) return;
  LoescheEintrag(
      Katalog::Sanierung, LoeschFrage(QStringLiteral("Sanierungsmaßnahme"), set->Name), [set] { set->Delete(); },
      [this] { FillListe(); }, [set] { return set->CanUpdate(); });
}
