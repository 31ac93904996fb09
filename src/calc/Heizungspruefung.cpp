/*
 * Decides whether a heating can deliver heat at all and words the reason for the user. The check
 * stops at the first shortcoming, with impossible values ahead of the threshold tests, so those
 * compare only finite numbers. BerechneEndenergie asks through KannHeizen before it runs the
 * boiler model, and the text function turns the same result into a German message.
 */
#include "calc/Heizungspruefung.h"

#include <cmath>

#include "model/DHeizung.h"

namespace {

bool Anteil(double v) { return v >= 0.0 && v <= 1.0; }  // false for NaN

}  // namespace

// The thresholds are those of the boiler model (DHeizung::ComputeKesselnutzungsgrad): below
// them it gives no fuel energy at all.
Heizungsmangel PruefeHeizung(const DHeizung& h) {
  // Anything but central heating is judged by its efficiency alone; the boiler fields may hold any
  // value.
  if (h.Einzelheizung != DHeizung::kZentralheizung) {
    if (!std::isfinite(h.Wirkungsgrad)) return Heizungsmangel::UngueltigeWerte;
    return h.Wirkungsgrad > 1e-8 ? Heizungsmangel::Keiner : Heizungsmangel::Wirkungsgrad;
  }
  if (!std::isfinite(h.Leistung) || !std::isfinite(h.Kesselnutzungsgrad) ||
      !std::isfinite(h.Verteilungsnutzungsgrad) || !Anteil(h.Abgasverlust) || !Anteil(h.Strahlungsverlust) ||
      !Anteil(h.Bereitschaftsverlust) || !(h.Einschaltdauer >= 0.0 && h.Einschaltdauer <= 8760.0)) {
    return Heizungsmangel::UngueltigeWerte;
  }
  // The limit itself counts as missing power: exactly 0.1 is rejected.
  if (!(h.Leistung > 0.1)) return Heizungsmangel::Leistung;
  if (!(h.Verteilungsnutzungsgrad > 0.01)) return Heizungsmangel::Verteilung;
  // The exact comparison is a switch: as soon as one loss is above 0, the annual efficiency is no
  // longer looked at.
  const bool ohneVerluste = h.Abgasverlust == 0.0 && h.Strahlungsverlust == 0.0 && h.Bereitschaftsverlust == 0.0;
  if (ohneVerluste) {
    return h.Kesselnutzungsgrad > 1e-8 ? Heizungsmangel::Keiner : Heizungsmangel::Nutzungsgrad;
  }
  // What flue gas and radiation take is gone from the boiler's output: at 100 % nothing is
  // left for the rooms.
  return h.Abgasverlust + h.Strahlungsverlust < 1.0 ? Heizungsmangel::Keiner : Heizungsmangel::Verluste;
}

std::string GetHeizungsmangelText(Heizungsmangel mangel) {
  switch (mangel) {
    case Heizungsmangel::Keiner: return "";
    case Heizungsmangel::Wirkungsgrad:
      return "Mit einem Wirkungsgrad von 0 % erzeugt die Heizung keine Wärme. Geben Sie einen "
             "Wirkungsgrad über 0 % ein.";
    case Heizungsmangel::Leistung:
      return "Ohne Nennleistung erzeugt der Kessel keine Wärme. Geben Sie die Nennleistung in kW "
             "ein.";
    case Heizungsmangel::Nutzungsgrad:
      return "Ohne Abgas-, Strahlungs- und Bereitschaftsverlust gilt der Kesselnutzungsgrad; mit "
             "0 % erzeugt der Kessel keine Wärme. Geben Sie die Verluste oder einen "
             "Kesselnutzungsgrad über 0 % ein.";
    case Heizungsmangel::Verluste:
      return "Abgas- und Strahlungsverlust zusammen müssen unter 100 % liegen, sonst erzeugt der "
             "Kessel keine Wärme.";
    case Heizungsmangel::Verteilung:
      return "Mit einem Verteilungsnutzungsgrad von 1 % oder weniger kommt keine Wärme in den "
             "Räumen an. Geben Sie einen größeren Verteilungsnutzungsgrad ein.";
    case Heizungsmangel::UngueltigeWerte:
      return "Die Kennwerte der Heizung sind ungültig: Verluste zwischen 0 und 100 %, "
             "Einschaltdauer zwischen 0 und 8760 h/a.";
  }
  // Reached only by a number outside the listed values, which a cast from int can produce.
  return "";
}
