#pragma once

#include <QString>
#include <memory>

#include "catalog/DBODBCKategorieSet.h"
#include "catalog/DBODBCSchichtSet.h"
#include "catalogdialogs/CKatalogDialog.h"

class CKatalogListe;

// The material picker of the layer build-up dialogs ("Schichten-Datenbank"): the materials of
// the catalogue by category, with the conductivity of the chosen one. Materials of the
// category "Benutzerdefiniert" may be deleted.
//
// Use: build it on the stack, DoModal(); after IDOK and before the picker is destroyed the
// chosen material is the current row of SchichtSet, read by GetName, GetLangtext, GetLambda
// and GetMu. The layer takes these four; its thickness and picture path stay.
class CSchichtenDatenbankDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdKategorie = 1110;
  static constexpr int IdSchicht = 1111;
  static constexpr int IdLambda = 1112;

  explicit CSchichtenDatenbankDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
  ~CSchichtenDatenbankDlg() override;

  // The chosen row ([Name], [Langtext], [Lambda], [Mu]); empty and 0 without one.
  QString GetName() const;
  QString GetLangtext() const;
  double GetLambda() const;
  double GetMu() const;

  std::unique_ptr<DBODBCSchichtSet> SchichtSet;
  std::unique_ptr<DBODBCKategorieSet> KategorieSet;

  // Fills the category list and shows its first category; throws when the category table is
  // not open or cannot be read.
  void FillKategorien();
  // The materials of the selected category, the first one shown.
  void FillSchichten();
  // Looks up the selected material in the selected category and shows its conductivity.
  void ShowSchicht();
  void OnLoeschen();

 protected:
  bool OnInitDialog() override;

 private:
  bool HatSchicht() const;
  void CloseDatenbank();

  CKatalogListe* kategorien_ = nullptr;
  CKatalogListe* schichten_ = nullptr;
  // The selected category was found in the category table.
  bool kategorieGefunden_ = false;
};
