#pragma once

#include <QString>
#include <memory>

#include "catalog/DBODBCHeizkesselSet.h"
#include "catalogdialogs/CSpeichernDialog.h"
#include "model/DHeizung.h"

class QComboBox;

// Stores the boiler of the heating system being edited as the user's own entry ([Kategorie] 0)
// of the [Heizkessel] table, which the existing-boiler picker then offers.
//
// Use: build it on the stack, assign the heating record (losses and efficiency as fractions)
// to Heizung, DoModal(). Nothing is handed back. The boiler is described either by its three
// losses (boiler temperature "fest") or by its annual efficiency ("gleitend"); the other group
// is written as 0. A failed write leaves the dialog open.
class CHeizkesselSpeichernDlg : public CSpeichernDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1051;
  static constexpr int IdBrennstoff = 1100;
  static constexpr int IdLeistung = 1203;
  static constexpr int IdFest = 1220;
  static constexpr int IdGleitend = 1221;
  static constexpr int IdAbgasverlust = 1204;
  static constexpr int IdStrahlungsverlust = 1205;
  static constexpr int IdBereitschaftsverlust = 1206;
  static constexpr int IdKesselnutzungsgrad = 1207;
  static constexpr int IdBaujahrAb = 1016;
  static constexpr int IdBaujahrBis = 1017;
  static constexpr int IdLangtext = 1106;

  explicit CHeizkesselSpeichernDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
  ~CHeizkesselSpeichernDlg() override;

  DHeizung Heizung;
  QString Name;
  double Leistung = 0.0;         // kW
  int KesseltemperaturFest = 1;  // 1 "fest": the three losses; 0 "gleitend": the efficiency
  double Abgasverlust = 0.0;     // per cent of the rated power
  double Strahlungsverlust = 0.0;
  double Bereitschaftsverlust = 0.0;
  double Kesselnutzungsgrad = 0.0;  // per cent
  int BaujahrAb = 1000;
  int BaujahrBis = 2100;
  QString Langtext;

  std::unique_ptr<DBODBCHeizkesselSet> HeizkesselSet;

  void OnFest();
  void OnGleitend();
  // The fuel code selected, -1 for none.
  int GewaehlterBrennstoff() const;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;

 private:
  void ShowVerlustfelder();
  void CloseDatenbank();

  QComboBox* brennstoff_ = nullptr;
};
