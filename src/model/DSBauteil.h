#pragma once

#include <string>
#include <vector>

#include "model/CXmlSerializable.h"
#include "model/XmlMapEntry.h"
#include "model/XmlObjekt.h"
#include "platform/Persistent.h"

class Archive;

// What a renovation variant does to one building element: the fields that opaque and window
// measures share. A measure in its reset state leaves the element unchanged.
class DSBauteil : public CXmlSerializable<DSBauteil, Persistent, XmlObjekt> {
 public:
  static constexpr const char* XmlName = "DSBauteil";

  DSBauteil();
  DSBauteil(const DSBauteil& other);
  virtual ~DSBauteil() = default;

  void Serialize(Archive& ar) override;

  virtual DSBauteil& operator=(const DSBauteil& other);
  virtual bool IsEmpty() const;
  virtual void Reset();

  // This level's own properties for the XML form.
  std::vector<XmlMapEntry> GetXmlMap();

  std::string Name;
  std::string Langtext;
  double Lebensdauer = 0.0;  // years
  double Preis = 0.0;        // EUR, for the whole element
  double Preisfix = 0.0;     // EUR
  double PreisProQm = 0.0;   // EUR/m2 of element area
  std::string Bitmappfad;
  double Co2 = 0.0;  // copied and in the XML form, not in the document
  double Kea = 0.0;  // likewise
};
