/*
 * Binds the shared single-element page to DSteildach through the dialog types and the member
 * pointer Haus::VorlageSteildach; the behaviour comes from the base, the ids and the Art from
 * here.
 */
#pragma once

#include "catalogdialogs/CBestandSteildachDlg.h"
#include "catalogdialogs/CSteildachSpeichernDlg.h"
#include "elements/CEinzelSeiteArt.h"
#include "elements/CSteildachDetailsDlg.h"

// The page of the typical pitched roof.
class Steildach_einzel : public CEinzelSeiteArt<DSteildach, CBestandSteildachDlg, CSteildachDetailsDlg,
                                                CSteildachSpeichernDlg, &Haus::VorlageSteildach> {
 public:
  static constexpr int kTemplateId = 221;
  static constexpr int IdName = 1051;
  static constexpr int IdDetails = 1289;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  // The three step ids do not follow their numbers: Ist is 1285 and Nach 1284.
  static constexpr int IdSchrittVor = 1283;
  static constexpr int IdSchrittIst = 1285;
  static constexpr int IdSchrittNach = 1284;

  Steildach_einzel(QWidget* parent, EingabeRahmen* rahmen);
  static const Art& Texte();
};
