#pragma once

#include <memory>

#include "catalog/DBODBCHeizkesselSet.h"
#include "catalog/KesselAuswahl.h"
#include "catalogdialogs/CBaujahrDialog.h"

class CKatalogListe;

// The existing-boiler picker: the catalogue's boilers of one fuel, optionally only those usual
// in a construction year, with the rated power and either the three losses or the annual
// efficiency in per cent. "Übernehmen" hands the boiler back in Auswahl; the caller reads it
// after IDOK.
class CBestandHeizkesselDlg : public CBaujahrDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1106;
  static constexpr int IdLeistung = 1203;
  static constexpr int IdAbgasverlust = 1204;
  static constexpr int IdStrahlungsverlust = 1205;
  static constexpr int IdBereitschaftsverlust = 1206;
  static constexpr int IdKesselnutzungsgrad = 1207;

  // haus (null: none) gives the year the picker starts from.
  explicit CBestandHeizkesselDlg(QWidget* parent = nullptr, const Haus* haus = nullptr,
                                 DialogRahmen* rahmen = nullptr);
  ~CBestandHeizkesselDlg() override;

  // The result, defined after IDOK: the chosen catalogue row.
  KesselAuswahl Auswahl;
  // Input: the fuel code whose boilers are listed (-1: none selected, nothing matches).
  int Brennstoff = -1;

  std::unique_ptr<DBODBCHeizkesselSet> HeizkesselSet;

  // The loss group is shown (else the efficiency group).
  bool ZeigtVerluste() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void FillListe() override;

 private:
  void ShowAuswahl();
  void ZeigeGruppe(bool verluste);
  void OnLoeschen();
  void CloseDatenbank();
  bool HatZeile() const;

  CKatalogListe* liste_ = nullptr;
  bool verluste_ = true;
};
