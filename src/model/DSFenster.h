#pragma once

#include <vector>

#include "model/DSBauteil.h"
#include "model/OwnedArray.h"

// The renovation measure of a window for one variant: new glazing, possibly a new frame.
class DSFenster : public CXmlSerializable<DSFenster, DSBauteil> {
  ZAVI_PERSISTENT(DSFenster)

 public:
  static constexpr const char* XmlName = "DSFenster";
  static constexpr double StandardRahmenanteil = 0.2;

  DSFenster();
  DSFenster(const DSFenster& other);

  void Serialize(Archive& ar) override;

  using DSBauteil::operator=;
  virtual DSFenster& operator=(const DSFenster& other);
  bool IsEmpty() const override;
  // Whether the slot holds a measure (the frame share alone is none).
  bool IstMassnahme() const { return !IsEmpty(); }
  void Reset() override;

  std::vector<XmlMapEntry> GetXmlMap();

  // U-value of the renovated window: glazing and frame weighted by the frame share.
  double GetUWert() const;

  double kWertGlas = 0.0;                      // W/(m2 K)
  double gWert = 0.0;                          // fraction
  double Rahmenanteil = StandardRahmenanteil;  // fraction of the window area
  double kWertRahmen = 0.0;                    // W/(m2 K)
};

using DSFensterArray = OwnedArray<DSFenster>;
