#pragma once

#include <vector>

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of one opaque kind T for one variant. The five kinds differ only in
// the names they are stored under: stored form and XML form are the opaque measure's, with no
// XML properties of their own.
template <class T>
class DSMassnahmeArt : public CXmlSerializable<T, DSBauteilOpaque> {
 public:
  void Serialize(Archive& ar) override { this->SerializeMassnahme(ar); }
  std::vector<XmlMapEntry> GetXmlMap() { return {XmlMapEntry{}}; }
};

// The measure of a floor (DBoden).
class DSBoden : public DSMassnahmeArt<DSBoden> {
  ZAVI_PERSISTENT(DSBoden)
  static constexpr const char* XmlName = "DSBoden";
};

// The measure of a ceiling (DDecke).
class DSDecke : public DSMassnahmeArt<DSDecke> {
  ZAVI_PERSISTENT(DSDecke)
  static constexpr const char* XmlName = "DSDecke";
};

// The measure of a flat roof (DFlachdach).
class DSFlachdach : public DSMassnahmeArt<DSFlachdach> {
  ZAVI_PERSISTENT(DSFlachdach)
  static constexpr const char* XmlName = "DSFlachdach";
};

// The measure of a pitched roof (DSteildach).
class DSSteildach : public DSMassnahmeArt<DSSteildach> {
  ZAVI_PERSISTENT(DSSteildach)
  static constexpr const char* XmlName = "DSSteildach";
};

// The measure of a wall (DWand).
class DSWand : public DSMassnahmeArt<DSWand> {
  ZAVI_PERSISTENT(DSWand)
  static constexpr const char* XmlName = "DSWand";
};

using DSBodenArray = OwnedArray<DSBoden>;
using DSDeckeArray = OwnedArray<DSDecke>;
using DSFlachdachArray = OwnedArray<DSFlachdach>;
using DSSteildachArray = OwnedArray<DSSteildach>;
using DSWandArray = OwnedArray<DSWand>;
