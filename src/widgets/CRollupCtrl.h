#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/Layoutregeln.h"

class QGroupBox;
class QMenu;
class QPushButton;

// Stacks pages vertically, each under a caption button that expands or collapses it, and
// scrolls the stack when it is taller than the window: by a strip at the right edge, by
// dragging on a page and by the mouse wheel. A page is any widget created as a child of the
// control before it is inserted.
class CRollupCtrl : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kAlleOeffnen = 256;
  static constexpr int kAlleSchliessen = 257;
  static constexpr int kSeiteUmschalten = 258;  // + page index

  explicit CRollupCtrl(QWidget* parent = nullptr);
  ~CRollupCtrl() override;

  // Creates the control with its geometry; it is shown with its parent.
  bool Create(const QRect& rechteck, QWidget* parent, int id);

  // The index of the new page, -1 for a null page. index < 0, or > 0 and not below the page
  // count, appends. With autoDestroy the control deletes the page; otherwise the page goes
  // back to its owner (without a parent) when the control is destroyed.
  int InsertPage(const QString& caption, QWidget* page, bool autoDestroy = false, int index = -1);
  void ExpandAllPages(bool expand);
  void EnableAllPages(bool enable);
  void SetPageExpanded(int index, bool expand);
  void ScrollPageIntoView(int index, bool force = false);
  bool IsExpanded(int index) const;
  bool IsEnabled(int index) const;
  int FindPageByButton(const QWidget* button) const;
  void LayoutPages();
  // Commands of the context menu: 256 expand all, 257 collapse all, 258 + i toggle page i.
  bool OnCommand(int id);
  // The context menu as it would show now; the caller owns it.
  QMenu* BuildContextMenu(QWidget* parent) const;

  int PageCount() const { return static_cast<int>(seiten_.size()); }
  QWidget* Page(int index) const;
  QPushButton* CaptionButton(int index) const;
  QGroupBox* GroupBox(int index) const;

  int ScrollOffset = 0;  // <= 0, 0 = top
  int TotalHeight = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Seite {
    QPointer<QWidget> page;
    QPushButton* knopf = nullptr;
    QGroupBox* gruppe = nullptr;
    bool expanded = false;
    bool enabled = true;
    bool autoDestroy = false;
  };

  std::vector<RollupSeite> Masse() const;
  void Umschalten(int index, bool expand);
  bool Scrollbar() const { return TotalHeight > height(); }
  QRect Streifen() const;

  std::vector<Seite> seiten_;
  int ziehAnker_ = 0;  // last screen y of a drag on a page
  QObject* ziehSeite_ = nullptr;
  int daumenGriff_ = 0;
  bool daumenZiehen_ = false;
};
