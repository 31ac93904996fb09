#include "elements/Flachdach_einzel.h"

const CEinzelSeite::Art& Flachdach_einzel::Texte() {
  static const Art art{kTemplateId,  "Eingabe Flachdach", "flachdach",   IdName, IdDetails, IdWeiter, IdZurueck,
                       IdSchrittVor, IdSchrittIst,        IdSchrittNach, 0,      nullptr,   {}};
  return art;
}

Flachdach_einzel::Flachdach_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}

DFlachdach* Flachdach_einzel::Vorlage() const {
  Haus* haus = Gebaeude();
  return haus ? haus->VorlageFlachdach.get() : nullptr;
}
