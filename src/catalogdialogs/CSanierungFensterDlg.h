#pragma once

#include <memory>

#include "catalog/XDBFensterSanSet.h"
#include "catalogdialogs/CKatalogDialog.h"
#include "model/DFenster.h"

class CKatalogListe;

// The window measure picker: the measures that keep the existing frame ("beibehalten") or
// replace it ("austauschen"), with glazing and frame U-values, g-value, fixed price, area
// price and service life of the selected one; user measures can be deleted. "Übernehmen" ends
// the dialog with the recordset standing on the chosen row for the caller to read.
class CSanierungFensterDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1236;
  static constexpr int IdBeibehalten = 1234;
  static constexpr int IdAustauschen = 1235;
  static constexpr int IdUWertGlas = 1229;
  static constexpr int IdUWertRahmen = 1054;
  static constexpr int IdGWert = 1075;
  static constexpr int IdPreisfix = 1057;
  static constexpr int IdPreisProQm = 1055;
  static constexpr int IdLebensdauer = 1056;

  explicit CSanierungFensterDlg(QWidget* parent = nullptr, DialogRahmen* dialograhmen = nullptr);
  ~CSanierungFensterDlg() override;

  // A window the caller may hand in: a window that cannot be renovated gets no measures, and
  // a kept frame shows this window's frame U-value.
  DFenster Bauteil;
  // Set by the caller; the variant is the caller's record of what it edits.
  int Variante = 0;
  // Position of the selected entry in the sorted list (-1 for none).
  int Auswahl = 0;
  // The prices of the shown measure: fixed in EUR, per m² of window area in EUR/m².
  double Preisfix = 0.0;
  double PreisProQm = 0.0;
  // 1: measures that replace the frame are listed, 0: those that keep it.
  int Rahmenaustausch = 1;

  // After IDOK: open and standing on the chosen row; closed when the picker is destroyed.
  std::unique_ptr<XDBFensterSanSet> MassnahmenSet;

  int GetSelection() const { return Auswahl; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillListe();
  void ShowAuswahl();
  void OnRahmenaustausch();
  void OnLoeschen();
  void CloseDatenbank();
  bool HatZeile() const;

  CKatalogListe* liste_ = nullptr;
};
