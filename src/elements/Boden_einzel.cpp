#include "elements/Boden_einzel.h"

#include "elements/CEinzelSeiteTexte.h"

const CEinzelSeite::Art& Boden_einzel::Texte() {
  static const Art art =
      Beschreibung<Boden_einzel>("Eingabe Boden", "boden", IdGegen, "Boden  \ngegen...", kAussenliste);
  return art;
}

Boden_einzel::Boden_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeiteArt(parent, rahmen, Texte()) {}

void Boden_einzel::OnAktiviert() {
  Haus* haus = Gebaeude();
  DBoden* boden = Vorlage();
  if (!haus || !boden) return;
  // Only below an unheated basement of some height can the floor be insulated from outside.
  boden->SanierungMoeglichAussen = haus->KellerBeheizt == Haus::kKellerUnbeheizt && haus->Kellerhoehe >= 1.0
                                       ? DBoden::kSanierungMoeglich
                                       : DBoden::kSanierungNichtMoeglich;
}
