#pragma once

#include "widgets/CBaseDialog.h"

class CValueLabel;
class CZAVIDoc;

// Side-bar page "Objekt": the document's file name and the building's address and year.
class CObjektDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kVorlage = 135;
  static constexpr int kDateiname = 1005;
  static constexpr int kProjektname = 1006;
  static constexpr int kStrasse = 1123;
  static constexpr int kOrt = 1010;
  static constexpr int kBaujahr = 1125;

  explicit CObjektDlg(QWidget* parent = nullptr);
  ~CObjektDlg() override;

  void Update(const CZAVIDoc& doc);
  // Only the file name, which follows the document's title.
  void UpdateDateiname(const CZAVIDoc& doc);

  CValueLabel* Dateiname = nullptr;
  CValueLabel* Projektname = nullptr;
  CValueLabel* Strasse = nullptr;
  CValueLabel* Ort = nullptr;
  CValueLabel* Baujahr = nullptr;

 protected:
  bool OnInitDialog() override;
};
