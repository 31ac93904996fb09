#pragma once

#include <QDockWidget>
#include <QSize>
#include <cstdint>

#include "platform/Layoutregeln.h"

class QMainWindow;
class QScrollBar;

// A side bar docked at an edge of the main window whose inner edge the user drags to change
// its width (the main window's dock separator). It adds a client area for its children with
// two child layouts: every child filling the client area, or one wide child scrolled sideways
// above an embedded horizontal scroll bar.
class CSizingControlBar : public QDockWidget {
  Q_OBJECT
 public:
  // Layout and edge bits of m_BarFlags.
  static constexpr std::uint32_t kKantenZeichnen = 0x10;
  static constexpr std::uint32_t kFuellen = 0x20;
  static constexpr std::uint32_t kScrollen = 0x80;
  // Style bit: the bar gets the embedded horizontal scroll bar.
  static constexpr std::uint32_t kMitScrollbar = 0x00100000;
  static constexpr int kScrollbarId = 123;

  explicit CSizingControlBar(QWidget* parent = nullptr);
  ~CSizingControlBar() override;

  // Sets all three sizes to the default size, then creates the bar.
  bool Create(const QString& title, QMainWindow* parent, QSize defaultSize, bool gripper, int id,
              std::uint32_t style);
  bool Create(const QString& title, QMainWindow* parent, int id, std::uint32_t style);

  // The bar's children are created with this widget as their parent.
  QWidget* Client() const { return client_; }
  // The width the client area has while the docked bar is breite wide.
  int ClientBreite(int breite) const;
  QScrollBar* ScrollBar() const { return scrollbar_; }

  DockSeite GetDockSeite() const;
  bool IstHorizontal() const;

  // One notification of the embedded scroll bar.
  void OnHScroll(ScrollCode code, int zielPosition);

  // Asks the main window for this width (docked left or right) or height (top or bottom).
  void SetDockGroesse(int laenge);
  // The width (docked left or right) or height (top or bottom) the bar has, and the one it
  // asks for: a window too small squeezes the bar, and it takes that back as the window grows.
  int Laenge() const;
  int GewuenschteLaenge() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  std::uint32_t m_BarFlags = 0;
  int m_ScrollPos = 0;
  QSize m_szHorz{200, 200};
  QSize m_szVert{200, 200};
  QSize m_szFloat{200, 200};
  QSize m_szMinHorz{33, 32};
  QSize m_szMinVert{33, 32};
  QSize m_szMinFloat{37, 32};
  int m_nKantenBreite = 4;

 protected:
  // The client area inside the bar's frame (w x h).
  virtual Rechteck CalcClientArea(int w, int h) const;
  // Places the client area (and a hide bar's button) in the frame.
  virtual void LayoutFrame();
  // The children of the client area by the layout bit.
  void LayoutChildren();
  // Draws the sizing edge and what a derived bar adds to the frame.
  virtual void PaintFrame(QPainter& p);
  QMainWindow* Hauptfenster() const;
  QWidget* Rahmen() const { return rahmen_; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* ErstesKind() const;
  void StelleLaengeHer();

  // The main window's size when it last told of it.
  QSize fenstergroesse_;
  // The main window has changed its size and the bar has not yet asked for its length again.
  bool herstellenAngefragt_ = false;
  // The bar is taking back its length.
  bool herstellend_ = false;

  QWidget* rahmen_ = nullptr;
  QWidget* client_ = nullptr;
  QScrollBar* scrollbar_ = nullptr;
  bool ersteGroesse_ = false;
};
