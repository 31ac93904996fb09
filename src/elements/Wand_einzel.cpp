#include "elements/Wand_einzel.h"

const CEinzelSeite::Art& Wand_einzel::Texte() {
  static const Art art{
      kTemplateId,
      "Eingabe Wand",
      "wand",
      IdName,
      IdDetails,
      IdWeiter,
      IdZurueck,
      IdSchrittVor,
      IdSchrittIst,
      IdSchrittNach,
      IdGegen,
      "Wand  \ngegen...",
      {"Außenluft", "beheizt", "Erdreich", "unbeheizt + 2°C", "unbeheizt + 4°C", "unbeheizt + 6°C", "unbeheizt + 8°C"}};
  return art;
}

Wand_einzel::Wand_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}

DWand* Wand_einzel::Vorlage() const {
  Haus* haus = Gebaeude();
  return haus ? haus->VorlageWand.get() : nullptr;
}
