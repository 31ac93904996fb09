#pragma once

#include "platform/gui/ZaviDialog.h"

class DatenAustausch;

// "Sanierungsvariante löschen": asks for the number of the variant to delete. The modal run
// returns that number (1 up to the number of variants) or -1 when the user cancelled; deleting is the caller's job.
class CSanLoeschenDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 179;
  static constexpr int IdNummer = 1224;
  static constexpr int kMaxNummer = 30;

  explicit CSanLoeschenDlg(QWidget* parent = nullptr);

  int m_Nummer = 1;
  // The highest number accepted: the caller sets the building's number of variants.
  int m_MaxNummer = kMaxNummer;

 protected:
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;
};
