#pragma once

#include "reports/ZeichnungMaler.h"
#include "reports/core/GlaserDiagramm.h"

class QPaintDevice;

// Measures texts with the fonts that MaleZeichnung uses on that device.
class GeraeteTextMass : public TextMass {
 public:
  GeraeteTextMass(const QPaintDevice* device, const Abbildung& abbildung)
      : device_(device), abbildung_(abbildung) {}
  int Hoehe(const Schrift& schrift) const override;
  int Breite(const std::string& text, const Schrift& schrift) const override;

 private:
  const QPaintDevice* device_;
  Abbildung abbildung_;
};
