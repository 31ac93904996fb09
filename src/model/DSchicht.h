#pragma once

#include <string>

#include "platform/Persistent.h"

// One material layer of an opaque construction; a build-up lists its layers from inside to
// outside. The names "Luftschicht" and "Hinterlüftung" mark air layers (whole name, case
// matters).
class DSchicht : public Persistent {
  ZAVI_PERSISTENT(DSchicht)

 public:
  static constexpr const char* kLuftschicht = "Luftschicht";
  static constexpr const char* kHinterlueftung = "Hinterlüftung";

  DSchicht() = default;
  DSchicht(const DSchicht&) = default;
  DSchicht& operator=(const DSchicht&) = default;
  ~DSchicht() override = default;

  bool operator==(const DSchicht& other) const;
  // Equal to a freshly made layer: empty texts and all three values 0.
  bool IsEmpty() const;
  // An unventilated air layer, whose resistance follows from its thickness alone.
  bool IsLuftschicht() const { return Name == kLuftschicht; }
  // A ventilated air layer: the U-value counts nothing from here outwards.
  bool IsHinterlueftung() const { return Name == kHinterlueftung; }

  void Serialize(Archive& ar) override;

  std::string Name;
  double Dicke = 0;   // m
  double Lambda = 0;  // W/(m K)
  double Mu = 0;      // diffusion resistance factor
  std::string Langtext;
  std::string Bitmappfad;
};
