#pragma once

class CXmlMapArchive;

// A record that writes and reads itself as XML through a map archive (a nested object of a
// property map).
class XmlObjekt {
 public:
  virtual ~XmlObjekt() = default;
  virtual bool WriteXml(CXmlMapArchive& ar) = 0;
  virtual bool ReadXml(CXmlMapArchive& ar) = 0;

 protected:
  XmlObjekt() = default;
  XmlObjekt(const XmlObjekt&) = default;
  XmlObjekt& operator=(const XmlObjekt&) = default;
};
