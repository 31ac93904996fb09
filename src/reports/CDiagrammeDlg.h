#pragma once

#include <QRect>
#include <memory>

#include "widgets/CBaseDialog.h"

class CSankeyDlg;
class ErgebnisRahmen;
class Haus;
class QTabWidget;

// The "Diagramme" page of the variant panel: one tab, "Sankey", over which the Sankey panel of
// the selected variant is placed.
class CDiagrammeDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 282;
  static constexpr int IdTab = 1121;

  explicit CDiagrammeDlg(ErgebnisRahmen* rahmen, QWidget* parent = nullptr);
  ~CDiagrammeDlg() override;
  static CDiagrammeDlg* CreateObject() { return new CDiagrammeDlg(nullptr); }

  // The variant panel's variant changed; the building is not needed.
  void ShowVariante(Haus* haus, int variante);
  // Places the panel over the tab's display area while the tab is selected; a variant other
  // than -1 is passed to it.
  void PositionSankey(int variante);
  void CreateSankey();

  CSankeyDlg* Sankey() const { return sankey_.get(); }
  QTabWidget* Tabs() const { return tabs_; }
  QRect Anzeigebereich() const { return anzeige_; }

 protected:
  bool OnInitDialog() override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ErgebnisRahmen* rahmen_;
  void BerechneAnzeige();
  void Platziere();

  QTabWidget* tabs_ = nullptr;
  std::unique_ptr<CSankeyDlg> sankey_;
  QRect anzeige_;
};
