#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "catalog/CKatalogDialog.h"
#include "catalog/DBODBCKategorieSet.h"
#include "catalog/DBODBCSchichtSet.h"

class CKatalogListe;

// The material picker of the layer build-up dialogs: the materials of the catalogue by
// category, with the conductivity of the chosen one. "Über&nehmen" ends with IDOK; the chosen
// material is then in GetName, GetLangtext, GetLambda and GetMu.
class CSchichtenDatenbankDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdKategorie = 1110;
  static constexpr int IdSchicht = 1111;
  static constexpr int IdLambda = 1112;

  explicit CSchichtenDatenbankDlg(QWidget* parent = nullptr);
  ~CSchichtenDatenbankDlg() override;

  QString GetName() const { return gewaehlt_.Name; }
  QString GetLangtext() const { return gewaehlt_.Langtext; }
  double GetLambda() const { return gewaehlt_.Lambda; }
  double GetMu() const { return gewaehlt_.Mu; }

  std::unique_ptr<DBODBCSchichtSet> SchichtSet;
  std::unique_ptr<DBODBCKategorieSet> KategorieSet;

  void FillKategorien();
  void FillSchichten();
  void ShowSchicht();

 protected:
  bool OnInitDialog() override;

 private:
  struct Material {
    QString Name;
    QString Langtext;
    double Lambda = 0.0;
    double Mu = 0.0;
  };
  void CloseDatenbank();

  CKatalogListe* kategorien_ = nullptr;
  CKatalogListe* schichten_ = nullptr;
  std::vector<std::pair<QString, unsigned char>> kategorieNummern_;
  std::vector<Material> materialien_;
  Material gewaehlt_;
};

// Stores a layer's material as the user's own (category 0, "Benutzerdefiniert") in the
// material catalogue. The caller sets Name, Lambda and Mu before the run.
class CSchichtSpeichernDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1051;
  static constexpr int IdLambda = 1095;
  static constexpr int IdMu = 1020;
  static constexpr int IdLangtext = 1106;

  explicit CSchichtSpeichernDlg(QWidget* parent = nullptr);
  ~CSchichtSpeichernDlg() override;

  QString Name;
  double Lambda = 0.0;
  double Mu = 0.0;
  QString Langtext;
  QString Bitmappfad;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;

 private:
  std::unique_ptr<DBODBCSchichtSet> schichtSet_;
};
