/*
 * Converts text by way of single code points: bytes or UTF-16 units are turned into a code point
 * and encoded as UTF-8, and UTF-8 is decoded and looked up as a byte. One table serves both
 * directions for 0x80 to 0x9F; the other bytes equal their code points. Bad input yields a
 * replacement character, not an error.
 */
#include "platform/Codepage.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80-0x9F in code page 1252; the undefined ones keep their value.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80];
  return b;
}

// Returns -1 when no byte fits. U+20AC gives 0x80, while U+0080 itself gives -1, because the table
// holds another character in that place.
int CodePointToByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[static_cast<size_t>(i)] == cp) return 0x80 + i;
  }
  return -1;
}

// Example: U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at pos; returns false (and advances by one byte) when malformed.
bool DecodeUtf8(std::string_view s, size_t& pos, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int len = 0;
  // The least code point that needs this many bytes. It exposes overlong forms: C0 80 decodes to
  // 0, which is below 0x80, and is refused.
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    ++pos;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    ++pos;
    return false;
  }
  if (pos + static_cast<size_t>(len) > s.size()) {
    ++pos;
    return false;
  }
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      // Skips only the lead byte, so the byte that broke the sequence is decoded afresh: E2 41
      // becomes "?A" in ToCp1252.
      ++pos;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return false;
  }
  pos += static_cast<size_t>(len);
  return true;
}

}  // namespace

namespace Codepage {

// The cast to unsigned char matters where char is signed: byte 0xFC would otherwise turn into a
// negative value and a wrong code point.
std::string FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string ToCp1252(std::string_view utf8, int* unmappable) {
  std::string out;
  out.reserve(utf8.size());
  int bad = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    int b = -1;
    // b stays -1 if decoding fails, so malformed bytes and unmappable characters share the "?"
    // branch.
    if (DecodeUtf8(utf8, pos, cp)) b = CodePointToByte(cp);
    if (b < 0) {
      out += '?';
      ++bad;
    } else {
      out += static_cast<char>(b);
    }
  }
  if (unmappable) *unmappable = bad;
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace Codepage
