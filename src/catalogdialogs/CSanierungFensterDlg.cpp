/*
 * Lets the user pick a window measure from one of two lists, depending on whether the frame is
 * kept or replaced. The radio buttons set Rahmenaustausch, FillListe turns it into the recordset
 * filter and reloads the names, and ShowAuswahl brings the set to the selected name and shows its
 * values. The caller's window affects both steps: it can suppress the measures altogether, and it
 * supplies the U-value of a kept frame.
 */
#include "catalogdialogs/CSanierungFensterDlg.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "catalog/DatenbankFehler.h"
#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CKatalogListe.h"
#include "platform/gui/Befehle.h"

CSanierungFensterDlg::CSanierungFensterDlg(QWidget* parent, DialogRahmen* dialograhmen)
    : CKatalogDialog(parent, dialograhmen) {
  SetzeGroesse(253, 149);
  setWindowTitle(QStringLiteral("Sanierungsdatenbank Fenster"));
  QLabel* rahmen = Text(0, QStringLiteral("&Rahmen:"), 7, 7, 28, 8);
  QRadioButton* beibehalten = Optionsfeld(IdBeibehalten, QStringLiteral("beibehalten"), 53, 7, 52, 10);
  Begleiter(rahmen, beibehalten);
  QRadioButton* austauschen = Optionsfeld(IdAustauschen, QStringLiteral("austauschen"), 120, 7, 54, 10);
  auto* gruppe = new QButtonGroup(this);
  gruppe->addButton(beibehalten);
  gruppe->addButton(austauschen);
  QLabel* bezeichnung = Text(0, QStringLiteral("Be&zeichnung:"), 7, 29, 43, 8);
  liste_ = Liste(IdName, 53, 27, 134);
  Begleiter(bezeichnung, liste_);
  Gruppe(QString(), 54, 42, 134, 100);
  Wertzeile(IdUWertGlas, QStringLiteral("U-Wert Glas"), QStringLiteral("W/m²K"), 65, 52);
  Wertzeile(IdUWertRahmen, QStringLiteral("U-Wert Rahmen"), QStringLiteral("W/m²K"), 65, 66);
  Wertzeile(IdGWert, QStringLiteral("g-Wert"), QString(), 65, 80);
  Wertzeile(IdPreisfix, QStringLiteral("Sockelpreis"), QStringLiteral("EUR"), 65, 94);
  Wertzeile(IdPreisProQm, QStringLiteral("Flächenpreis"), QStringLiteral("EUR/m²"), 65, 108);
  Wertzeile(IdLebensdauer, QStringLiteral("Lebensdauer"), QStringLiteral("a"), 65, 122);
  QPushButton* loeschen = Pickerknoepfe(196);

  // Unlike toggled, clicked is not emitted by setChecked, so presetting the choice in OnInitDialog
  // does not query the catalogue before it is open.
  connect(beibehalten, &QRadioButton::clicked, this, [this] { OnRahmenaustausch(); });
  connect(austauschen, &QRadioButton::clicked, this, [this] { OnRahmenaustausch(); });
  connect(liste_, &QComboBox::activated, this,
          [this] { Behandle(Katalog::Sanierung, [this] { ShowAuswahl(); }); });
  connect(loeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });
}

// The set is closed here at the latest, so a caller has to read the chosen row while the picker
// still exists.
CSanierungFensterDlg::~CSanierungFensterDlg() { CloseDatenbank(); }

bool CSanierungFensterDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  // The button must match Rahmenaustausch before the start, because the first FillListe filters by
  // the field and not by the button.
  qobject_cast<QRadioButton*>(GetDlgItem(Rahmenaustausch != 0 ? IdAustauschen : IdBeibehalten))->setChecked(true);
  setWindowTitle(QStringLiteral("Sanierungsdatenbank Fenster"));
  StarteKatalog(
      Katalog::Sanierung,
      [this] {
        MassnahmenSet = std::make_unique<XDBFensterSanSet>(&Datenbank);
        MassnahmenSet->Open();
      },
      [this] { FillListe(); });
  return true;
}

bool CSanierungFensterDlg::HatZeile() const { return StehtAufZeile(MassnahmenSet.get()); }

void CSanierungFensterDlg::FillListe() {
  liste_->clear();
  XDBFensterSanSet* set = MassnahmenSet.get();
  if (set != nullptr) {
    set->SetFilter(Rahmenaustausch != 0 ? QStringLiteral("(Rahmenaustausch = TRUE)")
                                        : QStringLiteral("(Rahmenaustausch = FALSE)"));
  }
  // The last argument is true for a window marked as not renovatable, which is how such a window
  // ends up without measures.
  ListeNamen(
      liste_, set, [set] { return set->Name; }, Bauteil.SanierungMoeglich == DFenster::kSanierungNichtMoeglich);
  // Auswahl is a position, not a measure. After a change of the frame option the same number
  // points into another list: position 4 selects nothing if the new list has 3 entries, and
  // ShowAuswahl then stores -1.
  if (Auswahl < 0) Auswahl = 0;
  liste_->setCurrentIndex(Auswahl < liste_->count() ? Auswahl : -1);
  ShowAuswahl();
}

void CSanierungFensterDlg::ShowAuswahl() {
  Auswahl = liste_->currentIndex();
  XDBFensterSanSet* set = MassnahmenSet.get();
  SucheAuswahl(liste_, set);
  const bool gefunden = liste_->count() > 0 && HatZeile();
  if (gefunden) {
    // Both cost parts count in full here, whatever the frame option: 100 additional and 250
    // incurred anyway give a fixed price of 350.
    Preisfix = set->Zusatzkostenfix + set->Sowiesokostenfix;
    PreisProQm = set->Zusatzkosten + set->Sowiesokosten;
    ZeigeWert(IdUWertGlas, set->kWertGlas, kUWert);
    // A kept frame keeps the window's own U-value; without a window handed in there is none
    // to show.
    if (Rahmenaustausch != 0) {
      ZeigeWert(IdUWertRahmen, set->kWertRahmen, kUWert);
    } else if (Bauteil.kWertRahmen > 0.0) {
      ZeigeWert(IdUWertRahmen, Bauteil.kWertRahmen, kUWert);
    } else {
      LeereWert(IdUWertRahmen);
    }
    ZeigeWert(IdGWert, set->gWert);
    ZeigeWert(IdPreisfix, Preisfix);
    ZeigeWert(IdPreisProQm, PreisProQm);
    ZeigeWert(IdLebensdauer, set->Lebensdauer);
  } else {
    Preisfix = 0.0;
    PreisProQm = 0.0;
    for (int id : {IdUWertGlas, IdUWertRahmen, IdGWert, IdPreisfix, IdPreisProQm, IdLebensdauer}) LeereWert(id);
  }
  // Nothing to hand back without a measure (the placeholder, or no selection).
  Aktiviere(IDOK, gefunden);
  // The category is read after gefunden has proved true, so the set is not touched without a row.
  Aktiviere(IdLoeschen, gefunden && set->Kategorie == Katalogkategorie::kBenutzer);
}

// Reads the choice from one button, which suffices because the button group is exclusive. The
// refill runs inside Behandle, like the lookup after a list selection, as both work on the open
// catalogue.
void CSanierungFensterDlg::OnRahmenaustausch() {
  Rahmenaustausch = qobject_cast<QRadioButton*>(GetDlgItem(IdAustauschen))->isChecked() ? 1 : 0;
  Behandle(Katalog::Sanierung, [this] { FillListe(); });
}

void CSanierungFensterDlg::OnOK() {
  // Without a row the dialog stays open, so that IDOK promises the caller a recordset standing on
  // a measure.
  if (!HatZeile()) return;
  CKatalogDialog::OnOK();
}

void CSanierungFensterDlg::OnLoeschen() {
  XDBFensterSanSet* set = MassnahmenSet.get();
  // Applies the same condition that enables the delete button, so a call that does not come from
  // the button is held to it too.
  if (!HatZeile() || set->Kategorie != Katalogkategorie::kBenutzer) return;
  LoescheEintrag(
      Katalog::Sanierung, LoeschFrage(QStringLiteral("Sanierungsmaßnahme"), set->Name), [set] { set->Delete(); },
      [this] { FillListe(); }, [set] { return set->CanUpdate(); });
}

// The set goes before the connection because it was created on Datenbank and works through it.
void CSanierungFensterDlg::CloseDatenbank() {
  SchliesseSet(MassnahmenSet);
  Datenbank.Close();
}
