#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "graphics/core/DibKopf.h"

// Writes a device-independent bitmap as a baseline JPEG file (three components, RGB) with
// the JPEG library. The pictures of the 3D view go through it at quality 100.
class CJpegWriter {
 public:
  CJpegWriter() = default;
  virtual ~CJpegWriter() = default;
  CJpegWriter(const CJpegWriter&) = delete;
  CJpegWriter& operator=(const CJpegWriter&) = delete;

  // Compresses and returns 0 whatever happened; what went wrong stays in GetFehlertext.
  std::int32_t WriteJpeg(const DibKopf* kopf, std::span<const std::uint8_t> zeilen, const std::string& pfad,
                         int qualitaet);

  // Quality 0..100. False with the reason in *fehler (when given): invalid input, a file
  // that cannot be opened, rows that cannot be converted, or an error of the JPEG library.
  // A file that could not be written completely is removed again.
  static bool Compress(const DibKopf* kopf, std::span<const std::uint8_t> zeilen, int qualitaet,
                       const std::string& pfad, std::string* fehler = nullptr);

  // Fills hoehe rows of zeilenlaenge bytes (R, G, B per pixel, top row first) from the
  // bottom-up DIB rows. The rows must hold the whole bitmap.
  static bool ConvertRows(const DibKopf* kopf, std::span<const std::uint8_t> zeilen, std::int64_t zeilenlaenge,
                          std::uint8_t* const* ausgabe, std::string* fehler = nullptr);

  // A 5-5-5 pixel (blue in the low bits) as 0x00RRGGBB with every component spread to 0..255.
  static std::uint32_t Expand555(std::uint16_t pixel);

  const std::string& GetFehlertext() const { return m_fehler; }
  bool IsGeschrieben() const { return m_geschrieben; }

 private:
  std::string m_fehler;
  bool m_geschrieben = false;
};
