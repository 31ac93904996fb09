/*
 * Offers boilers that fit a heating record and writes the chosen one back into it. FillListe
 * derives the required power from heat load, distribution efficiency and the smallest catalogue
 * boiler, then filters by power and fuel. ShowAuswahl looks up the selected boiler, shows either
 * its losses or its efficiency and adds the installation cost to Preis. OnOK copies the current
 * row and that Preis into Heizung, so it relies on ShowAuswahl having run for the selection.
 */
#include "catalogdialogs/CSanierungHeizkesselDlg.h"

#include <QLabel>
#include <QPushButton>

#include "catalog/DatenbankFehler.h"
#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CKatalogListe.h"
#include "catalogdialogs/Kesselgruppen.h"
#include "elements/core/Heizsysteme.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"

// The house is kept as a pointer without ownership and read again at each selection, so it must
// outlive the dialog.
CSanierungHeizkesselDlg::CSanierungHeizkesselDlg(QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CKatalogDialog(parent, rahmen), haus_(haus) {
  SetzeGroesse(260, 130);
  setWindowTitle(QStringLiteral("Sanierungsdatenbank Heizkessel"));
  QLabel* bezeichnung = Text(0, QStringLiteral("Be&zeichnung:"), 7, 9, 44, 8);
  liste_ = Liste(IdName, 53, 7, 134);
  Begleiter(bezeichnung, liste_);
  QGroupBox* gruppe = Gruppe(QString(), 19, 27, 176, 96);
  // The mnemonics of the value labels lead to the list, the next control that takes the focus.
  Begleiter(Text(1214, QStringLiteral("Abgas&verlust:"), 24, 36, 64, 8, true), liste_);
  Text(IdAbgasverlust, QStringLiteral("0"), 95, 36, 25, 8, true);
  Text(1215, QStringLiteral("% der Nennleistung"), 125, 36, 63, 8);
  Begleiter(Text(1212, QStringLiteral("St&rahlungsverlust:"), 23, 52, 65, 8, true), liste_);
  Text(IdStrahlungsverlust, QStringLiteral("0"), 95, 52, 25, 8, true);
  Text(1213, QStringLiteral("% der Nennleistung"), 125, 52, 62, 8);
  Begleiter(Text(1210, QStringLiteral("Berei&tschaftsverlust:"), 23, 68, 65, 8, true), liste_);
  Text(IdBereitschaftsverlust, QStringLiteral("0"), 95, 68, 25, 8, true);
  Text(1211, QStringLiteral("% der Nennleistung"), 125, 68, 64, 8);
  // The catalogue's value is the boiler's nominal one, not the annual efficiency in a building.
  QLabel* nenn = Text(1208, QStringLiteral("Kesseln&utzungsgrad:"), 22, 52, 66, 8, true);
  Begleiter(nenn, liste_);
  QLabel* wert = Text(IdKesselnutzungsgrad, QStringLiteral("0"), 95, 52, 25, 8, true);
  QLabel* einheit = Text(1209, QString::fromUtf8(TextNennnutzungsgradEinheit()), 125, 52, 63, 8);
  for (QLabel* l : {nenn, wert, einheit}) l->setToolTip(QString::fromUtf8(TipNennnutzungsgrad()));
  Text(0, QStringLiteral("Preis:"), 32, 84, 56, 8, true);
  Text(IdPreis, QStringLiteral("00"), 95, 84, 25, 8, true);
  Text(0, QStringLiteral("EUR"), 125, 84, 21, 8);
  Text(0, QStringLiteral("Lebensdauer:"), 32, 100, 56, 8, true);
  Text(IdLebensdauer, QStringLiteral("00"), 95, 100, 25, 8, true);
  Text(0, QStringLiteral("a"), 125, 100, 21, 8);
  QPushButton* loeschen = Pickerknoepfe(203);
  // The efficiency row and the radiation loss row occupy the same place at height 52, so the two
  // groups must not be visible together.
  UmfasseTexte(gruppe);
  // As the layout starts: the losses hidden.
  for (int id : Kesselgruppen::Verluste) GetDlgItem(id)->setVisible(false);
  // Brings the flag, which starts as true, in line with the labels just hidden.
  verluste_ = false;

  connect(liste_, &QComboBox::activated, this,
          [this] { Behandle(Katalog::Sanierung, [this] { ShowAuswahl(); }); });
  connect(loeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });
}

CSanierungHeizkesselDlg::~CSanierungHeizkesselDlg() { CloseDatenbank(); }

bool CSanierungHeizkesselDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  setWindowTitle(QStringLiteral("Sanierungsdatenbank Heizkessel"));
  StarteKatalog(
      Katalog::Sanierung,
      [this] {
        MassnahmenSet = std::make_unique<XDBHeizungSanSet>(&Datenbank);
        MassnahmenSet->Open();
      },
      [this] { FillListe(); });
  return true;
}

bool CSanierungHeizkesselDlg::HatZeile() const { return StehtAufZeile(MassnahmenSet.get()); }

// Scans the whole table for the lower bound that FillListe uses as a minimum requirement. It
// replaces the filter and leaves the set at its end, so it has to run before the list filter is
// set. A closed set, an empty table or a heating that cannot be renovated yields 0, which leaves
// the requirement unraised.
double CSanierungHeizkesselDlg::KleinsteLeistung() {
  XDBHeizungSanSet* set = MassnahmenSet.get();
  if (set == nullptr || !set->IsOpen()) return 0.0;
  set->SetFilter(QString());
  set->Requery();
  if (set->IsEOF() || Heizung.Sanierbar == DHeizung::kNichtSanierbar) return 0.0;
  double kleinste = 10000000.0;
  for (; !set->IsEOF(); set->MoveNext()) {
    // Bounds of zero are skipped, since one such row would otherwise become the minimum and cancel
    // its effect.
    if (set->LeistungAb > 0.0 && set->LeistungAb < kleinste) kleinste = set->LeistungAb;
  }
  return kleinste;
}

void CSanierungHeizkesselDlg::FillListe() {
  liste_->clear();
  const double kleinste = KleinsteLeistung();
  double leistung = Normheizlast;
  // The boiler must also cover the distribution losses: 12 kW at an efficiency of 0.8 need 15 kW.
  // An efficiency of practically zero leaves the heat load undivided.
  if (Heizung.Verteilungsnutzungsgrad > 1e-8) leistung /= Heizung.Verteilungsnutzungsgrad;
  XDBHeizungSanSet* set = MassnahmenSet.get();
  if (set != nullptr) {
    // The larger value wins: for a need of 6 kW and a smallest boiler of 11 kW, the search is for
    // 11 kW, as no range would hold 6.
    set->LeistungParam = kleinste > leistung ? kleinste : leistung;
    // The filter compares the same power with both ends of the range, and each question mark takes
    // a parameter of its own.
    set->LeistungParam2 = set->LeistungParam;
    set->BrennstoffParam = Heizung.Brennstoff;
    // Multiplying the comparisons works as a logical AND, because one false condition makes the
    // product zero. At 15 kW a range from 11 to 18 passes, while one from 18 to 25 fails at its
    // lower bound.
    set->SetFilter(QStringLiteral("([Leistung ab] <= ?) * ([Leistung bis] >= ?) * (Brennstoff = ?)"));
  }
  ListeNamen(
      liste_, set, [set] { return set->Name; }, Heizung.Sanierbar == DHeizung::kNichtSanierbar);
  // The boilers' names differ at their end, by power range: the list shows them whole.
  UmfasseNamen(liste_);
  // No earlier position is restored here: a refill, also the one after a deletion, starts at the
  // first boiler.
  liste_->setCurrentIndex(liste_->count() > 0 ? 0 : -1);
  ShowAuswahl();
}

void CSanierungHeizkesselDlg::ShowVerluste(bool verluste) {
  verluste_ = verluste;
  Kesselgruppen::Zeige(*this, verluste);
}

void CSanierungHeizkesselDlg::ShowAuswahl() {
  const Haus* haus = haus_;
  XDBHeizungSanSet* set = MassnahmenSet.get();
  SucheAuswahl(liste_, set);
  const bool gefunden = liste_->count() > 0 && HatZeile();
  if (gefunden) {
    // An efficiency of practically zero means that the row has none, so the losses are shown
    // instead. Both groups are filled below, which keeps stale values out of the hidden one.
    ShowVerluste(set->Kesselnutzungsgrad < 1e-20);
    ZeigeWert(IdAbgasverlust, set->Abgasverlust * 100.0, kProzent);
    ZeigeWert(IdStrahlungsverlust, set->Strahlungsverlust * 100.0, kProzent);
    ZeigeWert(IdBereitschaftsverlust, set->Bereitschaftsverlust * 100.0, kProzent);
    ZeigeWert(IdKesselnutzungsgrad, set->Kesselnutzungsgrad * 100.0, kProzent);
    // A single-room heating needs a central heating installed, per m² of the reference area;
    // a central heating only the boiler exchanged.
    double montage = 0.0;
    if (ProgrammOptionen != nullptr) {
      // At a rate of 50 per m², a single-room heating in a house of 120 m² adds 6000. Without a
      // house the area counts as 0 and so does the installation.
      montage = Heizung.Einzelheizung != DHeizung::kZentralheizung
                    ? ProgrammOptionen->mk_Zentralheizung * (haus != nullptr ? haus->Energiebezugsflaeche : 0.0)
                    : ProgrammOptionen->mk_HeizkesselTauschen;
    }
    Preis = set->Preis + montage;
    ZeigeWert(IdPreis, Preis);
    ZeigeWert(IdLebensdauer, set->Lebensdauer);
  } else {
    ShowVerluste(true);
    Preis = 0.0;
    for (int id : {IdAbgasverlust, IdStrahlungsverlust, IdBereitschaftsverlust, IdKesselnutzungsgrad, IdPreis,
                   IdLebensdauer})
      LeereWert(id);
  }
  // Nothing to take over without a boiler (the placeholder entry).
  Aktiviere(IDOK, gefunden);
  Aktiviere(IdLoeschen, gefunden && set->Kategorie == Katalogkategorie::kBenutzer);
}

// Copies the row into Heizung field by field. The fuel is left alone, because the filter has
// already matched it.
void CSanierungHeizkesselDlg::OnOK() {
  if (!HatZeile()) return;
  const XDBHeizungSanSet& z = *MassnahmenSet;
  Heizung.Name = z.Name.toStdString();
  Heizung.Langtext = z.Langtext.toStdString();
  // The record now describes a central heating, whatever it was before, in keeping with the
  // installation cost in Preis.
  Heizung.Einzelheizung = DHeizung::kZentralheizung;
  Heizung.Wirkungsgrad = 0.0;
  // The middle of the boiler's range is stored, not the power the building needs: 11 to 18 kW
  // gives 14.5 kW.
  Heizung.Leistung = (z.LeistungAb + z.LeistungBis) * 0.5;
  Heizung.Kesselnutzungsgrad = z.Kesselnutzungsgrad;
  Heizung.Strahlungsverlust = z.Strahlungsverlust;
  Heizung.Abgasverlust = z.Abgasverlust;
  Heizung.Bereitschaftsverlust = z.Bereitschaftsverlust;
  // Takes the total from ShowAuswahl, since the row's own price lacks the installation.
  Heizung.Preis = Preis;
  Heizung.Lebensdauer = z.Lebensdauer;
  Heizung.Kea = z.KEA;
  Heizung.Co2 = z.CO2;
  EndDialog(IDOK);
}

// Refilling after a deletion also determines the smallest boiler anew, so removing that one can
// change the power searched for.
void CSanierungHeizkesselDlg::OnLoeschen() {
  XDBHeizungSanSet* set = MassnahmenSet.get();
  if (!HatZeile() || set->Kategorie != Katalogkategorie::kBenutzer) return;
  LoescheEintrag(
      Katalog::Sanierung, LoeschFrage(QStringLiteral("Sanierungsmaßnahme"), set->Name), [set] { set->Delete(); },
      [this] { FillListe(); }, [set] { return set->CanUpdate(); });
}

// The set has to be closed while the connection it was created on is still open.
void CSanierungHeizkesselDlg::CloseDatenbank() {
  SchliesseSet(MassnahmenSet);
  Datenbank.Close();
}
