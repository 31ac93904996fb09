#pragma once

#include <array>
#include <memory>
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
  DateiFehlt,        // the file cannot be opened, or is no regular file
  DateiFehler,       // the file ends early, a row does not end with its line, or a value is no number
  Unplausibel,       // a value lies outside what the climate of a region can be
};

// Where and why a climate file was refused.
struct KlimaFehler {
  std::string datei;
  int zeile = 0;      // line of the file, from 1; 0 when the file as a whole is at fault
  std::string feld;   // the row and month, e.g. "Außentemperatur, Dezember"; empty for the file
  std::string grund;  // what is wrong there
  // The message for the user: file, line and field named.
  std::string Meldung() const;
};

constexpr int kKlimaregionen = 13;  // 1-12 climate regions, 13 the reference climate

// The name of climate region 1-12 or of the reference climate (13); the empty text for any
// other number. The one list of the names that every page and the report show.
const char* KlimaregionName(int region);

// Path of the installed climate file (program folder + "/klima/klima.rdt").
std::string GetKlimadateiPfad();

// Reads region 1-13 from the climate file at path. The region is read completely or not at
// all: on any failure `out` is left as it was, so a building never mixes rows of two regions,
// and `fehler` (when given) says where the file went wrong.
// Numbers are read the same way in every locale (decimal point or comma; integers decimal).
// Every row of 12 values is one line and ends with it; values outside physical bounds
// (negative radiation, degree days or heating days, more heating days than a month has,
// temperatures no climate has) refuse the file.
// The file's text is read once per path and file state, each region of it once, and shared
// by all later reads (see KlimaregionGeteilt).
KlimaStatus LeseKlimaregion(const std::string& path, int region, Klimadaten& out, KlimaFehler* fehler = nullptr);

// The text of the climate file at path, shared: read once per path and file state (a file
// changed within the last two seconds is read anew). Null on failure, with status and fehler
// set as LeseKlimaregion sets them.
std::shared_ptr<const std::string> KlimadateiText(const std::string& path, KlimaStatus* status = nullptr,
                                                  KlimaFehler* fehler = nullptr);

// One region as the file's text gives it: what LeseKlimaregion returns and sets.
struct KlimaregionErgebnis {
  KlimaStatus status = KlimaStatus::Ok;
  Klimadaten daten;    // the region's climate when status is Ok
  KlimaFehler fehler;  // where and why the file was refused otherwise
};

// Region 1-13 of the climate file at path, shared like the file's text: each region of a text
// is read once (every building read loads its region, most of them the same one). Never null.
std::shared_ptr<const KlimaregionErgebnis> KlimaregionGeteilt(const std::string& path, int region);

// The same over text already in memory.
KlimaStatus LeseKlimaregionAusText(const std::string& text, int region, Klimadaten& out,
                                   KlimaFehler* fehler = nullptr);
