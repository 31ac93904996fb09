#pragma once

#include "catalog/DBODBCSteildachSet.h"
#include "catalog/DBODBCSteildachschichtSet.h"
#include "catalogdialogs/CBestandDlg.h"
#include "model/DSteildach.h"

// The tables and texts of the pitched-roof picker.
struct BestandSteildachArt {
  using Bauteil = DSteildach;
  using Set = DBODBCSteildachSet;
  using SchichtSet = DBODBCSteildachschichtSet;
  static constexpr const char* Schluessel = "[Steildach-ID]";
  static const CBestandBauteilDlg::Art& Texte();
  static int Id(const Set& set) { return set.SteildachID; }
  static int& IdParameter(Set& set) { return set.SteildachIDParam; }
  static int& SchichtParameter(SchichtSet& set) { return set.SteildachIDParam; }
  static void Weitere(Bauteil& bauteil, const Set& set);
};

// Takes an existing construction with its layers for a pitched roof out of the catalogue.
class CBestandSteildachDlg : public CBestandDlg<BestandSteildachArt> {
 public:
  explicit CBestandSteildachDlg(QWidget* parent = nullptr, const Haus* haus = nullptr,
                                DialogRahmen* rahmen = nullptr);
};
