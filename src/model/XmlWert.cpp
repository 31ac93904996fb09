/*
 * Converts between the alternatives of an XmlWert and text, independent of the locale because it
 * uses to_chars and from_chars. The number readers return stored numbers directly where the type
 * allows, and send everything else through XmlText, Trim and a parse that must consume the whole
 * text.
 */
#include "model/XmlWert.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "model/XmlError.h"

namespace {

// The general format drops trailing zeros: 0.1f with 7 digits gives "0.1". to_chars writes no
// terminator, so r.ptr marks the end.
template <class T>
std::string Zahl(T v, int precision) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
  return std::string(buf, r.ptr);
}

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string XmlText(const XmlWert& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int16_t i) const { return std::to_string(i); }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    // As many digits as the type holds, then the shortest form.
    std::string operator()(float f) const { return Zahl(f, 7); }
    std::string operator()(double d) const { return Zahl(d, 15); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, v);
}

std::string XmlZuText(const XmlWert& v) { return XmlText(v); }

std::int32_t XmlZuInt(const XmlWert& v) {
  if (IsLeer(v)) return 0;
  if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  // Trim returns a view into this string, so it must stay alive until parsing ends. Reals come
  // here too: 3.0 becomes "3" and passes, 3.5 leaves ".5" over and raises kTypeMismatch.
  const std::string text = XmlText(v);
  std::string_view s = Trim(text);
  // from_chars accepts a minus sign but no plus.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  // Parsing in 64 bits lets 3000000000 be read and then reported as kOverflow.
  std::int64_t value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  // Too many digits are still consumed completely, so such a text passes this test and reaches the
  // overflow branch.
  if (s.empty() || r.ec == std::errc::invalid_argument || r.ptr != s.data() + s.size()) {
    throw XmlError(XmlError::kTypeMismatch, "no integer: " + text);
  }
  if (r.ec == std::errc::result_out_of_range || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw XmlError(XmlError::kOverflow, "integer out of range: " + text);
  }
  return static_cast<std::int32_t>(value);
}

double XmlZuDouble(const XmlWert& v) {
  if (IsLeer(v)) return 0;
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* f = std::get_if<float>(&v)) return *f;
  if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  const std::string text = XmlText(v);
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || r.ec == std::errc::invalid_argument || r.ptr != s.data() + s.size()) {
    throw XmlError(XmlError::kTypeMismatch, "no number: " + text);
  }
  // Reached by a well-formed number that no double can hold, such as "1e999".
  if (r.ec == std::errc::result_out_of_range) {
    throw XmlError(XmlError::kOverflow, "number out of range: " + text);
  }
  return value;
}
