#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "model/CXmlMapArchive.h"
#include "model/XmlError.h"
#include "model/XmlMapEntry.h"
#include "model/XmlObjekt.h"

// The XML form of a class level, inserted between the class T and its base: T writes one
// element named T::XmlName, holding first the element of its base (when the base has an XML
// form of its own) and then T's own properties from T::GetXmlMap(). Extra bases (the XML
// object interface at the root of a family) follow the base.
template <class T, class Base, class... Weitere>
class CXmlSerializable : public Base, public Weitere... {
 public:
  bool WriteXml(CXmlMapArchive& ar) override {
    // The XML form is best effort: a failure of the XML layer keeps what was written. An
    // element that could not be opened is not left either, so that the cursor of the
    // caller stays where it was.
    bool offen = false;
    try {
      offen = ar.OpenElement(T::XmlName);
      if (offen) {
        if constexpr (HatXmlBasis) Base::WriteXml(ar);
        for (const XmlMapEntry& entry : EigeneEintraege()) ar.WriteEntry(entry);
      }
    } catch (const XmlError&) {
    }
    Verlasse(ar, offen);
    return true;
  }

  // The result is that of the last own property read; a level without properties of its
  // own, or whose element is missing, reports false.
  bool ReadXml(CXmlMapArchive& ar) override {
    bool offen = false;
    bool ergebnis = false;
    try {
      offen = ar.EnterElement(T::XmlName);
      if (offen) {
        if constexpr (HatXmlBasis) Base::ReadXml(ar);
        for (const XmlMapEntry& entry : EigeneEintraege()) ergebnis = ar.ReadEntry(entry);
      }
    } catch (const XmlError&) {
      ergebnis = false;
    }
    Verlasse(ar, offen);
    return ergebnis;
  }

 protected:
  CXmlSerializable() = default;
  CXmlSerializable(const CXmlSerializable&) = default;
  CXmlSerializable& operator=(const CXmlSerializable&) = default;

 private:
  static constexpr bool HatXmlBasis = std::is_base_of_v<XmlObjekt, Base>;

  // The own map up to its end mark (an entry without member).
  std::vector<XmlMapEntry> EigeneEintraege() {
    std::vector<XmlMapEntry> map = static_cast<T*>(this)->T::GetXmlMap();
    for (std::size_t i = 0; i < map.size(); ++i) {
      if (!map[i].member) {
        map.resize(i);
        break;
      }
    }
    return map;
  }

  static void Verlasse(CXmlMapArchive& ar, bool offen) {
    if (!offen) return;
    try {
      ar.CloseElement();
    } catch (const XmlError&) {
    }
  }
};
