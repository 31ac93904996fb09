#pragma once

#include "catalog/DBODBCBodenSet.h"
#include "catalog/DBODBCBodenschichtSet.h"
#include "catalogdialogs/CBestandDlg.h"
#include "model/DBoden.h"

// The tables and texts of the floor picker.
struct BestandBodenArt {
  using Bauteil = DBoden;
  using Set = DBODBCBodenSet;
  using SchichtSet = DBODBCBodenschichtSet;
  static constexpr const char* Schluessel = "[Boden-ID]";
  static const CBestandBauteilDlg::Art& Texte();
  static int Id(const Set& set) { return set.BodenID; }
  static int& IdParameter(Set& set) { return set.BodenIDParam; }
  static int& SchichtParameter(SchichtSet& set) { return set.BodenIDParam; }
  static void Weitere(Bauteil& bauteil, const Set& set);
};

// Takes an existing construction with its layers for a floor out of the catalogue.
class CBestandBodenDlg : public CBestandDlg<BestandBodenArt> {
 public:
  explicit CBestandBodenDlg(QWidget* parent = nullptr, const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
};
