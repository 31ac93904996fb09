/*
 * Builds the page's Art once, on first use, and hands it to the base constructor.
 */
#include "elements/Steildach_einzel.h"

const CEinzelSeite::Art& Steildach_einzel::Texte() {
  static const Art art = Beschreibung<Steildach_einzel>("Eingabe Steildach", "steildach");
  return art;
}

Steildach_einzel::Steildach_einzel(QWidget* parent, EingabeRahmen* rahmen)
    : CEinzelSeiteArt(parent, rahmen, Texte()) {}
