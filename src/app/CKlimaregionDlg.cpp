/*
 * Looks up a climate region while the postal code is typed and lets OK through only for a hit.
 * DoModal() initialises first, which loads the table, and enters the event loop only if that did
 * not already end the dialog. Every text change runs the same lookup, which sets the label, the OK
 * button and the public result together. Cancelling does not reset that result here, so a caller
 * has to check the return value of DoModal() before using it.
 */
#include "app/CKlimaregionDlg.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Fenster.h"

CKlimaregionDlg::CKlimaregionDlg(QWidget* parent, DialogRahmen* rahmen, QString plzDatei)
    : ZaviDialog(parent),
      rahmen_(rahmen),
      pfad_(plzDatei.isEmpty() ? QString::fromStdString(Postleitzahlen::GetDateiPfad()) : std::move(plzDatei)) {
  setWindowTitle(QStringLiteral("Klimaregion aus Postleitzahl"));
  auto* layout = new QGridLayout(this);
  auto* label = new QLabel(QStringLiteral("&PLZ:"), this);
  plz_ = new QLineEdit(this);
  SetControlId(plz_, kPlzId);
  label->setBuddy(plz_);
  region_ = new QLabel(this);
  SetControlId(region_, kRegionId);
  // The label starts empty; the fixed minimum reserves room for a region name.
  region_->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("M")) * 28);
  layout->addWidget(label, 0, 0);
  layout->addWidget(plz_, 0, 1);
  layout->addWidget(region_, 1, 0, 1, 2);

  auto* knoepfe = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("&OK"), this);
  SetControlId(ok_, IDOK);
  ok_->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
  SetControlId(abbrechen, IDCANCEL);
  abbrechen->setAutoDefault(false);
  auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
  SetControlId(hilfe, kHilfeId);
  hilfe->setAutoDefault(false);
  knoepfe->addStretch(1);
  knoepfe->addWidget(ok_);
  knoepfe->addWidget(abbrechen);
  knoepfe->addWidget(hilfe);
  layout->addLayout(knoepfe, 2, 0, 1, 2);

  connect(ok_, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { OnCancel(); });
  // Connected before the help call, so the signal goes out first, and also when there is no frame
  // to show help.
  connect(hilfe, &QPushButton::clicked, this, &CKlimaregionDlg::hilfeAngefordert);
  connect(hilfe, &QPushButton::clicked, this, [this] {
    if (rahmen_) rahmen_->ZeigeHilfe(this, QStringLiteral("projekt"));
  });
  connect(plz_, &QLineEdit::textChanged, this, [this] { OnChangePlz(); });
}

QString CKlimaregionDlg::TextDateiFehlt(const QString& pfad) {
  return QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(pfad));
}

// May be called before DoModal(): the lookup it triggers then precedes the loading of the table,
// and OnInitDialog() repeats it.
void CKlimaregionDlg::SetzePlz(const QString& plz) {
  plz_->setText(plz);
  plz_->selectAll();
}

int CKlimaregionDlg::DoModal() {
  // Cleared for each run, otherwise a second call would return the old result at once.
  beendet_ = false;
  Initialisiere();
  // exec() would show the dialog even though done() had already run during the initialisation.
  if (beendet_) return result();
  return exec();
}

void CKlimaregionDlg::done(int ergebnis) {
  beendet_ = true;
  ZaviDialog::done(ergebnis);
}

bool CKlimaregionDlg::OnInitDialog() {
  ZaviDialog::OnInitDialog();
  if (!tabelle_.Lade(QFile::encodeName(pfad_).toStdString())) {
    ZeigeMeldung(this, TextDateiFehlt(pfad_), Knoepfe::Ok);
    EndDialog(IDCANCEL);
    return true;
  }
  // Text set earlier sends no new change signal, so the label and OK are brought up to date by
  // hand.
  OnChangePlz();
  return true;
}

void CKlimaregionDlg::OnChangePlz() {
  const QString text = plz_->text();
  double wert = 0;
  const bool zahl = ParseWindowZahl(plz_, &wert);
  // Zero is kept for "not found", hence the shift by one: a result of 5 asks for the name of 4 and
  // enables OK, while 0 empties the label and greys OK.
  Ergebnis = tabelle_.SucheErgebnis(text.toStdString(), zahl, wert);
  // A region number outside 1 to 12 in the table is found but has no name.
  region_->setText(Ergebnis ? QString::fromStdString(Postleitzahlen::GetRegionText(Ergebnis - 1)) : QString());
  ok_->setEnabled(Ergebnis != 0);
}
