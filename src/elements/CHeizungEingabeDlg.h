#pragma once

#include <QString>
#include <array>
#include <string>

#include "calc/Heizungspruefung.h"
#include "model/DHeizung.h"
#include "platform/gui/OffeneEingabe.h"
#include "platform/gui/ZaviDialog.h"

class EingabeRahmen;
class Haus;

// The page of the guided input on which the heating of the existing building is entered:
// either a single-room heater of a fixed list with its efficiency, or a central heating whose
// annual boiler efficiency follows from power, operating hours and three losses while the
// user types. "&Weiter >>" stores the heating as the building's heating of variant 0, computes
// the final energy and moves the input on. A modeless page of the main window; Enter marks
// the document as changed, Escape does nothing.
class CHeizungEingabeDlg : public ZaviDialog, public OffeneEingabe {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 168;
  static constexpr int IdEinzelheizung = 1141;
  static constexpr int IdZentralheizung = 1142;
  static constexpr int IdEnergietraeger = 1006;
  static constexpr int IdWaermeerzeuger = 1144;
  static constexpr int IdWirkungsgrad = 1145;
  static constexpr int IdName = 1146;
  static constexpr int IdLeistung = 1147;
  static constexpr int IdEinschaltdauer = 1148;
  static constexpr int IdAbgasverlust = 1149;
  static constexpr int IdStrahlungsverlust = 1150;
  static constexpr int IdBereitschaftsverlust = 1151;
  static constexpr int IdKesselnutzungsgrad = 1152;
  static constexpr int IdVerteilungsnutzungsgrad = 1153;
  static constexpr int IdVerteilung = 1154;
  static constexpr int IdSanierbar = 1180;
  static constexpr int IdErforderlich = 1181;
  static constexpr int IdGruppeZentral = 1193;
  static constexpr int IdGruppeEinzel = 1194;
  static constexpr int IdErforderlicheLeistung = 1339;
  static constexpr int IdAusDB = 1118;
  static constexpr int IdNachDB = 1119;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdSchrittVor = 1283;
  static constexpr int IdSchrittIst = 1285;
  static constexpr int IdSchrittNach = 1284;
  static constexpr int IdHilfe = 57670;

  // The nominal power a central heating may have, kW (the variant editor's page takes the same).
  static constexpr double kLeistungMin = 1.0;
  static constexpr double kLeistungMax = 10000.0;
  // The field that holds what the heating lacks (the variant editor's page has the same ids).
  static int FeldDesMangels(Heizungsmangel mangel);

  static QString TextWaermebedarf() {
    return QStringLiteral(
        "Warnung: Mit der angegebenen Kesselleistung und Einschaltdauer kann der Wärmebedarf "
        "des Gebäudes nicht gedeckt werden. Trotzdem fortsetzen?");
  }
  static QString TextNormwaermebedarf() {
    return QStringLiteral(
        "Warnung: Mit der angegebenen Kesselleistung kann der Normwärmebedarf des Gebäudes "
        "nicht gedeckt werden. Trotzdem fortsetzen?");
  }

  // rahmen: the main window's services; the page tells it when it goes.
  CHeizungEingabeDlg(QWidget* parent, EingabeRahmen* rahmen);
  ~CHeizungEingabeDlg() override;

  // Creates the page modeless (hidden) and initialises it.
  bool Create();
  // Shows the heating of the active document's building again (after it was replaced).
  void Laden();

  // Chosen or typed but not yet taken by "Weiter >>".
  bool HatOffeneEingabe() const override;
  bool UebernimmEingabe() override;
  // Fits the screen: on a small one the fields scroll and the buttons stay in view.
  QSize sizeHint() const override;

  // The page's working copy of the existing heating.
  DHeizung Heizung;
  // Members exchanged with the controls (per cent where the field shows per cent).
  double Wirkungsgrad = 0.0;
  QString Waermeerzeuger;
  QString Name;
  double Leistung = 0.0;        // kW
  double Einschaltdauer = 0.0;  // h/a
  double Abgasverlust = 0.0;
  double Strahlungsverlust = 0.0;
  double Bereitschaftsverlust = 0.0;
  double Kesselnutzungsgrad = 0.0;
  double Verteilungsnutzungsgrad = 0.0;
  std::string Langtext;
  int Sanierbar = 0;
  int SanierungErforderlich = 0;
  int ErforderlicheLeistung = 0;  // kW, the norm heat load rounded up
  // Whether a text change of the flue-gas, radiation, standby loss and annual efficiency
  // fields is the user's (1) or the page's own (0).
  std::array<int, 4> Umrechnen{1, 1, 1, 1};

  void UpdateHeizsystem();
  void UpdateWeiter();
  void FillWaermeerzeuger();
  void OnEinzelheizung();
  void OnZentralheizung();
  void OnSelchangeEnergietraeger();
  void OnSelchangeWaermeerzeuger();
  void OnSelchangeVerteilung();
  void UpdateKesselnutzungsgrad();
  // "Erforderlich: .. kW": the norm heat load of the building as it stands now; melden says a
  // failed calculation.
  void UpdateErforderlicheLeistung(bool melden);
  void OnChangeKesselnutzungsgrad();
  void OnSanierbar();
  void OnAusDB();
  void OnNachDB();
  void OnWeiter();
  void OnZurueck();

 protected:
  bool OnInitDialog() override;
  void showEvent(QShowEvent* e) override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void Baue();
  Haus* Gebaeude() const;
  bool IstEinzelheizung() const;
  // The heating as the fields describe it, for "Weiter".
  DHeizung AusFeldern() const;
  // Members to the controls, without the reactions meant for the user's typing.
  void Zeige();
  void SetzeText(int id, const QString& text, int schalter);
  void Aktiviere(int id, bool an);
  int GewaehlterBrennstoff() const;

  EingabeRahmen* rahmen_;
  bool zeigt_ = false;
  // The fields as the building filled them, and the heating they showed.
  QStringList geladen_;
  DHeizung bestand_;
};
