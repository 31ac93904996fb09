#pragma once

#include <array>
#include <string>

#include "model/DHeizung.h"
#include "platform/Persistent.h"

class Archive;
class Profil;

// The program's options: energy prices per fuel, cost items of heating renovation, the
// optimiser's target and limit, what a new variant's heating takes over, and the optimisation
// algorithm. Stored in the settings profile as the user's defaults and in every document.
class DOptionen : public Persistent {
  ZAVI_PERSISTENT(DOptionen)

 public:
  // Section of the settings profile.
  static constexpr const char* ProfilSektion = "Optionen";
  // Most optimiser results that can become variants.
  static constexpr int MaxAnzahlErgebnisse = 25;

  std::array<double, DHeizung::AnzahlBrennstoffe> mk_Preis{};  // EUR/kWh by fuel code
  double mk_Zentralheizung = 0.0;                              // EUR per m² of living area
  double mk_HeizkesselTauschen = 0.0;                          // EUR
  double mk_AlteHeizung = 0.0;                                 // EUR
  int mo_Index = 0;                                            // optimiser target 0..2
  double mo_Grenze = 0.0;
  int mo_Anzahl = 0;  // results that become variants, 1..25
  int ms_BrennstoffBeibehalten = 0;
  int ms_Brennstoff = 0;  // fuel code
  int ms_VertBeibehalten = 0;
  std::string ms_Vert;
  double ms_EtaV = 0.0;
  int ms_baBeibehalten = 0;
  double ms_ba = 0.0;  // h/a
  int ma_Index = 0;    // algorithm 0..2
  int ma_Anzahl = 0;   // trials of algorithm 0, 1 or more

  DOptionen() { SetVorgaben(); }
  DOptionen(const DOptionen&) = default;
  DOptionen& operator=(const DOptionen&) = default;
  ~DOptionen() override = default;

  void SetVorgaben();

  // Every field equal: the options a document stores did not change.
  bool operator==(const DOptionen& o) const;

  double GetOptGrenze() const { return mo_Grenze; }
  void SetOptGrenze(double grenze) { mo_Grenze = grenze; }

  // Writes every field into the profile section; true only when every write succeeded (all
  // are attempted).
  bool SaveToRegistry(Profil& profil) const;
  // Reads every field; a missing value, or one outside the range the options pages accept
  // (a number that is not finite, a flag other than 0 or 1), keeps the field's current value.
  void LoadFromRegistry(const Profil& profil);

  // The document form; version is the document's format version (documents up to version 9
  // carry the prices of fuels 0..4 only). Storing always writes all eight prices.
  void Serialize(Archive& ar, int version);
  // The same with the version of the document being read or written.
  void Serialize(Archive& ar) override;

  // The default prices by fuel code.
  static const std::array<double, DHeizung::AnzahlBrennstoffe>& GetVorgabePreise();
};
