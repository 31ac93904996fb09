#pragma once

#include <vector>

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a ceiling (DDecke) for one variant.
class DSDecke : public CXmlSerializable<DSDecke, DSBauteilOpaque> {
  ZAVI_PERSISTENT(DSDecke)

 public:
  static constexpr const char* XmlName = "DSDecke";

  void Serialize(Archive& ar) override;
  // No properties of its own.
  std::vector<XmlMapEntry> GetXmlMap() { return {XmlMapEntry{}}; }
};

using DSDeckeArray = OwnedArray<DSDecke>;
