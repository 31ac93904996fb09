#pragma once

#include "catalog/DBODBCWandSet.h"
#include "catalog/DBODBCWandschichtSet.h"
#include "catalogdialogs/CBestandDlg.h"
#include "model/DWand.h"

// The tables and texts of the wall picker.
struct BestandWandArt {
  using Bauteil = DWand;
  using Set = DBODBCWandSet;
  using SchichtSet = DBODBCWandschichtSet;
  static constexpr const char* Schluessel = "[Wand-ID]";
  static const CBestandBauteilDlg::Art& Texte();
  static int Id(const Set& set) { return set.WandID; }
  static int& IdParameter(Set& set) { return set.WandIDParam; }
  static int& SchichtParameter(SchichtSet& set) { return set.WandIDParam; }
  static void Weitere(Bauteil& bauteil, const Set& set);
};

// Takes an existing construction with its layers for a wall out of the catalogue.
class CBestandWandDlg : public CBestandDlg<BestandWandArt> {
 public:
  explicit CBestandWandDlg(QWidget* parent = nullptr, const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
};
