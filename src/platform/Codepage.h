#pragma once

#include <string>
#include <string_view>

// Conversion between the UTF-8 texts held in memory and the Windows code page 1252 that the
// project document stores.
namespace Codepage {

// Every byte maps to one character: the five bytes that 1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so that every byte string
// survives a round trip through UTF-8 unchanged.
std::string FromCp1252(std::string_view bytes);

// Characters that 1252 cannot hold are written as "?"; unmappable counts them (may be null).
// Malformed UTF-8 counts as unmappable too, one "?" per bad byte.
std::string ToCp1252(std::string_view utf8, int* unmappable = nullptr);

// UTF-16 code units (the wide text form of old documents) to UTF-8. Unpaired surrogates
// become U+FFFD.
std::string FromUtf16(std::u16string_view text);

}  // namespace Codepage
