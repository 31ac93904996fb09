#pragma once

#include <array>

#include "app/OptSeite.h"
#include "model/DHeizung.h"

// "Kosten": the energy price of every fuel and the three cost items of heating renovation.
class OptKosten : public OptSeite {
  Q_OBJECT
 public:
  // The price fields by fuel code.
  static constexpr std::array<int, DHeizung::AnzahlBrennstoffe> kPreisIds{1257, 1258, 1259, 1260,
                                                                          1261, 1263, 1265, 1266};
  static constexpr int kHeizkesselTauschen = 1256;
  static constexpr int kZentralheizung = 1262;
  static constexpr int kAlteHeizung = 1264;

  explicit OptKosten(QWidget* parent = nullptr);

  std::array<double, DHeizung::AnzahlBrennstoffe> Preis{};
  double HeizkesselTauschen = 0;
  double Zentralheizung = 0;
  double AlteHeizung = 0;

 protected:
  void DoDataExchange(DatenAustausch& dx) override;
  void VonOptionen(const DOptionen& optionen) override;
  void InOptionen(DOptionen& optionen) const override;
};
