#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A value written to or read from an XML document: nothing, a 16-bit or 32-bit integer, a
// single or double real, or a text (UTF-8). Numbers become texts with a decimal point in every
// locale, and texts are read back as numbers the same way.
using XmlWert = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string>;

inline bool IsLeer(const XmlWert& v) { return std::holds_alternative<std::monostate>(v); }

// The text of the value; empty for nothing.
std::string XmlText(const XmlWert& v);

// The text read as a number: digits with an optional sign, reals with a decimal point (and an
// exponent); surrounding white space is allowed. Nothing reads as 0. Raise XmlError when the
// text is no number or out of range.
std::int32_t XmlZuInt(const XmlWert& v);
double XmlZuDouble(const XmlWert& v);
// The text itself, or the number as text; nothing reads as an empty text.
std::string XmlZuText(const XmlWert& v);
