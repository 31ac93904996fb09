#pragma once

#include <string>

// Where the 2D input view writes its read-outs: the input-assistant panel, reached through
// the main window. A control id and its text; then the panel reads its fields back.
class Eingabeanzeige {
 public:
  virtual ~Eingabeanzeige() = default;
  virtual void SetAnzeige(int id, const std::string& text) = 0;
  // The panel's data exchange in the reading direction.
  virtual void LeseAnzeige() = 0;
};
