#include "reports/core/ReportSatz.h"

#include <cstring>

namespace ReportSatz {

namespace {

bool Ziffer(unsigned char c) { return c >= '0' && c <= '9'; }
bool Buchstabe(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The first byte of a character beyond ASCII (ä, ², €, µ) and the bytes that follow it.
bool Mehrbyte(unsigned char c) { return c >= 0x80; }

constexpr const char* kKeinUmbruch = "\xC2\xA0";        // U+00A0
constexpr const char* kWortVerbinder = "\xE2\x81\xA0";  // U+2060

// The name of the element whose start tag begins at html[i] ('<'), lower case; empty for an
// end tag, a comment or a declaration.
std::string TagName(const std::string& html, std::size_t i) {
  std::string name;
  for (std::size_t k = i + 1; k < html.size() && Buchstabe(static_cast<unsigned char>(html[k])); ++k) {
    name += static_cast<char>(html[k] | 0x20);
  }
  return name;
}

}  // namespace

std::string Setze(const std::string& html) {
  std::string out;
  out.reserve(html.size() + html.size() / 16);
  std::size_t i = 0;
  const std::size_t n = html.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(html[i]);
    if (c == '<') {
      // A tag goes over as it is; the style sheet and scripts are no text of the page.
      const std::string name = TagName(html, i);
      std::size_t ende = html.find('>', i);
      ende = ende == std::string::npos ? n : ende + 1;
      if (name == "style" || name == "script") {
        const std::size_t schluss = html.find("</" + name, ende);
        ende = schluss == std::string::npos ? n : schluss;
      }
      out.append(html, i, ende - i);
      i = ende;
      continue;
    }
    const unsigned char vor = out.empty() ? 0 : static_cast<unsigned char>(out.back());
    const unsigned char nach = i + 1 < n ? static_cast<unsigned char>(html[i + 1]) : 0;
    if (c == ' ' && Ziffer(vor) && (Buchstabe(nach) || nach == '%' || Mehrbyte(nach))) {
      out += kKeinUmbruch;
    } else if (c == '/' && (Buchstabe(vor) || Mehrbyte(vor) || vor == ')') &&
               (Buchstabe(nach) || Mehrbyte(nach) || nach == '(') &&
               html.compare(i + 1, std::strlen(kWortVerbinder), kWortVerbinder) != 0) {
      out += '/';
      out += kWortVerbinder;
    } else if (c == ',' && !Ziffer(vor) && vor != ' ' && (Buchstabe(nach) || (Mehrbyte(nach) && nach >= 0xC0))) {
      out += ", ";
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

}  // namespace ReportSatz
