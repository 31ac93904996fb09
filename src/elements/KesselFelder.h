#pragma once

#include <QString>
#include <Qt>
#include <array>

#include "calc/Heizungspruefung.h"

class DHeizung;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QWidget;
class ZaviDialog;
struct KesselEingabe;

// The heating fields that the heating input page and the variant's heating tab both have,
// under the same control ids: a single-room heater from its fuel's list with its efficiency,
// or a boiler whose annual efficiency follows from power, hours and three losses while the
// user types (a typed annual efficiency sets the losses to 0), and the kind of heat generation
// with its distribution efficiency. The form lays the fields out, exchanges them and decides
// what a typed boiler does to its record; the rules without windows are those of
// elements/core/Heizsysteme.
class KesselFelder {
 public:
  static constexpr int IdEinzelheizung = 1141;
  static constexpr int IdZentralheizung = 1142;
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

  // The field that holds what the heating lacks.
  static int FeldDesMangels(Heizungsmangel mangel);
  // The question when power and hours do not cover the heat demand.
  static QString TextWaermebedarf();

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
  // Whether a text change of the flue-gas, radiation, standby loss and annual efficiency
  // fields is the user's (1) or the form's own (0).
  std::array<int, 4> Umrechnen{1, 1, 1, 1};

  // Boiler figures typed by the user: the form computes the annual efficiency from them.
  virtual void UpdateKesselnutzungsgrad() = 0;
  // A typed annual efficiency replaces the loss model.
  void OnChangeKesselnutzungsgrad();
  // A heater chosen from the list brings its usual efficiency.
  void OnSelchangeWaermeerzeuger();
  // A kind chosen from the list brings its distribution efficiency.
  void OnSelchangeVerteilung();

 protected:
  // form: the dialog that holds the fields; the fields exist once VerbindeKesselFelder runs.
  explicit KesselFelder(ZaviDialog* form);
  virtual ~KesselFelder();

  // The heating record the fields edit (the kind chosen goes into it); null when there is none.
  virtual DHeizung* BearbeiteteHeizung() = 0;
  // The heater list was filled or a heater chosen.
  virtual void WaermeerzeugerGeaendert() {}
  // The user edited the number field id and left it: the form takes its fields.
  virtual void FeldVerlassen(int id);

  // The group "Art des Heizsystems" with the radio buttons of the two kinds, side by side or
  // one above the other; textZentral is the central heating's (its mnemonic differs).
  static QGroupBox* NeueArtgruppe(QWidget* eltern, Qt::Orientation richtung, const QString& textZentral);
  // A labelled control in a grid row from column spalte on, its unit (if any) behind it; one
  // without a unit takes the unit's column too where breit says so.
  static void Feld(QGridLayout* g, QWidget* eltern, int zeile, int spalte, int labelId, const QString& text,
                   QWidget* control, int einheitId, const QString& einheit, bool breit = false);
  // The row of the annual efficiency, its label, field and unit explained by a tool tip.
  void KesselnutzungsgradZeile(QGridLayout* g, QWidget* eltern, int zeile, int spalte, int labelId,
                               const QString& text, int einheitId);
  // The heater list (filled by FillWaermeerzeuger) and the list of the kinds of heat
  // generation; both take a typed text as well.
  static QComboBox* NeueWaermeerzeugerliste(QWidget* eltern);
  static QComboBox* NeueVerteilungsliste(QWidget* eltern);
  // The reactions to the lists and to the user's typing in the boiler fields.
  void VerbindeKesselFelder();

  // The record's boiler figures into the members, in the fields' units.
  void LadeKesselwerte(const DHeizung& h);
  // The record's kind: its radio button, and its name as the heater or as the boiler.
  void LadeArt(const DHeizung& h, int brennstoff);
  // The heaters of the fuel, sorted, none chosen.
  void FillWaermeerzeuger(int brennstoff);
  // A heater's name and efficiency, or a boiler's name and figures, into the record; a figure
  // goes in only where the field no longer shows the record's (the annual efficiency only
  // with mitNutzungsgrad).
  void UebernimmEinzelheizung(DHeizung& h) const;
  void UebernimmKessel(DHeizung& h, bool mitNutzungsgrad) const;

  // The six boiler fields as numbers; false while one is no number or out of its range.
  bool LiesKesselEingabe(KesselEingabe& e) const;
  // The annual efficiency of the boiler at the heat demand qMJ, into Kesselnutzungsgrad.
  void RechneKesselnutzungsgrad(DHeizung& h, double qMJ);
  // Kesselnutzungsgrad as its field shows it: three digits in the user's number style.
  QString KesselnutzungsgradText() const;
  // A field's text set by the form: the given switch keeps it from counting as the user's.
  void SetzeText(int id, const QString& text, int schalter);

  // The form fills its fields: their changes are not the user's typing.
  bool zeigt_ = false;

 private:
  ZaviDialog* form_;
};
