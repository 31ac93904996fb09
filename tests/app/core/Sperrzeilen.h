#pragma once

// The lines of a document's mark as a test can know them.

#include <sstream>
#include <string>

// The lines of a mark without the time each was taken at, which a test does not know to the
// second: the process id, its start time and the host; a line that is not such a line stays
// whole.
inline std::string OhneZeit(const std::string& marke) {
  std::istringstream in(marke);
  std::string zeile, text;
  while (std::getline(in, zeile)) {
    std::istringstream felder(zeile);
    std::string pid, start, host;
    text += felder >> pid >> start >> host ? pid + ' ' + start + ' ' + host + '\n' : zeile + '\n';
  }
  return text;
}
