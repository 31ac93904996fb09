#pragma once

#include <QPointer>
#include <QRect>

#include "app/core/AnsichtTabs.h"
#include "widgets/CBaseDialog.h"

class C2DView;
class C3DView;
class CSankeyDlg;
class CMainFrame;
class CZAVIDoc;
class QTabBar;

// The side-bar page "Grafiken": display-only copies of the floor plan and of the 3D view and
// the Sankey diagram of the existing building, each on its tab once the input has reached it.
// The copies exist only while the page is shown; the diagram lives as long as the page.
class CAnsichtDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kVorlage = 138;
  static constexpr int kTabId = 1019;

  explicit CAnsichtDlg(CMainFrame* rahmen, QWidget* parent = nullptr);
  ~CAnsichtDlg() override;

  // The tabs of the document's building's phase.
  void UpdatePhase(const CZAVIDoc& doc);
  // The building changed: the display shown draws it anew.
  void Neuzeichnen();

  QTabBar* Tabs() const { return tabs_; }
  C2DView* Grundrissansicht() const;
  C3DView* Hausansicht() const;
  CSankeyDlg* Sankeyfenster() const { return sankey_; }
  // Where the selected display is placed, in the page's coordinates.
  QRect Anzeigebereich() const;

 protected:
  bool OnInitDialog() override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  CMainFrame* rahmen_;
  void Layout();
  void PasseTabsAn();
  void ZerstoereAnsichten();

  QTabBar* tabs_ = nullptr;
  QPointer<C2DView> grundriss_;
  QPointer<C3DView> haus_;
  CSankeyDlg* sankey_ = nullptr;
  int phase_ = 0;
  bool imLayout_ = false;
};
