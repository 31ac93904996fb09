#pragma once

#include <vector>

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a wall (DWand) for one variant.
class DSWand : public CXmlSerializable<DSWand, DSBauteilOpaque> {
  ZAVI_PERSISTENT(DSWand)

 public:
  static constexpr const char* XmlName = "DSWand";

  void Serialize(Archive& ar) override;
  // No properties of its own.
  std::vector<XmlMapEntry> GetXmlMap() { return {XmlMapEntry{}}; }
};

using DSWandArray = OwnedArray<DSWand>;
