#pragma once

#include "catalog/DBODBCSteildachSet.h"
#include "catalog/DBODBCSteildachschichtSet.h"
#include "catalogdialogs/CBauteilSchichtenDlg.h"
#include "catalogdialogs/CBauteilSpeichernDlg.h"
#include "model/DSteildach.h"

// Keys and kind-specific columns of the Steildach tables.
struct SteildachSpeichernArten {
  // Heat flow through air layers (as GetLuftschichtWiderstand): upward.
  static constexpr int Richtung = 1;
  static constexpr const char* Sortierung = "[Steildach-ID]";
  static int& Schluessel(DBODBCSteildachSet& s) { return s.SteildachID; }
  static int& Schluessel(DBODBCSteildachschichtSet& s) { return s.SteildachID; }
  static void SetzeMu(DBODBCSteildachschichtSet& s, double mu) { s.Mu = mu; }
  static void Starte(const DSteildach&, CBauteilSpeichernDlg&) {}
  static void Zusatz(DBODBCSteildachSet&, const CBauteilSpeichernDlg&) {}
};

// Stores the construction of a pitched roof (see CBauteilSpeichernDlg).
class CSteildachSpeichernDlg
    : public CBauteilSpeichernArt<DSteildach, DBODBCSteildachSet, DBODBCSteildachschichtSet,
                                  CSteildachSchichtenDlg, SteildachSpeichernArten> {
 public:
  explicit CSteildachSpeichernDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr)
      : CBauteilSpeichernArt(QStringLiteral("Steildach in Datenbank speichern"), false, false, parent, rahmen) {}
};
