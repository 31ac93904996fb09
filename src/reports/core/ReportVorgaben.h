#pragma once

#include <string>
#include <vector>

// The catalogue of the report presets panel, read from "ReportVorgaben.xml": the report's
// sections with their details (each with the key the style sheet understands) and the presets
// that check a chosen set of them.
struct ReportVorgaben {
  struct Detail {
    std::string name;
    std::string schluessel;  // the text the report receives
  };
  struct Abschnitt {
    std::string name;
    std::vector<Detail> details;
  };
  // A checked item of a preset: a section (detail -1) or one of its details.
  struct Eintrag {
    int abschnitt = 0;
    int detail = -1;
    bool operator==(const Eintrag&) const = default;
  };
  struct Voreinstellung {
    std::string name;
    std::vector<Eintrag> eintraege;
  };

  std::vector<Abschnitt> abschnitte;
  std::vector<Voreinstellung> voreinstellungen;

  // Reads the file. Details whose section and detail captions together hold "KEA" or "CO2"
  // are left out (the report has no such figures); a preset's section that names none of its
  // existing details checks all of them. Reading stops at the first failure and keeps what was
  // read until then; the result is false and fehler says why.
  bool Lade(const std::string& pfad, std::string* fehler = nullptr);
};
