#pragma once

#include <QString>

#include "calc/Postleitzahlen.h"
#include "platform/gui/ZaviDialog.h"

class DialogRahmen;
class QLabel;
class QLineEdit;
class QPushButton;

// "Klimaregion aus Postleitzahl": names the climate region of a German postal code from the
// postal-code table of the program folder. Its result is the region plus one, 0 when the code
// was not found.
class CKlimaregionDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kPlzId = 1000;
  static constexpr int kRegionId = 1276;
  static constexpr int kHilfeId = 57670;

  // rahmen (may be null: no help) shows the help; plzDatei: the postal-code table, empty for
  // the installed one.
  explicit CKlimaregionDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr, QString plzDatei = {});

  // Runs the dialog modally; when the table cannot be read it says so and returns IDCANCEL
  // without showing.
  int DoModal();
  // Starts with this postal code typed, its region looked up.
  void SetzePlz(const QString& plz);
  void done(int ergebnis) override;

  // "Datei <path> kann nicht geöffnet werden."
  static QString TextDateiFehlt(const QString& pfad);

  // The found region plus one, 0 when nothing was found.
  int Ergebnis = 0;

 signals:
  void hilfeAngefordert();

 protected:
  bool OnInitDialog() override;
  // On every change of the postal code.
  void OnChangePlz();

 private:
  DialogRahmen* rahmen_;
  QString pfad_;
  Postleitzahlen tabelle_;
  QLineEdit* plz_ = nullptr;
  QLabel* region_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool beendet_ = false;
};
