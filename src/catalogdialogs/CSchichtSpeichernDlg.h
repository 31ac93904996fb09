#pragma once

#include <QString>
#include <memory>

#include "catalog/DBODBCSchichtSet.h"
#include "catalogdialogs/CSpeichernDialog.h"

// Stores the material of a layer as the user's own in the material catalogue: a new [Schicht]
// row of category 0, which the material picker lists under "Benutzerdefiniert".
//
// The caller sets Name, Lambda and Mu (and may set Langtext and Bitmappfad) before DoModal; the
// result of the run carries no information. Every successful "Über&nehmen" adds a new row,
// also when a material of that name exists.
class CSchichtSpeichernDlg : public CSpeichernDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1051;
  static constexpr int IdLambda = 1095;
  static constexpr int IdMu = 1020;
  static constexpr int IdLangtext = 1106;

  explicit CSchichtSpeichernDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
  ~CSchichtSpeichernDlg() override;

  double Lambda = 0.0;  // W/(mK), 0 to 999999999999
  QString Langtext;
  QString Name;     // at most 30 characters
  double Mu = 0.0;  // 0 to 999999999999

  std::unique_ptr<DBODBCSchichtSet> SchichtSet;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;

 private:
  void CloseDatenbank();
};
