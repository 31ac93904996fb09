/*
 * Resolves the /proc/self/exe link and cuts the resulting path at its last separator.
 */
#include "platform/ProgrammVerzeichnis.h"

#include <unistd.h>

#include <climits>
#include <vector>

std::string ProgrammVerzeichnisAus(const std::string& executablePath) {
  const auto pos = executablePath.find_last_of("/\\");
  if (pos == std::string::npos) return {};
  return executablePath.substr(0, pos);
}

std::string GetProgrammVerzeichnis() {
  std::vector<char> buf(PATH_MAX + 1);
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  // readlink truncates silently, so a result filling all PATH_MAX bytes may be incomplete and
  // counts as failure.
  if (n <= 0 || static_cast<size_t>(n) >= buf.size() - 1) return {};
  return ProgrammVerzeichnisAus(std::string(buf.data(), static_cast<size_t>(n)));
}
