#pragma once

// Who shows the building's results and is told when a result record has changed
// (Haus::MeldeAn): the one way from the model up to the windows.
class ErgebnisBeobachter {
 public:
  virtual ~ErgebnisBeobachter() = default;
  virtual void ErgebnisGeaendert(int variante) = 0;
};
