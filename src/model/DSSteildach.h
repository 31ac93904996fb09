#pragma once

#include <vector>

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a pitched roof (DSteildach) for one variant.
class DSSteildach : public CXmlSerializable<DSSteildach, DSBauteilOpaque> {
  ZAVI_PERSISTENT(DSSteildach)

 public:
  static constexpr const char* XmlName = "DSSteildach";

  void Serialize(Archive& ar) override;
  // No properties of its own.
  std::vector<XmlMapEntry> GetXmlMap() { return {XmlMapEntry{}}; }
};

using DSSteildachArray = OwnedArray<DSSteildach>;
