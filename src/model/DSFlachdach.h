#pragma once

#include <vector>

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a flat roof (DFlachdach) for one variant.
class DSFlachdach : public CXmlSerializable<DSFlachdach, DSBauteilOpaque> {
  ZAVI_PERSISTENT(DSFlachdach)

 public:
  static constexpr const char* XmlName = "DSFlachdach";

  void Serialize(Archive& ar) override;
  // No properties of its own.
  std::vector<XmlMapEntry> GetXmlMap() { return {XmlMapEntry{}}; }
};

using DSFlachdachArray = OwnedArray<DSFlachdach>;
