/*
 * Shows the constructions of one kind in a list and hands the chosen one over with its layers. The
 * current row of the construction set is the shared state: FillListe filters and lists the set,
 * ShowAuswahl looks up the selected name in it, and display, deletion and takeover all work on the
 * row found. So every change of list or selection has to pass through ShowAuswahl before the row
 * is used. The derived kind supplies the set and the access to its columns.
 */
#include "catalogdialogs/CBestandBauteilDlg.h"

#include <QLabel>
#include <QPushButton>

#include "catalog/DatenbankFehler.h"
#include "catalog/KatalogRecordset.h"
#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CKatalogListe.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"

CBestandBauteilDlg::CBestandBauteilDlg(const Art& art, QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CBaujahrDialog(true, parent, haus, rahmen), art_(art) {
  SetzeGroesse(253, 101);
  setWindowTitle(QStringLiteral("Bestandsdatenbank Wand"));
  JahrFelder(7, 15, 98, 106, 13);
  QLabel* bezeichnung = Text(0, QStringLiteral("Be&zeichnung"), 8, 42, 44, 8);
  liste_ = Liste(IdName, 54, 40, 134);
  Begleiter(bezeichnung, liste_);
  Gruppe(QString(), 82, 66, 95, 20);
  Text(0, QStringLiteral("U-Wert"), 87, 74, 33, 8);
  Text(IdUWert, QStringLiteral("00"), 127, 74, 21, 10, true);
  Text(0, QStringLiteral("W/m²K"), 152, 74, 21, 8);
  QPushButton* loeschen = Pickerknoepfe(196);

  connect(liste_, &QComboBox::activated, this, [this] { OnSelchangeName(); });
  connect(loeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });
}

CBestandBauteilDlg::~CBestandBauteilDlg() = default;

bool CBestandBauteilDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  // Replaces the caption given in the constructor with that of the kind.
  setWindowTitle(QString::fromUtf8(art_.Titel));
  // Sets the year and switches the restriction off before the catalogue starts, because FillListe
  // reads both.
  StarteJahr();

  StarteKatalog(
      Katalog::Bestand,
      [this] {
        ErzeugeKonstruktionsSet();
        KonstruktionsSet()->Open();
      },
      [this] { FillListe(); });

  // Works only after the start above, since filling the list has already selected the default
  // construction and moved the set to its row.
  if (Automatisch) {
    // The default construction without showing; with none found the caller takes nothing.
    EndDialog(Uebernehmen() ? IDOK : IDCANCEL);
  }
  return true;
}

bool CBestandBauteilDlg::HatZeile() const { return StehtAufZeile(KonstruktionsSet()); }

void CBestandBauteilDlg::FillListe() {
  liste_->clear();
  KatalogRecordset* set = KonstruktionsSet();
  if (set != nullptr) {
    if (BaujahrEinschraenken) {
      SetzeJahrParameter(Baujahr);
      // The product is non-zero only when both comparisons hold. For 1965, an entry used from 1950
      // to 1978 stays and one used from 1970 drops out.
      set->SetFilter(QStringLiteral("(BaujahrAb <= ?) * (BaujahrBis >= ?)"));
    } else {
      set->SetFilter(QString());
    }
  }
  ListeNamen(liste_, set, [this] { return ZeileName(); });
  // A restricted list may lack the default construction, so its first entry is taken, or -1 when
  // it is empty; the full list is searched for the default's beginning.
  const int auswahl = BaujahrEinschraenken ? (liste_->count() > 0 ? 0 : -1)
                                           : liste_->FindStringPrefix(QString::fromUtf8(art_.Vorgabe));
  liste_->setCurrentIndex(auswahl);
  // Setting the index in code does not emit activated, so the lookup has to be called here.
  ShowAuswahl();
}

void CBestandBauteilDlg::ShowAuswahl() {
  // Positions the set first; HatZeile and the column reads below refer to the row this finds.
  SucheAuswahl(liste_, KonstruktionsSet());
  const bool gefunden = liste_->count() > 0 && HatZeile();
  if (gefunden) {
    ZeigeWert(IdUWert, ZeileKWert(), kUWert);
  } else {
    LeereWert(IdUWert);
  }
  // Nothing to take over without a construction (the placeholder, or no selection).
  Aktiviere(IDOK, gefunden);
  Aktiviere(IdLoeschen, gefunden && ZeileKategorie() == Katalogkategorie::kBenutzer);
}

void CBestandBauteilDlg::OnSelchangeName() {
  Behandle(Katalog::Bestand, [this] { ShowAuswahl(); });
}

void CBestandBauteilDlg::OnLoeschen() {
  // Repeats the condition that enables the button, so catalogue entries of other categories are
  // never deleted from here.
  if (!HatZeile() || ZeileKategorie() != Katalogkategorie::kBenutzer) return;
  LoescheEintrag(
      Katalog::Bestand, LoeschFrage(QString::fromUtf8(art_.Frage), ZeileName()),
      [this] { KonstruktionsSet()->Delete(); }, [this] { FillListe(); });
}

bool CBestandBauteilDlg::Uebernehmen() {
  if (!HatZeile()) return false;
  try {
    ReadSchichtaufbau();
  } catch (...) {
    Meldung(KatalogFehlermeldung(TextLesefehler(Katalog::Bestand)));
    return false;
  }
  return true;
}

void CBestandBauteilDlg::OnOK() {
  if (!HatZeile()) return;
  // The year is checked against its range even with the restriction off; a bad year keeps the
  // dialog open.
  if (!UpdateData(true)) return;
  // A construction whose layers could not be read is not handed over half-read.
  EndDialog(Uebernehmen() ? IDOK : IDCANCEL);
}
