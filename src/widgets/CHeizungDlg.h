#pragma once

#include "widgets/CBaseDialog.h"

class CValueLabel;
class DOptionen;
class Haus;

// Side-bar page "Heizung": fuel, heating energy demand, fuel consumption and heating costs of
// one variant, each per year and per m² of reference area. The main window shows the existing
// building in it; the variant panel has one of its own for a renovation variant.
class CHeizungDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kVorlage = 257;
  static constexpr int kEnergietraeger = 1014;
  static constexpr int kCo2 = 1015;
  static constexpr int kVerbrauch = 1016;
  static constexpr int kHeizkosten = 1017;
  static constexpr int kHeizenergiebedarf = 1018;

  explicit CHeizungDlg(QWidget* parent = nullptr);
  ~CHeizungDlg() override;

  // Variant index `variante` (0 the existing building) priced by `optionen`.
  void ShowVariante(const Haus& haus, int variante, const DOptionen& optionen);

  CValueLabel* Energietraeger = nullptr;
  CValueLabel* Heizenergiebedarf = nullptr;
  CValueLabel* Co2 = nullptr;  // never shown
  CValueLabel* Verbrauch = nullptr;
  CValueLabel* Heizkosten = nullptr;

 protected:
  bool OnInitDialog() override;
};
