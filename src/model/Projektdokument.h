#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class DOptionen;
class Haus;

// The project document: the building record followed by the program options. A document is
// untrusted input: reading goes into a new building and new options, which are checked before
// the caller gets them; nothing of a failed read reaches the caller.
namespace Projektdokument {

// The class library's message for a document that cannot be read.
inline constexpr const char* kUnerwartetesFormat = "Unerwartetes Dateiformat.";

std::vector<std::uint8_t> Schreibe(Haus& haus, const DOptionen& optionen);

// Reads a document. On success returns the building and sets `optionen`; on failure returns
// null, leaves `optionen` unchanged and puts the message for the user into `fehler`.
std::unique_ptr<Haus> Lese(std::span<const std::uint8_t> bytes, DOptionen& optionen,
                           std::string* fehler = nullptr);

// Checks the values of a building just read that later index or size something; false with
// a reason (for tests and diagnostics) when one is out of range.
bool Pruefe(const Haus& haus, std::string* grund = nullptr);

// Writes the document into a temporary file in the same folder and renames it over `path`
// only when the whole document was written; the old file stays untouched otherwise.
bool Speichere(const std::string& path, Haus& haus, const DOptionen& optionen,
               std::string* fehler = nullptr);

std::unique_ptr<Haus> Oeffne(const std::string& path, DOptionen& optionen,
                             std::string* fehler = nullptr);

}  // namespace Projektdokument
