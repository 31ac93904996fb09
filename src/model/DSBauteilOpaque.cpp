/*
 * Adds layers, thickness, U-value and placement to the shared measure fields, with copy and reset
 * running the base class step first. Two archive forms exist side by side: Serialize extends the
 * base form, while SerializeMassnahme writes its own field order. Two tests also exist, IsEmpty
 * and IstMassnahme, and they differ in how they treat condensate.
 */
#include "model/DSBauteilOpaque.h"

#include "platform/Archive.h"

DSBauteilOpaque::DSBauteilOpaque() { DSBauteilOpaque::Reset(); }

DSBauteilOpaque::DSBauteilOpaque(const DSBauteilOpaque& other) { DSBauteilOpaque::operator=(other); }

std::vector<XmlMapEntry> DSBauteilOpaque::GetXmlMap() {
  return {
      XmlMapEntry::String("Schichten", Schichten), XmlMapEntry::Real("Tauwassermenge", Tauwassermenge),
      XmlMapEntry::Real("Dicke", Dicke),           XmlMapEntry::Real("kWert", kWert),
      XmlMapEntry::Int("Verwendung", Verwendung),  XmlMapEntry{},
  };
}

void DSBauteilOpaque::Serialize(Archive& ar) {
  DSBauteil::Serialize(ar);
  ar.Serialize(Schichten);
  ar.Serialize(Tauwassermenge);
  ar.Serialize(Dicke);
  ar.Serialize(kWert);
  ar.Serialize(Verwendung);
}

// Reading and writing share this one sequence, so moving a line changes the stored format. It is
// not interchangeable with Serialize, which orders the fields differently and includes
// Tauwassermenge.
void DSBauteilOpaque::SerializeMassnahme(Archive& ar) {
  // Condensate, CO2, energy demand and the row flags are not part of the document; a
  // measure read back carries 0 for them.
  if (ar.IsLoading()) {
    Tauwassermenge = 0.0;
    Co2 = 0.0;
    Kea = 0.0;
    Innen = Aussen = Zwischen = 0;
  }
  ar.Serialize(Name);
  ar.Serialize(Langtext);
  ar.Serialize(Schichten);
  ar.Serialize(Dicke);
  ar.Serialize(kWert);
  ar.Serialize(Lebensdauer);
  ar.Serialize(Verwendung);
  ar.Serialize(Preis);
  ar.Serialize(Preisfix);
  ar.Serialize(PreisProQm);
  ar.Serialize(Bitmappfad);
}

DSBauteilOpaque& DSBauteilOpaque::operator=(const DSBauteilOpaque& other) {
  if (this == &other) return *this;
  DSBauteil::operator=(other);
  Schichten = other.Schichten;
  Tauwassermenge = other.Tauwassermenge;
  Dicke = other.Dicke;
  kWert = other.kWert;
  Verwendung = other.Verwendung;
  Innen = other.Innen;
  Aussen = other.Aussen;
  Zwischen = other.Zwischen;
  return *this;
}

bool DSBauteilOpaque::IsEmpty() const {
  return DSBauteil::IsEmpty() && Schichten.empty() && Tauwassermenge == 0.0 && Dicke == 0.0 && kWert == 0.0 &&
         Verwendung == KeineMassnahme;
}

// A slot holding nothing but Tauwassermenge = 0.3 is not empty for IsEmpty, yet gives false here.
bool DSBauteilOpaque::IstMassnahme() const {
  return !(DSBauteil::IsEmpty() && Schichten.empty() && Dicke == 0.0 && kWert == 0.0 &&
           Verwendung == KeineMassnahme);
}

void DSBauteilOpaque::Reset() {
  DSBauteil::Reset();
  Schichten.clear();
  Tauwassermenge = 0.0;
  Dicke = 0.0;
  kWert = 0.0;
  Innen = Aussen = Zwischen = 0;
  // Must be -1, since 0 already means placement on the inside.
  Verwendung = KeineMassnahme;
}
