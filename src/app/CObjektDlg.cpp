/*
 * Shows a document's file name and its building's master data in five labels. The constructor
 * creates the labels, OnInitDialog places and styles them, and the two update methods then fill
 * them from the document.
 */
#include "app/CObjektDlg.h"

#include "app/CZAVIDoc.h"
#include "model/Haus.h"
#include "widgets/CValueLabel.h"
#include "widgets/Kennzahllabels.h"

CObjektDlg::CObjektDlg(QWidget* parent) : CBaseDialog(parent) {
  setObjectName(QStringLiteral("CObjektDlg"));
  // Passes the addresses of the members so that they are set before OnInitDialog uses them
  // unchecked.
  NeueKennzahlLabels(this, ObjektVorlage(), {&Dateiname, &Projektname, &Strasse, &Ort, &Baujahr});
}

CObjektDlg::~CObjektDlg() = default;

bool CObjektDlg::OnInitDialog() {
  PlatziereKennzahlLabels(*this, ObjektVorlage());
  CBaseDialog::OnInitDialog();
  for (CValueLabel* l : {Dateiname, Projektname, Strasse, Ort}) {
    l->SetStyle(kWertEinzug);
    l->SetUnitText(QString());
    l->SetValueText(QString());
  }
  // Replaces the empty text from the loop until an update brings the real title.
  Dateiname->SetValueText(QStringLiteral("Unbenannt.zvi"));
  Baujahr->SetStyle(kWertOhneLocale);
  Baujahr->SetUnitText(QString());
  return true;
}

// Needs no building, unlike Update.
void CObjektDlg::UpdateDateiname(const CZAVIDoc& doc) {
  Dateiname->SetValueText(doc.GetTitle());
  repaint();
}

void CObjektDlg::Update(const CZAVIDoc& doc) {
  Initialisiere();
  const Haus* haus = doc.GetHaus();
  // Without a building no label is written below, not even the file name.
  if (!haus) return;
  Dateiname->SetValueText(doc.GetTitle());
  Projektname->SetValueText(QString::fromStdString(haus->Beschreibung));
  Strasse->SetValueText(QString::fromStdString(haus->Strasse));
  Ort->SetValueText(QString::fromStdString(haus->Ort));
  // A year, never grouped into thousands.
  Baujahr->SetValue(haus->Baujahr);
  repaint();
}
