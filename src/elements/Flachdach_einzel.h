/*
 * Binds the shared single-element page to DFlachdach: the base template receives the three flat
 * roof dialogs as types and Haus::VorlageFlachdach as a member pointer, so the class itself adds
 * just ids, a constructor and its Art.
 */
#pragma once

#include "catalogdialogs/CBestandFlachdachDlg.h"
#include "catalogdialogs/CFlachdachSpeichernDlg.h"
#include "elements/CEinzelSeiteArt.h"
#include "elements/CFlachdachDetailsDlg.h"

// The page of the typical flat roof.
class Flachdach_einzel : public CEinzelSeiteArt<DFlachdach, CBestandFlachdachDlg, CFlachdachDetailsDlg,
                                                CFlachdachSpeichernDlg, &Haus::VorlageFlachdach> {
 public:
  static constexpr int kTemplateId = 220;
  static constexpr int IdName = 1051;
  // Differs from the pitched roof and wall pages, where the same name stands for 1289.
  static constexpr int IdDetails = 1292;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdSchrittVor = 1283;
  static constexpr int IdSchrittIst = 1285;
  static constexpr int IdSchrittNach = 1284;

  Flachdach_einzel(QWidget* parent, EingabeRahmen* rahmen);
  static const Art& Texte();
};
