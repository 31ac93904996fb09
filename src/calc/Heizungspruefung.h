#pragma once

#include <string>

class DHeizung;

// Why a heating record cannot produce heat: the boiler model would give no fuel energy, a
// meaningless one, or none that reaches the rooms, so final energy, fuel amount and costs
// would come out negative or absurd.
enum class Heizungsmangel : int {
  Keiner = 0,
  Wirkungsgrad,     // single-room heater without efficiency
  Leistung,         // central boiler without nominal power
  Nutzungsgrad,     // central boiler without losses and without annual efficiency
  Verluste,         // flue-gas and radiation loss take all of the boiler's power
  Verteilung,       // distribution efficiency of 1 % or less
  UngueltigeWerte,  // a fraction outside 0..1, operating hours outside the year, NaN
};

// The rule the input pages and the final-energy calculation share.
Heizungsmangel PruefeHeizung(const DHeizung& heizung);
inline bool KannHeizen(const DHeizung& heizung) { return PruefeHeizung(heizung) == Heizungsmangel::Keiner; }

// The page's German message for the user, empty for Keiner.
std::string GetHeizungsmangelText(Heizungsmangel mangel);
