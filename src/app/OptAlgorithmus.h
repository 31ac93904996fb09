#pragma once

#include "app/OptSeite.h"

// "Algorithmus": the optimisation algorithm and the number of trials of the quick method. The
// main window keeps it with the other pages, but the sheet does not show it, so these two
// options pass through the sheet unchanged.
class OptAlgorithmus : public OptSeite {
  Q_OBJECT
 public:
  enum Id { kSchnell = 1219, kUnbegrenzt = 1220, kAlle = 1221, kAnzahl = 1222 };

  explicit OptAlgorithmus(QWidget* parent = nullptr);

  int Verfahren = 0;
  int Anzahl = 5;

 protected:
  void DoDataExchange(DatenAustausch& dx) override;
  void VonOptionen(const DOptionen& optionen) override;
  void InOptionen(DOptionen& optionen) const override;
};
