#include "app/core/Dateivorschlag.h"

#include <cstring>

std::string DateinameAusProjekt(const std::string& projektname) {
  std::string name;
  name.reserve(projektname.size());
  for (char c : projektname) {
    const auto u = static_cast<unsigned char>(c);
    // Folder separators and the characters other systems refuse become a dash; control
    // characters a blank.
    if (u < 0x20) {
      name += ' ';
    } else if (std::strchr("/\\:*?\"<>|", c) != nullptr) {
      name += '-';
    } else {
      name += c;
    }
  }
  // No blanks or dots at the ends: a leading dot would hide the file, a trailing one vanish.
  const std::size_t anfang = name.find_first_not_of(" .");
  if (anfang == std::string::npos) return {};
  const std::size_t ende = name.find_last_not_of(" .");
  name = name.substr(anfang, ende - anfang + 1);
  // A name too long for a file name is cut, never inside a character.
  constexpr std::size_t kHoechstens = 200;
  if (name.size() > kHoechstens) {
    std::size_t n = kHoechstens;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    name.resize(n);
  }
  return name;
}
