#include "catalogdialogs/CBaujahrDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "model/Haus.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

CBaujahrDialog::CBaujahrDialog(bool bereich, QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CKatalogDialog(parent, rahmen), bereich_(bereich), haus_(haus) {}

CBaujahrDialog::~CBaujahrDialog() = default;

void CBaujahrDialog::JahrFelder(int x, int y, int w, int ex, int ey) {
  QCheckBox* einschraenken =
      Kontrollkaestchen(IdEinschraenken, QStringLiteral("Auf &Baujahr einschränken:"), x, y, w, 10);
  QLineEdit* jahr = Eingabe(IdJahr, ex, ey, 37, 15);
  jahr->setEnabled(false);
  connect(einschraenken, &QCheckBox::clicked, this, [this] { OnBaujahrEinschraenken(); });
  // Only the user's edits: the data exchange filling the field does not refresh the list.
  connect(jahr, &QLineEdit::textEdited, this, [this] { OnChangeBaujahr(); });
}

void CBaujahrDialog::StarteJahr() {
  if (haus_) Baujahr = haus_->Baujahr;
  BaujahrEinschraenken = 0;
  UpdateData(false);
  Aktiviere(IdJahr, false);
}

void CBaujahrDialog::DoDataExchange(DatenAustausch& dx) {
  dx.Bereich(IdJahr, Baujahr, bereich_ ? Wertebereiche::kFeldBaujahr : Wertebereiche::kFeldKatalogjahr);
  dx.Check(IdEinschraenken, BaujahrEinschraenken);
}

void CBaujahrDialog::OnBaujahrEinschraenken() {
  const int vorher = BaujahrEinschraenken;
  if (!UpdateData(true)) {
    // The check stopped before the check box was read: it shows the state still in force.
    if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(IdEinschraenken))) box->setChecked(vorher != 0);
  }
  auto* jahr = qobject_cast<QLineEdit*>(GetDlgItem(IdJahr));
  jahr->setEnabled(BaujahrEinschraenken != 0);
  if (BaujahrEinschraenken) {
    jahr->setFocus(Qt::OtherFocusReason);
    jahr->selectAll();
  }
  Behandle(Katalog::Bestand, [this] { FillListe(); });
}

void CBaujahrDialog::OnChangeBaujahr() {
  double zahl = 0;
  if (!ParseWindowZahl(GetDlgItem(IdJahr), &zahl)) return;
  // A year beyond the range of a whole number is no year at all.
  if (!(std::fabs(zahl) < 2147483648.0)) return;
  const double ganz = std::trunc(zahl);
  Baujahr = static_cast<int>(ganz);
  if (std::fabs(zahl - ganz) < 1e-200) Behandle(Katalog::Bestand, [this] { FillListe(); });
}
