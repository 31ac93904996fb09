#pragma once

#include "catalogdialogs/CKatalogDialog.h"

// Base of the pickers of the existing-construction catalogue whose list may be restricted to
// the entries usual in one construction year: the check box "Auf &Baujahr einschränken:" and
// the year edit beside it. Every whole number typed refreshes the list.
class Haus;
class CBaujahrDialog : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdJahr = 1125;
  static constexpr int IdEinschraenken = 1132;

  ~CBaujahrDialog() override;

  // Year of the restriction, from the building at start; the restriction itself.
  int Baujahr = 1001;
  int BaujahrEinschraenken = 0;

 protected:
  // bereich: the year must lie in 1000..2100 when the fields are read.
  // haus (null: none) gives the year the picker starts from.
  CBaujahrDialog(bool bereich, QWidget* parent, const Haus* haus, DialogRahmen* rahmen);

  // The check box at (x, y) with width w, the edit at (ex, ey).
  void JahrFelder(int x, int y, int w, int ex, int ey);
  // At start: the building's construction year, restriction off, the edit disabled.
  void StarteJahr();
  void DoDataExchange(DatenAustausch& dx) override;
  // Fills the list of the picker from its table.
  virtual void FillListe() = 0;

 private:
  void OnBaujahrEinschraenken();
  void OnChangeBaujahr();

  bool bereich_;
  const Haus* haus_;
};
