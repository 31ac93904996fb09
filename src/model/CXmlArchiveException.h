#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// A document or a text that could not be parsed: the parser's error code, where it stopped
// and why.
class CXmlArchiveException : public std::runtime_error {
 public:
  CXmlArchiveException(std::uint32_t errorCode, int line, int linePos, std::string reason,
                       std::string fileName = {});

  std::uint32_t GetErrorCode() const { return m_errorCode; }
  int GetLine() const { return m_line; }
  int GetLinePos() const { return m_linePos; }
  const std::string& GetReason() const { return m_reason; }
  const std::string& GetFileName() const { return m_fileName; }

  // "Error 0x%.8X in file %s, line %d, position %d\r\nReason: %s".
  std::string GetErrorMessage() const;
  // The same message cut to the buffer (terminator included); sets *helpContext to 0 when
  // asked. Always true.
  bool GetErrorMessage(char* buffer, std::size_t size, unsigned* helpContext = nullptr) const;

 private:
  std::uint32_t m_errorCode;
  int m_line;
  int m_linePos;
  std::string m_reason;
  std::string m_fileName;
};
