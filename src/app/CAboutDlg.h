#pragma once

#include <QString>

#include "platform/gui/ZaviDialog.h"

// "Info über ZAVI": one centred line with the program's version text and an OK button.
class CAboutDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kTextId = 1328;

  // versionstext: shown in the text line when the dialog initialises.
  explicit CAboutDlg(QWidget* parent = nullptr, QString versionstext = {});

  QString Text;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;

 private:
  QString versionstext_;
};
