/*
 * Builds the wall page's Art once, including the IdGegen control with its label and kAussenliste,
 * for the base constructor.
 */
#include "elements/Wand_einzel.h"

#include "elements/CEinzelSeiteTexte.h"

const CEinzelSeite::Art& Wand_einzel::Texte() {
  static const Art art =
      Beschreibung<Wand_einzel>("Eingabe Wand", "wand", IdGegen, "Wand  \ngegen...", kAussenliste);
  return art;
}

Wand_einzel::Wand_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}
