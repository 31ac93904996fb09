#pragma once

#include <cstdint>
#include <string>

// What a document file on disk was when this program last read or wrote it: its size, its
// modification time and a checksum of its bytes. Two programs on one file would otherwise
// overwrite each other's saved work without a word; the time alone misses two writes within
// the file system's clock step, the checksum does not.
struct Dateistand {
  bool vorhanden = false;
  std::uintmax_t groesse = 0;
  std::int64_t zeit = 0;  // nanoseconds since the epoch
  std::uint64_t pruefsumme = 0;

  // The state of the file now; not vorhanden when it cannot be read.
  static Dateistand Von(const std::string& pfad);

  friend bool operator==(const Dateistand&, const Dateistand&) = default;
};

// Whether the file was changed by someone else since bekannt was taken: a file that was not
// known, or that is gone now, holds nothing that saving would destroy.
bool AndersAlsBekannt(const Dateistand& bekannt, const Dateistand& jetzt);
