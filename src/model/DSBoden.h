#pragma once

#include <vector>

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a floor (DBoden) for one variant.
class DSBoden : public CXmlSerializable<DSBoden, DSBauteilOpaque> {
  ZAVI_PERSISTENT(DSBoden)

 public:
  static constexpr const char* XmlName = "DSBoden";

  void Serialize(Archive& ar) override;
  // No properties of its own.
  std::vector<XmlMapEntry> GetXmlMap() { return {XmlMapEntry{}}; }
};

using DSBodenArray = OwnedArray<DSBoden>;
