#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

// The expected bytes of a stored record, spelled out field by field independently of the
// archive: little-endian integers and doubles, texts with a one-byte length (ASCII only).
class Bytefolge {
 public:
  Bytefolge& Int(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
  Bytefolge& Word(std::uint16_t v) { return Le(v, 2); }
  Bytefolge& DWord(std::uint32_t v) { return Le(v, 4); }
  Bytefolge& Double(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return Le(bits, 8);
  }
  Bytefolge& Text(const std::string& ascii) {
    m_b.push_back(static_cast<std::uint8_t>(ascii.size()));
    m_b.insert(m_b.end(), ascii.begin(), ascii.end());
    return *this;
  }
  Bytefolge& Append(const std::vector<std::uint8_t>& more) {
    m_b.insert(m_b.end(), more.begin(), more.end());
    return *this;
  }
  const std::vector<std::uint8_t>& Get() const { return m_b; }
  std::span<const std::uint8_t> Span() const { return m_b; }

 private:
  Bytefolge& Le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) m_b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  std::vector<std::uint8_t> m_b;
};
