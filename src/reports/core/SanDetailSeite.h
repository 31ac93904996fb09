#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Layoutregeln.h"
#include "platform/Zahlenstil.h"
#include "reports/core/GlaserDiagramm.h"
#include "reports/core/Zeichnung.h"

class DOptionen;
class Haus;

// The renovation detail view without its window: one key figure of one variant broken down by
// element group, as the table page, the seven chart values, the links of the page and the bar
// chart below it.
namespace SanDetail {

inline constexpr int kKennzahlen = 5;
inline constexpr int kGruppen = 6;
// The chart values: the six groups, then the total.
using Werte = std::array<double, kGruppen + 1>;

// Title and unit of key figure 0..4; empty outside.
const char* KennzahlName(int kennzahl);
const char* Einheit(int kennzahl);
// Name, colour and variant-editor tab of group 0..5 ("Dach" .. "Heizung").
const char* GruppenName(int gruppe);
Farbe GruppenFarbe(int gruppe);
int GruppenTab(int gruppe);
// The colour of a saving's interaction share, in the table and in the total's bar.
Farbe WechselwirkungFarbe();

// The group values of the key figure for variant v of the building, unrounded. Key figures
// without figures of their own (KEA, CO2) and variants without a result record give 0.
double Investition(const Haus& haus, const DOptionen& optionen, int variante, int gruppe);
double Energieeinsparung(const Haus& haus, int variante, int gruppe);
double Heizkosteneinsparung(const Haus& haus, const DOptionen& optionen, int variante, int gruppe);
double Gruppenwert(const Haus& haus, const DOptionen& optionen, int kennzahl, int variante, int gruppe);

// The body text of the table page; werte receives the chart values. Empty for a key figure
// outside 0..4. Without blaettern the page offers no links to other variants, only closing.
std::string Text(const Haus& haus, const DOptionen& optionen, int kennzahl, int variante, const Zahlenstil& stil,
                 Werte& werte, bool blaettern = true);

// What a link of the page asks for.
struct Link {
  enum class Art { Nichts, Neu, Schliessen, Editor };
  Art art = Art::Nichts;
  int variante = 0;  // Neu: the variant to show; Editor: the editor's variant
  int tab = 0;       // Editor: its tab
};
// The anchor (text after the last "#") of a link followed on the page of variant v of a
// building with n variants. Without variants "next" and "prev" show nothing new.
Link FolgeLink(std::string_view anker, int variante, int anzahlVarianten);

// The names under the bars ("Gesamt", then the six groups), laid out so that no two overlap
// and each lies inside the chart: on two alternating lines in the chart's font; where that
// leaves too little room, in a smaller font down to the smallest readable one; where even that
// is too wide, shortened with a full stop ("Fenst."), the full name then being the tool tip.
struct BalkenName {
  std::string text;  // as drawn, centred at the top of platz
  std::string name;  // in full
  Rechteck platz;    // in the chart's pixels
  bool gekuerzt = false;
};
struct BalkenNamen {
  Schrift schrift;
  std::vector<BalkenName> namen;  // empty when the chart has no room for a plot
};
BalkenNamen NamenLayout(int breite, int hoehe, int textHoehe, const TextMass& mass);

// The bar chart in the rectangle (0, 0, breite, hoehe) in pixels, with the total and the
// groups of the values and the unit as axis title; textHoehe is the height of the chart's
// font, mass measures its texts. A total of 0 or less (or no number) gives the axes and titles
// without bars or ticks.
void Diagramm(Zeichnung& z, int breite, int hoehe, const Werte& werte, const std::string& einheit, int textHoehe,
              const Zahlenstil& stil, const TextMass& mass = TextMass());

}  // namespace SanDetail
