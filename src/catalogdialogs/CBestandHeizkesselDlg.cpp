/*
 * Lists the catalogue's boilers for one fuel and, if wanted, one construction year, and hands the
 * chosen row back to the caller. FillListe turns Brennstoff and the year settings into a filter,
 * lists the names and selects the first. ShowAuswahl then looks the selected name up and leaves
 * HeizkesselSet on its row, from which the display, the buttons, OnOK and the deletion read.
 * Brennstoff must be set before the dialog runs, because the first fill already uses it.
 */
#include "catalogdialogs/CBestandHeizkesselDlg.h"

#include <QLabel>
#include <QPushButton>

#include "catalog/DatenbankFehler.h"
#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CKatalogListe.h"
#include "catalogdialogs/Kesselgruppen.h"
#include "elements/core/Heizsysteme.h"
#include "platform/gui/Befehle.h"

CBestandHeizkesselDlg::CBestandHeizkesselDlg(QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CBaujahrDialog(false, parent, haus, rahmen) {
  SetzeGroesse(262, 144);
  setWindowTitle(QStringLiteral("Bestandsdatenbank Heizkessel"));
  JahrFelder(18, 14, 99, 118, 13);
  QLabel* bezeichnung = Text(0, QStringLiteral("Be&zeichnung:"), 12, 36, 45, 8);
  liste_ = Liste(IdName, 59, 34, 134);
  Begleiter(bezeichnung, liste_);
  QGroupBox* gruppe = Gruppe(QString(), 7, 56, 186, 79);
  Text(0, QStringLiteral("Kessel-Nennleistung:"), 17, 64, 66, 8, true);
  Text(IdLeistung, QStringLiteral("0"), 90, 64, 25, 8, true);
  Text(0, QStringLiteral("kW"), 120, 64, 11, 8);
  Text(1214, QStringLiteral("Abgasverlust:"), 19, 82, 64, 8, true);
  Text(IdAbgasverlust, QStringLiteral("0"), 90, 82, 25, 8, true);
  Text(1215, QStringLiteral("% der Nennleistung"), 120, 82, 69, 8);
  Text(1212, QStringLiteral("Strahlungsverlust:"), 18, 100, 65, 8, true);
  Text(IdStrahlungsverlust, QStringLiteral("0"), 90, 100, 25, 8, true);
  // Shown with the efficiency in place of the loss's unit: the catalogue's value is the
  // boiler's nominal one, not the annual efficiency in a building.
  QLabel* einheit = Text(1209, QString::fromUtf8(TextNennnutzungsgradEinheit()), 120, 100, 69, 8);
  Text(1210, QStringLiteral("Bereitschaftsverlust:"), 18, 118, 65, 8, true);
  Text(IdBereitschaftsverlust, QStringLiteral("0"), 90, 118, 25, 8, true);
  Text(1211, QStringLiteral("% der Nennleistung"), 120, 118, 70, 8);
  QPushButton* loeschen = Pickerknoepfe(205);
  // Its mnemonic leads to the list, the next control that takes the focus.
  QLabel* nenn = Text(1208, QStringLiteral("Kesseln&utzungsgrad:"), 17, 100, 66, 8, true);
  Begleiter(nenn, liste_);
  // The efficiency texts lie on the same spot as those of the radiation loss at height 100, so
  // only one group may be visible at a time.
  Text(1213, QStringLiteral("% der Nennleistung"), 120, 100, 69, 8);
  QLabel* wert = Text(IdKesselnutzungsgrad, QStringLiteral("0"), 90, 100, 25, 8, true);
  for (QLabel* w : {nenn, einheit, wert}) w->setToolTip(QString::fromUtf8(TipNennnutzungsgrad()));
  UmfasseTexte(gruppe);
  // Brings the controls in line with the initial value of verluste_ before any row has been read.
  ZeigeGruppe(true);

  connect(liste_, &QComboBox::activated, this, [this] { Behandle(Katalog::Bestand, [this] { ShowAuswahl(); }); });
  connect(loeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });
}

CBestandHeizkesselDlg::~CBestandHeizkesselDlg() { CloseDatenbank(); }

bool CBestandHeizkesselDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  // Comes before the catalogue start, whose fill step FillListe reads Baujahr and
  // BaujahrEinschraenken.
  StarteJahr();
  StarteKatalog(
      Katalog::Bestand,
      [this] {
        HeizkesselSet = std::make_unique<DBODBCHeizkesselSet>(&Datenbank);
        HeizkesselSet->Open();
      },
      [this] { FillListe(); });
  return true;
}

bool CBestandHeizkesselDlg::HatZeile() const { return StehtAufZeile(HeizkesselSet.get()); }

bool CBestandHeizkesselDlg::ZeigtVerluste() const { return verluste_; }

// Remembers the choice as well, since ZeigtVerluste answers from verluste_ and not from the
// controls.
void CBestandHeizkesselDlg::ZeigeGruppe(bool verluste) {
  verluste_ = verluste;
  Kesselgruppen::Zeige(*this, verluste);
}

void CBestandHeizkesselDlg::FillListe() {
  liste_->clear();
  DBODBCHeizkesselSet* set = HeizkesselSet.get();
  if (set != nullptr) {
    set->BrennstoffParam = Brennstoff;
    QString filter = QStringLiteral("(Brennstoff = ?)");
    if (BaujahrEinschraenken) {
      // The filter has two placeholders for the year, so both parameters get it; HeizungIDParam
      // carries a year here, not a key.
      set->BJParam = Baujahr;
      set->HeizungIDParam = Baujahr;
      // The product of the comparisons is nonzero only if all of them hold, so it works as an AND.
      // For Baujahr 1985 a boiler from 1980 to 1990 stays in, one from 1986 to 1995 drops out.
      filter += QStringLiteral(" * (BaujahrAb <= ?) * (BaujahrBis >= ?)");
    }
    set->SetFilter(filter);
  }
  ListeNamen(liste_, set, [set] { return set->Name; });
  // The boilers' names differ at their end, by years and size: the list shows them whole.
  UmfasseNamen(liste_);
  // An empty list gets no selection. setCurrentIndex does not emit activated, so ShowAuswahl has
  // to be called directly.
  liste_->setCurrentIndex(liste_->count() > 0 ? 0 : -1);
  ShowAuswahl();
}

void CBestandHeizkesselDlg::ShowAuswahl() {
  DBODBCHeizkesselSet* set = HeizkesselSet.get();
  SucheAuswahl(liste_, set);
  const bool gefunden = liste_->count() > 0 && HatZeile();
  if (gefunden) {
    // An efficiency of practically zero means the row is described by its losses. With 0.0 the
    // loss group appears, with 0.92 the efficiency group showing 92.
    ZeigeGruppe(set->Kesselnutzungsgrad < 1e-20);
    ZeigeWert(IdLeistung, set->Kesselleistung);
    ZeigeWert(IdAbgasverlust, set->Abgasverlust * 100.0, kProzent);
    ZeigeWert(IdStrahlungsverlust, set->Strahlungsverlust * 100.0, kProzent);
    ZeigeWert(IdBereitschaftsverlust, set->Bereitschaftsverlust * 100.0, kProzent);
    ZeigeWert(IdKesselnutzungsgrad, set->Kesselnutzungsgrad * 100.0, kProzent);
  } else {
    ZeigeGruppe(true);
    // Clears the fields of both groups, so no value of an earlier boiler remains in the hidden
    // one.
    for (int id : {IdLeistung, IdAbgasverlust, IdStrahlungsverlust, IdBereitschaftsverlust, IdKesselnutzungsgrad})
      LeereWert(id);
  }
  // Nothing to hand back without a boiler (the placeholder entry).
  Aktiviere(IDOK, gefunden);
  // Kategorie is read only when a row was found, and only user entries may be deleted.
  Aktiviere(IdLoeschen, gefunden && set->Kategorie == Katalogkategorie::kBenutzer);
}

void CBestandHeizkesselDlg::OnOK() {
  // The row is dereferenced below, so without one the dialog simply stays open.
  if (!HatZeile()) return;
  if (!UpdateData(true)) return;
  // All five values, whichever group is shown.
  Auswahl.Name = HeizkesselSet->Name.toStdString();
  Auswahl.Langtext = HeizkesselSet->Langtext.toStdString();
  Auswahl.Kesselleistung = HeizkesselSet->Kesselleistung;
  // Losses and efficiency go back as the stored fractions, not as the displayed per cent: 0.07,
  // not 7.
  Auswahl.Abgasverlust = HeizkesselSet->Abgasverlust;
  Auswahl.Bereitschaftsverlust = HeizkesselSet->Bereitschaftsverlust;
  Auswahl.Strahlungsverlust = HeizkesselSet->Strahlungsverlust;
  Auswahl.Kesselnutzungsgrad = HeizkesselSet->Kesselnutzungsgrad;
  EndDialog(IDOK);
}

void CBestandHeizkesselDlg::OnLoeschen() {
  // The same condition as for the button, checked again because LoeschFrage below reads the name
  // from the row.
  if (!HatZeile() || HeizkesselSet->Kategorie != Katalogkategorie::kBenutzer) return;
  // FillListe runs as the refill step, so the selection returns to the first remaining boiler.
  LoescheEintrag(
      Katalog::Bestand, LoeschFrage(QStringLiteral("Heizkessel"), HeizkesselSet->Name),
      [this] { HeizkesselSet->Delete(); }, [this] { FillListe(); });
}

void CBestandHeizkesselDlg::CloseDatenbank() {
  // The set was built on Datenbank and is closed before it.
  SchliesseSet(HeizkesselSet);
  Datenbank.Close();
}
