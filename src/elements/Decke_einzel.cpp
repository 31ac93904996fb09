/*
 * Describes the typical ceiling's page to its base class: title, noun, and the five choices of
 * what the ceiling borders on, shown under the control IdGegen.
 */
#include "elements/Decke_einzel.h"

const CEinzelSeite::Art& Decke_einzel::Texte() {
  static const Art art = Beschreibung<Decke_einzel>(
      "Eingabe Decke", "decke", IdGegen, "Decke  \ngegen...",
      {"beheizt", "unbeheizt + 2°C", "unbeheizt + 4°C", "unbeheizt + 6°C", "unbeheizt + 8°C"});
  return art;
}

Decke_einzel::Decke_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}
