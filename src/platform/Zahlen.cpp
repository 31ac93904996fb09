#include "platform/Zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// 10^k for the moderate k of the rounding helpers; exact up to 10^22.
double Zehnhoch(int k) { return std::pow(10.0, k); }

// |x| scaled by 10^k, in two steps where 10^k alone would overflow (tiny x with many digits).
double Skaliere(double a, int k) {
  if (k > 300) return a * Zehnhoch(300) * Zehnhoch(k - 300);
  if (k < -300) return a * Zehnhoch(-300) * Zehnhoch(k + 300);
  return a * Zehnhoch(k);
}

// m times 10^(-k). Dividing by an exact power of ten rounds better than multiplying by an
// inexact negative power (12 / 1000 is the double nearest 0.012, 12 * 0.001 is not).
double Zurueckskaliere(double m, int k) {
  if (k > 300) return m / Zehnhoch(300) / Zehnhoch(k - 300);
  if (k > 0) return m / Zehnhoch(k);
  if (k < -300) return m * Zehnhoch(300) * Zehnhoch(-k - 300);
  return m * Zehnhoch(-k);
}

// The significant digits of a finite value and the position of the decimal point relative to
// them: 12.3 with 3 digits is "123" and 2, 0.05 with 2 digits is "50" and -1; 0 gives n zeros
// and position 0. A double holds 17 significant digits at most; beyond them the digit string
// is filled with zeros instead of the expansion of the binary value.
struct Ziffern {
  std::string digits;
  int punkt = 0;
  bool negativ = false;
};

Ziffern Konvertiere(double value, int n) {
  Ziffern z;
  z.negativ = value < 0;
  if (value == 0) {
    z.digits.assign(static_cast<std::size_t>(n), '0');
    return z;
  }
  char buf[64];
  std::to_chars_result r;
  if (n >= 17) {
    r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, n - 1);
  }
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') z.digits.push_back(*p);
  }
  int exponent = 0;
  if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponent);
  z.punkt = exponent + 1;
  if (static_cast<int>(z.digits.size()) < n) z.digits.append(n - z.digits.size(), '0');
  return z;
}

// More digits than any caller asks for; keeps a wrong argument from building huge texts.
constexpr int kMaxZiffern = 400;

// Integer part, separator and fraction of n digits (the common text of FormatZahl and
// FormatZahlAuto).
std::string ZahlText(double value, int n, const Zahlenstil& stil) {
  Ziffern z = Konvertiere(value, n);
  // The callers refuse values with more than n integer digits; should one slip through, the
  // missing places are zeros rather than a shorter number.
  if (static_cast<int>(z.digits.size()) < z.punkt) z.digits.append(z.punkt - z.digits.size(), '0');
  std::string text;
  if (z.punkt > 0) {
    text = z.digits.substr(0, static_cast<std::size_t>(z.punkt));
  } else {
    text = "0";
  }
  text += stil.dezimaltrenner;
  if (z.punkt > 0) {
    text += z.digits.substr(static_cast<std::size_t>(z.punkt));
  } else {
    text.append(static_cast<std::size_t>(-z.punkt), '0');
    text += z.digits;
  }
  return text;
}

bool IstCLeerzeichen(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double RoundSignificant(double x, int n) {
  if (n > 30) return x;
  if (n <= 0 || x == 0) return 0;
  if (!std::isfinite(x)) return x;
  const double a = std::fabs(x);
  const int e = static_cast<int>(std::floor(std::log10(a)));
  const int k = n - 1 - e;
  // floor in double, not an integer cast: with 30 digits the mantissa exceeds every integer type.
  const double m = std::floor(Skaliere(a, k) + 0.5);
  const double r = Zurueckskaliere(m, k);
  return x < 0 ? -r : r;
}

double RoundDecimals(double x, int n) {
  if (n > 30) return x;
  if (n < 0) n = 0;
  if (x == 0) return 0;
  if (!std::isfinite(x)) return x;
  const double a = std::fabs(x);
  const double scaled = a * Zehnhoch(n);
  // So large that the scaling overflowed: such a number has no decimals left to round.
  if (!std::isfinite(scaled)) return x;
  const double r = std::floor(scaled + 0.5) / Zehnhoch(n);
  return x < 0 ? -r : r;
}

double SplitZahlExponent(double x, int* exponent, int k, int m, bool keepSmall) {
  const double a = std::fabs(x);
  double y = a;
  *exponent = 0;
  if (!std::isfinite(a)) return x;
  int count = 0;
  // A step of less than one power of ten would never bring y down.
  if (k >= 1) {
    const double grenze = Zehnhoch(k);
    const double faktor = Zehnhoch(-k);
    while (y > grenze) {
      y *= faktor;
      ++count;
    }
  }
  if (keepSmall && (count == 0 || (count == 1 && y <= 10))) {
    y = a;
  } else {
    *exponent = count * k;
  }

  int c = 0;
  const double obergrenze = Zehnhoch(m);
  if (y > obergrenze) {
    while (y > obergrenze) {
      y *= 0.1;
      ++c;
    }
  } else if (y > 0.00001) {
    while (y < obergrenze) {
      y *= 10;
      --c;
    }
    y *= 0.1;
    ++c;
  }
  const double r = Zurueckskaliere(std::floor(y + 0.5), -c);
  return x < 0 ? -r : r;
}

double GetLuftschichtWiderstand(double d, int direction) {
  if (direction < 0 || direction > 2) return 0;
  if (d < 1e-8) return 1e8;
  if (d < 0.01) return direction == 2 ? 0.15 : 0.14;
  if (d < 0.05) {
    switch (direction) {
      case 0: return 0.14 + 0.75 * (d - 0.01);
      case 1: return 0.14 + 0.5 * (d - 0.01);
      default: return 0.15 + 1.5 * (d - 0.01);
    }
  }
  if (d < 0.15) {
    switch (direction) {
      case 0: return 0.18 - 0.2 * (d - 0.05);
      case 1: return 0.16;
      default: return 0.21;
    }
  }
  return direction == 2 ? 0.21 : 0.16;
}

bool ParseZahl(std::string_view text, const Zahlenstil& stil, double* out) {
  const std::size_t len = text.size();
  std::size_t i = 0;
  while (i < len && IstCLeerzeichen(text[i])) ++i;

  bool negativ = false;
  if (i < len && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  std::string ganz;
  while (i < len && IstZiffer(text[i])) ganz.push_back(text[i++]);
  std::string bruch;
  const std::string_view trenner = stil.dezimaltrenner;
  if (!trenner.empty() && text.substr(i).starts_with(trenner)) {
    std::size_t j = i + trenner.size();
    std::string ziffern;
    while (j < len && IstZiffer(text[j])) ziffern.push_back(text[j++]);
    // "1," and ",5" are numbers, a separator alone is not.
    if (!ganz.empty() || !ziffern.empty()) {
      bruch = std::move(ziffern);
      i = j;
    }
  }
  if (ganz.empty() && bruch.empty()) {
    // Nothing read: no part of the text counts as consumed.
    *out = 0;
    return len == 0;
  }

  long exponent = 0;
  if (i < len && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegativ = false;
    if (j < len && (text[j] == '+' || text[j] == '-')) {
      expNegativ = text[j] == '-';
      ++j;
    }
    if (j < len && IstZiffer(text[j])) {
      while (j < len && IstZiffer(text[j])) {
        // Saturated: far beyond the range of a double either way.
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      if (expNegativ) exponent = -exponent;
      i = j;
    }
  }

  std::string normal = ganz.empty() ? "0" : ganz;
  if (!bruch.empty()) normal += "." + bruch;
  normal += "e" + std::to_string(exponent);
  double value = 0;
  const auto r = std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::general);
  bool gueltig = true;
  if (r.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow by the position of the first non-zero digit.
    const std::size_t erste = ganz.find_first_not_of('0');
    long groesse = 0;
    if (erste != std::string::npos) {
      groesse = static_cast<long>(ganz.size() - erste);
    } else {
      const std::size_t b = bruch.find_first_not_of('0');
      groesse = b == std::string::npos ? -100000 : -static_cast<long>(b);
    }
    value = 0;
    // A number too large for a double is refused rather than read as infinite.
    if (groesse + exponent > 0) gueltig = false;
  }
  *out = negativ ? -value : value;
  return gueltig && i == len;
}

bool FormatZahl(const double& value, std::string& out, int n, const Zahlenstil& stil) {
  if (n < 1 || n > kMaxZiffern || std::isnan(value) || value < 0 || value >= Zehnhoch(n) - 0.5) {
    return false;
  }
  std::string text = ZahlText(value, n, stil);
  // At most n digits and the separator; values below 1 lose their last digits here.
  if (text.size() > static_cast<std::size_t>(n) + stil.dezimaltrenner.size()) {
    text.resize(static_cast<std::size_t>(n) + stil.dezimaltrenner.size());
  }
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!stil.dezimaltrenner.empty() && text.ends_with(stil.dezimaltrenner)) {
    text.resize(text.size() - stil.dezimaltrenner.size());
  }
  out = std::move(text);
  return true;
}

bool FormatZahlAuto(const double& value, std::string& out, int k, const Zahlenstil& stil) {
  int d = k + 1;
  if (value >= 10) ++d;
  if (value >= 100) ++d;
  if (value >= 0.1 && value < 1) --d;
  if (value < 0.1) d -= 2;
  if (value == 0) ++d;
  if (d < 1 || d > kMaxZiffern || std::isnan(value) || value < 0 || value >= Zehnhoch(d) - 0.5) {
    return false;
  }
  std::string text = ZahlText(value, d, stil);
  // Just below 0.1 the single digit rounds up to "0,1"; with two decimals it shows as the
  // other values of that size.
  if (k == 2 && text == "0" + stil.dezimaltrenner + "1") text += "0";
  out = std::move(text);
  return true;
}

std::string FormatZahlKomma(double value, int n) {
  if (!std::isfinite(value)) return std::string();
  n = std::clamp(n, 1, kMaxZiffern);
  Ziffern z = Konvertiere(value, n);
  std::string text;
  if (z.punkt <= 0) {
    text = z.negativ ? "-0," : "0,";
    text.append(static_cast<std::size_t>(-z.punkt), '0');
    text += z.digits;
    while (text.back() == '0') text.pop_back();
    return text;
  }
  // More integer digits than significant ones: the missing places are zeros, so that the
  // text keeps the magnitude of the number (123456 with 3 digits is "123000,0").
  if (static_cast<int>(z.digits.size()) < z.punkt) z.digits.append(z.punkt - z.digits.size(), '0');
  text = z.digits.substr(0, static_cast<std::size_t>(z.punkt));
  text += ',';
  text += z.digits.substr(static_cast<std::size_t>(z.punkt));
  while (text.back() == '0') text.pop_back();
  text += '0';
  if (z.negativ) text.insert(text.begin(), '-');
  return text;
}

bool FormatZahlLocale(std::string& text, bool cut, int digits, const Zahlenstil& stil) {
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', '.');

  // Only a plain number is formatted: an optional leading minus, digits, one decimal point.
  std::size_t i = 0;
  bool negativ = false;
  if (i < s.size() && s[i] == '-') {
    negativ = true;
    ++i;
  }
  std::string ganz, bruch;
  while (i < s.size() && IstZiffer(s[i])) ganz.push_back(s[i++]);
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IstZiffer(s[i])) bruch.push_back(s[i++]);
  }
  if (i != s.size() || (ganz.empty() && bruch.empty())) {
    text.clear();
    return false;
  }

  const std::size_t stellen = static_cast<std::size_t>(std::max(0, stil.nachkommastellen));
  bool aufrunden = false;
  if (bruch.size() > stellen) {
    aufrunden = bruch[stellen] >= '5';
    bruch.resize(stellen);
  }
  bruch.append(stellen - bruch.size(), '0');
  if (ganz.empty()) ganz = "0";
  if (aufrunden) {
    // Add one unit of the last kept place, carrying through the fraction into the integer.
    std::string alle = ganz + bruch;
    std::size_t pos = alle.size();
    bool uebertrag = true;
    while (uebertrag && pos > 0) {
      --pos;
      if (alle[pos] == '9') {
        alle[pos] = '0';
      } else {
        ++alle[pos];
        uebertrag = false;
      }
    }
    if (uebertrag) alle.insert(alle.begin(), '1');
    ganz = alle.substr(0, alle.size() - stellen);
    bruch = alle.substr(alle.size() - stellen);
  }
  const std::size_t erste = ganz.find_first_not_of('0');
  ganz = erste == std::string::npos ? "0" : ganz.substr(erste);

  std::string gruppiert;
  if (ganz == "0" && !stil.fuehrendeNull && stellen > 0) {
    gruppiert.clear();
  } else if (stil.gruppengroesse > 0 && !stil.tausendertrenner.empty()) {
    const std::size_t g = static_cast<std::size_t>(stil.gruppengroesse);
    const std::size_t kopf = ganz.size() % g == 0 ? g : ganz.size() % g;
    gruppiert = ganz.substr(0, kopf);
    for (std::size_t p = kopf; p < ganz.size(); p += g) {
      gruppiert += stil.tausendertrenner;
      gruppiert += ganz.substr(p, g);
    }
  } else {
    gruppiert = ganz;
  }

  std::string formatiert = negativ ? stil.minus : std::string();
  formatiert += gruppiert;
  if (stellen > 0) formatiert += stil.dezimaltrenner + bruch;

  if (cut) {
    // What follows the integer part: the separator and the decimals.
    const std::size_t schwanz = stellen > 0 ? stil.dezimaltrenner.size() + stellen : 0;
    const std::size_t q = stellen > 0 ? formatiert.find(stil.dezimaltrenner) : std::string::npos;
    const long qpos = q == std::string::npos ? -1 : static_cast<long>(q);
    if (digits < 0 || qpos >= digits) {
      formatiert.resize(formatiert.size() - schwanz);
    } else {
      const long behalten = static_cast<long>(formatiert.size()) - qpos + 1;
      if (behalten < static_cast<long>(formatiert.size())) {
        formatiert.resize(static_cast<std::size_t>(behalten));
      }
    }
  }
  // Decided on the text as it stands: cutting may leave a zero of a value that was none.
  text = OhneNullVorzeichen(std::move(formatiert), stil.minus);
  return true;
}

std::string OhneNullVorzeichen(std::string text, std::string_view minus) {
  if (minus.empty() || !text.starts_with(minus)) return text;
  // The mantissa decides: an exponent's digits do not make a number other than zero.
  const std::string_view zahl = std::string_view(text).substr(0, text.find_first_of("eE"));
  if (zahl.find('0') != std::string_view::npos && zahl.find_first_of("123456789") == std::string_view::npos)
    text.erase(0, minus.size());
  return text;
}

std::string GeldText(double wert, const Zahlenstil& stil) {
  // The largest double takes 309 digits before the point.
  char puffer[400];
  std::snprintf(puffer, sizeof puffer, "%.0f", std::isfinite(wert) ? std::round(wert) : wert);
  const std::string roh = OhneNullVorzeichen(puffer);
  std::string text = roh;
  if (!FormatZahlLocale(text, true, -1, stil)) text = roh;
  return text;
}

std::string AnzahlText(std::int64_t anzahl, const Zahlenstil& stil) {
  const std::string roh = std::to_string(anzahl);
  std::string text = roh;
  if (!FormatZahlLocale(text, true, -1, stil)) text = roh;
  return text;
}

namespace {

// The value to two decimals in the style, or its plain text where the style cannot take it (not
// a finite number).
std::string ZweiDezimalen(double wert, const Zahlenstil& stil) {
  // The largest double takes 309 digits before the point.
  char puffer[400];
  std::snprintf(puffer, sizeof puffer, "%.2f", wert);
  std::string text = puffer;
  const std::string roh = text;
  Zahlenstil zwei = stil;
  zwei.nachkommastellen = 2;
  if (!FormatZahlLocale(text, false, 0, zwei)) return roh;
  return text;
}

}  // namespace

std::string ZahlText(double wert, const Zahlenstil& stil) {
  std::string text = ZweiDezimalen(wert, stil);
  // Only the digits the figure has: 32.4 reads "32,4", not "32,40".
  if (const std::size_t komma = text.rfind(stil.dezimaltrenner);
      std::isfinite(wert) && !stil.dezimaltrenner.empty() && komma != std::string::npos) {
    std::size_t ende = text.size();
    while (ende > komma + stil.dezimaltrenner.size() && text[ende - 1] == '0') --ende;
    if (ende == komma + stil.dezimaltrenner.size()) ende = komma;
    text.resize(ende);
  }
  return text;
}

std::string WertText(double wert, const Zahlenstil& stil) { return ZahlText(RoundSignificant(wert, 3), stil); }

std::string GeldProFlaecheText(double wert, const Zahlenstil& stil) { return ZweiDezimalen(wert, stil); }

std::string FormatFeldwert(double value, Feldgenauigkeit genauigkeit, const Zahlenstil& stil) {
  double v = value;
  if (genauigkeit.dezimalen >= 0) v = RoundDecimals(v, genauigkeit.dezimalen);
  // Fifteen digits are what the text below keeps anyway.
  if (genauigkeit.signifikant < 15) v = RoundSignificant(v, genauigkeit.signifikant);
  // What rounds to nothing has no sign.
  if (v == 0) v = 0;
  char puffer[400];
  std::snprintf(puffer, sizeof puffer, "%.15g", v);
  std::string text = puffer;
  const auto punkt = text.find('.');
  if (punkt != std::string::npos) text.replace(punkt, 1, stil.dezimaltrenner);
  return text;
}

std::string FormatInt(const int& value) { return std::to_string(value); }
