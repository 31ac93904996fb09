/*
 * Takes a snapshot of a file's size, modification time and content hash, and compares two such
 * snapshots to tell whether the file changed between them.
 */
#include "app/core/Dateistand.h"

#include <sys/stat.h>

#include <fstream>

namespace {

// FNV-1a over the bytes: cheap, and a change of any byte shows.
std::uint64_t Pruefsumme(std::istream& in) {
  std::uint64_t h = 14695981039346656037ull;
  char puffer[1 << 16];
  while (in) {
    in.read(puffer, sizeof puffer);
    // The last block is usually shorter than the buffer and puts the stream into a failed state,
    // yet gcount still gives its bytes, so the tail is hashed too.
    const std::streamsize n = in.gcount();
    for (std::streamsize i = 0; i < n; ++i) {
      h ^= static_cast<unsigned char>(puffer[i]);
      h *= 1099511628211ull;
    }
  }
  return h;
}

}  // namespace

Dateistand Dateistand::Von(const std::string& pfad) {
  Dateistand s;
  struct stat st {};
  if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
  std::ifstream in(pfad, std::ios::binary);
  if (!in) return s;
  s.vorhanden = true;
  s.groesse = static_cast<std::uintmax_t>(st.st_size);
  s.zeit = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.pruefsumme = Pruefsumme(in);
  return s;
}

bool AndersAlsBekannt(const Dateistand& bekannt, const Dateistand& jetzt) {
  if (!bekannt.vorhanden || !jetzt.vorhanden) return false;
  return !(bekannt == jetzt);
}
