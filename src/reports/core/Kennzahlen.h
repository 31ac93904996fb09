#pragma once

#include <string>
#include <vector>

#include "platform/Layoutregeln.h"

class DOptionen;
class Haus;

// The key figures that the side-bar pages "Geometrische Kenngrößen" and "Heizung" show, and the
// places of their labels, worked out without a window.

// A value shown as a whole number: rounded to the nearest; values that are no number show 0 and
// values beyond the range of int stop at its end.
int GanzeZahl(double wert);

struct GeoKennzahlen {
  int huellflaeche = 0;      // m²
  double kompaktheit = 0.0;  // 1/m
  int luftvolumen = 0;       // m³
  int bezugsflaeche = 0;     // m²
};
// Envelope area, air volume and reference area to the nearest m² and m³; the compactness is
// the rounded envelope area over the air volume, to two significant digits below 1 and three
// from 1 on, 0 without volume.
GeoKennzahlen BerechneGeoKennzahlen(double huellflaeche, double luftvolumen, double bezugsflaeche);
GeoKennzahlen GeoKennzahlenVon(const Haus& haus);
// The envelope area from net areas as they are now, without changing the building.
double AktuelleHuellflaeche(const Haus& haus);

// The name of a fuel code on the heating page and the unit its consumption is counted in.
struct BrennstoffAnzeige {
  std::string name;
  std::string einheit;
};
BrennstoffAnzeige BrennstoffAnzeigeFuer(int brennstoff);

struct HeizKennzahlen {
  std::string energietraeger;     // empty when the variant has no heating record
  double bedarf = 0.0;            // kWh/a
  double bedarfProFlaeche = 0.0;  // kWh/(m²a)
  double verbrauch = 0.0;         // quantity per year
  double verbrauchProFlaeche = 0.0;
  std::string verbrauchEinheit;            // "m³/a"
  std::string verbrauchEinheitProFlaeche;  // "m³/(m²a)"
  double kosten = 0.0;                     // EUR/a
  double kostenProFlaeche = 0.0;           // EUR/(m²a)
  // Set when the variant's balance could not be computed: the figures are zeros then, and the
  // page shows these words and the reason in their place.
  std::string nichtBerechnet;
  std::string grund;
  // Set with the figures when they rest on a roof the generator could not fit: the page says
  // so beside them (ErgebnisAnzeige::vorbehalt).
  std::string vorbehalt;
  std::string vorbehaltKurz;
};
// The heating figures of variant index `variante` (0 the existing building) from its heating
// and result records. Whatever the record's status says is no result (a failed calculation,
// none yet for the building as it is, either record missing) gives zeros with the words and
// the reason set; a computed 0 is a figure like any other.
HeizKennzahlen BerechneHeizKennzahlen(const Haus& haus, int variante, const DOptionen& optionen);

// --- Places of the labels, in dialog units of the page templates ---------------------------

// The pixel height a key-figure label of that style needs with a font of that height: its
// caption line, a value line inside the frame and the frame's bottom line below it.
int KennzahlLabelHoehe(int schrifthoehe, unsigned stil = 0);
// The vertical dialog unit (pixels per 8 units) that gives the lowest label of hoeheDu units
// that height; never less than the font height itself.
int KennzahlZeileneinheit(int hoeheDu, int schrifthoehe, unsigned stil = 0);

struct KennzahlLabel {
  int id = 0;
  const char* caption = "";
  Rechteck platz;  // dialog units
};
struct KennzahlVorlage {
  int breite = 0;  // dialog units
  int hoehe = 0;
  std::vector<KennzahlLabel> labels;
  // Style bits of the labels that take rows of their own (kWertKlickbar).
  unsigned stil = 0;
};
KennzahlVorlage ObjektVorlage();
KennzahlVorlage GeoKGVorlage();
KennzahlVorlage HeizungVorlage();
// The variant panel's "Sanierungskenndaten": costs, energy saving and heating-cost saving,
// clickable, with the hidden "KEA" and "CO2" left out.
KennzahlVorlage SanKenndatenVorlage();

// Dialog units to pixels for a font whose mean character width is basisX and whose line is
// basisY high: a quarter of the one across, an eighth of the other down.
Rechteck DialogPixel(const Rechteck& du, int basisX, int basisY);

// The heating page without its hidden "CO2-Ausstoß" label (rectangles in pixels): the
// consumption label takes the hidden label's place, the costs label moves up by the hidden
// label's height and the page shrinks by that height.
struct HeizungOhneCo2 {
  Rechteck verbrauch;
  Rechteck kosten;
  int seitenhoehe = 0;
};
HeizungOhneCo2 HeizungOhneCo2Label(const Rechteck& co2, const Rechteck& verbrauch, const Rechteck& kosten,
                                   int seitenhoehe);
