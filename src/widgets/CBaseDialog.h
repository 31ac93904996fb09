#pragma once

#include <QFont>
#include <cstdint>

#include "platform/gui/ZaviDialog.h"
#include "widgets/CDlgResizer.h"

// Base of the program's panels (side-bar pages, right-hand panels, input panels). A panel
// builds its controls in its constructor at fixed places, is created modeless by Create and
// anchors its controls when resized. In font mode (the default) it keeps its own window kind
// and takes the shared panel font, which is shrunk to fit a quarter of the screen; in embedded
// mode (CRightBaseDialog) it becomes a child that fills its host. Enter and Escape never close
// a panel.
class CBaseDialog : public ZaviDialog {
  Q_OBJECT
 public:
  // fensterArt: Qt::Widget for a panel that lives inside another window (the usual case),
  // Qt::Dialog or Qt::Tool for a panel with a window of its own.
  explicit CBaseDialog(QWidget* parent = nullptr, Qt::WindowFlags fensterArt = Qt::Widget);
  ~CBaseDialog() override;

  // Creates the panel with parent as its parent (embedded: as the child that fills it) and
  // runs its initialisation. It stays hidden until shown.
  bool Create(QWidget* parent);

  // Builds both shared fonts anew.
  static void CreateFonts();
  // Rebuilds the shared fonts after the screen changed and, in font mode, applies the new one.
  void OnDisplayChange();

  // 1 font mode, 0 embedded mode.
  std::uint8_t m_Mode = 1;
  // Anchors of the panel's own controls; derived panels change them after the base
  // initialisation.
  CDlgResizer m_Resizer;

  static QFont* s_pFont;
  static QFont* s_pCaptionFont;
  static int s_nFontHeight;
  static int s_nInstances;

  // Frame width of a sizable window, as the font limit counts it.
  static constexpr int kRahmenBreite = 4;
  // The text whose width decides the panel font.
  static QString MassText();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void resizeEvent(QResizeEvent* event) override;
  // Height of a strip above the client area that a derived panel draws itself.
  virtual int ClientOben() const { return 0; }

  bool IstErstellt() const { return erstellt_; }

 private:
  Qt::WindowFlags fensterArt_;
  bool erstellt_ = false;
};
