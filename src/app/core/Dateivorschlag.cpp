#include "app/core/Dateivorschlag.h"

#include <cctype>
#include <cstring>
#include <string_view>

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

std::string ReportDateiname(const std::string& dokumenttitel, int variante) {
  std::string name = dokumenttitel;
  constexpr std::string_view kEndung = ".zvi";
  if (name.size() >= kEndung.size()) {
    const std::string ende = name.substr(name.size() - kEndung.size());
    bool gleich = true;
    for (std::size_t i = 0; i < kEndung.size(); ++i) {
      gleich = gleich && std::tolower(static_cast<unsigned char>(ende[i])) == kEndung[i];
    }
    if (gleich) name.resize(name.size() - kEndung.size());
  }
  const std::string bericht = variante > 0 ? "Bericht Variante " + std::to_string(variante) : "Bericht Bestand";
  return name.empty() ? bericht : name + " - " + bericht;
}
