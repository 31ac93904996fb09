#pragma once

#include <array>

class DOptionen;
class Haus;

// How the saving of a variant breaks down by element group, for the report and the detail
// view alike. A group the variant leaves unchanged saves nothing; a changed group saves what
// the variant's measures of that group alone save (the existing building with only them, in
// final energy and money alike). What the whole variant saves beyond the sum of those parts is
// the interaction share, so that the parts and that share add up to the variant's total
// saving, the figure of the variant panel; a variant of one group has no interaction.
namespace Einsparungen {

// The groups in the order of the detail view: roofs (flat and pitched), ceilings, walls,
// windows, floors, the heating.
enum Gruppe : int { Dach, Decke, Wand, Fenster, Boden, Heizung, kGruppen };

// Whether variant v changes the group: an element of it has a measure, or the heating differs
// from the existing one.
bool Geaendert(const Haus& haus, int variante, int gruppe);

struct Aufteilung {
  std::array<double, kGruppen> gruppen{};
  double wechselwirkung = 0;
  double gesamt = 0;
};

// Saved final energy, kWh/a; and saved fuel costs, EUR/a, at the prices of the existing and
// the variant's fuel (no options: no prices). Zeros for a variant without a result record; a
// part whose own balance fails is no number.
Aufteilung Energie(const Haus& haus, int variante);
Aufteilung Heizkosten(const Haus& haus, const DOptionen* optionen, int variante);

// The breakdown as the report and the detail view show it: each part and the total rounded as
// their figures are (energy to three significant digits, money to the euro), and the
// interaction share what the rounded total leaves of the rounded parts, so that the rows as
// shown add up to the total as shown. A figure that is no number stays none and counts in no
// sum; without a total there is no interaction share either.
Aufteilung Gerundet(const Aufteilung& aufteilung, bool geld);
double Gerundet(double wert, bool geld);

}  // namespace Einsparungen
