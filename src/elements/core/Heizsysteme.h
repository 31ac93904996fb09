#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/Wertebereiche.h"

// The fixed lists of the heating input: single-room heaters per fuel with their usual
// efficiency, and the kinds of heat distribution with theirs (both in per cent).
struct Heizsystem {
  const char* Name;
  int Brennstoff;  // fuel code; -1 for the distribution kinds
  double Prozent;
};

// The single-room heaters of a fuel, in table order; empty for the fuels without any.
std::span<const Heizsystem> GetEinzelheizungen(int brennstoff);
// The efficiency of a heater named so (of any fuel); none for a name in no row.
std::optional<double> GetEinzelheizungWirkungsgrad(std::string_view name);

// The four distribution kinds in their order.
std::span<const Heizsystem> GetVerteilungen();
// Index of "Zentralheizung (Wärmeerzeugung im Gebäude)", the kind of a new heating.
inline constexpr int kVerteilungZentral = 2;

// The energy carriers by fuel code.
std::span<const char* const> GetEnergietraeger();

class DHeizung;

// The boiler figures as typed on a heating page: output in kW, operating hours, the three
// losses and the distribution efficiency in per cent.
struct KesselEingabe {
  double Leistung = 0, Einschaltdauer = 0;
  double Abgasverlust = 0, Strahlungsverlust = 0, Bereitschaftsverlust = 0;
  double Verteilungsnutzungsgrad = 0;
};
// Whether the figures lie in their ranges, before the heat demand is asked for.
bool IstKesselEingabeGueltig(const KesselEingabe& e);
// The nominal power a central heating may have, kW (both heating forms take the same).
inline constexpr double kKesselleistungMin = Wertebereiche::kKesselleistung.min;
inline constexpr double kKesselleistungMax = Wertebereiche::kKesselleistung.max;
bool IstKesselleistungImBereich(double kw);
// Whether a boiler of kw running stunden hours a year produces the heat demand qMJ; the
// heating forms ask before they keep one that does not.
bool DecktWaermebedarf(double kw, double stunden, double qMJ);
// Takes valid figures into the heating record when the boiler covers the heat demand qMJ and
// at least one loss is given; false, changing nothing, otherwise.
bool UebernimmKesselEingabe(DHeizung& h, const KesselEingabe& e, double qMJ);

// A field's value goes into the record only when the user changed it: what a page shows of the
// record went through per cent and text and would otherwise come back with other last digits.
// faktor converts the field's unit into the record's (0.01 for per cent).
void UebernimmGeaendert(double& ziel, double feld, double faktor = 1.0);
// A heating nobody has entered yet (a new project's): it gets the page's presets.
bool IstUnerfasst(const DHeizung& h);

// One boiler has three efficiencies, and each field says which it shows: the catalogue's
// nominal value, the annual efficiency of the boiler alone at the existing building's heat
// demand (the heating page and the variant's heating tab, the same figure for the same boiler),
// and boiler and distribution together (the report).
const char* TextJahresnutzungsgradEinheit();
const char* TipJahresnutzungsgrad();
const char* TextNennnutzungsgradEinheit();
const char* TipNennnutzungsgrad();

class Haus;
// The heating page computes what the results will show, on the net areas: the input brings
// them up to date only when the page is left, and until then a window entered in the 3D phase
// still counts in its wall too. A building without generated surfaces has nothing to take net
// areas from and keeps the areas entered.
void UpdateNettoflaechen(Haus& haus);
