#pragma once

#include <string>
#include <vector>

#include "model/Wertebereiche.h"

class DOptionen;
class Haus;
struct Zahlenstil;

namespace Wertebereiche {

// A value as its messages name it, with its range.
struct Feld {
  const char* name;     // as the message's subject: "Die Vollgeschoßhöhe"
  const char* einheit;  // "m", "EUR"; empty for a count
  Bereich bereich;
  // Where exactly 0 is valid beside the range: what it means ("kein Keller"); else null.
  const char* null = nullptr;
  // Only whole numbers go: the message says so.
  bool ganz = false;
  // The name is a plural ("Die Sowieso-Kosten müssen ...").
  bool mehrzahl = false;
  // A year: its bounds are written without a thousands separator ("zwischen 1000 und 2100").
  bool jahr = false;

  // NaN and the infinities are outside every range.
  constexpr bool Gueltig(double wert) const { return bereich.Enthaelt(wert) || (null != nullptr && wert == 0); }
};

inline constexpr Feld kFeldVollgeschosshoehe{"Die Vollgeschoßhöhe", "m", kVollgeschosshoehe};
inline constexpr Feld kFeldVollgeschosse{"Die Zahl der Vollgeschosse", "", kVollgeschosse, nullptr, true};
inline constexpr Feld kFeldKellerhoehe{"Die Kellerhöhe", "m", kKellerhoehe, "kein Keller"};
inline constexpr Feld kFeldDachhoehe{"Die Dachhöhe", "m", kDachhoehe};
inline constexpr Feld kFeldDachgeschosshoehe{"Die Dachgeschoßhöhe", "m", kDachgeschosshoehe};
inline constexpr Feld kFeldMansardhoehe{"Die Mansard-Dachhöhe", "m", kMansardhoehe};
inline constexpr Feld kFeldDrempelhoehe{"Die Drempelhöhe", "m", kDrempelhoehe};
inline constexpr Feld kFeldHoeheUeberGrund{"Die Höhe über Grund", "m", kHoeheUeberGrund};
inline constexpr Feld kFeldEingabebreite{"Die Breite der Eingabefläche", "m", kEingabebreite};
inline constexpr Feld kFeldRasterweite{"Die Breite eines Rasterpunktes", "m", kRasterweite};
inline constexpr Feld kFeldDachschritte{"Die Zahl der Schritte zur Berechnung des Dachvolumens", "", kDachschritte,
                                        nullptr, true};
inline constexpr Feld kFeldPreis{"Der Preis", "EUR", kPreis};
inline constexpr Feld kFeldEnergiepreis{"Der Energiepreis", "EUR/kWh", kEnergiepreis};

// The number fields of the dialogs, each as its message names it.
// Elements and windows.
inline constexpr Feld kFeldFlaeche{"Die Fläche", "m²", kFlaeche};
inline constexpr Feld kFeldDicke{"Die Dicke", "cm", kDickeCm};
inline constexpr Feld kFeldUWert{"Der U-Wert", "W/(m²K)", kUWert};
inline constexpr Feld kFeldUWertGlas{"Der U-Wert der Verglasung", "W/(m²K)", kUWertFenster};
inline constexpr Feld kFeldUWertRahmen{"Der U-Wert des Rahmens", "W/(m²K)", kUWertFenster};
inline constexpr Feld kFeldGWert{"Der g-Wert", "%", kGWertFensterProzent};
inline constexpr Feld kFeldRahmenanteil{"Der Rahmenanteil", "%", kRahmenanteilProzent};
inline constexpr Feld kFeldAbminderung{"Der Abminderungsfaktor", "", kReduktionsfaktor};
inline constexpr Feld kFeldSchichtdicke{"Die Dicke der Schicht", "cm", kSchichtdickeCm};
inline constexpr Feld kFeldMu{"Die Diffusionswiderstandszahl", "", kMu};
inline constexpr Feld kFeldMuDecke{"Die Diffusionswiderstandszahl", "", kMuDecke};
inline constexpr Feld kFeldSowiesokosten{"Die Sowieso-Kosten", "EUR", kPreis, nullptr, false, true};
inline constexpr Feld kFeldSowiesokostenInnen{"Die Sowieso-Kosten innen", "EUR", kPreis, nullptr, false, true};
inline constexpr Feld kFeldSowiesokostenAussen{"Die Sowieso-Kosten außen", "EUR", kPreis, nullptr, false, true};
// Heatings.
inline constexpr Feld kFeldWirkungsgrad{"Der Wirkungsgrad", "%", kProzent};
inline constexpr Feld kFeldKesselleistung{"Die Kessel-Nennleistung", "kW", kKesselleistung};
inline constexpr Feld kFeldKesselleistungKatalog{"Die Kessel-Nennleistung", "kW", kKesselleistungKatalog};
inline constexpr Feld kFeldEinschaltdauer{"Die Einschaltdauer", "h/a", kEinschaltdauer};
inline constexpr Feld kFeldAbgasverlust{"Der Abgasverlust", "%", kProzent};
inline constexpr Feld kFeldStrahlungsverlust{"Der Strahlungsverlust", "%", kProzent};
inline constexpr Feld kFeldBereitschaftsverlust{"Der Bereitschaftsverlust", "%", kProzent};
inline constexpr Feld kFeldKesselnutzungsgrad{"Der Kesselnutzungsgrad", "%", kKesselnutzungsgradProzent};
inline constexpr Feld kFeldVerteilungsnutzungsgrad{"Der Verteilungsnutzungsgrad", "%", kProzent};
// Measures.
inline constexpr Feld kFeldMassnahmeUWert{"Der U-Wert", "W/(m²K)", kUWert};
inline constexpr Feld kFeldMassnahmeUWertGlas{"Der U-Wert der Verglasung", "W/(m²K)", kUWert};
inline constexpr Feld kFeldMassnahmeUWertRahmen{"Der U-Wert des Rahmens", "W/(m²K)", kUWert};
inline constexpr Feld kFeldMassnahmeGWert{"Der g-Wert", "%", kGWertProzent};
inline constexpr Feld kFeldFlaechenpreis{"Der Flächenpreis", "EUR/m²", kFlaechenpreis};
inline constexpr Feld kFeldFestpreis{"Der Festpreis", "EUR", kPreis};
inline constexpr Feld kFeldLebensdauer{"Die Lebensdauer", "a", kLebensdauer};
// Options.
inline constexpr Feld kFeldKostenlimit{"Das Kostenlimit", "EUR", kKostenlimit};
inline constexpr Feld kFeldVerbrauchsgrenze{"Die Grenze des Endenergiebedarfs", "kWh/(m²a)", kVerbrauchsgrenze};
inline constexpr Feld kFeldAnzahlErgebnisse{"Die Zahl der besten Kombinationen", "", kAnzahlErgebnisse, nullptr,
                                            true};
inline constexpr Feld kFeldVersuche{"Die Zahl der Versuche", "", kVersuche, nullptr, true};
inline constexpr Feld kFeldKesselkosten{"Der Preis für das Austauschen des Heizkessels", "EUR", kKesselkosten};
inline constexpr Feld kFeldAlteHeizungKosten{"Der Preis für das Erneuern der alten Heizung", "EUR", kKesselkosten};
inline constexpr Feld kFeldZentralheizungProQm{"Der Preis einer Zentralheizung je m²", "EUR/m²",
                                               kZentralheizungProQm};
// The price of each fuel by its code, as the options' cost page lists them.
inline constexpr Feld kFeldBrennstoffpreise[] = {
    {"Der Preis für Gas", "EUR/kWh", kEnergiepreis},
    {"Der Preis für Heizöl", "EUR/kWh", kEnergiepreis},
    {"Der Preis für Holz", "EUR/kWh", kEnergiepreis},
    {"Der Preis für Strom", "EUR/kWh", kEnergiepreis},
    {"Der Preis für sonstige Energieträger", "EUR/kWh", kEnergiepreis},
    {"Der Preis für Holz-Hackschnitzel", "EUR/kWh", kEnergiepreis},
    {"Der Preis für Braunkohle", "EUR/kWh", kEnergiepreis},
    {"Der Preis für Steinkohle", "EUR/kWh", kEnergiepreis}};
// The project and the catalogues.
inline constexpr Feld kFeldBaujahr{"Das Baujahr", "", kBaujahr, nullptr, true, false, true};
inline constexpr Feld kFeldBaujahrAb{"Das Baujahr „von“", "", kBaujahr, nullptr, true, false, true};
inline constexpr Feld kFeldBaujahrBis{"Das Baujahr „bis“", "", kBaujahr, nullptr, true, false, true};
inline constexpr Feld kFeldKatalogjahr{"Das Baujahr", "", kKatalogjahr, nullptr, true, false, true};
inline constexpr Feld kFeldKatalogjahrAb{"Das Baujahr „von“", "", kKatalogjahr, nullptr, true, false, true};
inline constexpr Feld kFeldKatalogjahrBis{"Das Baujahr „bis“", "", kKatalogjahr, nullptr, true, false, true};
inline constexpr Feld kFeldNutzflaeche{"Die Nutzfläche", "m²", kNutzflaeche};
inline constexpr Feld kFeldLuftvolumen{"Das Luftvolumen", "m³", kLuftvolumen};
inline constexpr Feld kFeldLuftwechsel{"Der Luftwechsel", "1/h", kLuftwechsel};
inline constexpr Feld kFeldPersonen{"Die mittlere Personenzahl", "", kPersonen};
inline constexpr Feld kFeldNutzungsdauer{"Die tägliche Nutzungsdauer", "h", kNutzungsdauer};
inline constexpr Feld kFeldStromverbrauch{"Der Stromverbrauch", "kWh/a", kStromverbrauch};
// The number of a variant among n: 1 to n.
constexpr Feld FeldVariantennummer(int n) {
  return {"Die Nummer der Variante", "", {1.0, n < 1 ? 1.0 : static_cast<double>(n)}, nullptr, true};
}

// A bound as the messages write it: whole numbers without decimals, others with at least
// two ("1,50"), in the user's style; a year as a plain number.
std::string Grenztext(double wert, const Zahlenstil& stil, bool jahr = false);

// The range as the messages and the help name it: "zwischen 1,50 m und 10 m", with a valid 0
// "0 (kein Keller) oder zwischen 1 m und 10 m".
std::string Bereichstext(const Feld& feld, const Zahlenstil& stil);

// "Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen.", each bound tied to its unit and
// the last word to the one before by a non-breaking space; with a valid 0:
// "Die Kellerhöhe muss 0 (kein Keller) oder zwischen 1 m und 10 m liegen."; for whole numbers:
// "Die Zahl der Vollgeschosse muss eine ganze Zahl zwischen 1 und 30 sein."
std::string Meldung(const Feld& feld, const Zahlenstil& stil);

// For a text typed with a point where the user's style writes a decimal comma, and that is a
// number with the comma: the sentence that tells how to write it (" Trennen Sie die
// Dezimalstellen mit einem Komma ab: 1,5.", the example tied to the colon), with a blank
// before it; else empty.
std::string KommaHinweis(const std::string& getippt, const Zahlenstil& stil);

// The same with the value found in its place, for a value read from a file:
// "Die Vollgeschoßhöhe ist -2 m und muss zwischen 1,50 m und 10 m liegen."
std::string Befund(const Feld& feld, double wert, const Zahlenstil& stil);

// The values of a building that every figure rests on, outside their range, as Befund texts
// with where they stand: the heights and counts of the zones and roofs, the input area and
// the floor plan. Empty when every one can be defended.
std::vector<std::string> PruefeGebaeude(const Haus& haus, const Zahlenstil& stil);
// The money of variant n (1 and above) outside its range: the prices of its measures and of
// its heating, and with options the energy prices and cost items they hold.
std::vector<std::string> PruefeVariante(const Haus& haus, int n, const DOptionen* optionen,
                                        const Zahlenstil& stil);
// The whole document: the building, the options (none: not checked) and every variant.
std::vector<std::string> Pruefe(const Haus& haus, const DOptionen* optionen, const Zahlenstil& stil);

}  // namespace Wertebereiche
