#include "platform/Archive.h"

#include <cstring>
#include <limits>

#include "platform/Codepage.h"

Archive::Archive() : m_mode(Store) {}

Archive::Archive(std::span<const std::uint8_t> bytes)
    : m_mode(Load), m_data(bytes.begin(), bytes.end()) {}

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

void Archive::WriteDouble(double v) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof v);
  WriteDWord(static_cast<std::uint32_t>(bits));
  WriteDWord(static_cast<std::uint32_t>(bits >> 32));
}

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

std::size_t Archive::ReadCount(std::size_t minItemBytes) {
  std::size_t count = ReadWord();
  if (count == 0xFFFF) count = ReadDWord();
  if (minItemBytes == 0) minItemBytes = 1;
  if (count > GetRemaining() / minItemBytes) {
    throw ArchiveException(ArchiveException::EndOfFile, "count exceeds the document");
  }
  return count;
}
