#include "calc/Klimadaten.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/ProgrammVerzeichnis.h"

namespace {

// Lines are counted as the program always counted them: with a buffer of 199 characters, so a
// line longer than 198 characters counts as more than one.
constexpr std::size_t kZeilenpuffer = 198;

class Leser {
 public:
  explicit Leser(std::string_view text) : m_text(text) {}

  bool SkipLines(int count) {
    for (int i = 0; i < count; ++i) {
      if (m_pos >= m_text.size()) return false;
      std::size_t read = 0;
      while (m_pos < m_text.size() && read < kZeilenpuffer) {
        const char c = m_text[m_pos++];
        ++read;
        if (c == '\n') break;
      }
    }
    return true;
  }

  // A real number: optional sign, digits with a point or a comma, optional exponent. Read with
  // single precision, as the file format always was.
  bool ReadReal(double& out) {
    SkipSpace();
    std::string number;
    std::size_t p = m_pos;
    if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) number += m_text[p++];
    bool digits = false;
    while (p < m_text.size() && IsDigit(m_text[p])) {
      number += m_text[p++];
      digits = true;
    }
    if (p < m_text.size() && (m_text[p] == '.' || m_text[p] == ',')) {
      const std::size_t q = p + 1;
      if (digits || (q < m_text.size() && IsDigit(m_text[q]))) {
        number += '.';
        ++p;
        while (p < m_text.size() && IsDigit(m_text[p])) {
          number += m_text[p++];
          digits = true;
        }
      }
    }
    if (!digits) return false;
    if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E')) {
      std::size_t q = p + 1;
      std::string exp = "e";
      if (q < m_text.size() && (m_text[q] == '+' || m_text[q] == '-')) exp += m_text[q++];
      if (q < m_text.size() && IsDigit(m_text[q])) {
        while (q < m_text.size() && IsDigit(m_text[q])) exp += m_text[q++];
        number += exp;
        p = q;
      }
    }
    // The text has only C-locale characters now, so the conversion cannot depend on the locale.
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> value;
    if (in.fail()) return false;
    m_pos = p;
    out = static_cast<double>(value);
    return true;
  }

  // An integer, always decimal (a leading zero does not make it octal).
  bool ReadInt(double& out) {
    SkipSpace();
    std::size_t p = m_pos;
    bool negative = false;
    if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) negative = m_text[p++] == '-';
    long long value = 0;
    bool digits = false;
    while (p < m_text.size() && IsDigit(m_text[p])) {
      if (value < 1000000000LL) value = value * 10 + (m_text[p] - '0');
      ++p;
      digits = true;
    }
    if (!digits) return false;
    m_pos = p;
    out = static_cast<double>(negative ? -value : value);
    return true;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  void SkipSpace() {
    while (m_pos < m_text.size() &&
           (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' ||
            m_text[m_pos] == '\r' || m_text[m_pos] == '\v' || m_text[m_pos] == '\f')) {
      ++m_pos;
    }
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
};

}  // namespace

std::string GetKlimadateiPfad() { return GetProgrammVerzeichnis() + "/klima/klima.rdt"; }

KlimaStatus LeseKlimaregionAusText(const std::string& text, int region, Klimadaten& out) {
  if (region < 1 || region > kKlimaregionen) return KlimaStatus::UngueltigeRegion;
  Leser leser(text);
  if (!leser.SkipLines(8 * (region - 1))) return KlimaStatus::DateiFehler;

  Klimadaten neu;
  std::array<double, 12>* reals[] = {&neu.StrahlungHorizontal, &neu.StrahlungSued,
                                     &neu.StrahlungWest,       &neu.StrahlungOst,
                                     &neu.StrahlungNord,       &neu.Aussentemperatur};
  for (auto* row : reals) {
    for (double& v : *row) {
      if (!leser.ReadReal(v)) return KlimaStatus::DateiFehler;
    }
  }
  for (auto* row : {&neu.Heiztage, &neu.Heizgradtage}) {
    for (double& v : *row) {
      if (!leser.ReadInt(v)) return KlimaStatus::DateiFehler;
    }
  }
  out = neu;
  return KlimaStatus::Ok;
}

KlimaStatus LeseKlimaregion(const std::string& path, int region, Klimadaten& out) {
  if (region < 1 || region > kKlimaregionen) return KlimaStatus::UngueltigeRegion;
  std::ifstream file(path, std::ios::binary);
  if (!file) return KlimaStatus::DateiFehlt;
  // The file is small (about 10 kB); more than a megabyte is not a climate file.
  constexpr std::streamsize kMax = 1 << 20;
  std::string text(static_cast<std::size_t>(kMax), '\0');
  file.read(text.data(), kMax);
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (file.bad()) return KlimaStatus::DateiFehler;
  return LeseKlimaregionAusText(text, region, out);
}
