#pragma once

#include <string>

// One layer of a renovation measure as its layer-list text gives it. Lage is the position
// code that tells the renovated build-up where the layer goes (see CSanAufbau).
struct SanSchicht {
  std::string Name;
  int Lage = 0;
  double Dicke = 0;   // m
  double Lambda = 0;  // W/(m K)
  double Mu = 0;      // diffusion resistance factor

  bool operator==(const SanSchicht&) const = default;
};
