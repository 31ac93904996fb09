#pragma once

#include "renovation/CSanSeite.h"
#include "renovation/core/VariantenRegeln.h"

class QGroupBox;
class QLabel;

// The results page of the variant editor (tab "Berechnung"): each time it is shown it
// computes the edited variant on the working copy and compares it with the existing building
// (fuel demand, fuel costs, renovation costs, heating-cost saving per 1000 EUR); "&Details..."
// and "&Grafik" show the energy balance of the working copy.
class CSanBerechnungDlg : public CSanSeite {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 178;
  static constexpr int IdGruppeBedarf = 1306;
  static constexpr int IdVorher = 1220, IdVorherQm = 1224, IdNachher = 1225, IdNachherQm = 1226;
  static constexpr int IdGespart = 1221, IdGespartQm = 1227;
  static constexpr int IdKostenVorher = 1240, IdKostenVorherQm = 1242, IdKostenNachher = 1243;
  static constexpr int IdKostenNachherQm = 1244, IdKostenGespart = 1241, IdKostenGespartQm = 1245;
  static constexpr int IdGesamt = 1222, IdProJahr = 1247, IdSowieso = 1000, IdProTausend = 1223;
  static constexpr int IdDetails = 1219;
  static constexpr int IdGrafik = 1177;
  static constexpr int IdVerfahren = 1005;
  static constexpr int IdAbdeckung = 1307;
  // The reason shown instead of the figures when a balance could not be computed.
  static constexpr int IdHinweis = 1308;
  // The line that says what a figure shown as "###" means, while one is.
  static constexpr int IdOhneWert = 1309;

  // In full for the tool tips of such figures, and the short line below them.
  static QString TextOhneWert();
  static QString TextOhneWertKurz();

  // The key figures the row captions "gesamt:" and "eingespart:" lead to, as the renovation
  // detail view numbers them.
  static constexpr int kDetailKosten = 0, kDetailEnergie = 3, kDetailHeizkosten = 4;

  explicit CSanBerechnungDlg(CSanEingabeDlg* editor);
  ~CSanBerechnungDlg() override;

  // Computes and shows the figures.
  void Berechne();
  void OnDetails();
  void OnGrafik();
  void OnDetailAnsicht(int kennzahl);

  QString Text(int id) const;

 protected:
  bool OnInitDialog() override;
  void showEvent(QShowEvent* event) override;

 private:
  void Baue();
  // The method combo and "&Grafik" as the building's method has them.
  void ZeigeVerfahren();
  void Setze(int id, double wert);
  void SetzeGeld(int id, double wert);
  void SetzeGeldProFlaeche(int id, double wert);
  void SetzeKosten(const VariantenRegeln::Berechnungswerte& werte);
  // The caption of the row of field wertId becomes a link to the detail view of kennzahl.
  void Verlinke(int wertId, int kennzahl);

  QGroupBox* bedarf_ = nullptr;
  QWidget* abdeckung_ = nullptr;
  QLabel* hinweis_ = nullptr;
  QLabel* ohneWert_ = nullptr;
};
