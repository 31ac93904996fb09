#pragma once

#include "elements/CEinzelSeite.h"

class DFenster;

// The page of the typical window: its glazing (the name the page shows) and frame come from
// the catalogue, its frame share is typed on the page. The catalogue keeps no windows of the
// user's, so "&Nach DB..." stays disabled.
class Fenster_einzel : public CEinzelSeite {
 public:
  static constexpr int kTemplateId = 224;
  static constexpr int IdName = 1106;
  static constexpr int IdRahmenanteil = 1285;
  static constexpr int IdOrientierung = 1286;
  static constexpr int IdDetails = 1287;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdSchrittVor = 1283;
  static constexpr int IdSchrittIst = 1288;
  static constexpr int IdSchrittNach = 1284;

  Fenster_einzel(QWidget* parent, EingabeRahmen* rahmen);
  static const Art& Texte();

 protected:
  DFenster* Vorlage() const;
  bool HatVorlage() const override { return Vorlage() != nullptr; }
  void LeseVorlage() override;
  void SchreibeVorlage() override;
  bool VorlageGueltig() const override;
  bool VorlageOhneName() const override;
  bool LaufeDetails() override;
  bool LaufeAuswahl(bool automatisch) override;
};
