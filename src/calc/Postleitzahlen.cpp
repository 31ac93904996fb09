/*
 * Keeps a table of prefix and region pairs in m_paare and answers lookups by scanning it in file
 * order. Lade reads the whole file and passes it to LadeText, which replaces the earlier table;
 * SucheErgebnis checks an entered code, cuts it to its prefix and asks SucheRegion. Before a load
 * the table is empty, so lookups find nothing.
 */
#include "calc/Postleitzahlen.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "model/Klimadaten.h"
#include "platform/ProgrammVerzeichnis.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One decimal integer after white space, as "%d" reads it.
bool ReadInt(std::string_view text, std::size_t& pos, int& out) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  std::size_t p = pos;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  long long value = 0;
  bool digits = false;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
    // Stops growing at nine digits so the result fits an int; further digits are consumed but
    // dropped, so 12345678901 reads as 123456789.
    if (value < 100000000LL) value = value * 10 + (text[p] - '0');
    ++p;
    digits = true;
  }
  if (!digits) return false;
  pos = p;
  out = static_cast<int>(negative ? -value : value);
  return true;
}

std::size_t CountCharacters(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::string Postleitzahlen::GetDateiPfad() { return GetProgrammVerzeichnis() + "/klima/plz.rdt"; }

bool Postleitzahlen::Lade(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Returns before LadeText clears anything, so the previous table stays in place.
  if (!file) return false;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  LadeText(text);
  return true;
}

void Postleitzahlen::LadeText(std::string_view text) {
  m_paare.clear();
  std::size_t pos = 0;
  int prefix = 0;
  int region = 0;
  while (ReadInt(text, pos, prefix) && ReadInt(text, pos, region)) {
    m_paare.emplace_back(prefix, region);
  }
}

int Postleitzahlen::SucheRegion(int prefix) const {
  for (const auto& [p, r] : m_paare) {
    if (p == prefix) return r;
  }
  return -1;
}

int Postleitzahlen::SucheErgebnis(std::string_view text, bool parsed, double value) const {
  if (CountCharacters(text) != 5 || !parsed) return 0;
  // The negated comparison also turns away NaN, and the range makes the cast to int below well
  // defined.
  if (!(value >= 100.0 && value <= 99999.0) || std::floor(value) != value) return 0;
  // "80331" gives 803, and "01067", parsed as 1067, gives 10.
  const int region = SucheRegion(static_cast<int>(value) / 100);
  if (region < 0) return 0;
  return region + 1;
}

std::string Postleitzahlen::GetRegionText(int region) {
  if (region < 1 || region > 12) return {};
  return "Klimaregion " + std::to_string(region) + ": " + KlimaregionName(region);
}
