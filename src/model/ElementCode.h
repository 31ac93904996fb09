#pragma once

#include <cstdint>
#include <optional>

// The element code of a surface: zone x 100000000 + band x 1000000 + part x 10000 +
// storey x 100 + number, each group decoded by integer division. -1 stands for "no code".
namespace ElementCode {

// The bands (kind of surface).
enum Band : int {
  BandBodenKeller = 1,         // floor of a heated basement
  BandKellerwand = 2,          // basement wall
  BandBodenUnten = 3,          // floor of the lowest heated storey
  BandGeschosswand = 4,        // storey wall
  BandDecke = 5,               // top ceiling under a pitched roof
  BandDrempel = 6,             // knee wall
  BandFlachdach = 7,           // flat roof
  BandGiebelwand = 8,          // gable wall
  BandDachflaeche = 9,         // pitched roof face
  BandGaube = 10,              // the dormer itself
  BandGaubendach = 11,         // dormer roof
  BandGaubenfront = 12,        // dormer front wall ("M")
  BandGaubenwangeLinks = 13,   // left dormer cheek ("L")
  BandGaubenwangeRechts = 14,  // right dormer cheek ("R")
  BandGaubeSonstige = 15,      // further dormer surface
  BandFenster = 50,            // 50 + b: window in a surface of band b
  BandDachflaecheOhne = 90,    // roof face without element record
  BandGiebelwandOhne = 91,     // gable wall without element record
  BandGaubeOhne = 92,          // dormer surface without element record
  BandTeilwand = 99,           // partial wall made in the wall dialog
};

// Above this zone number a code no longer fits into a signed 32-bit integer.
inline constexpr int kMaxZone = 20;

// The code of the groups, or nothing when a group lies outside its digits (zone 0..20, the
// others 0..99): a code is never made that cannot be stored.
std::optional<std::int32_t> Make(int zone, int band, int part, int storey, int number);

// The band already multiplied (band x 1000000), as codes are compared with it.
constexpr std::int32_t TypCodeOf(int band) { return band * 1000000; }
// Band of the window set into a surface of band b.
constexpr int FensterBand(int band) { return BandFenster + band; }

constexpr int GetZone(std::int32_t code) { return code / 100000000; }
constexpr std::int32_t GetTypCode(std::int32_t code) { return (code / 1000000) % 100 * 1000000; }
constexpr int GetBand(std::int32_t code) { return (code / 1000000) % 100; }
constexpr int GetTeilNummer(std::int32_t code) { return (code / 10000) % 100; }
constexpr int GetGeschoss(std::int32_t code) { return (code / 100) % 100; }
constexpr int GetNummer(std::int32_t code) { return code % 100; }

}  // namespace ElementCode
