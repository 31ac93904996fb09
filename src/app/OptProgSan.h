#pragma once

#include "app/OptSeite.h"

class QLabel;
class QLineEdit;

// "Optimierung": the optimiser's target, its limit (cost limit or demand, shown only for the
// targets that have one) and the number of best combinations it keeps.
class OptProgSan : public OptSeite {
  Q_OBJECT
 public:
  enum Id {
    kZiel0 = 1216,
    kZiel1 = 1217,
    kZiel2 = 1218,
    kGrenzeText = 1260,
    kGrenze = 1259,
    kGrenzeEinheit = 1261,
    kAnzahl = 1258,
  };

  explicit OptProgSan(QWidget* parent = nullptr);

  void OnSetActive() override;

  int Ziel = 0;
  double Grenze = 0;
  int Anzahl = 1;

 protected:
  void DoDataExchange(DatenAustausch& dx) override;
  void VonOptionen(const DOptionen& optionen) override;
  void InOptionen(DOptionen& optionen) const override;

 private:
  // Label, field and unit of the limit for the target.
  void ZeigeGrenze(int ziel);

  QLabel* grenzeText_ = nullptr;
  QLineEdit* grenze_ = nullptr;
  QLabel* einheit_ = nullptr;
};
