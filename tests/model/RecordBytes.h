#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Builds an expected stored form byte by byte, independently of the archive under test:
// little-endian integers and doubles, short texts with their one-byte length (ASCII only).
class RecordBytes {
 public:
  RecordBytes& Word(std::uint16_t v) { return Raw(&v, 2); }
  RecordBytes& Int(std::int32_t v) { return Raw(&v, 4); }
  RecordBytes& Double(double v) { return Raw(&v, 8); }
  RecordBytes& Text(const std::string& s) {
    bytes.push_back(static_cast<std::uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // Header of the first object of a class in an archive.
  RecordBytes& NewClass(const std::string& name) {
    Word(0xFFFF).Word(1).Word(static_cast<std::uint16_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    return *this;
  }
  // The default surface: four corners at the origin, codes -1, both extra integers 0.
  RecordBytes& DefaultPlane() {
    for (int i = 0; i < 12; ++i) Double(0.0);
    for (int i = 0; i < 5; ++i) Int(-1);
    return Int(0).Int(0);
  }

  std::vector<std::uint8_t> bytes;

 private:
  RecordBytes& Raw(const void* p, std::size_t n) {
    // The test hosts are little-endian, as the document is.
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
    return *this;
  }
};
