#pragma once

#include "catalogdialogs/CKatalogDialog.h"

class CKatalogListe;
class XDBBauteilSanSet;

// The measure pickers of the opaque element kinds: every measure of the kind's table, with
// U-value, thickness, fixed price, area price and service life of the selected one, deletion
// of the user's own measures, and "Übernehmen", which ends the dialog with the recordset
// standing on the chosen row for the caller to read. The kinds differ only in their table and
// title (CSanierungDlg).
class CSanierungBauteilDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1106;
  static constexpr int IdUWert = 1053;
  static constexpr int IdDicke = 1133;
  static constexpr int IdPreisfix = 1057;
  static constexpr int IdPreisProQm = 1055;
  static constexpr int IdLebensdauer = 1056;

  ~CSanierungBauteilDlg() override;

  // Set by the caller before the dialog runs. The placements and the variant are the
  // caller's record of what it renovates; the list always holds every measure of the table.
  int SanierungMoeglichAussen = 0;
  int SanierungMoeglichZwischen = 0;
  int SanierungMoeglichInnen = 0;
  int Variante = 0;
  // Position of the selected entry in the sorted list: preselected at start, updated by every
  // lookup (-1 for none).
  int Auswahl = 0;
  // The prices of the shown measure: fixed in EUR, per m² in EUR/m².
  double Preisfix = 0.0;
  double PreisProQm = 0.0;

  // The list position selected last, also after "&Schließen".
  int GetSelection() const { return Auswahl; }

 protected:
  CSanierungBauteilDlg(const char* titel, QWidget* parent, DialogRahmen* rahmen);

  bool OnInitDialog() override;
  void OnOK() override;

  virtual XDBBauteilSanSet* Set() const = 0;
  virtual void ErzeugeSet() = 0;
  // Closes and deletes the recordset, then the connection.
  virtual void CloseDatenbank() = 0;

 private:
  void FillListe();
  void ShowAuswahl();
  void OnLoeschen();
  bool HatZeile() const;

  const char* titel_;
  CKatalogListe* liste_ = nullptr;
};
