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

  // NaN and the infinities are outside every range.
  constexpr bool Gueltig(double wert) const { return bereich.Enthaelt(wert) || (null != nullptr && wert == 0); }
};

inline constexpr Feld kFeldVollgeschosshoehe{"Die Vollgeschoßhöhe", "m", kVollgeschosshoehe};
inline constexpr Feld kFeldVollgeschosse{"Die Zahl der Vollgeschosse", "", kVollgeschosse};
inline constexpr Feld kFeldKellerhoehe{"Die Kellerhöhe", "m", kKellerhoehe, "kein Keller"};
inline constexpr Feld kFeldDachhoehe{"Die Dachhöhe", "m", kDachhoehe};
inline constexpr Feld kFeldDachgeschosshoehe{"Die Dachgeschoßhöhe", "m", kDachgeschosshoehe};
inline constexpr Feld kFeldMansardhoehe{"Die Mansard-Dachhöhe", "m", kMansardhoehe};
inline constexpr Feld kFeldDrempelhoehe{"Die Drempelhöhe", "m", kDrempelhoehe};
inline constexpr Feld kFeldHoeheUeberGrund{"Die Höhe über Grund", "m", kHoeheUeberGrund};
inline constexpr Feld kFeldEingabebreite{"Die Breite der Eingabefläche", "m", kEingabebreite};
inline constexpr Feld kFeldRasterweite{"Die Breite eines Rasterpunktes", "m", kRasterweite};
inline constexpr Feld kFeldDachschritte{"Die Zahl der Schritte zur Berechnung des Dachvolumens", "",
                                        kDachschritte};
inline constexpr Feld kFeldPreis{"Der Preis", "EUR", kPreis};
inline constexpr Feld kFeldEnergiepreis{"Der Energiepreis", "EUR/kWh", kEnergiepreis};

// A bound as the messages write it: whole numbers without decimals, others with at least
// two ("1,50"), in the user's style.
std::string Grenztext(double wert, const Zahlenstil& stil);

// The range as the messages and the help name it: "zwischen 1,50 m und 10 m", with a valid 0
// "0 (kein Keller) oder zwischen 1 m und 10 m".
std::string Bereichstext(const Feld& feld, const Zahlenstil& stil);

// "Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen."; with a valid 0:
// "Die Kellerhöhe muss 0 (kein Keller) oder zwischen 1 m und 10 m liegen."
std::string Meldung(const Feld& feld, const Zahlenstil& stil);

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
