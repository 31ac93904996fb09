#include "elements/Boden_einzel.h"

const CEinzelSeite::Art& Boden_einzel::Texte() {
  static const Art art{
      kTemplateId,
      "Eingabe Boden",
      "boden",
      IdName,
      IdDetails,
      IdWeiter,
      IdZurueck,
      IdSchrittVor,
      IdSchrittIst,
      IdSchrittNach,
      IdGegen,
      "Boden  \ngegen...",
      {"Außenluft", "beheizt", "Erdreich", "unbeheizt + 2°C", "unbeheizt + 4°C", "unbeheizt + 6°C", "unbeheizt + 8°C"}};
  return art;
}

Boden_einzel::Boden_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}

DBoden* Boden_einzel::Vorlage() const {
  Haus* haus = Gebaeude();
  return haus ? haus->VorlageBoden.get() : nullptr;
}

void Boden_einzel::OnAktiviert() {
  Haus* haus = Gebaeude();
  DBoden* boden = Vorlage();
  if (!haus || !boden) return;
  // Only below an unheated basement of some height can the floor be insulated from outside.
  boden->SanierungMoeglichAussen = (!haus->KellerBeheizt && haus->Kellerhoehe >= 1.0) ? 1 : 0;
}
