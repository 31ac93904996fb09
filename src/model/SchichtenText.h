#pragma once

#include "model/SanSchicht.h"

#include <string>
#include <string_view>
#include <vector>

// The layer-list text of a renovation measure ([Schichten] of the measure catalogue): layers
// separated by ";", each of five fields separated by "/": name, position code (whole number),
// thickness in m, conductivity in W/(mK), diffusion resistance factor. Numbers carry a decimal
// comma whatever the locale. Example: "Dämmung/ 11/ 0,06/ 0,03/ 1,0".

// Reads the text. A blank after a separator belongs to the next field (a name keeps it);
// numbers skip leading blanks and are read with a comma or a point. A comma in a name reads as
// a point. Empty text gives no layers. The result is false when a layer lacks fields or a
// number field holds no number; the layers then still hold what could be read (missing
// numbers 0), so callers may report the text as faulty.
bool ParseSchichtenText(std::string_view text, std::vector<SanSchicht>& schichten);

// Writes layers as "Name/ Lage/ Dicke/ Lambda/ Mu" joined by ";", the three numbers by
// FormatZahlKomma with 5 significant digits. Names are made safe first (SchichtNameBereinigt).
std::string FormatSchichtenText(const std::vector<SanSchicht>& schichten);

// The one layer a measure writer stores for a measure: its conductivity is the U-value times
// the thickness. lage: 11 inside, -1 outside, 0 a cavity fill.
std::string FormatMassnahmeSchicht(const std::string& name, int lage, double dicke, double kWert, double mu);

// A name that cannot break the fields: "/" and ";" become "-", "," becomes ".".
std::string SchichtNameBereinigt(std::string_view name);
