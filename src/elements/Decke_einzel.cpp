#include "elements/Decke_einzel.h"

const CEinzelSeite::Art& Decke_einzel::Texte() {
  static const Art art{kTemplateId,
                       "Eingabe Decke",
                       "decke",
                       IdName,
                       IdDetails,
                       IdWeiter,
                       IdZurueck,
                       IdSchrittVor,
                       IdSchrittIst,
                       IdSchrittNach,
                       IdGegen,
                       "Decke  \ngegen...",
                       {"beheizt", "unbeheizt + 2°C", "unbeheizt + 4°C", "unbeheizt + 6°C", "unbeheizt + 8°C"}};
  return art;
}

Decke_einzel::Decke_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}

DDecke* Decke_einzel::Vorlage() const {
  Haus* haus = Gebaeude();
  return haus ? haus->VorlageDecke.get() : nullptr;
}
