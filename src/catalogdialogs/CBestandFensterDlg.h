#pragma once

#include <memory>

#include "catalog/DBODBCRahmenSet.h"
#include "catalog/DBODBCVerglasungSet.h"
#include "catalogdialogs/CKatalogDialog.h"
#include "model/DFenster.h"

class CKatalogListe;

// The existing-construction picker of the windows: a glazing and a frame, each chosen from its
// own list, with their U-values and the glazing's g-value; user entries of either table can be
// deleted. "Übernehmen" writes both into the picker's copy of the window record.
class CBestandFensterDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdRahmenLoeschen = 1031;
  static constexpr int IdVerglasungLoeschen = 1230;
  static constexpr int IdRahmen = 1228;
  static constexpr int IdVerglasung = 1227;
  static constexpr int IdRahmenUWert = 1054;
  static constexpr int IdVerglasungUWert = 1229;
  static constexpr int IdGWert = 1075;

  explicit CBestandFensterDlg(QWidget* parent = nullptr, DialogRahmen* dialograhmen = nullptr);
  ~CBestandFensterDlg() override;

  // Set by the caller before the dialog runs: take the default glazing and frame at once.
  bool Automatisch = false;
  // The window: copied in by the caller before the dialog runs and back after IDOK.
  DFenster Bauteil;

  std::unique_ptr<DBODBCVerglasungSet> VerglasungSet;
  std::unique_ptr<DBODBCRahmenSet> RahmenSet;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillVerglasung();
  void FillRahmen();
  void ShowVerglasung();
  void ShowRahmen();
  void OnLoeschenVerglasung();
  void OnLoeschenRahmen();
  void CloseDatenbank();
  // Both lists stand on a catalogue row.
  bool HatZeilen() const;
  void Uebernehmen();

  CKatalogListe* verglasungen_ = nullptr;
  CKatalogListe* rahmen_ = nullptr;
};
