/*
 * Shows a building's geometric figures in labels that the constructor creates and OnInitDialog
 * places, gives units and sets to zero. Update hands the document's building to ShowHaus, which
 * derives the figures afresh on each call.
 */
#include "app/CGeoKGDlg.h"

#include "app/CZAVIDoc.h"
#include "model/Haus.h"
#include "widgets/CValueLabel.h"
#include "widgets/Kennzahllabels.h"

CGeoKGDlg::CGeoKGDlg(QWidget* parent) : CBaseDialog(parent) {
  setObjectName(QStringLiteral("CGeoKGDlg"));
  NeueKennzahlLabels(this, GeoKGVorlage(), {&Huellflaeche, &Kompaktheitsgrad, &Luftvolumen, &Bezugsflaeche});
}

CGeoKGDlg::~CGeoKGDlg() = default;

bool CGeoKGDlg::OnInitDialog() {
  PlatziereKennzahlLabels(*this, GeoKGVorlage());
  CBaseDialog::OnInitDialog();
  const std::pair<CValueLabel*, const char*> einheiten[] = {
      {Huellflaeche, "m²"}, {Kompaktheitsgrad, "1/m"}, {Luftvolumen, "m³"}, {Bezugsflaeche, "m²"}};
  for (const auto& [l, einheit] : einheiten) {
    l->SetStyle(0);
    l->SetUnitText(QString::fromUtf8(einheit));
    l->SetValue(0);
  }
  return true;
}

void CGeoKGDlg::Update(const CZAVIDoc& doc) {
  // Without a building the labels keep what they showed last.
  if (const Haus* haus = doc.GetHaus()) ShowHaus(*haus);
}

void CGeoKGDlg::ShowHaus(const Haus& haus) {
  // Has to precede the values: OnInitDialog zeroes the labels and would wipe them if it ran
  // afterwards.
  Initialisiere();
  const GeoKennzahlen k = GeoKennzahlenVon(haus);
  Huellflaeche->SetValue(k.huellflaeche);
  Kompaktheitsgrad->SetValue(k.kompaktheit);
  Luftvolumen->SetValue(k.luftvolumen);
  Bezugsflaeche->SetValue(k.bezugsflaeche);
  repaint();
}
