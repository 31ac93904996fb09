/*
 * Holds the values that opaque and window measures share and supplies the base step for copying
 * and resetting them. The constructors go through Reset or operator= instead of listing the fields
 * again, and Reset produces a state that IsEmpty reports as empty. A new field therefore has to be
 * added to Reset and operator= to be cleared and copied.
 */
#include "model/DSBauteil.h"

#include "platform/Archive.h"

DSBauteil::DSBauteil() { DSBauteil::Reset(); }

DSBauteil::DSBauteil(const DSBauteil& other) { DSBauteil::operator=(other); }

// The list closes with a default-constructed entry, as do the lists of the subclasses.
std::vector<XmlMapEntry> DSBauteil::GetXmlMap() {
  return {
      XmlMapEntry::String("Name", Name),
      XmlMapEntry::String("Langtext", Langtext),
      XmlMapEntry::Real("Lebensdauer", Lebensdauer),
      XmlMapEntry::Real("Preis", Preis),
      XmlMapEntry::Real("Preisfix", Preisfix),
      XmlMapEntry::Real("PreisProQm", PreisProQm),
      XmlMapEntry::String("Bitmappfad", Bitmappfad),
      XmlMapEntry::Real("Co2", Co2),
      XmlMapEntry::Real("Kea", Kea),
      XmlMapEntry{},
  };
}

void DSBauteil::Serialize(Archive& ar) {
  // Only the leaf classes are stored in a document; this form exists for completeness.
  ar.Serialize(Name);
  ar.Serialize(Langtext);
  ar.Serialize(Lebensdauer);
  ar.Serialize(Preis);
  ar.Serialize(Preisfix);
  ar.Serialize(PreisProQm);
  ar.Serialize(Bitmappfad);
}

DSBauteil& DSBauteil::operator=(const DSBauteil& other) {
  if (this == &other) return *this;
  Name = other.Name;
  Langtext = other.Langtext;
  Lebensdauer = other.Lebensdauer;
  Preis = other.Preis;
  Preisfix = other.Preisfix;
  PreisProQm = other.PreisProQm;
  Bitmappfad = other.Bitmappfad;
  Co2 = other.Co2;
  Kea = other.Kea;
  return *this;
}

bool DSBauteil::IsEmpty() const {
  // Co2 and Kea do not count here: a record with nothing but Co2 = 5 is still empty.
  return Name.empty() && Langtext.empty() && Bitmappfad.empty() && Lebensdauer == 0.0 && Preis == 0.0 &&
         Preisfix == 0.0 && PreisProQm == 0.0;
}

void DSBauteil::Reset() {
  Name.clear();
  Langtext.clear();
  Bitmappfad.clear();
  Lebensdauer = 0.0;
  Preis = 0.0;
  Preisfix = 0.0;
  PreisProQm = 0.0;
  Co2 = 0.0;
  Kea = 0.0;
}
