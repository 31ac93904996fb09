#pragma once

#include <cstdint>
#include <vector>

// One entry of a bitmap's colour table, in the order of the stored bitmap.
struct DibFarbe {
  std::uint8_t Blau = 0;
  std::uint8_t Gruen = 0;
  std::uint8_t Rot = 0;
  std::uint8_t Reserviert = 0;
};

// The header of a device-independent bitmap as the pictures of the 3D view are captured:
// rows bottom-up, each padded to a multiple of 4 bytes, the pixel rows kept apart from it.
// Up to 8 bits per pixel the colour table gives the colours of the indices.
struct DibKopf {
  static constexpr std::uint32_t kRgb = 0;        // uncompressed
  static constexpr std::uint32_t kBitfelder = 3;  // colour masks; never produced here

  std::int32_t Breite = 0;
  std::int32_t Hoehe = 0;
  std::uint16_t Ebenen = 1;
  std::uint16_t Bitzahl = 24;
  std::uint32_t Kompression = kRgb;
  std::uint32_t Bildgroesse = 0;
  std::vector<DibFarbe> Farbtabelle;

  // Bytes of one stored row: the bits of a row rounded up to whole 32-bit words.
  std::int64_t GetZeilenlaenge() const { return ((static_cast<std::int64_t>(Breite) * Bitzahl + 31) / 32) * 4; }
};
