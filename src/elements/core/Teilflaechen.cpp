/*
 * Sorts a partial area into one of four states and words the messages for the two refused ones.
 * The empty test comes first, since an untouched row has no area either and would otherwise be
 * refused.
 */
#include "elements/core/Teilflaechen.h"

#include "model/DBauteilOpaque.h"

namespace Teilflaechen {

Zustand Pruefe(const DBauteilOpaque& teilflaeche, int fensterzahl) {
  const bool konstruktion = teilflaeche.kWert > 0.0;
  // One entry is enough to count as touched: a row with only a name gets FlaecheNichtPositiv.
  const bool leer = teilflaeche.Name.empty() && teilflaeche.Flaeche == 0.0 && !konstruktion &&
                    teilflaeche.Schichtaufbau.GetSize() == 0 && fensterzahl == 0;
  if (leer) return Zustand::Leer;
  // Also for an area that is no number at all.
  if (!(teilflaeche.Flaeche > 0.0)) return Zustand::FlaecheNichtPositiv;
  // Layers alone do not suffice while kWert is still 0.
  return konstruktion ? Zustand::Vollstaendig : Zustand::OhneKonstruktion;
}

std::string TextFlaecheNichtPositiv(int nummer) {
  return "Die Fläche der Teilfläche Nr. " + std::to_string(nummer) +
         " muss größer als 0 m² sein.\nBitte korrigieren Sie die Eingabe.";
}

std::string TextOhneKonstruktion(int nummer) {
  return "Die Teilfläche Nr. " + std::to_string(nummer) +
         " hat noch keine Konstruktion.\nWählen Sie eine mit \"Aus DB...\", geben Sie den Schichtaufbau unter "
         "\"Details...\" ein\noder löschen Sie die Teilfläche.";
}

}  // namespace Teilflaechen
