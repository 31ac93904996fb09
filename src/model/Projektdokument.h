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
// The ends of the messages "Die Datei <path> ..." for a file that could not be opened or
// written for no reason of its own (missing, no access, the disk); the other messages of
// Oeffne and Speichere name what is wrong with the file.
inline constexpr const char* kNichtGeoeffnet = " konnte nicht geöffnet werden.";
inline constexpr const char* kNichtGeschrieben = " konnte nicht geschrieben werden.";

std::vector<std::uint8_t> Schreibe(Haus& haus, const DOptionen& optionen);

// Reads a document. On success returns the building and sets `optionen`; on failure returns
// null, leaves `optionen` unchanged and puts the message for the user into `fehler`.
std::unique_ptr<Haus> Lese(std::span<const std::uint8_t> bytes, DOptionen& optionen,
                           std::string* fehler = nullptr);

// Checks the values of a building just read that later index or size something; false with
// a reason (for tests and diagnostics) when one is out of range.
bool Pruefe(const Haus& haus, std::string* grund = nullptr);

// No document the program writes is larger; a larger file is not opened.
inline constexpr std::uint64_t kMaxDokumentgroesse = 64u << 20;

// Writes the document into a temporary file beside the file (`TempPfad`), syncs it to the disk
// and renames it over the file only when the whole document was written; the old file stays
// untouched otherwise. The file keeps its permissions; a symbolic link is written through to
// its target and stays a link; a read-only file is refused.
// When the system refused a step (no permission, a full disk, a missing folder), the message
// ends with kNichtGeschrieben and `fehlernummer` gets the system's error number, else 0.
bool Speichere(const std::string& path, Haus& haus, const DOptionen& optionen, std::string* fehler = nullptr,
               int* fehlernummer = nullptr);
// Why the system refused to write, in the user's words.
std::string Schreibursache(int fehlernummer);
// The temporary file of a save of the file ziel.
std::string TempPfad(const std::string& ziel);
// Removes the temporary file that a save of the document at path left behind when it was cut
// short (the program was killed); the temporary file of a save still writing stays. The
// caller makes sure that no running program has the document open. True when one was removed.
bool EntferneTempdatei(const std::string& path);

// Reads the document file. Anything that is not a regular file of at most kMaxDokumentgroesse
// bytes is refused unread; no failure escapes as an exception.
std::unique_ptr<Haus> Oeffne(const std::string& path, DOptionen& optionen, std::string* fehler = nullptr);

}  // namespace Projektdokument
