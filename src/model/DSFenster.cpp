/*
 * Keeps a window measure's glazing and frame values and derives the window's U-value from them.
 * Reset restores the standard frame share rather than 0, and IsEmpty leaves that share out, so a
 * reset window counts as empty. Serialize lists the shared fields itself instead of calling the
 * base form, because the window values sit between them.
 */
#include "model/DSFenster.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DSFenster)

DSFenster::DSFenster() { DSFenster::Reset(); }

DSFenster::DSFenster(const DSFenster& other) { DSFenster::operator=(other); }

std::vector<XmlMapEntry> DSFenster::GetXmlMap() {
  return {
      XmlMapEntry::Real("kWertGlas", kWertGlas),
      XmlMapEntry::Real("gWert", gWert),
      XmlMapEntry::Real("Rahmenanteil", Rahmenanteil),
      XmlMapEntry::Real("kWertRahmen", kWertRahmen),
      XmlMapEntry{},
  };
}

void DSFenster::Serialize(Archive& ar) {
  // CO2 and energy demand are not part of the document.
  if (ar.IsLoading()) {
    Co2 = 0.0;
    Kea = 0.0;
  }
  ar.Serialize(Name);
  ar.Serialize(Langtext);
  ar.Serialize(kWertGlas);
  ar.Serialize(gWert);
  ar.Serialize(Rahmenanteil);
  ar.Serialize(kWertRahmen);
  ar.Serialize(Lebensdauer);
  ar.Serialize(Preis);
  ar.Serialize(Preisfix);
  ar.Serialize(PreisProQm);
  ar.Serialize(Bitmappfad);
}

// The base step copies Co2 and Kea too, which the archive form leaves out.
DSFenster& DSFenster::operator=(const DSFenster& other) {
  if (this == &other) return *this;
  DSBauteil::operator=(other);
  kWertGlas = other.kWertGlas;
  gWert = other.gWert;
  Rahmenanteil = other.Rahmenanteil;
  kWertRahmen = other.kWertRahmen;
  return *this;
}

bool DSFenster::IsEmpty() const {
  // The frame share alone makes no measure: every slot carries one.
  return Name.empty() && Langtext.empty() && Bitmappfad.empty() && kWertGlas == 0.0 && gWert == 0.0 &&
         kWertRahmen == 0.0 && Lebensdauer == 0.0 && Preis == 0.0 && Preisfix == 0.0 && PreisProQm == 0.0;
}

void DSFenster::Reset() {
  DSBauteil::Reset();
  kWertGlas = 0.0;
  gWert = 0.0;
  kWertRahmen = 0.0;
  Rahmenanteil = StandardRahmenanteil;
}

// With share 0.2, glazing 1.1 and frame 1.5 this gives 0.8 * 1.1 + 0.2 * 1.5 = 1.18.
double DSFenster::GetUWert() const { return (1.0 - Rahmenanteil) * kWertGlas + Rahmenanteil * kWertRahmen; }
