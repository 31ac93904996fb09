#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "renovation/CSanSeite.h"

class DHeizung;

// The heating page of the variant editor (tab "Heizung"): the heating of the edited variant,
// either a single-room heater with its efficiency or a central heating whose annual boiler
// efficiency follows from power, hours and three losses while the user types; price and
// service life in both cases. "Aus &DB..." takes a boiler of the renovation catalogue,
// "Löschen" the existing heating.
class CHeizungSanDlg : public CSanSeite {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 185;
  static constexpr int IdEinzelheizung = 1141;
  static constexpr int IdZentralheizung = 1142;
  static constexpr int IdPreis = 1055;
  static constexpr int IdLebensdauer = 1056;
  static constexpr int IdName = 1146;
  static constexpr int IdLeistung = 1147;
  static constexpr int IdEinschaltdauer = 1148;
  static constexpr int IdKesselnutzungsgrad = 1152;
  static constexpr int IdAbgasverlust = 1149;
  static constexpr int IdStrahlungsverlust = 1150;
  static constexpr int IdBereitschaftsverlust = 1151;
  static constexpr int IdVerteilung = 1154;
  static constexpr int IdVerteilungsnutzungsgrad = 1153;
  static constexpr int IdWaermeerzeuger = 1144;
  static constexpr int IdWirkungsgrad = 1145;
  static constexpr int IdLoeschen = 1030;

  explicit CHeizungSanDlg(CSanEingabeDlg* editor);
  ~CHeizungSanDlg() override;

  bool CheckEingaben() override;
  void ApplyMassnahme() override;
  // Takes the fields into the variant's heating record and computes the variant's final
  // energy; false, with nothing written, when a field fails its check.
  bool StoreHeizung();
  // The radio button "&Zentralheizung" is checked.
  bool ZentralGewaehlt() const;
  // A field differs from what the page last showed or took: input the record does not have.
  bool HatUngespeicherteFelder() const;

  void OnHeizsystem();
  void OnSelchangeWaermeerzeuger();
  void OnSelchangeVerteilung();
  void UpdateKesselnutzungsgrad();
  void OnChangeKesselnutzungsgrad();
  void OnLoeschen();

  static QString TextWaermebedarf();

  int Brennstoff = 0;
  double Wirkungsgrad = 0;  // %
  QString Waermeerzeuger;
  double Lebensdauer = 0;
  double Preis = 0;
  double Kesselnutzungsgrad = 0;       // %
  double Verteilungsnutzungsgrad = 0;  // %
  double Leistung = 0;                 // kW
  QString Name;
  double Abgasverlust = 0, Bereitschaftsverlust = 0, Strahlungsverlust = 0;  // %
  double Einschaltdauer = 0;                                                 // h/a
  // Whether a text change of the flue-gas, radiation, standby loss and annual efficiency
  // fields is the user's (1) or the page's own (0).
  std::array<int, 4> Umrechnen{1, 1, 1, 1};

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Baue();
  void ShowHeizung();
  void UpdateHeizsystem();
  void FillWaermeerzeuger();
  void SetzeText(int id, const QString& text, int schalter);
  // The annual efficiency as the page shows it, three digits like the heating input page; the
  // record keeps its own value while the field still says what was shown.
  void ZeigeKesselnutzungsgrad();
  QString gezeigterKesselnutzungsgrad_;
  QStringList gezeigteFelder_;
  DHeizung* Heizung() const;

  bool zeigt_ = false;
};
