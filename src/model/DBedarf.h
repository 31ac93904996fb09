#pragma once

#include <vector>

#include "platform/Persistent.h"

class Archive;
enum class BerechnungsStatus : int;

// The computed energy balance of one variant index, per m² of reference area and year
// (kWh/(m² a)), with the losses of each element and the variant's costs.
class DBedarf : public Persistent {
  ZAVI_PERSISTENT(DBedarf)

 public:
  // An optimiser target of -1: the variant was composed by hand.
  static constexpr int OptIndexVonHand = -1;
  // How the variant was made is not known: the document does not store it.
  static constexpr int OptIndexUnbekannt = -2;

  double Heizenergiebedarf = 0.0;
  double Heizwaermebedarf = 0.0;
  double VerlusteImHeizungssystem = 0.0;
  double Lueftungsverluste = 0.0;
  double InterneGewinneStrom = 0.0;
  double InterneGewinneStromNutzbar = 0.0;
  double InterneGewinnePersonen = 0.0;
  double InterneGewinnePersonenNutzbar = 0.0;
  double VerlusteFlachdach = 0.0;
  double VerlusteSteildach = 0.0;
  double VerlusteDecke = 0.0;
  double VerlusteWand = 0.0;
  double VerlusteBoden = 0.0;
  double VerlusteFenster = 0.0;
  double SolareGewinne = 0.0;
  double SolareGewinneNutzbar = 0.0;

  // One value per element of the kind, in the order of the building's list.
  std::vector<double> VerlusteJeFlachdach;
  std::vector<double> VerlusteJeSteildach;
  std::vector<double> VerlusteJeDecke;
  std::vector<double> VerlusteJeWand;
  std::vector<double> VerlusteJeBoden;
  std::vector<double> VerlusteJeFenster;
  std::vector<double> SolareGewinneJeFenster;
  std::vector<double> SolareGewinneNutzbarJeFenster;

  double Gesamtkosten = 0.0;   // EUR
  double KostenProJahr = 0.0;  // EUR/a

  DBedarf() = default;
  DBedarf(const DBedarf&) = default;
  DBedarf& operator=(const DBedarf&) = default;
  ~DBedarf() override = default;

  // How the calculation that last filled the record ended (calc/BerechnungsStatus.h); not
  // part of the document: a record that is read counts as computed.
  BerechnungsStatus Status{};

  // The heat demand every view and the report show under "Heizwärmebedarf": the monthly
  // methods (0, 1) keep the losses before gains in Heizwaermebedarf, so the usable gains are
  // taken off; the annual method (2) keeps the demand itself.
  double GetHeizwaermebedarf(int verfahren) const;

  int GetOptIndex() const { return OptIndex; }
  void SetOptIndex(int index) { OptIndex = index; }
  double GetOptGrenze() const { return OptGrenze; }
  void SetOptGrenze(double grenze) { OptGrenze = grenze; }

  // The optimiser's target is not part of the document: of a record that is read it is not
  // known whether it was composed by hand or by the optimiser.
  void Serialize(Archive& ar) override;

 private:
  int OptIndex = 0;
  double OptGrenze = 0.0;
};
