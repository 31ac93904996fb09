/*
 * Turns a parse error into one readable message, offered as a string or cut to fit a caller's
 * buffer. The constructor builds the text for what(), and GetErrorMessage rebuilds it from the
 * stored fields; both go through Format, so the two texts agree.
 */
#include "model/CXmlArchiveException.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

std::string Format(std::uint32_t code, const std::string& file, int line, int pos, const std::string& reason) {
  const char* pattern = "Error 0x%.8X in file %s, line %d, position %d\r\nReason: %s";
  // The first pass only measures. The second may write size() + 1 bytes because the terminator
  // lands on the string's own closing null.
  const int n =
      std::snprintf(nullptr, 0, pattern, static_cast<unsigned>(code), file.c_str(), line, pos, reason.c_str());
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  std::snprintf(out.data(), out.size() + 1, pattern, static_cast<unsigned>(code), file.c_str(), line, pos,
                reason.c_str());
  return out;
}

}  // namespace

// The base is initialised before the members, so Format reads both strings before they are moved
// from.
CXmlArchiveException::CXmlArchiveException(std::uint32_t errorCode, int line, int linePos, std::string reason,
                                           std::string fileName)
    : std::runtime_error(Format(errorCode, fileName, line, linePos, reason)),
      m_errorCode(errorCode),
      m_line(line),
      m_linePos(linePos),
      m_reason(std::move(reason)),
      m_fileName(std::move(fileName)) {}

std::string CXmlArchiveException::GetErrorMessage() const {
  return Format(m_errorCode, m_fileName, m_line, m_linePos, m_reason);
}

bool CXmlArchiveException::GetErrorMessage(char* buffer, std::size_t size, unsigned* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (buffer && size > 0) {
    const std::string message = GetErrorMessage();
    // One byte stays reserved for the terminator: a buffer of 10 takes at most 9 bytes of text.
    const std::size_t n = std::min(size - 1, message.size());
    std::memcpy(buffer, message.data(), n);
    buffer[n] = '\0';
  }
  return true;
}
