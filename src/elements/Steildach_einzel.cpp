#include "elements/Steildach_einzel.h"

const CEinzelSeite::Art& Steildach_einzel::Texte() {
  static const Art art{kTemplateId,  "Eingabe Steildach", "steildach",   IdName, IdDetails, IdWeiter, IdZurueck,
                       IdSchrittVor, IdSchrittIst,        IdSchrittNach, 0,      nullptr,   {}};
  return art;
}

Steildach_einzel::Steildach_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}

DSteildach* Steildach_einzel::Vorlage() const {
  Haus* haus = Gebaeude();
  return haus ? haus->VorlageSteildach.get() : nullptr;
}
