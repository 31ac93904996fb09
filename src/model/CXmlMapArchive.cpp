/*
 * Moves values between typed members, reached through untyped pointers, and the elements or
 * attributes at the archive's cursor. Writing passes through EntryToVariant and reading through
 * VariantToEntry, where type and size together select the C++ type behind the pointer; nested
 * objects write and read themselves with this same archive. Everything shares the one cursor in
 * m_xml, so each successful OpenElement or EnterElement needs its CloseElement before the parent's
 * next entry is handled.
 */
#include "model/CXmlMapArchive.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/Codepage.h"

// AddChildElement makes the new element the found child, which is the one EnterChildElement then
// steps into.
bool CXmlMapArchive::OpenElement(const std::string& name) {
  if (!m_xml.AddChildElement(name)) return false;
  return m_xml.EnterChildElement();
}

bool CXmlMapArchive::EnterElement(const std::string& name) {
  if (!m_xml.FindChildElement(name)) return false;
  return m_xml.EnterChildElement();
}

bool CXmlMapArchive::CloseElement() { return m_xml.LeaveElement(); }

XmlWert CXmlMapArchive::EntryToVariant(int type, const void* address, int size) {
  if (!address) throw XmlError(XmlError::kPointer, "no member");
  switch (type) {
    case XmlMapEntry::Integer:
      // Read unsigned and then widened, so a stored byte of 200 stays 200 instead of turning
      // negative.
      if (size == 1) return static_cast<std::int16_t>(*static_cast<const std::uint8_t*>(address));
      if (size == 2) return *static_cast<const std::int16_t*>(address);
      if (size == 4) return *static_cast<const std::int32_t*>(address);
      break;
    case XmlMapEntry::Reell:
      if (size == 4) return *static_cast<const float*>(address);
      if (size == 8) return *static_cast<const double*>(address);
      break;
    case XmlMapEntry::Text:
      // A positive size means a fixed character buffer in code page 1252, otherwise the member is
      // a std::string. The length search is bounded because a completely filled buffer has no
      // terminator.
      if (size > 0) {
        const char* buffer = static_cast<const char*>(address);
        const std::size_t len = strnlen(buffer, static_cast<std::size_t>(size));
        return Codepage::FromCp1252(std::string_view(buffer, len));
      }
      return *static_cast<const std::string*>(address);
    default: break;
  }
  // Also reached by a known type with an unsupported size, such as an Integer of 8 bytes.
  throw XmlError(XmlError::kTypeMismatch, "unknown member type");
}

void CXmlMapArchive::VariantToEntry(const XmlWert& value, const XmlMapEntry& entry) {
  if (!entry.member) throw XmlError(XmlError::kPointer, "no member");
  switch (entry.type) {
    case XmlMapEntry::Integer: {
      const std::int32_t v = XmlZuInt(value);
      if (entry.size == 1) {
        // Checked before the cast, which would turn 256 into 0; the throw leaves the member
        // unchanged.
        if (v < 0 || v > 255) throw XmlError(XmlError::kOverflow, "value beyond a byte");
        *static_cast<std::uint8_t*>(entry.member) = static_cast<std::uint8_t>(v);
        return;
      }
      if (entry.size == 2) {
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) {
          throw XmlError(XmlError::kOverflow, "value beyond 16 bits");
        }
        *static_cast<std::int16_t*>(entry.member) = static_cast<std::int16_t>(v);
        return;
      }
      if (entry.size == 4) {
        *static_cast<std::int32_t*>(entry.member) = v;
        return;
      }
      break;
    }
    case XmlMapEntry::Reell: {
      const double v = XmlZuDouble(value);
      if (entry.size == 4) {
        *static_cast<float*>(entry.member) = static_cast<float>(v);
        return;
      }
      if (entry.size == 8) {
        *static_cast<double*>(entry.member) = v;
        return;
      }
      break;
    }
    case XmlMapEntry::Text: {
      const std::string text = XmlZuText(value);
      if (entry.size > 0) {
        char* buffer = static_cast<char*>(entry.member);
        // Converted before the buffer is cleared, so an exception here leaves the old text in
        // place.
        const std::string bytes = Codepage::ToCp1252(text);
        std::memset(buffer, 0, static_cast<std::size_t>(entry.size));
        // With a size of 4, "Tor" keeps one zero behind it, while "Haus" fills the buffer without
        // a terminator; EntryToVariant reads both back correctly.
        std::memcpy(buffer, bytes.data(), std::min(bytes.size(), static_cast<std::size_t>(entry.size)));
        return;
      }
      *static_cast<std::string*>(entry.member) = text;
      return;
    }
    default: break;
  }
  throw XmlError(XmlError::kTypeMismatch, "unknown member type");
}

bool CXmlMapArchive::WriteEntry(const XmlMapEntry& entry) {
  try {
    if (entry.type == XmlMapEntry::Objekt) {
      if (!entry.member) return false;
      // The cast from void* adjusts nothing, so the map must have stored the address of the
      // XmlObjekt part, which can differ from the object's own address under multiple inheritance.
      return static_cast<XmlObjekt*>(entry.member)->WriteXml(*this);
    }
    const XmlWert value = EntryToVariant(entry.type, entry.member, entry.size);
    if (entry.flags & XmlMapEntry::Attribut) return m_xml.SetAttribute(entry.name, value);
    return m_xml.AddChildElement(entry.name, value);
  } catch (const XmlError&) {
    return false;
  }
}

bool CXmlMapArchive::ReadEntry(const XmlMapEntry& entry) {
  try {
    if (entry.type == XmlMapEntry::Objekt) {
      if (!entry.member) return false;
      return static_cast<XmlObjekt*>(entry.member)->ReadXml(*this);
    }
    if (entry.flags & XmlMapEntry::Attribut) {
      const xmlNodePtr current = m_xml.GetCurrentElement();
      // GetAttribute returns an empty text for a missing attribute too, so presence is tested
      // first to keep the member unchanged.
      if (!current || current->type != XML_ELEMENT_NODE ||
          !xmlHasProp(current, reinterpret_cast<const xmlChar*>(entry.name))) {
        return false;
      }
      VariantToEntry(m_xml.GetAttribute(entry.name), entry);
      return true;
    }
    // The search starts behind the child found last, so entries must come in document order. A
    // value that fails to convert has already moved the cursor to its element.
    if (!m_xml.FindChildElement(entry.name)) return false;
    VariantToEntry(m_xml.GetChildText(), entry);
    return true;
  } catch (const XmlError&) {
    return false;
  }
}

bool CXmlMapArchive::WriteMap(std::span<const XmlMapEntry> entries) {
  bool ok = true;
  // The call stands left of && so that it runs even after an earlier failure; swapped, the first
  // false would skip all later entries.
  for (const XmlMapEntry& e : entries) ok = WriteEntry(e) && ok;
  return ok;
}

bool CXmlMapArchive::ReadMap(std::span<const XmlMapEntry> entries) {
  bool ok = true;
  for (const XmlMapEntry& e : entries) ok = ReadEntry(e) && ok;
  return ok;
}
