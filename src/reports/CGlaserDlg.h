#pragma once

#include "platform/gui/ZaviDialog.h"

class CGlaserDiagrammCtrl;
class DialogRahmen;
class GlaserBerechnung;

// The Glaser diagram of a condensation check, shown modally by the renovation pages of flat
// roofs, pitched roofs and walls, and printed on one page.
class CGlaserDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 222;
  static constexpr int IdDiagramm = 1121;
  static constexpr int IdSchliessen = 1;
  static constexpr int IdDrucken = 3;

  // rahmen (may be null) tells where the active document lies: a print without a printer
  // goes into a PDF file beside it.
  CGlaserDlg(QWidget* parent, DialogRahmen* rahmen);
  ~CGlaserDlg() override;

  // The calculation shown; not owned, kept alive by the caller until the dialog is closed.
  void SetBerechnung(GlaserBerechnung* b);
  GlaserBerechnung* Berechnung() const { return berechnung_; }
  CGlaserDiagrammCtrl* Diagramm() const { return diagramm_; }

  void OnDrucken();

 protected:
  bool OnInitDialog() override;

 private:
  DialogRahmen* rahmen_;
  GlaserBerechnung* berechnung_ = nullptr;
  CGlaserDiagrammCtrl* diagramm_ = nullptr;
};
