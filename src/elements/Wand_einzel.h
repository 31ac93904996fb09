/*
 * Binds the shared single-element page to DWand and Haus::VorlageWand, leaving the behaviour to
 * the base. Unlike the two roof pages it declares one more control, IdGegen.
 */
#pragma once

#include "catalogdialogs/CBestandWandDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/CEinzelSeiteArt.h"
#include "elements/CWandDetailsDlg.h"

// The page of the typical wall.
class Wand_einzel
    : public CEinzelSeiteArt<DWand, CBestandWandDlg, CWandDetailsDlg, CWandSpeichernDlg, &Haus::VorlageWand> {
 public:
  static constexpr int kTemplateId = 223;
  static constexpr int IdName = 1051;
  static constexpr int IdDetails = 1289;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdSchrittVor = 1283;
  static constexpr int IdSchrittIst = 1285;
  static constexpr int IdSchrittNach = 1284;
  // Passed to Beschreibung in Texte, together with the label and entries belonging to it.
  static constexpr int IdGegen = 1291;

  Wand_einzel(QWidget* parent, EingabeRahmen* rahmen);
  static const Art& Texte();
};
