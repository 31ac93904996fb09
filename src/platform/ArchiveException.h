#pragma once

#include <stdexcept>
#include <string>

// The archive's error: raised while a document is read or written. The document layer turns
// it into the class library's message for the user; nothing below shows anything.
class ArchiveException : public std::runtime_error {
 public:
  enum Cause {
    EndOfFile,    // the document ends early, or a length or count exceeds what remains
    BadClass,     // an unknown class name, or a class that the list cannot hold
    BadSchema,    // a schema other than the class's own
    BadIndex,     // a tag that refers to nothing read before, or to the wrong kind of item
    BadValue,     // a value that cannot stand where it was read
    WriteFailed,  // the bytes could not be written
  };

  ArchiveException(Cause cause, const std::string& detail) : std::runtime_error(detail), m_cause(cause) {}

  Cause GetCause() const { return m_cause; }

 private:
  Cause m_cause;
};
