/*
 * Sets up the guided input page for one ceiling by naming its record, its three dialogs and the
 * building member VorlageDecke as template arguments. The constructor hands the description from
 * Texte to the base, which takes the rest from there.
 */
#pragma once

#include "catalogdialogs/CBestandDeckeDlg.h"
#include "catalogdialogs/CDeckeSpeichernDlg.h"
#include "elements/CDeckeDetailsDlg.h"
#include "elements/CEinzelSeiteArt.h"

// The page of the typical top-floor ceiling.
class Decke_einzel
    : public CEinzelSeiteArt<DDecke, CBestandDeckeDlg, CDeckeDetailsDlg, CDeckeSpeichernDlg, &Haus::VorlageDecke> {
 public:
  static constexpr int kTemplateId = 219;
  static constexpr int IdName = 1051;
  static constexpr int IdDetails = 1282;
  static constexpr int IdWeiter = 1283;
  static constexpr int IdZurueck = 1284;
  static constexpr int IdSchrittVor = 1285;
  static constexpr int IdSchrittIst = 1286;
  static constexpr int IdSchrittNach = 1287;
  // Passed to Beschreibung by name along with the list of choices, unlike the other ids here.
  static constexpr int IdGegen = 1281;

  Decke_einzel(QWidget* parent, EingabeRahmen* rahmen);
  static const Art& Texte();
};
