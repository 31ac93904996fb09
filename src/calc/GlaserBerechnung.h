#pragma once

#include <string>
#include <vector>

#include "model/Punkt2D.h"
#include "model/SanSchicht.h"

class CSanAufbau;

// What the last check of a calculator found. The texts are for the caller to show.
enum class GlaserStatus {
  NichtBerechnet,       // nothing computed since the last reset
  Berechnet,            // the results are valid
  KeinAufbau,           // no build-up given, or it holds no layers
  UngueltigeSchichten,  // the measure's layer text could not be read
  NichtBerechenbar,     // a layer without conductivity, a negative or non-finite value, or a
                        // build-up without diffusion resistance
};

std::string GetGlaserStatusText(GlaserStatus status);

// Saturation vapour pressure in Pa at theta °C (the Magnus form with its ice branch at and
// below 0 °C).
double GetSaettigungsdruck(double theta);

// Interstitial condensation check of a renovated build-up by the Glaser method: steady
// winter conditions (20 °C / 50 % inside, -10 °C / 80 % outside) give the temperature and
// saturation-pressure profile over the diffusion-equivalent thickness; where the straight
// vapour-pressure line would rise above the saturation curve it is bent onto it. The winter
// condensate is then weighed against the summer evaporation.
class GlaserBerechnung {
 public:
  static constexpr double kInnentemperatur = 20.0;
  static constexpr double kAussentemperatur = -10.0;
  static constexpr double kRsi = 1.0 / 8.0;   // m²K/W
  static constexpr double kRse = 1.0 / 25.0;  // m²K/W
  static constexpr double kFeuchteInnen = 0.5;
  static constexpr double kFeuchteAussen = 0.8;
  static constexpr double kDiffusionswiderstand = 1.5e6;  // m²hPa/kg per m of sd
  static constexpr double kTauperiode = 1440.0;           // h
  static constexpr double kVerdunstungsperiode = 2160.0;  // h
  static constexpr double kVerdunstungsdruck = 420.6;     // Pa
  static constexpr double kGrenzwert = 0.35;              // kg/m²

  GlaserBerechnung() = default;
  GlaserBerechnung(const GlaserBerechnung&) = delete;
  GlaserBerechnung& operator=(const GlaserBerechnung&) = delete;
  virtual ~GlaserBerechnung() = default;

  // Resets, then takes the build-up to check. The calculator does not own it.
  void SetAufbau(CSanAufbau* aufbau);

  // Resets, reads the measure's layer text into Massnahmenschichten and rebuilds the
  // renovated build-up from it. False when the text is malformed; the layers that could be
  // read are placed all the same, and the check reports UngueltigeSchichten until the next
  // text or build-up is given.
  bool ParseSanSchichten(const std::string& text);

  // Computes the check on the build-up as it stands now (every call recomputes). True when
  // condensation occurs; Ergebnis then holds the verdict: 0 the condensate dries out and stays
  // within 0.35 kg/m², a positive value the amount left after summer, a negative value minus
  // the winter condensate when that exceeds 0.35 kg/m². False without condensation and when
  // the check cannot be made (GetStatus tells which).
  bool ComputeTauwasser();

  // The verdict of a winter condensate and a summer evaporation (kg/m²): the amount left after
  // summer, minus the condensate when it exceeds the limit (this rule wins), else 0.
  static double Bewertung(double tauwasser, double verdunstung);

  // Results and profiles zeroed and emptied; the parsed measure layers dropped.
  void Reset();

  GlaserStatus GetStatus() const { return m_status; }

  // Saturation pressure at the diffusion-equivalent position x (m) of the last computed
  // profile, with the temperature linear within each layer; at a face shared by layers the
  // outer layer's inner face counts. 0 without a profile.
  double SaettigungsdruckBei(double x) const;

  double Tauwasser = 0;                    // winter condensate, kg/m²
  double Verdunstung = 0;                  // summer evaporation, kg/m²
  double Ergebnis = 0;                     // verdict, kg/m² (see ComputeTauwasser)
  double Waermestrom = 0;                  // heat flux density, W/m²
  std::vector<double> SdWerte;             // sd of each layer, m
  double SdGesamt = 0;                     // m
  std::vector<double> Temperaturen;        // each of the N + 1 faces, inner surface first, °C
  std::vector<double> Saettigungsdruecke;  // at each face, Pa
  // Layers (0-based, inside to outside) in which the straight line crossed the saturation
  // curve; -1 when none.
  int ErsteKondensationsschicht = -1;
  int LetzteKondensationsschicht = -1;
  std::vector<SanSchicht> Massnahmenschichten;
  CSanAufbau* Aufbau = nullptr;
  // Sampled for drawing by the diagram (x = sd position in m, y = Pa).
  std::vector<Punkt2D> Saettigungskurve;
  // (0, p_i), A, B when distinct from A, (sd_total, p_e).
  std::vector<Punkt2D> Dampfdrucklinie;

 private:
  // Saturation pressure within layer k at position x, and its slope dp/dx there.
  double DruckInSchicht(int k, double x) const;
  double SteigungInSchicht(int k, double x) const;
  // Clears the results and profiles, keeping the parsed measure layers.
  void LeereErgebnisse();
  GlaserStatus Berechne();

  std::vector<double> m_x;  // sd position of each face, m
  GlaserStatus m_status = GlaserStatus::NichtBerechnet;
  bool m_textFehler = false;
};
