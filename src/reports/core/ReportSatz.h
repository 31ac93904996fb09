#pragma once

#include <string>

// The typesetting of the report page after the style-sheet transform: the page breaks its
// lines at the width of a table column, and a break inside "14 cm" or "[W/(m²K)]" tears a
// figure from its unit. Only the texts of the page change; tags, attributes and the style
// sheet stay as they are.
namespace ReportSatz {

// In every text of the HTML page (UTF-8):
// - a blank between a digit and the letter or sign that follows it becomes a no-break space
//   ("14 cm", "90 %", "29 kW");
// - after a "/" between two letters, signs or brackets of a unit a word joiner forbids the
//   break ("W/(m²K)", "kWh/a", "€/(m²a)");
// - a comma directly followed by a letter gets its blank ("Isolierverglasung,Holzrahmen",
//   as a window's glazing and frame are joined).
std::string Setze(const std::string& html);

}  // namespace ReportSatz
