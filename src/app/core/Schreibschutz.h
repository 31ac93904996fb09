#pragma once

#include <string>

// What keeps a document from being saved under its own name: the file itself (no write
// permission), its folder (saving writes a temporary file beside it) or the medium it lies
// on. The user is told which one before the program asks for another name.
enum class Schreibschutz { Keiner, Datei, Ordner, Datentraeger };

// What the system says about a document's place.
struct Schreibrechte {
  bool dateiVorhanden = false;
  // The file has no write permission, or the system refuses it for one.
  bool dateiGesperrt = false;
  bool ordnerBeschreibbar = true;
  bool datentraegerNurLesen = false;

  static Schreibrechte Von(const std::string& pfad);
};

// A read-only medium makes file and folder read-only too: it is named first, as it is the one
// thing another name on it does not mend.
Schreibschutz Einordnen(const Schreibrechte& rechte);
inline Schreibschutz SchreibschutzVon(const std::string& pfad) { return Einordnen(Schreibrechte::Von(pfad)); }
