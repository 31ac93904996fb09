#pragma once

#include <cstdint>
#include <string>

#include "model/XmlObjekt.h"

// One entry of a property map: which member of a record goes to which XML name, and how.
// Made through the named constructors, which fix type and size from the member itself.
struct XmlMapEntry {
  enum Typ { Integer = 1, Reell = 2, Text = 3, Objekt = 4 };
  enum Flag { Attribut = 1 };  // store as an attribute of the current element

  const char* name = "";
  void* member = nullptr;  // for Objekt: the XmlObjekt itself
  int size = 0;            // bytes of a number or of a fixed text buffer; 0 for a std::string
  int type = Integer;
  int flags = 0;

  static XmlMapEntry Int(const char* name, std::uint8_t& m, int flags = 0) {
    return {name, &m, 1, Integer, flags};
  }
  static XmlMapEntry Int(const char* name, std::int16_t& m, int flags = 0) {
    return {name, &m, 2, Integer, flags};
  }
  static XmlMapEntry Int(const char* name, std::int32_t& m, int flags = 0) {
    return {name, &m, 4, Integer, flags};
  }
  static XmlMapEntry Real(const char* name, float& m, int flags = 0) { return {name, &m, 4, Reell, flags}; }
  static XmlMapEntry Real(const char* name, double& m, int flags = 0) { return {name, &m, 8, Reell, flags}; }
  static XmlMapEntry String(const char* name, std::string& m, int flags = 0) { return {name, &m, 0, Text, flags}; }
  // A fixed buffer of size bytes holding a code page 1252 text (terminated when shorter).
  static XmlMapEntry Buffer(const char* name, char* buffer, int size, int flags = 0) {
    return {name, buffer, size, Text, flags};
  }
  static XmlMapEntry Nested(const char* name, XmlObjekt& object) { return {name, &object, 0, Objekt, 0}; }
};
