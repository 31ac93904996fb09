#pragma once

#include <string>

#include "model/Sanierungscodes.h"
#include "platform/Persistent.h"

class Archive;
struct SanHeizkesselZeile;

// The heating system of one variant index: either a single-room heater with a directly entered
// efficiency or a central boiler described by power, operating hours and three loss fractions.
// The boiler model turns the annual heat demand into the annual boiler efficiency, the loss
// energies and the fuel energy (all in MJ per year).
class DHeizung : public Persistent, public Sanierungscodes {
  ZAVI_PERSISTENT(DHeizung)

 public:
  // Fuel codes 0..7 ("Gas" .. "Steinkohle"); the per-fuel tables and the energy prices of the
  // options have this many entries.
  static constexpr int AnzahlBrennstoffe = 8;
  // The stored fuel codes of Brennstoff.
  static constexpr int kGas = 0;
  static constexpr int kOel = 1;
  static constexpr int kHolz = 2;
  static constexpr int kStrom = 3;
  static constexpr int kSonstige = 4;
  static constexpr int kHackschnitzel = 5;
  static constexpr int kBraunkohle = 6;
  static constexpr int kSteinkohle = 7;
  // The stored codes of Einzelheizung, the kind of heating: a central boiler or single-room
  // heaters.
  static constexpr int kZentralheizung = 0;
  static constexpr int kEinzelheizung = 1;

  double Zusatzwert = 0.0;
  std::string Name;
  std::string Langtext;
  // The stored codes of Sanierbar: whether the heating may be renovated at all. Every reader
  // takes a value other than kNichtSanierbar as renovatable.
  static constexpr int kNichtSanierbar = 0;
  static constexpr int kSanierbar = 1;
  int Sanierbar = kSanierbar;
  // Whether its renovation is due anyway (a code of Sanierungscodes).
  int SanierungErforderlich = kSanierungNichtErforderlich;
  int Brennstoff = kGas;
  int Einzelheizung = kZentralheizung;
  double Kesselnutzungsgrad = 0.0;
  // Results of the boiler model; defined before its first run.
  double Verteilungsverluste = 0.0;
  double Erzeugerverluste = 0.0;
  double Bereitschaftsverluste = 0.0;
  double Brennstoffenergie = 0.0;
  std::string Bitmappfad;
  std::string Zusatztext;
  double Co2 = 0.0;  // of the catalogue boiler last taken over; not stored
  double Kea = 0.0;  // likewise
  double Wirkungsgrad = 1.0;
  double Leistung = 0.0;           // kW
  double Einschaltdauer = 8760.0;  // h/a
  double Volllaststunden = 0.0;    // h/a, computed
  double Strahlungsverlust = 0.0;  // fractions of Leistung
  double Abgasverlust = 0.0;
  double Bereitschaftsverlust = 0.0;
  std::string Verteilung;
  double Verteilungsnutzungsgrad = 1.0;
  double Preis = 0.0;
  double Lebensdauer = 0.0;

  DHeizung() = default;
  DHeizung(const DHeizung&) = default;
  DHeizung& operator=(const DHeizung&) = default;
  ~DHeizung() override = default;

  // Equal in everything a variant's costs depend on: the heating's own data (boiler, fuel,
  // distribution, price, service life). The annual efficiency counts (to three significant
  // digits) only where it was entered, never where the boiler model computed it for one
  // building or another.
  bool operator==(const DHeizung& o) const;
  bool operator!=(const DHeizung& o) const { return !(*this == o); }

  // A central boiler without losses, whose annual efficiency is therefore the user's figure;
  // with losses the boiler model computes it from them and the building's demand.
  bool NutzungsgradEingegeben() const;

  // The neutral single-room heating (a freshly constructed record is a central heating and
  // therefore not empty).
  bool IsEmpty() const;

  // q: annual heat the system has to deliver, MJ/a. Returns the annual boiler efficiency (0
  // for a single-room heating and for invalid data) and sets the result fields.
  double ComputeKesselnutzungsgrad(double q);

  // kg CO2 per kWh, and fuel quantity per kWh (+infinity for "(sonstige)"); -1 where the
  // fuel has no value or the code is no fuel.
  double GetCo2Faktor() const;
  double GetVerbrauchsFaktor() const;
  static double GetCo2Faktor(int brennstoff);
  static double GetVerbrauchsFaktor(int brennstoff);
  static bool IsBrennstoff(int brennstoff) { return brennstoff >= 0 && brennstoff < AnzahlBrennstoffe; }

  // Takes over the boiler of a catalogue row. A row whose fuel is no fuel code changes nothing
  // and gives false.
  bool ApplyMassnahme(const SanHeizkesselZeile& row);

  void Serialize(Archive& ar) override;
};
