/*
 * Joins the document title, less one trailing ".zvi" in any letter case, to the kind of report:
 * "Haus.ZVI" with variant 2 gives "Haus - Bericht Variante 2".
 */
#include "reports/core/ReportDruckname.h"

#include <cctype>
#include <string_view>

std::string ReportDateiname(const std::string& dokumenttitel, int variante) {
  std::string name = dokumenttitel;
  constexpr std::string_view kEndung = ".zvi";
  if (name.size() >= kEndung.size()) {
    const std::string ende = name.substr(name.size() - kEndung.size());
    bool gleich = true;
    for (std::size_t i = 0; i < kEndung.size(); ++i) {
      gleich = gleich && std::tolower(static_cast<unsigned char>(ende[i])) == kEndung[i];
    }
    if (gleich) name.resize(name.size() - kEndung.size());
  }
  const std::string bericht = variante > 0 ? "Bericht Variante " + std::to_string(variante) : "Bericht Bestand";
  // A title that was empty or just the suffix leaves no dangling separator.
  return name.empty() ? bericht : name + " - " + bericht;
}
