#pragma once

#include "catalog/DBODBCFlachdachSet.h"
#include "catalog/DBODBCFlachdachschichtSet.h"
#include "catalogdialogs/CBestandDlg.h"
#include "model/DFlachdach.h"

// The tables and texts of the flat-roof picker.
struct BestandFlachdachArt {
  using Bauteil = DFlachdach;
  using Set = DBODBCFlachdachSet;
  using SchichtSet = DBODBCFlachdachschichtSet;
  static constexpr const char* Schluessel = "[Flachdach-ID]";
  static const CBestandBauteilDlg::Art& Texte();
  static int Id(const Set& set) { return set.FlachdachID; }
  static int& IdParameter(Set& set) { return set.FlachdachIDParam; }
  static int& SchichtParameter(SchichtSet& set) { return set.FlachdachIDParam; }
  static void Weitere(Bauteil& bauteil, const Set& set);
};

// Takes an existing construction with its layers for a flat roof out of the catalogue.
class CBestandFlachdachDlg : public CBestandDlg<BestandFlachdachArt> {
 public:
  explicit CBestandFlachdachDlg(QWidget* parent = nullptr, const Haus* haus = nullptr,
                                DialogRahmen* rahmen = nullptr);
};
