#pragma once

#include <cstdint>
#include <vector>

// A growable byte buffer read and written like a file: the transformed report page is written
// into it and the report view reads it back. The results follow the stream convention of the
// program's original platform (0 for success, negative failure codes), so that callers can
// tell an empty stream from one read to its end.
class CMemStream {
 public:
  using Ergebnis = std::int32_t;
  static constexpr Ergebnis S_OK = 0;
  static constexpr Ergebnis E_NOTIMPL = static_cast<Ergebnis>(0x80004001u);
  static constexpr Ergebnis E_POINTER = static_cast<Ergebnis>(0x80004003u);
  static constexpr Ergebnis E_FAIL = static_cast<Ergebnis>(0x80004005u);
  static constexpr Ergebnis E_OUTOFMEMORY = static_cast<Ergebnis>(0x8007000Eu);
  static constexpr Ergebnis E_INVALIDARG = static_cast<Ergebnis>(0x80070057u);

  // Origins of Seek.
  enum Ursprung { Anfang = 0, Aktuell = 1, Ende = 2 };

  CMemStream() = default;
  CMemStream(const CMemStream&) = delete;
  CMemStream& operator=(const CMemStream&) = delete;

  // Copies up to count bytes from the position on and advances it. E_FAIL on an empty stream
  // or without destination; at the end S_OK with 0 bytes.
  Ergebnis Read(void* ziel, std::uint32_t count, std::uint32_t* gelesen = nullptr);
  // Writes count bytes at the position. A write past the end makes the stream one byte longer
  // than the data written, and that byte is 0, so the content always ends in a terminator.
  Ergebnis Write(const void* quelle, std::uint32_t count, std::uint32_t* geschrieben = nullptr);
  // A new position outside 0..size fails and leaves the position where it was.
  Ergebnis Seek(std::int64_t verschiebung, int ursprung, std::uint64_t* neuePosition = nullptr);
  // Keeps the content up to the smaller size; new bytes are 0; the position is lowered to the
  // new size when it lay beyond.
  Ergebnis SetSize(std::uint64_t neueGroesse);

  std::uint32_t GetSize() const { return static_cast<std::uint32_t>(m_daten.size()); }
  std::uint32_t GetPosition() const { return m_position; }
  // The whole content (null when empty).
  const unsigned char* GetDaten() const { return m_daten.empty() ? nullptr : m_daten.data(); }

 private:
  std::vector<unsigned char> m_daten;
  std::uint32_t m_position = 0;
};
