#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArchiveException.h"
#include "platform/Persistent.h"

// The binary object archive of the project document: little-endian primitives, texts with a
// length prefix in code page 1252 and counts with their escape word. An archive either loads
// from a byte buffer that it holds in full (so every length can be checked against the bytes
// that remain) or stores into a growing byte buffer.
//
// Objects (records of the persistent classes, see platform/Persistent.h) are written with a
// class header at the first occurrence of their class in the archive (tag word 0xFFFF, schema
// word, name length word, name) and with the class tag 0x8000 | index afterwards; from index
// 0x7FFF on the tag is the word 0x7FFF followed by the double word 0x80000000 | index. One table
// numbers every new class and every object from 1 in the order in which they are written (0 is
// the null object).
class Archive {
 public:
  enum Mode { Load, Store };

  // Values that records of lower levels read while a document is read (or written): the
  // document's format version and the building's north angle.
  struct Context {
    int version = 10;
    double nordwinkel = 0.0;
    // The root record of the document that is read or written (the building): records of
    // lower levels (the roofs) reach it while the document is read.
    Persistent* dokument = nullptr;
  };

  // A storing archive.
  Archive();
  // A loading archive over a copy of the bytes.
  explicit Archive(std::span<const std::uint8_t> bytes);
  explicit Archive(std::string_view bytes);

  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  virtual ~Archive() = default;

  bool IsLoading() const { return m_mode == Load; }
  bool IsStoring() const { return m_mode == Store; }

  Context& GetContext() { return m_context; }
  const Context& GetContext() const { return m_context; }

  // Storing.
  void WriteByte(std::uint8_t v);
  void WriteWord(std::uint16_t v);
  void WriteDWord(std::uint32_t v);
  void WriteInt(std::int32_t v);
  void WriteDouble(double v);
  void WriteBytes(const void* data, std::size_t size);
  // Writes a UTF-8 text in code page 1252; returns how many characters 1252 could not hold
  // (each written as "?"). The total is also kept in GetUnmappableCount().
  int WriteString(std::string_view utf8);
  void WriteCount(std::size_t count);

  // Loading. Each raises ArchiveException(EndOfFile) when the bytes run out.
  std::uint8_t ReadByte();
  std::uint16_t ReadWord();
  std::uint32_t ReadDWord();
  std::int32_t ReadInt();
  double ReadDouble();
  void ReadBytes(void* data, std::size_t size);
  // Reads a text (also the wide form of old documents) and returns it as UTF-8.
  std::string ReadString();
  // Reads a count; minItemBytes is the least number of bytes that one counted item occupies,
  // so that a count that cannot fit in the remaining bytes is refused before anything is
  // allocated for it.
  std::size_t ReadCount(std::size_t minItemBytes = 1);

  // Objects. WriteObject writes the tag and then the object's own fields; a null object is the
  // word 0. ReadObject reads one object that must be of the class expected (or derived from
  // it) and returns it owned by the caller. A null tag, a reference to an object read before,
  // an unknown or unexpected class, or a schema other than the class's own raise
  // ArchiveException; a document is never trusted.
  void WriteObject(const Persistent* object);
  std::unique_ptr<Persistent> ReadObject(const PersistentClass& expected);
  template <class T>
  std::unique_ptr<T> ReadObject() {
    std::unique_ptr<Persistent> object = ReadObject(T::StaticClass());
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
  }
  // Entries of the index table so far (classes and objects), for tests and diagnostics.
  std::uint32_t GetMapCount() const { return m_mapCount; }

  // Both directions, for the Serialize routines of the records.
  void Serialize(std::int32_t& v) { IsStoring() ? WriteInt(v) : void(v = ReadInt()); }
  void Serialize(double& v) { IsStoring() ? WriteDouble(v) : void(v = ReadDouble()); }
  void Serialize(std::uint8_t& v) { IsStoring() ? WriteByte(v) : void(v = ReadByte()); }
  void Serialize(std::string& v) { IsStoring() ? void(WriteString(v)) : void(v = ReadString()); }

  std::size_t GetRemaining() const { return m_data.size() - m_pos; }
  std::size_t GetPosition() const { return m_pos; }
  const std::vector<std::uint8_t>& GetBuffer() const { return m_data; }
  int GetUnmappableCount() const { return m_unmappable; }

 private:
  void Need(std::size_t n) const;
  void RequireLoading() const;
  void RequireStoring() const;
  void WriteClassTag(std::uint32_t index);
  std::uint32_t NextMapIndex();
  const PersistentClass& ReadNewClass();

  Mode m_mode;
  std::vector<std::uint8_t> m_data;
  std::size_t m_pos = 0;
  int m_unmappable = 0;
  Context m_context;

  // The index table. Entry 0 is the null object; the numbering is shared by both directions.
  std::uint32_t m_mapCount = 1;
  std::map<const PersistentClass*, std::uint32_t> m_storedClasses;
  // Loading: per entry the class it names, or nullptr for an object entry.
  std::vector<const PersistentClass*> m_loadedEntries{nullptr};
};
