#pragma once

#include <span>

#include "model/CXmlArchive.h"
#include "model/XmlMapEntry.h"
#include "model/XmlWert.h"

// Writes and reads the members that a property map describes, as child elements (or
// attributes) of the current element of an XML archive.
class CXmlMapArchive {
 public:
  explicit CXmlMapArchive(CXmlArchive& xml) : m_xml(xml) {}

  CXmlArchive& GetXml() { return m_xml; }

  // A new child element, entered.
  bool OpenElement(const std::string& name);
  // The next child element of that name, entered.
  bool EnterElement(const std::string& name);
  bool CloseElement();

  // True when the value was written. False without a current element or when the XML layer
  // failed.
  bool WriteEntry(const XmlMapEntry& entry);
  // True when the value was found (the attribute, or the next child element of that name)
  // and stored into the member; false otherwise, the member then unchanged.
  bool ReadEntry(const XmlMapEntry& entry);
  // Every entry in map order; true only when every one succeeded (all are tried).
  bool WriteMap(std::span<const XmlMapEntry> entries);
  bool ReadMap(std::span<const XmlMapEntry> entries);

  static XmlWert EntryToVariant(int type, const void* address, int size);
  // Raises XmlError when the value does not convert to the member's type.
  static void VariantToEntry(const XmlWert& value, const XmlMapEntry& entry);

 private:
  CXmlArchive& m_xml;
};
