/*
 * Lets the user edit the values of one window in a modal form and puts them back into Bauteil on
 * OK. OnInitDialog copies Bauteil into the exchange members, DoDataExchange moves these to and
 * from the controls, and OnOK converts them back once the entries pass their range checks. Until
 * then Bauteil keeps what the opener put in, so Cancel has nothing to undo. Eingebettet and Liste
 * decide how the end is reported and whether the dialog deletes itself.
 */
#include "elements/CFensterDetailsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "platform/gui/Kennung.h"

// The opener fills Bauteil after construction, so nothing here may read it; the controls get their
// contents in OnInitDialog.
CFensterDetailsDlg::CFensterDetailsDlg(QWidget* parent, DialogRahmen* dialograhmen)
    : ZaviDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialograhmen_(dialograhmen) {
  setModal(true);
  Baue();
}

CFensterDetailsDlg::~CFensterDetailsDlg() = default;

// Each control that is used again later gets its id through Mit, because the other methods look it
// up with GetDlgItem or exchange it by that id.
void CFensterDetailsDlg::Baue() {
  setWindowTitle(QStringLiteral("Fensterdetails"));
  auto* haupt = new QVBoxLayout(this);
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(new QLabel(QStringLiteral("Bearbeitet wird Fenster Nr."), this));
  kopf->addWidget(Mit(new QLabel(this), IdNummer));
  kopf->addStretch(1);
  haupt->addLayout(kopf);

  auto* werte = new QGridLayout;
  auto zeile = [&](int r, const QString& text, int id, const QString& einheit) {
    auto* label = new QLabel(text, this);
    auto* edit = Mit(new QLineEdit(this), id);
    // The buddy makes the label's Alt shortcut put the focus into the edit field.
    label->setBuddy(edit);
    werte->addWidget(label, r, 0);
    werte->addWidget(edit, r, 1);
    werte->addWidget(new QLabel(einheit, this), r, 2);
  };
  zeile(0, QStringLiteral("U-Wert &Verglasung:"), IdKWertGlas, QStringLiteral("W/m²K"));
  zeile(1, QStringLiteral("U-Wert &Rahmen:"), IdKWertRahmen, QStringLiteral("W/m²K"));
  zeile(2, QStringLiteral("&g-Wert:"), IdGWert, QStringLiteral(" %"));
  zeile(3, QStringLiteral("Abminderungs&faktor:"), IdReduktion, QStringLiteral("  -"));
  haupt->addLayout(werte);

  auto* neigung = new QGroupBox(QStringLiteral("Neigung"), this);
  auto* ng = new QHBoxLayout(neigung);
  // DoDataExchange names just this first button of the group; Neigung is 0 for it, 1 for 45° and 2
  // for the ceiling.
  ng->addWidget(Mit(new QRadioButton(QStringLiteral("&0° (Wand)"), neigung), IdNeigungWand));
  ng->addWidget(Mit(new QRadioButton(QStringLiteral("&45°"), neigung), IdNeigung45));
  ng->addWidget(Mit(new QRadioButton(QStringLiteral("&90° (Decke)"), neigung), IdNeigungDecke));
  haupt->addWidget(neigung);

  auto* sanierung = new QGroupBox(QStringLiteral("Sanierung"), this);
  auto* sg = new QGridLayout(sanierung);
  auto* moeglich = Mit(new QCheckBox(QStringLiteral("&möglich"), sanierung), IdMoeglich);
  auto* erforderlich = Mit(new QCheckBox(QStringLiteral("erfor&derlich"), sanierung), IdErforderlich);
  auto* wert = Mit(new QLineEdit(sanierung), IdWert);
  auto* fassade = Mit(new QCheckBox(QStringLiteral("Gesamte Fassade betrachten"), sanierung), IdGesamteFassade);
  sg->addWidget(moeglich, 0, 0);
  sg->addWidget(erforderlich, 1, 0);
  sg->addWidget(wert, 1, 1);
  sg->addWidget(fassade, 2, 0, 1, 2);
  // Required renovations and their costs are not entered here.
  erforderlich->hide();
  wert->hide();
  wert->setEnabled(false);
  fassade->hide();
  haupt->addWidget(sanierung);
  // Qt emits clicked for the user's clicks but not for setChecked, so OnInitDialog has to set the
  // enabled states itself.
  connect(moeglich, &QCheckBox::clicked, this, &CFensterDetailsDlg::OnMoeglich);
  connect(erforderlich, &QCheckBox::clicked, this, &CFensterDetailsDlg::OnErforderlich);

  auto* leiste = new QHBoxLayout;
  auto knopf = [&](int id, const QString& text) { return Leistenknopf(leiste, this, id, text); };
  auto* ok = knopf(IDOK, QStringLiteral("&OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(knopf(IDCANCEL, QStringLiteral("&Abbrechen")), &QPushButton::clicked, this, [this] { OnCancel(); });
  // The guide's section on the element dialogs (windows among them), opened over this dialog.
  SetHilfethema(this, QStringLiteral("bauteile"));
  connect(knopf(IdHilfe, QStringLiteral("&Hilfe")), &QPushButton::clicked, this, [this] {
    if (dialograhmen_) dialograhmen_->ZeigeHilfe(this, Hilfethema(this));
  });
  haupt->addLayout(leiste);
}

void CFensterDetailsDlg::Aktiviere(int id, bool an) {
  if (QWidget* w = GetDlgItem(id)) w->setEnabled(an);
}

bool CFensterDetailsDlg::OnInitDialog() {
  SetFensterText(GetDlgItem(IdNummer), QString::number(Bauteil.Nummer));
  // The record holds a fraction and the form shows per cent: a stored 0.6 appears as 60, and OnOK
  // turns 60 back into 0.6.
  gWert = Bauteil.gWert * 100.0;
  kWertGlas = Bauteil.kWertGlas;
  kWertRahmen = Bauteil.kWertRahmen;
  Reduktionsfaktor = Bauteil.Reduktionsfaktor;
  Neigung = Bauteil.Neigung;
  // The check boxes of the renovation flags: checked for the code that sets the flag.
  SanierungMoeglich = DatenAustausch::Kaestchenstand(Bauteil.SanierungMoeglich, DFenster::kSanierungNichtMoeglich,
                                                     DFenster::kSanierungMoeglich);
  SanierungErforderlich = DatenAustausch::Kaestchenstand(
      Bauteil.SanierungErforderlich, DFenster::kSanierungNichtErforderlich, DFenster::kSanierungErforderlich);
  Wert = Bauteil.SowiesoKosten;
  GesamteFassade = Bauteil.GesamteFassade;
  Aktiviere(IdWert, SanierungErforderlich != 0);
  Aktiviere(IdErforderlich, SanierungMoeglich != 0);
  // Comes after the members are filled, since it writes their values into the controls.
  UpdateData(false);
  return true;
}

// Serves both directions: UpdateData(false) fills the controls, UpdateData(true) reads them back
// and fails on a refused entry.
void CFensterDetailsDlg::DoDataExchange(DatenAustausch& dx) {
  namespace wb = Wertebereiche;
  dx.Bereich(IdGWert, gWert, wb::kFeldGWert);
  dx.Bereich(IdKWertGlas, kWertGlas, wb::kFeldUWertGlas);
  dx.Bereich(IdKWertRahmen, kWertRahmen, wb::kFeldUWertRahmen);
  dx.Radio(IdNeigungWand, Neigung);
  dx.Bereich(IdReduktion, Reduktionsfaktor, wb::kFeldAbminderung);
  dx.Check(IdMoeglich, SanierungMoeglich);
  dx.Check(IdErforderlich, SanierungErforderlich);
  // The cost field and the facade box are hidden but stay in the exchange, so OnOK writes back the
  // values loaded from Bauteil.
  dx.Bereich(IdWert, Wert, wb::kFeldSowiesokosten);
  dx.Check(IdGesamteFassade, GesamteFassade);
}

// Reads the box directly instead of calling UpdateData, so an unfinished entry elsewhere does not
// get in the way. The other box is disabled but keeps its check mark; OnOK deals with that
// combination.
void CFensterDetailsDlg::OnMoeglich() {
  const auto* moeglich = qobject_cast<QCheckBox*>(GetDlgItem(IdMoeglich));
  Aktiviere(IdErforderlich, moeglich && moeglich->isChecked());
}

void CFensterDetailsDlg::OnErforderlich() {
  // Reads the whole form, so a refused entry in another field leaves the cost field's state as it
  // was.
  if (!UpdateData(true)) return;
  Aktiviere(IdWert, SanierungErforderlich != 0);
}

void CFensterDetailsDlg::OnOK() {
  // A refused entry keeps the dialog open with Bauteil unchanged and the list not notified.
  if (!UpdateData(true)) return;
  Bauteil.gWert = gWert * 0.01;
  Bauteil.kWertGlas = kWertGlas;
  Bauteil.kWertRahmen = kWertRahmen;
  Bauteil.Reduktionsfaktor = Reduktionsfaktor;
  // The flags are stored as the codes of DFenster, not as the check box states.
  Bauteil.SanierungMoeglich = DatenAustausch::CodeVon(SanierungMoeglich, DFenster::kSanierungNichtMoeglich,
                                                      DFenster::kSanierungMoeglich, Bauteil.SanierungMoeglich);
  // A renovation counts as required only where it is possible at all.
  Bauteil.SanierungErforderlich = SanierungErforderlich && SanierungMoeglich
                                      ? DFenster::kSanierungErforderlich
                                      : DFenster::kSanierungNichtErforderlich;
  Bauteil.SowiesoKosten = Wert;
  Bauteil.Neigung = Neigung;
  Bauteil.GesamteFassade = GesamteFassade;
  // Bauteil must be complete by now, because ApplyDetails receives this dialog and takes the
  // window from it. The list takes the values over first and then hears of the end, both before
  // EndDialog. An embedding page gets no call.
  if (Eingebettet != 1 && Liste) {
    Liste->ApplyDetails(*this);
    Liste->OnDetailsClosed();
  }
  EndDialog(IDOK);
}

void CFensterDetailsDlg::OnCancel() {
  // Without ApplyDetails the list's row stays as it was, but the list still has to learn that the
  // dialog is gone.
  if (Eingebettet != 1 && Liste) Liste->OnDetailsClosed();
  EndDialog(IDCANCEL);
}

// Deletion is deferred to the event loop because the dialog's own methods are still running here.
// With Eingebettet at its default of 0 the dialog must therefore be created with new, and the
// opener must not rely on it after the run.
void CFensterDetailsDlg::done(int ergebnis) {
  ZaviDialog::done(ergebnis);
  // Opened by the window list, the dialog is its own: it goes once its run has ended.
  if (Eingebettet != 1) deleteLater();
}
