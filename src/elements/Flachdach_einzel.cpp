/*
 * Describes the typical flat roof's page to its base, with just a title and a noun and no list of
 * bordering spaces.
 */
#include "elements/Flachdach_einzel.h"

const CEinzelSeite::Art& Flachdach_einzel::Texte() {
  static const Art art = Beschreibung<Flachdach_einzel>("Eingabe Flachdach", "flachdach");
  return art;
}

Flachdach_einzel::Flachdach_einzel(QWidget* parent, EingabeRahmen* rahmen)
    : CEinzelSeiteArt(parent, rahmen, Texte()) {}
