#pragma once

#include "widgets/CBaseDialog.h"

class CValueLabel;
class CZAVIDoc;
class Haus;

// Side-bar page "Geometrische Kenngrößen": envelope area, compactness, heated air volume and
// reference area of the building.
class CGeoKGDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kVorlage = 136;
  static constexpr int kHuellflaeche = 1010;
  static constexpr int kKompaktheitsgrad = 1011;
  static constexpr int kLuftvolumen = 1012;
  static constexpr int kBezugsflaeche = 1013;

  explicit CGeoKGDlg(QWidget* parent = nullptr);
  ~CGeoKGDlg() override;

  void Update(const CZAVIDoc& doc);
  void ShowHaus(const Haus& haus);

  CValueLabel* Huellflaeche = nullptr;
  CValueLabel* Kompaktheitsgrad = nullptr;
  CValueLabel* Luftvolumen = nullptr;
  CValueLabel* Bezugsflaeche = nullptr;

 protected:
  bool OnInitDialog() override;
};
