/*
 * Stores the boiler of a heating record as a new user entry in the catalogue. OnInitDialog copies
 * Heizung into the dialog's members, turning fractions into per cent; DoDataExchange moves them to
 * and from the fields; OnOK converts them back and appends the row. KesseltemperaturFest runs
 * through all of this: it decides whether the three losses or the efficiency are visible,
 * range-checked and stored, so it has to be set before the fields are shown or exchanged. The fuel
 * is kept outside the exchange and read straight from its list.
 */
#include "catalogdialogs/CHeizkesselSpeichernDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CKatalogListe.h"
#include "catalogdialogs/Kesselgruppen.h"
#include "elements/core/Heizsysteme.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

CHeizkesselSpeichernDlg::CHeizkesselSpeichernDlg(QWidget* parent, DialogRahmen* rahmen)
    : CSpeichernDialog(parent, rahmen) {
  setWindowTitle(QStringLiteral("Heizkessel in Datenbank speichern"));
  SetzeGroesse(270, 236);
  Begleiter(Text(0, QStringLiteral("Na&me \n (max. 30 Zeichen):"), 7, 7, 80, 18), Eingabe(IdName, 90, 9, 105, 12));
  // The fuel list keeps the order of the fuel codes: its index is the code.
  brennstoff_ = Liste(IdBrennstoff, 90, 27, 105);
  for (const char* b : {"Gas", "Öl", "fester Brennstoff", "Strom", "(sonstige)"})
    brennstoff_->addItem(QString::fromUtf8(b));
  Begleiter(Text(0, QStringLiteral("&Energieträger:"), 7, 29, 80, 8), brennstoff_);
  Begleiter(Text(0, QStringLiteral("Kessel-Nenn&leistung:"), 7, 47, 80, 8), Eingabe(IdLeistung, 90, 45, 40, 12));
  Text(0, QStringLiteral("kW"), 134, 47, 20, 8);
  QRadioButton* fest = Optionsfeld(IdFest, QStringLiteral("fest"), 90, 63, 40, 10);
  QRadioButton* gleitend = Optionsfeld(IdGleitend, QStringLiteral("gleitend"), 134, 63, 50, 10);
  Begleiter(Text(0, QStringLiteral("&Kesseltemperatur:"), 7, 64, 80, 8), fest);
  Begleiter(Text(1214, QStringLiteral("Abgas&verlust:"), 7, 81, 80, 8), Eingabe(IdAbgasverlust, 90, 79, 40, 12));
  Text(1215, QStringLiteral("% der Nennleistung"), 134, 81, 70, 8);
  Begleiter(Text(1212, QStringLiteral("St&rahlungsverlust:"), 7, 97, 80, 8),
            Eingabe(IdStrahlungsverlust, 90, 95, 40, 12));
  Text(1213, QStringLiteral("% der Nennleistung"), 134, 97, 70, 8);
  Begleiter(Text(1210, QStringLiteral("Berei&tschaftsverlust:"), 7, 113, 80, 8),
            Eingabe(IdBereitschaftsverlust, 90, 111, 40, 12));
  Text(1211, QStringLiteral("% der Nennleistung"), 134, 113, 70, 8);
  // Sits exactly where the radiation loss does; ShowVerlustfelder shows one of the two.
  Begleiter(Text(1208, QStringLiteral("Kesseln&utzungsgrad:"), 7, 97, 80, 8),
            Eingabe(IdKesselnutzungsgrad, 90, 95, 40, 12));
  Text(1209, QStringLiteral("%"), 134, 97, 20, 8);
  Begleiter(Text(0, QStringLiteral("&gebräuchlich von: "), 7, 131, 80, 8), Eingabe(IdBaujahrAb, 90, 129, 30, 12));
  Begleiter(Text(0, QStringLiteral("b&is:"), 126, 131, 15, 8), Eingabe(IdBaujahrBis, 144, 129, 30, 12));
  Begleiter(Text(0, QStringLiteral("&Beschreibung:"), 7, 149, 80, 8),
            MehrzeiligeEingabe(IdLangtext, 90, 147, 105, 36));
  Bildzeile(80, 90, 189, 90, 205);
  SpeichernKnoepfe(210, 7);
  // clicked comes only from the user, not from setChecked, so ShowVerlustfelder can set the
  // buttons without calling these handlers again.
  connect(fest, &QRadioButton::clicked, this, [this] { OnFest(); });
  connect(gleitend, &QRadioButton::clicked, this, [this] { OnGleitend(); });
}

CHeizkesselSpeichernDlg::~CHeizkesselSpeichernDlg() { CloseDatenbank(); }

void CHeizkesselSpeichernDlg::CloseDatenbank() {
  // The set goes first because it works on Datenbank.
  SchliesseSet(HeizkesselSet);
  Datenbank.Close();
}

bool CHeizkesselSpeichernDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  // If the set cannot be opened, the dialog's fields stay unfilled, as there is nothing to write
  // to.
  if (!OeffneSchreibset(HeizkesselSet, QStringLiteral("[HeizungID]"))) return true;
  Name = QString::fromStdString(Heizung.Name);
  // Codes beyond the list select nothing.
  brennstoff_->setCurrentIndex(
      Heizung.Brennstoff >= 0 && Heizung.Brennstoff < brennstoff_->count() ? Heizung.Brennstoff : -1);
  Leistung = Heizung.Leistung;
  // The record holds fractions and the dialog works in per cent: 0.07 becomes 7. The power above
  // is taken unscaled.
  Abgasverlust = Heizung.Abgasverlust * 100.0;
  Strahlungsverlust = Heizung.Strahlungsverlust * 100.0;
  Bereitschaftsverlust = Heizung.Bereitschaftsverlust * 100.0;
  Kesselnutzungsgrad = Heizung.Kesselnutzungsgrad * 100.0;
  Langtext = QString::fromStdString(Heizung.Langtext);
  // One nonzero loss is enough for the fixed temperature. If all three are zero, the sliding one
  // is chosen, even when the efficiency is zero too.
  KesseltemperaturFest =
      Heizung.Abgasverlust != 0.0 || Heizung.Strahlungsverlust != 0.0 || Heizung.Bereitschaftsverlust != 0.0 ? 1
                                                                                                             : 0;
  // Needs KesseltemperaturFest from the step above, as does the exchange after it, which picks the
  // fields to check by it.
  ShowVerlustfelder();
  UpdateData(false);
  return true;
}

// Serves both directions: UpdateData(false) fills the fields from the members, UpdateData(true)
// reads them back.
void CHeizkesselSpeichernDlg::DoDataExchange(DatenAustausch& dx) {
  dx.Text(IdName, Name);
  namespace wb = Wertebereiche;
  // 0 is a boiler whose power the row leaves open.
  dx.Bereich(IdLeistung, Leistung, wb::kFeldKesselleistungKatalog);
  // Only the group shown is checked: the hidden one is written as 0.
  if (KesseltemperaturFest) {
    dx.Bereich(IdAbgasverlust, Abgasverlust, wb::kFeldAbgasverlust);
    dx.Bereich(IdStrahlungsverlust, Strahlungsverlust, wb::kFeldStrahlungsverlust);
    dx.Bereich(IdBereitschaftsverlust, Bereitschaftsverlust, wb::kFeldBereitschaftsverlust);
    dx.Wert(IdKesselnutzungsgrad, Kesselnutzungsgrad, kProzent);
  } else {
    // The hidden losses are still exchanged, only without a range, so a value left there cannot
    // fail a limit the user does not see.
    dx.Wert(IdAbgasverlust, Abgasverlust);
    dx.Wert(IdStrahlungsverlust, Strahlungsverlust);
    dx.Wert(IdBereitschaftsverlust, Bereitschaftsverlust);
    dx.Bereich(IdKesselnutzungsgrad, Kesselnutzungsgrad, wb::kFeldKesselnutzungsgrad, kProzent);
  }
  // The years are 16-bit numbers; any year in that range is taken as typed.
  dx.Bereich(IdBaujahrAb, BaujahrAb, wb::kFeldKatalogjahrAb);
  dx.Bereich(IdBaujahrBis, BaujahrBis, wb::kFeldKatalogjahrBis);
  dx.Text(IdLangtext, Langtext);
  dx.Text(IdBitmappfad, Bitmappfad);
}

void CHeizkesselSpeichernDlg::ShowVerlustfelder() {
  // Both loops test the same flag in opposite senses, so exactly one group is visible and enabled.
  for (int id : Kesselgruppen::Verluste) ShowEnableWindow(GetDlgItem(id), KesseltemperaturFest != 0);
  for (int id : Kesselgruppen::Wirkungsgrad) ShowEnableWindow(GetDlgItem(id), KesseltemperaturFest == 0);
  // The cast result is used unchecked: both ids must belong to radio buttons, as the constructor
  // creates them.
  qobject_cast<QRadioButton*>(GetDlgItem(KesseltemperaturFest ? IdFest : IdGleitend))->setChecked(true);
}

// Switches the view only. Values in the other group are not reset here, so they are still there if
// the user switches back.
void CHeizkesselSpeichernDlg::OnFest() {
  KesseltemperaturFest = 1;
  ShowVerlustfelder();
}

void CHeizkesselSpeichernDlg::OnGleitend() {
  KesseltemperaturFest = 0;
  ShowVerlustfelder();
}

// The index equals the fuel code, 0 for Gas up to 4 for the last entry, and is -1 while nothing is
// selected.
int CHeizkesselSpeichernDlg::GewaehlterBrennstoff() const { return brennstoff_->currentIndex(); }

void CHeizkesselSpeichernDlg::OnOK() {
  // A failed check leaves the dialog open before anything is written.
  if (!UpdateData(true)) return;
  const bool geschrieben = Schreibe([this] {
    // Highest key + 1, read inside the transaction that writes it.
    const int schluessel = HeizkesselSet->NextKey();
    DBODBCHeizkesselSet& s = *HeizkesselSet;
    // The field values belong between AddNew, which begins the row, and Update, which writes it.
    s.AddNew();
    s.HeizungID = schluessel;
    // Marks the row as a user entry, which is what lets CBestandHeizkesselDlg offer it for
    // deletion.
    s.Kategorie = Katalogkategorie::kBenutzer;
    s.Name = Name;
    s.Langtext = Langtext;
    s.Kesselleistung = Leistung;
    // The hidden group is written as 0, whatever was typed into it.
    if (KesseltemperaturFest) {
      // Back from per cent to the stored fraction: 7 becomes 0.07.
      s.Abgasverlust = Abgasverlust * 0.01;
      s.Strahlungsverlust = Strahlungsverlust * 0.01;
      s.Bereitschaftsverlust = Bereitschaftsverlust * 0.01;
      // CBestandHeizkesselDlg shows the loss group for an efficiency below 1e-20, so this zero
      // also decides how the entry is displayed later.
      s.Kesselnutzungsgrad = 0.0;
    } else {
      s.Abgasverlust = 0.0;
      s.Strahlungsverlust = 0.0;
      s.Bereitschaftsverlust = 0.0;
      s.Kesselnutzungsgrad = Kesselnutzungsgrad * 0.01;
    }
    s.Brennstoff = GewaehlterBrennstoff();
    // These two years bound the range that the picker's construction-year filter compares with.
    s.BaujahrAb = BaujahrAb;
    s.BaujahrBis = BaujahrBis;
    s.Bitmappfad = Bitmappfad;
    s.Update();
  });
  // The dialog closes only after a successful write; otherwise it stays open with the input kept.
  if (geschrieben) EndDialog(IDOK);
}
