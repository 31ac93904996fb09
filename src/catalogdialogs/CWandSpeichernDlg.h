#pragma once

#include "catalog/DBODBCWandSet.h"
#include "catalog/DBODBCWandschichtSet.h"
#include "catalogdialogs/CBauteilSchichtenDlg.h"
#include "catalogdialogs/CBauteilSpeichernDlg.h"
#include "model/DWand.h"

// Keys and kind-specific columns of the Wand tables.
struct WandSpeichernArten {
  // Heat flow through air layers (as GetLuftschichtWiderstand): horizontal.
  static constexpr int Richtung = 0;
  static constexpr const char* Sortierung = "[Wand-ID]";
  static int& Schluessel(DBODBCWandSet& s) { return s.WandID; }
  static int& Schluessel(DBODBCWandschichtSet& s) { return s.WandID; }
  static void SetzeMu(DBODBCWandschichtSet& s, double mu) { s.Mu = mu; }
  static void Starte(const DWand&, CBauteilSpeichernDlg&) {}
  static void Zusatz(DBODBCWandSet& s, const CBauteilSpeichernDlg& d) { s.Bitmappfad = d.Bitmappfad; }
};

// Stores the construction of a wall (see CBauteilSpeichernDlg).
class CWandSpeichernDlg : public CBauteilSpeichernArt<DWand, DBODBCWandSet, DBODBCWandschichtSet,
                                                      CWandSchichtenDlg, WandSpeichernArten> {
 public:
  explicit CWandSpeichernDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr)
      : CBauteilSpeichernArt(QStringLiteral("Wand in Datenbank speichern"), true, false, parent, rahmen) {}
};
