#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A failure of an XML operation other than parsing: a required cursor position that is
// missing, a document that cannot be saved, a name or a value that cannot be used. It carries
// the failure code of the operation.
class XmlError : public std::runtime_error {
 public:
  static constexpr std::uint32_t kPointer = 0x80004003u;  // no node where one is required
  static constexpr std::uint32_t kFail = 0x80004005u;     // the operation failed
  static constexpr std::uint32_t kTypeMismatch = 0x80020005u;
  static constexpr std::uint32_t kOverflow = 0x8002000Au;

  XmlError(std::uint32_t code, const std::string& what) : std::runtime_error(what), m_code(code) {}

  std::uint32_t GetCode() const { return m_code; }

 private:
  std::uint32_t m_code;
};
