#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Layoutregeln.h"
#include "platform/Zahlenstil.h"

class DBauteilOpaque;
class DFenster;
class DOptionen;
class Haus;
struct SanBauteilZeile;
struct SanFensterZeile;

// What the variant editor, its pages and the variant panel decide without a window: taking a
// catalogue measure into an element, the text of a measure the user stores, the figures of
// the results page and the panel, the test whether an edited variant renovates anything.
class DBauteilOpaque;
class DSBauteilOpaque;

namespace VariantenRegeln {

// The U-value element e takes with measure m, as the calculation takes it in: what the
// measure pages list as the variant's U-value (not the measure's own layer value). Without a
// measure the element keeps its own.
double NeuerUWert(const DBauteilOpaque& e, const DSBauteilOpaque& m);
// The U-value window w has in variant v, as the calculation takes it in: its measure's, or
// without a measure its own (not 0).
double NeuerFensterUWert(const DFenster& w, int v);

// Whether catalogue row r can be taken into element e: a measure placed only between the
// layers (a cavity or blown-in fill) of an element with a layer build-up needs an air layer
// to fill, unventilated or ventilated.
bool HatHohlraumFuer(const DBauteilOpaque& e, const SanBauteilZeile& r);
// The measure page's message for the elements (numbers from 1) without one.
std::string TextOhneHohlraum(const std::vector<int>& nummern);

// Takes catalogue row r into the element's measure of variant v, priced as the picker priced
// it. A cavity fill (r.Zwischen) of an element with a layer build-up takes the thickness of
// its air layers, with the row's U-value scaled to it; a row that may also go inside or
// outside counts as an added layer where there is none. A fill only between the layers of an
// element without air layers is refused: false, and the measure stays as it was. The
// condensate of the last check stays.
bool UebernimmMassnahme(DBauteilOpaque& e, int v, const SanBauteilZeile& r, double preisfix, double preisProQm);
// Takes window row r into the window's measure of variant v. The frame U-value is the row's
// only when the frame is replaced, else the window's own; the frame share stays.
void UebernimmFensterMassnahme(DFenster& w, int v, const SanFensterZeile& r, double preisfix, double preisProQm,
                               bool rahmenaustausch);

// The µ of a measure's layer text: the number after its last blank, 0 when there is none.
double MuAusSchichten(const std::string& schichten, const Zahlenstil& stil);

// The layer text of a measure the user stores: one layer "name/ code/ d/ λ/ µ" with the code
// by its place (0 inside: 11, 1 outside: -1, otherwise 0), d in m and λ = U · d, the numbers
// with a decimal comma.
std::string BenutzerSchichten(const std::string& name, int verwendung, double dickeM, double uWert, double mu);

// The long text of a measure the user entered himself.
std::string BenutzerLangtext();

// The fields of an opaque measure page as the user left them.
struct MassnahmenFelder {
  std::string name;
  int verwendung = -1;  // 0 inside, 1 outside, 2 cavity, -1 none chosen
  double dickeCm = 0, uWert = 0, mu = 0;
  double flaechenpreis = 0;  // EUR/m²
  double lebensdauer = 0;    // a
};
struct Felduebernahme {
  bool geaendert = false;  // the measure record took the fields
  std::string fehler;      // why it did not, to be said; empty when there is nothing to say
};
// Takes the page's fields into the element's measure of variant v: name, U-value, thickness
// (cm to m), service life, place of use and area price, the price as for a catalogue measure
// (the measure's base price kept), the layer text and long text of a user measure. Fields
// equal to the record change nothing, so that a catalogue measure keeps its layers when the
// user only passes through the fields. An element that cannot be renovated takes nothing. A
// row without a measure gets one once it has a name and a U-value; until then nothing is taken
// and nothing said. A measure keeps its name and needs a U-value above 0 and no negative
// thickness.
Felduebernahme UebernimmFelder(DBauteilOpaque& e, int v, const MassnahmenFelder& f, const Zahlenstil& stil);

// A measure begun on a row without one and not finished: what the editor's OK or a save says
// before the typed name or U-value would go without a word ("Bitte Sanierungsmaßnahme
// benennen!" without the name, "Bitte einen U-Wert größer 0 eingeben!" without the U-value);
// empty when the row has a measure, nothing was typed, or both were (UebernimmFelder took them).
// nameFehlt tells which field to put the focus in.
std::string AngefangeneMassnahme(const DBauteilOpaque& e, int v, const MassnahmenFelder& f,
                                 bool* nameFehlt = nullptr);

// Why a name cannot be stored as a measure name, empty when it can: the layer text separates
// its fields by "/" and its layers by ";".
std::string PruefeMassnahmenName(const std::string& name);

// The edited variant v renovates nothing: every measure and the heating equal the existing
// state in every stored field.
bool VarianteUnveraendert(const Haus& haus, int v);

// Variant v is the same in both buildings (an editor's working copy and the document): every
// element's measure of v and the heating of v equal in every stored field. Buildings whose
// element lists differ in length differ.
bool VarianteGleich(const Haus& a, const Haus& b, int v);

// The annual heat demand in MJ whatever the calculation method (the WSVO method gives kWh):
// of the building as its element values stand (variante 0), or of variant n's building after
// its measures. It is what boiler power times hours times 3.6 and the boiler model are
// compared with, so the annual efficiency a variant shows is that of its own building.
double HeizwaermebedarfMJ(Haus& haus, int variante = 0);

// The figures of the results page in the one form of every view (platform/Zahlen.h): a
// figure, an amount of money, money per m²; "###" for a value that is no finite number (a
// building without reference area has no figures per m²). A negative figure keeps its sign.
std::string FeldText(double x, const Zahlenstil& stil);
std::string GeldFeldText(double x, const Zahlenstil& stil);
std::string GeldProFlaecheFeldText(double x, const Zahlenstil& stil);

// The figures of the results page for variant i, by field id of the page; the page's building
// must have been computed (final energy and costs of 0 and i) before.
struct Berechnungswerte {
  // Group one: demand before, after, saved (per year and per m²).
  double vorher = 0, vorherQm = 0, nachher = 0, nachherQm = 0, gespart = 0, gespartQm = 0;
  // Fuel costs (methods 0 and 1 only).
  double kostenVorher = 0, kostenVorherQm = 0, kostenNachher = 0, kostenNachherQm = 0;
  double kostenGespart = 0, kostenGespartQm = 0;
  double gesamt = 0, proJahr = 0, sowieso = 0;
  // Annual saving per 1000 EUR invested; none without costs.
  std::optional<double> proTausend;
  bool mitKosten = true;  // false for method 2: only group one is shown
};
// For methods 0 and 1 from the final energies, for method 2 from the heat demands; none for
// another method.
std::optional<Berechnungswerte> BerechneWerte(const Haus& haus, int i, const DOptionen& optionen);

// The key figures of the variant panel for variant v (costs, energy saving, heating-cost
// saving), per year and per m² of reference area.
struct Kenndaten {
  double kosten = 0, kostenQm = 0;
  double einsparung = 0, einsparungQm = 0;
  double heizkosten = 0, heizkostenQm = 0;
  // Set when either balance could not be computed: the savings are no figures then, and the
  // panel shows these words and the reason in their place.
  std::string nichtBerechnet;
  std::string grund;
  // Set when a value the costs rest on (a price, an area from the plan and heights) lies
  // outside its range: the costs are no figure either.
  bool ohneKosten = false;
};
Kenndaten BerechneKenndaten(const Haus& haus, int v, const DOptionen& optionen);
// The tool tip of a figure that leads to the renovation detail view of key figure kennzahl
// (0 costs, 3 energy saving, 4 heating-cost saving), which breaks it down by element group;
// empty for another number.
std::string TipDetailansicht(int kennzahl);

// The optimiser's target as the panel names it, with its limit in the user's number style.
std::string ZielText(int optIndex, double grenze, const Zahlenstil& stil);

// The group "Dach" opens the editor on the flat-roof tab when the building has flat roofs and
// no pitched roof, on the pitched-roof tab otherwise: the tab of the roofs it has.
bool DachAufFlachdach(const Haus& haus);

// Where the editor of variant v opens: the top-left corner of its frame, ew × eh, on a work
// area at (ax, ay) of aw × ah. The first editor is centred; each further one steps down and
// right, and a step that would leave the area starts again at its near edge, so that every
// editor stays inside, however many open. An editor larger than the area keeps its title bar
// on it, at the area's top left.
struct Platz {
  int x = 0, y = 0;
};
Platz Kaskade(int variante, int ax, int ay, int aw, int ah, int ew, int eh);
// The area the editors cascade in: the main window fenster from its menu bar's bottom edge
// menueUnten down, within the work area, so that however many editors open the menu bar stays
// free. The work area itself when that leaves nothing (a window off the screen).
Rechteck EditorBereich(const Rechteck& fenster, int menueUnten, const Rechteck& arbeitsbereich);

}  // namespace VariantenRegeln
