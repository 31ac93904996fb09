#pragma once

#include "catalogdialogs/CBestandBodenDlg.h"
#include "catalogdialogs/CBodenSpeichernDlg.h"
#include "elements/CBodenDetailsDlg.h"
#include "elements/CEinzelSeiteArt.h"

// The page of the typical floor. Each time it becomes active it decides from the project's
// basement whether the floor can be renovated from outside.
class Boden_einzel
    : public CEinzelSeiteArt<DBoden, CBestandBodenDlg, CBodenDetailsDlg, CBodenSpeichernDlg, &Haus::VorlageBoden> {
 public:
  static constexpr int kTemplateId = 214;
  static constexpr int IdName = 1051;
  static constexpr int IdDetails = 1283;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdSchrittVor = 1285;
  static constexpr int IdSchrittIst = 1286;
  static constexpr int IdSchrittNach = 1287;
  static constexpr int IdGegen = 1284;

  Boden_einzel(QWidget* parent, EingabeRahmen* rahmen);
  static const Art& Texte();
  void OnAktiviert() override;
};
