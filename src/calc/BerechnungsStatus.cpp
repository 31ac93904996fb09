/*
 * Translates a calculation status into the German sentence shown to the user. The texts are
 * complete messages, and ErgebnisAnzeigeFuer also places them behind a sentence of its own, so
 * each has to read well alone and as a continuation.
 */
#include "calc/BerechnungsStatus.h"

std::string GetBerechnungsStatusText(BerechnungsStatus status) {
  switch (status) {
    case BerechnungsStatus::Ok: return "";
    // The line breaks in this text suit a message box; ErgebnisAnzeigeFuer folds them into single
    // blanks before it uses the text in a notice.
    case BerechnungsStatus::KeineKlimadatenSia:
      return "Die Datei KLIMA.RDT konnte nicht geöffnet werden. \n  Wärmebedarfsberechnung \n nach "
             "SIA nicht möglich.";
    case BerechnungsStatus::KeineKlimadatenNorm:
      return "Die Datei KLIMA.RDT konnte nicht geöffnet werden oder ist beschädigt. Berechnung "
             "des Normwärmebedarfs nicht möglich.";
    case BerechnungsStatus::KeineKlimadaten:
      return "Die Klimadaten konnten nicht geladen werden. Wärmebedarfsberechnung nicht möglich.";
    case BerechnungsStatus::KeineBezugsflaeche:
      return "Die Energiebezugsfläche ist nicht größer als 1 m². Die Werte je m² können nicht "
             "berechnet werden.";
    case BerechnungsStatus::KeinVerlustkoeffizient:
      return "Das Gebäude hat keine Wärmeverluste. Die Gewinne können nicht ausgenutzt werden.";
    case BerechnungsStatus::UngueltigeVariante: return "Diese Sanierungsvariante gibt es nicht.";
    case BerechnungsStatus::UnbekanntesVerfahren: return "Unbekanntes Berechnungsverfahren.";
    case BerechnungsStatus::UngueltigeWerte:
      return "Die Eingaben ergeben ungültige Werte. Bitte die Kennwerte der Bauteile prüfen.";
    case BerechnungsStatus::HeizungOhneWaerme:
      return "Die Heizung kann mit ihren Kennwerten keine Wärme erzeugen. Endenergie, "
             "Brennstoffmenge und Heizkosten können nicht berechnet werden. Bitte die Heizung "
             "prüfen.";
    // This general wording cannot say which value is wrong. ErgebnisAnzeigeFuer with a building
    // replaces it by the first finding of the value check and falls back to it when the check
    // finds nothing.
    case BerechnungsStatus::WerteAusserhalb:
      return "Ein Wert der Eingabe liegt außerhalb des Bereichs, den er haben kann. Die Ergebnisse "
             "beruhen auf ihm und werden nicht gezeigt. Bitte die Eingabe berichtigen.";
    case BerechnungsStatus::KeineKlimaregion:
      return "Für dieses Projekt ist keine Klimaregion gewählt. Wärmebedarfsberechnung nicht möglich. "
             "Bitte auf der Seite „Projekt“ die Klimaregion wählen oder sie mit „Aus PLZ ...“ aus der "
             "Postleitzahl bestimmen.";
    case BerechnungsStatus::NichtBerechnet:
      return "Für den jetzigen Stand des Gebäudes ist noch nicht gerechnet worden. Das geschieht, "
             "wenn die Heizung mit „Weiter >>“ bestätigt wird.";
  }
  // The switch has no default, so a compiler can warn about an enumerator without a text; a number
  // outside the enumeration ends here with an empty one.
  return "";
}
