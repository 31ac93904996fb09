#pragma once

#include <string>

#include "widgets/CBaseDialog.h"

class CValueLabel;
class DOptionen;
class Haus;
class VariantenRahmen;

// The page "Sanierungskenndaten" of the variant panel: renovation costs, energy saving and
// heating-cost saving of the variant, per year and per m² of reference area. A click on a
// figure opens the renovation detail view for it; the boxes look and read as links.
class CSanKenndatenDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 280;
  static constexpr int IdKosten = 1222, IdKea = 1223, IdCo2 = 1224, IdEnergie = 1225, IdHeizkosten = 1226;

  // rahmen (may be null) receives the clicks' news.
  explicit CSanKenndatenDlg(VariantenRahmen* rahmen, QWidget* parent = nullptr);
  ~CSanKenndatenDlg() override;

  void ShowVariante(const Haus& haus, int variante, const DOptionen& optionen);
  void OnKenngroesse(int id);

  CValueLabel* Label(int id) const;
  int Variante() const { return variante_; }

 protected:
  bool OnInitDialog() override;

 private:
  // The tool tip of a box: the reason of a missing figure, if any, and where a click leads.
  QString Tip(const CValueLabel* l, const std::string& grund) const;

  VariantenRahmen* rahmen_;
  CValueLabel* kosten_ = nullptr;
  CValueLabel* kea_ = nullptr;
  CValueLabel* co2_ = nullptr;
  CValueLabel* energie_ = nullptr;
  CValueLabel* heizkosten_ = nullptr;
  int variante_ = 0;
};
