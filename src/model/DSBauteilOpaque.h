#pragma once

#include <string>
#include <vector>

#include "model/DSBauteil.h"

// The measure of an opaque element: the layers it adds (or the cavity it fills), where it goes
// and the U-value it brings.
class DSBauteilOpaque : public CXmlSerializable<DSBauteilOpaque, DSBauteil> {
 public:
  // Placements of Verwendung.
  enum { KeineMassnahme = -1, VerwendungInnen = 0, VerwendungAussen = 1, VerwendungZwischen = 2 };

  static constexpr const char* XmlName = "DSBauteilOpaque";

  DSBauteilOpaque();
  DSBauteilOpaque(const DSBauteilOpaque& other);

  void Serialize(Archive& ar) override;

  using DSBauteil::operator=;
  virtual DSBauteilOpaque& operator=(const DSBauteilOpaque& other);
  bool IsEmpty() const override;
  // Whether the slot holds a measure. The condensate a variant editor notes on a slot is
  // computed from the build-up (also of an element left as it is) and is no measure.
  bool IstMassnahme() const;
  void Reset() override;

  std::vector<XmlMapEntry> GetXmlMap();

  std::string Schichten;        // layer-list text of the catalogue
  double Tauwassermenge = 0.0;  // condensate of the renovated build-up; not stored
  double Dicke = 0.0;           // m, added layer or cavity fill
  double kWert = 0.0;           // W/(m2 K)
  int Verwendung = KeineMassnahme;
  int Innen = 0;  // the catalogue row's placement flags; not stored
  int Aussen = 0;
  int Zwischen = 0;

 protected:
  // The stored form of the five opaque kinds.
  void SerializeMassnahme(Archive& ar);
};
