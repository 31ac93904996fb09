/*
 * Stores and loads a document as one byte buffer: writing appends to the buffer's end, reading
 * moves a position forward after checking how many bytes are left. Multi-byte values are built
 * from single bytes, so the stored order doesn't depend on the machine. Objects build on these
 * primitives: a tag names or refers to the class, then the object's own Serialize moves its fields
 * through the same archive and may nest further objects. Storing and loading must number classes
 * and objects in the same order, because later class tags are only indexes into that numbering.
 */
#include "platform/Archive.h"

#include <cstring>
#include <limits>

#include "platform/Codepage.h"

Archive::Archive() : m_mode(Store) {}

Archive::Archive(std::span<const std::uint8_t> bytes) : m_mode(Load), m_data(bytes.begin(), bytes.end()) {}

Archive::Archive(std::string_view bytes)
    : m_mode(Load),
      m_data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
             reinterpret_cast<const std::uint8_t*>(bytes.data()) + bytes.size()) {}

void Archive::RequireLoading() const {
  if (m_mode != Load) throw ArchiveException(ArchiveException::BadValue, "archive is not loading");
}

void Archive::RequireStoring() const {
  if (m_mode != Store) throw ArchiveException(ArchiveException::BadValue, "archive is not storing");
}

// Compares against the remaining bytes instead of adding n to m_pos, which could wrap for a huge
// n. The subtraction can't wrap, since m_pos moves only after this check has passed.
void Archive::Need(std::size_t n) const {
  RequireLoading();
  if (n > m_data.size() - m_pos) {
    throw ArchiveException(ArchiveException::EndOfFile, "unexpected end of document");
  }
}

void Archive::WriteBytes(const void* data, std::size_t size) {
  RequireStoring();
  const auto* p = static_cast<const std::uint8_t*>(data);
  m_data.insert(m_data.end(), p, p + size);
}

void Archive::WriteByte(std::uint8_t v) { WriteBytes(&v, 1); }

void Archive::WriteWord(std::uint16_t v) {
  const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
  WriteBytes(b, 2);
}

void Archive::WriteDWord(std::uint32_t v) {
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  WriteBytes(b, 4);
}

void Archive::WriteInt(std::int32_t v) { WriteDWord(static_cast<std::uint32_t>(v)); }

// Copies the bit pattern with memcpy, as reading a double through an integer pointer would be
// undefined. The low half goes first: 1.0 is stored as 00 00 00 00 00 00 F0 3F.
void Archive::WriteDouble(double v) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof v);
  WriteDWord(static_cast<std::uint32_t>(bits));
  WriteDWord(static_cast<std::uint32_t>(bits >> 32));
}

// The prefix counts the converted bytes, not the UTF-8 ones. 254 bytes take the prefix FE, 255
// take FF FF 00 and 300 take FF 2C 01. A length of 0xFFFE already needs the double word, because
// that word marks a wide text to ReadString.
int Archive::WriteString(std::string_view utf8) {
  int bad = 0;
  const std::string bytes = Codepage::ToCp1252(utf8, &bad);
  const std::size_t len = bytes.size();
  if (len < 0xFF) {
    WriteByte(static_cast<std::uint8_t>(len));
  } else if (len < 0xFFFE) {
    WriteByte(0xFF);
    WriteWord(static_cast<std::uint16_t>(len));
  } else {
    if (len > std::numeric_limits<std::uint32_t>::max()) {
      throw ArchiveException(ArchiveException::WriteFailed, "text too long");
    }
    WriteByte(0xFF);
    WriteWord(0xFFFF);
    WriteDWord(static_cast<std::uint32_t>(len));
  }
  WriteBytes(bytes.data(), len);
  m_unmappable += bad;
  return bad;
}

// 0xFFFF is the escape word, so a count of 65535 is itself written in the long form. Unlike in
// text lengths, 0xFFFE is an ordinary count here.
void Archive::WriteCount(std::size_t count) {
  if (count < 0xFFFF) {
    WriteWord(static_cast<std::uint16_t>(count));
  } else {
    if (count > std::numeric_limits<std::uint32_t>::max()) {
      throw ArchiveException(ArchiveException::WriteFailed, "count too large");
    }
    WriteWord(0xFFFF);
    WriteDWord(static_cast<std::uint32_t>(count));
  }
}

void Archive::ReadBytes(void* data, std::size_t size) {
  Need(size);
  // An empty read may come with null pointers, which memcpy doesn't allow even for size 0.
  if (size) std::memcpy(data, m_data.data() + m_pos, size);
  m_pos += size;
}

std::uint8_t Archive::ReadByte() {
  Need(1);
  return m_data[m_pos++];
}

std::uint16_t Archive::ReadWord() {
  Need(2);
  const std::uint16_t v = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
  m_pos += 2;
  return v;
}

std::uint32_t Archive::ReadDWord() {
  Need(4);
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  const std::uint32_t v = static_cast<std::uint32_t>(m_data[m_pos]) |
                          (static_cast<std::uint32_t>(m_data[m_pos + 1]) << 8) |
                          (static_cast<std::uint32_t>(m_data[m_pos + 2]) << 16) |
                          (static_cast<std::uint32_t>(m_data[m_pos + 3]) << 24);
  m_pos += 4;
  return v;
}

std::int32_t Archive::ReadInt() { return static_cast<std::int32_t>(ReadDWord()); }

double Archive::ReadDouble() {
  const std::uint64_t lo = ReadDWord();
  const std::uint64_t hi = ReadDWord();
  const std::uint64_t bits = lo | (hi << 32);
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::string Archive::ReadString() {
  // Length: a byte below 0xFF; else 0xFF and a word below 0xFFFE; else 0xFF 0xFFFF and a
  // double word. The word 0xFFFE marks the wide form: the length follows again by the same
  // rule, then two bytes per character.
  bool wide = false;
  std::uint32_t len = ReadByte();
  if (len == 0xFF) {
    len = ReadWord();
    if (len == 0xFFFE) {
      wide = true;
      len = ReadByte();
      if (len == 0xFF) {
        len = ReadWord();
        if (len == 0xFFFF) len = ReadDWord();
        else if (len == 0xFFFE) throw ArchiveException(ArchiveException::BadValue, "bad text length");
      }
    } else if (len == 0xFFFF) {
      len = ReadDWord();
    }
  }
  if (wide) {
    // Widened before doubling: in 32-bit arithmetic a length of 0x80000000 would double to 0 and
    // pass the check. Need then runs before the string is allocated, so a false length can't claim
    // memory.
    const std::size_t bytes = static_cast<std::size_t>(len) * 2;
    Need(bytes);
    std::u16string text(len, u'\0');
    for (std::uint32_t i = 0; i < len; ++i) {
      text[i] = static_cast<char16_t>(m_data[m_pos + 2 * i] | (m_data[m_pos + 2 * i + 1] << 8));
    }
    m_pos += bytes;
    return Codepage::FromUtf16(text);
  }
  Need(len);
  std::string_view raw(reinterpret_cast<const char*>(m_data.data() + m_pos), len);
  m_pos += len;
  return Codepage::FromCp1252(raw);
}

// Divides instead of multiplying, so a large count can't overflow the test. With 100 bytes left
// and at least 8 per item, 12 items are accepted and 13 refused. A minimum of 0 is taken as 1 to
// avoid dividing by zero.
std::size_t Archive::ReadCount(std::size_t minItemBytes) {
  std::size_t count = ReadWord();
  if (count == 0xFFFF) count = ReadDWord();
  if (minItemBytes == 0) minItemBytes = 1;
  if (count > GetRemaining() / minItemBytes) {
    throw ArchiveException(ArchiveException::EndOfFile, "count exceeds the document");
  }
  return count;
}

namespace {

constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::uint32_t kMaxMapCount = 0x7FFFFFFEu;
// Longer names are not class names of this program.
constexpr std::size_t kMaxClassNameLength = 64;

}  // namespace

// Hands out the current number and then advances. The highest number is 0x7FFFFFFE, which leaves
// bit 31 free for kBigClassTag in the long tag.
std::uint32_t Archive::NextMapIndex() {
  if (m_mapCount > kMaxMapCount) {
    throw ArchiveException(IsStoring() ? ArchiveException::WriteFailed : ArchiveException::BadIndex,
                           "too many objects in the document");
  }
  return m_mapCount++;
}

// The short form ends at index 0x7FFE, giving 0xFFFE, so it can't collide with kNewClassTag; index
// 5 gives 0x8005.
void Archive::WriteClassTag(std::uint32_t index) {
  if (index < kBigObjectTag) {
    WriteWord(static_cast<std::uint16_t>(kClassTag | index));
  } else {
    WriteWord(kBigObjectTag);
    WriteDWord(kBigClassTag | index);
  }
}

// With two objects of one class, the class takes number 1 and the first object 2; the second
// object is written with tag 0x8001 and takes 3.
void Archive::WriteObject(const Persistent* object) {
  RequireStoring();
  if (!object) {
    WriteWord(kNullTag);
    return;
  }
  const PersistentClass& cls = object->GetPersistentClass();
  // Classes are looked up by the address of their PersistentClass, not by name, so
  // GetPersistentClass must return the same instance for all objects of a class.
  const auto it = m_storedClasses.find(&cls);
  if (it != m_storedClasses.end()) {
    WriteClassTag(it->second);
  } else {
    const std::string_view name = cls.GetName();
    WriteWord(kNewClassTag);
    WriteWord(cls.GetSchema());
    WriteWord(static_cast<std::uint16_t>(name.size()));
    WriteBytes(name.data(), name.size());
    m_storedClasses.emplace(&cls, NextMapIndex());
  }
  // The object takes its number before its fields, so objects nested in it follow it.
  NextMapIndex();
  // Writing leaves the object as it is; Serialize is shared with loading and so not const.
  const_cast<Persistent*>(object)->Serialize(*this);
}

// Reads what follows the new-class tag and checks it against the registered class. It doesn't
// number the class; ReadObject does that once this has succeeded.
const PersistentClass& Archive::ReadNewClass() {
  const std::uint16_t schema = ReadWord();
  const std::uint16_t length = ReadWord();
  if (length == 0 || length > kMaxClassNameLength) {
    throw ArchiveException(ArchiveException::BadClass, "bad class name in the document");
  }
  std::string name(length, '\0');
  ReadBytes(name.data(), length);
  const PersistentClass* cls = PersistentClass::Find(name);
  if (!cls || !cls->IsCreatable()) {
    throw ArchiveException(ArchiveException::BadClass, "unknown class in the document");
  }
  if (schema != cls->GetSchema()) {
    throw ArchiveException(ArchiveException::BadSchema, "unexpected schema of class " + name);
  }
  return *cls;
}

// Mirrors WriteObject. Each number taken from NextMapIndex is matched by one push to
// m_loadedEntries, so an entry's position in the vector is its number in the stored document.
std::unique_ptr<Persistent> Archive::ReadObject(const PersistentClass& expected) {
  RequireLoading();
  const std::uint16_t tag = ReadWord();
  std::uint32_t index = 0;
  const PersistentClass* cls = nullptr;
  if (tag == kNullTag) {
    throw ArchiveException(ArchiveException::BadIndex, "null object in a list");
  } else if (tag == kNewClassTag) {
    cls = &ReadNewClass();
    // The table grows by one entry per class header read, so its size is bounded by the
    // document's length.
    NextMapIndex();
    m_loadedEntries.push_back(cls);
  } else {
    if (tag == kBigObjectTag) {
      const std::uint32_t big = ReadDWord();
      if (!(big & kBigClassTag)) {
        throw ArchiveException(ArchiveException::BadIndex, "reference to an object read before");
      }
      index = big & ~kBigClassTag;
    } else if (tag & kClassTag) {
      index = tag & ~kClassTag;
    } else {
      throw ArchiveException(ArchiveException::BadIndex, "reference to an object read before");
    }
    // Index 0 is the null object and a nullptr entry is an object, so neither can serve as a
    // class.
    if (index == 0 || index >= m_loadedEntries.size() || !m_loadedEntries[index]) {
      throw ArchiveException(ArchiveException::BadIndex, "class tag refers to no class");
    }
    cls = m_loadedEntries[index];
  }
  // Tested before Create, so an object of a wrong class isn't even built. The static_cast in the
  // ReadObject template relies on this test.
  if (!cls->IsDerivedFrom(expected)) {
    throw ArchiveException(ArchiveException::BadClass,
                           std::string("class ") + cls->GetName() + " where " + expected.GetName() + " belongs");
  }
  std::unique_ptr<Persistent> object(cls->Create());
  // The object's entry comes before Serialize because nested objects take the following numbers;
  // adding it afterwards would shift every later class index. If Serialize throws, the unique_ptr
  // frees the half-read object.
  NextMapIndex();
  m_loadedEntries.push_back(nullptr);
  object->Serialize(*this);
  return object;
}
