#pragma once

#include "catalog/DBODBCBodenSet.h"
#include "catalog/DBODBCBodenschichtSet.h"
#include "catalogdialogs/CBauteilSchichtenDlg.h"
#include "catalogdialogs/CBauteilSpeichernDlg.h"
#include "model/DBoden.h"

// Keys and kind-specific columns of the Boden tables.
struct BodenSpeichernArten {
  // Heat flow through air layers (as GetLuftschichtWiderstand): downward.
  static constexpr int Richtung = 2;
  static constexpr const char* Sortierung = "[Boden-ID]";
  static int& Schluessel(DBODBCBodenSet& s) { return s.BodenID; }
  static int& Schluessel(DBODBCBodenschichtSet& s) { return s.BodenID; }
  static void SetzeMu(DBODBCBodenschichtSet& s, double mu) { s.Mu = mu; }
  static void Starte(const DBoden&, CBauteilSpeichernDlg&) {}
  static void Zusatz(DBODBCBodenSet&, const CBauteilSpeichernDlg&) {}
};

// Stores the construction of a floor (see CBauteilSpeichernDlg).
class CBodenSpeichernDlg : public CBauteilSpeichernArt<DBoden, DBODBCBodenSet, DBODBCBodenschichtSet,
                                                       CBodenSchichtenDlg, BodenSpeichernArten> {
 public:
  explicit CBodenSpeichernDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr)
      : CBauteilSpeichernArt(QStringLiteral("Boden in Datenbank speichern"), false, false, parent, rahmen) {}
};
