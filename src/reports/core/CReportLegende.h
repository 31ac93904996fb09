#pragma once

#include <string>

// One entry of the report's legend: a measure (or heating) named in the report, the element
// group it was first met in and its long text.
struct CReportLegende {
  std::string Bauteilgruppe;  // "Wand", "Flachdach", "Steildach", "Decke", "Boden", "Fenster", "Heizung"
  std::string Name;
  std::string Langtext;
};
