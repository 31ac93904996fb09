#include "model/SchichtenText.h"

#include "platform/Zahlen.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view OhneFuehrendeLeerzeichen(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

std::string_view OhneFolgendeLeerzeichen(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// A number field: leading blanks skipped, a comma taken as the decimal point. False when the
// field is not wholly a number (trailing blanks allowed); *out gets what could be read.
bool LeseZahl(std::string_view feld, double* out) {
  std::string text(OhneFolgendeLeerzeichen(OhneFuehrendeLeerzeichen(feld)));
  for (char& c : text)
    if (c == ',') c = '.';
  *out = 0.0;
  const char* anfang = text.data();
  const char* ende = text.data() + text.size();
  if (anfang != ende && *anfang == '+') ++anfang;
  if (anfang == ende) return false;
  double wert = 0.0;
  const auto [ptr, ec] = std::from_chars(anfang, ende, wert, std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(wert)) return false;
  *out = wert;
  return ptr == ende;
}

bool LeseGanzzahl(std::string_view feld, int* out) {
  std::string_view text = OhneFolgendeLeerzeichen(OhneFuehrendeLeerzeichen(feld));
  *out = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int wert = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (ec != std::errc()) return false;
  *out = wert;
  return ptr == text.data() + text.size();
}

// The part of text before the separator; text keeps what follows it. Without the separator the
// whole rest is taken.
std::string_view NimmBis(std::string_view& text, char trenner, bool* gefunden) {
  const std::size_t pos = text.find(trenner);
  if (pos == std::string_view::npos) {
    std::string_view teil = text;
    text = {};
    *gefunden = false;
    return teil;
  }
  std::string_view teil = text.substr(0, pos);
  text.remove_prefix(pos + 1);
  *gefunden = true;
  return teil;
}

}  // namespace

bool ParseSchichtenText(std::string_view text, std::vector<SanSchicht>& schichten) {
  schichten.clear();
  bool gueltig = true;
  while (!text.empty()) {
    bool hatSemikolon = false;
    std::string_view satz = NimmBis(text, ';', &hatSemikolon);
    // A trailing separator or blanks after the last layer end the list.
    if (!hatSemikolon && OhneFolgendeLeerzeichen(OhneFuehrendeLeerzeichen(satz)).empty() && !schichten.empty())
      break;
    SanSchicht s;
    bool f1 = false, f2 = false, f3 = false, f4 = false;
    std::string_view name = NimmBis(satz, '/', &f1);
    std::string_view lage = NimmBis(satz, '/', &f2);
    std::string_view dicke = NimmBis(satz, '/', &f3);
    std::string_view lambda = NimmBis(satz, '/', &f4);
    std::string_view mu = satz;
    s.Name = std::string(name);
    for (char& c : s.Name)
      if (c == ',') c = '.';
    const bool felder = f1 && f2 && f3 && f4 && mu.find('/') == std::string_view::npos;
    // Every field is read, also after a bad one, so the layer keeps what could be read.
    const bool lageOk = LeseGanzzahl(lage, &s.Lage);
    const bool dickeOk = LeseZahl(dicke, &s.Dicke);
    const bool lambdaOk = LeseZahl(lambda, &s.Lambda);
    const bool muOk = LeseZahl(mu, &s.Mu);
    const bool zahlen = lageOk && dickeOk && lambdaOk && muOk;
    gueltig = gueltig && felder && zahlen;
    schichten.push_back(std::move(s));
  }
  return gueltig;
}

std::string SchichtNameBereinigt(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    if (c == '/' || c == ';') c = '-';
    else if (c == ',') c = '.';
  }
  return s;
}

std::string FormatSchichtenText(const std::vector<SanSchicht>& schichten) {
  std::string text;
  for (const SanSchicht& s : schichten) {
    if (!text.empty()) text += ';';  // no blank: it would become part of the next name
    text += SchichtNameBereinigt(s.Name);
    text += "/ ";
    text += std::to_string(s.Lage);
    text += "/ ";
    text += FormatZahlKomma(s.Dicke, 5);
    text += "/ ";
    text += FormatZahlKomma(s.Lambda, 5);
    text += "/ ";
    text += FormatZahlKomma(s.Mu, 5);
  }
  return text;
}

std::string FormatMassnahmeSchicht(const std::string& name, int lage, double dicke, double kWert, double mu) {
  SanSchicht s;
  s.Name = name;
  s.Lage = lage;
  s.Dicke = dicke;
  s.Lambda = kWert * dicke;
  s.Mu = mu;
  return FormatSchichtenText({s});
}
