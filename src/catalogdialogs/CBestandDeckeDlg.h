#pragma once

#include "catalog/DBODBCDeckeSet.h"
#include "catalog/DBODBCDeckeschichtSet.h"
#include "catalogdialogs/CBestandDlg.h"
#include "model/DDecke.h"

// The tables and texts of the ceiling picker.
struct BestandDeckeArt {
  using Bauteil = DDecke;
  using Set = DBODBCDeckeSet;
  using SchichtSet = DBODBCDeckeschichtSet;
  static constexpr const char* Schluessel = "[Decke-ID]";
  static const CBestandBauteilDlg::Art& Texte();
  static int Id(const Set& set) { return set.DeckeID; }
  static int& IdParameter(Set& set) { return set.DeckeIDParam; }
  static int& SchichtParameter(SchichtSet& set) { return set.DeckeIDParam; }
  static void Weitere(Bauteil& bauteil, const Set& set);
};

// Takes an existing construction with its layers for a ceiling out of the catalogue.
class CBestandDeckeDlg : public CBestandDlg<BestandDeckeArt> {
 public:
  explicit CBestandDeckeDlg(QWidget* parent = nullptr, const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
};
