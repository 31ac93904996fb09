#pragma once

#include <string>
#include "platform/gui/ZaviDialog.h"

class CMainFrame;

// The page of the first input phase: a picture, the program's version and the way into the
// input. "&Weiter >>" leads to the project page, "<< &Zurück" back to the start page. A
// modeless page of the main window; Enter and Escape do nothing.
class CIntroDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 216;
  static constexpr int IdText = 1328;
  static constexpr int IdHilfe = 57670;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdSchrittVor = 1283;
  static constexpr int IdSchrittIst = 1285;
  static constexpr int IdSchrittNach = 1284;

  explicit CIntroDlg(CMainFrame* parent);
  ~CIntroDlg() override;

  // Creates the page modeless (hidden) and initialises it.
  bool Create();

  void OnWeiter();
  void OnZurueck();

  // The names of the previous, this and the next step in the page's step row.
  void ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  CMainFrame* rahmen_;
};
