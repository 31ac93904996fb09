#include "graphics/core/Grafikeingabe.h"

#include <cmath>

#include "model/Phase.h"
#include "platform/Zahlen.h"

namespace Grafikeingabe {

using namespace Eingabephase;

std::string Hinweistext(int phase) {
  switch (phase) {
    case kGrundriss:
      return "linke Maustaste: neuer Grundrisspunkt - rechte Maustaste: letzten Grundrisspunkt löschen";
    case kNordrichtung: return "linke Maustaste: Nordpfeilausrichtung festlegen";
    case kHoehen: return "Geben Sie auf der rechten Seite die Stockwerkszahl sowie die Höhen ein.";
    case kDachumrisse:
      return "linke Maustaste drücken und gedrückt halten, um die Grundfläche des Dachs aufzuziehen. - "
             "rechte Maustaste: Dach löschen";
    case k3D:
      return "linke Maustaste: dreht das Gebäude. - rechte Maustaste: wählt ein Bauteil zum Bearbeiten und "
             "Fenster plazieren aus.";
    case kGaube:
      return "Gaube plazieren: ihre Linien mit der linken Maustaste ziehen - rechte Maustaste: Gaube übernehmen";
    default: return {};
  }
}

double NordwinkelAnzeige(double nordwinkel) {
  // A document can hold any number.
  if (!std::isfinite(nordwinkel)) return 0;
  const double w = RoundDecimals(nordwinkel <= 90.5 ? 90.0 - nordwinkel : 450.0 - nordwinkel, 0);
  // Just above 90 degrees the difference rounds below 0, and a stored angle may lie beyond one
  // turn: the bearing shown always lies within one turn.
  const double r = std::fmod(w, 360.0);
  return r < 0 ? r + 360.0 : r;
}

std::string NordwinkelText(double nordwinkel, const Zahlenstil& stil) {
  std::string text;
  FormatZahl(NordwinkelAnzeige(nordwinkel), text, 10, stil);
  return text;
}

}  // namespace Grafikeingabe
