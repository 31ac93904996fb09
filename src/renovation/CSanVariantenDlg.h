#pragma once

#include <memory>

#include "widgets/CBaseDialog.h"

class CDiagrammeDlg;
class CHeizungDlg;
class CRollupCtrl;
class CSanKenndatenDlg;
class CSanierungsseiteDlg;
class Haus;
class QComboBox;
class VariantenRahmen;

// The variant panel of the right side bar: the list of the variants and, for the selected one,
// the pages "Sanierung", "Sanierungskenndaten", "Heizung" and "Diagramme" in a rollup. The
// main window refills it whenever variants are added, removed or edited.
class CSanVariantenDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 281;
  static constexpr int IdVariante = 1258;
  static constexpr int IdRollup = 123;

  explicit CSanVariantenDlg(VariantenRahmen* rahmen, QWidget* parent = nullptr);
  ~CSanVariantenDlg() override;

  // Entry k stands for variant k + 1; the selection stays within the variants. A variant
  // zeigen of 1..n is selected in place of the previous choice: the one just made or shown.
  void UpdateVarianten(Haus* haus, int zeigen = 0);
  // Selects and shows variant v (1..n) when it is not the one shown already.
  void ZeigeVariante(int v);
  void OnSelendokVariante(int eintrag);

  QComboBox* Varianten() const { return combo_; }
  CRollupCtrl* Rollup() const { return rollup_; }
  CSanierungsseiteDlg* Sanierung() const { return sanierung_.get(); }
  CSanKenndatenDlg* Kenndaten() const { return kenndaten_.get(); }
  CHeizungDlg* Heizung() const { return heizung_.get(); }
  CDiagrammeDlg* Diagramme() const { return diagramme_.get(); }

 protected:
  bool OnInitDialog() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VariantenRahmen* rahmen_;
  QComboBox* combo_ = nullptr;
  CRollupCtrl* rollup_ = nullptr;
  std::unique_ptr<CSanierungsseiteDlg> sanierung_;
  std::unique_ptr<CSanKenndatenDlg> kenndaten_;
  std::unique_ptr<CHeizungDlg> heizung_;
  std::unique_ptr<CDiagrammeDlg> diagramme_;
};
