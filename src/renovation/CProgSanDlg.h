#pragma once

#include <QElapsedTimer>

#include "platform/gui/ZaviDialog.h"
#include "renovation/core/ProgSanAnzeige.h"

class QLabel;
class QProgressBar;
class QPushButton;
class VariantenRahmen;

// The optimiser's modeless progress dialog "Automatische Sanierung": what it does, the kind it
// searches, the best value so far and a progress bar. "&Abbrechen" (and Escape) only set the
// cancel flag; the optimiser closes the dialog when its run ends.
class CProgSanDlg : public ZaviDialog, public ProgSanAnzeige {
  Q_OBJECT
 public:
  // Control ids of the dialog.
  static constexpr int IdFortschrittsbalken = 1262;

  // rahmen (may be null) shows the renovation page when the run asks for it.
  explicit CProgSanDlg(VariantenRahmen* rahmen, QWidget* parent = nullptr);
  ~CProgSanDlg() override;

  // What "show the renovation menu page" does (the main window's page); none: nothing.

  int GetAbbruch() const { return Abbruch; }

  // ProgSanAnzeige
  void Create() override;
  void SetText(ProgSanText feld, const std::string& text) override;
  void SetBereich(std::int64_t maximum) override;
  void SetPosition(std::int64_t position) override;
  // Kept until the pump lets the window system work next, then shown: the enumeration reports
  // its progress far more often than a screen can show it.
  void SetFortschritt(std::int64_t zaehler, std::int64_t gesamt) override;
  int PumpMessages() override;
  void Close() override;
  void Meldung(const std::string& text) override;
  void ShowSanierungPage() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  QLabel* Text(ProgSanText feld) const;
  // Shows the progress last reported, once.
  void ZeigeFortschritt();

  QProgressBar* Balken = nullptr;
  QPushButton* Abbrechen = nullptr;
  int Abbruch = 0;
  // The bar counts in steps of this many combinations when the total exceeds its range.
  std::int64_t Schritt = 1;
  QElapsedTimer SeitPumpe;
  // Pump calls until the clock is read again.
  int BisUhr = 0;
  bool FortschrittOffen = false;
  std::int64_t FortschrittZaehler = 0;
  std::int64_t FortschrittGesamt = 0;
  VariantenRahmen* rahmen_;
};
