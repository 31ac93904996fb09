#pragma once

#include <array>
#include <string>

// The monthly climate of one region as the climate file holds it (January to December).
struct Klimadaten {
  std::array<double, 12> StrahlungHorizontal{};
  std::array<double, 12> StrahlungSued{};
  std::array<double, 12> StrahlungWest{};
  std::array<double, 12> StrahlungOst{};
  std::array<double, 12> StrahlungNord{};
  std::array<double, 12> Aussentemperatur{};
  std::array<double, 12> Heiztage{};
  std::array<double, 12> Heizgradtage{};
};

enum class KlimaStatus {
  Ok,
  UngueltigeRegion,  // region below 1 or above 13
  DateiFehlt,        // the file cannot be opened
  DateiFehler,       // the file ends early or holds something that is not a number
};

constexpr int kKlimaregionen = 13;  // 1-12 climate regions, 13 the reference climate

// Path of the installed climate file (program folder + "/klima/klima.rdt").
std::string GetKlimadateiPfad();

// Reads region 1-13 from the climate file at path. The region is read completely or not at
// all: on any failure `out` is left as it was, so a building never mixes rows of two regions.
// Numbers are read the same way in every locale (decimal point or comma; integers decimal).
KlimaStatus LeseKlimaregion(const std::string& path, int region, Klimadaten& out);

// The same over text already in memory.
KlimaStatus LeseKlimaregionAusText(const std::string& text, int region, Klimadaten& out);
