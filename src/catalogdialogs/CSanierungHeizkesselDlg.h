#pragma once

#include <memory>

#include "catalog/XDBHeizungSanSet.h"
#include "catalogdialogs/CKatalogDialog.h"
#include "model/DHeizung.h"

class CKatalogListe;
class DOptionen;

// The boiler measure picker: the catalogue's boilers of the heating's fuel whose power range
// holds the power the building needs (the norm heat load over the efficiency of the heat
// distribution, at least the smallest boiler of the catalogue), with the losses or the annual
// efficiency, the price with the installation cost and the service life. "Übernehmen" writes
// the boiler into the picker's copy of the variant's heating record.
class CSanierungHeizkesselDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1106;
  static constexpr int IdPreis = 1055;
  static constexpr int IdLebensdauer = 1056;
  static constexpr int IdAbgasverlust = 1204;
  static constexpr int IdStrahlungsverlust = 1205;
  static constexpr int IdBereitschaftsverlust = 1206;
  static constexpr int IdKesselnutzungsgrad = 1207;

  // haus (null: none) gives the reference area the cost of a central heating is taken over.
  explicit CSanierungHeizkesselDlg(QWidget* parent = nullptr, const Haus* haus = nullptr,
                                   DialogRahmen* rahmen = nullptr);
  ~CSanierungHeizkesselDlg() override;

  // Set by the caller before the dialog runs: the variant's norm heat load in kW, its heating
  // record (written by "Übernehmen", read back after IDOK) and the program options for the
  // installation costs (none: no installation cost).
  double Normheizlast = 0.0;
  DHeizung Heizung;
  const DOptionen* ProgrammOptionen = nullptr;
  // Price of the shown boiler with the installation cost, EUR.
  double Preis = 0.0;

  std::unique_ptr<XDBHeizungSanSet> MassnahmenSet;

  // The loss group is shown (else the efficiency group).
  bool ZeigtVerluste() const { return verluste_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  const Haus* haus_;
  // The smallest positive lower power bound of the whole table.
  double KleinsteLeistung();
  void FillListe();
  void ShowAuswahl();
  void ShowVerluste(bool verluste);
  void OnLoeschen();
  void CloseDatenbank();
  bool HatZeile() const;

  CKatalogListe* liste_ = nullptr;
  bool verluste_ = true;
};
