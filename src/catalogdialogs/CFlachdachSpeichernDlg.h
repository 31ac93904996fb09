#pragma once

#include <cmath>
#include <stdexcept>

#include "catalog/DBODBCFlachdachSet.h"
#include "catalog/DBODBCFlachdachschichtSet.h"
#include "catalogdialogs/CBauteilSchichtenDlg.h"
#include "catalogdialogs/CBauteilSpeichernDlg.h"
#include "model/DFlachdach.h"

// Keys and kind-specific columns of the Flachdach tables.
struct FlachdachSpeichernArten {
  // Heat flow through air layers (as GetLuftschichtWiderstand): upward.
  static constexpr int Richtung = 1;
  static constexpr const char* Sortierung = "[Flachdach-ID]";
  static int& Schluessel(DBODBCFlachdachSet& s) { return s.FlachdachID; }
  static int& Schluessel(DBODBCFlachdachschichtSet& s) { return s.FlachdachID; }
  // A whole number in this table, cut toward zero; a factor beyond the column cannot be stored.
  static void SetzeMu(DBODBCFlachdachschichtSet& s, double mu) {
    if (!(std::fabs(mu) < 2147483648.0)) throw std::range_error("mu out of range");
    s.Mu = static_cast<int>(mu);
  }
  static void Starte(const DFlachdach& d, CBauteilSpeichernDlg& dlg) {
    dlg.Dachart = d.Warmdach != DFlachdach::kKaltdach ? 0 : 1;
  }
  static void Zusatz(DBODBCFlachdachSet& s, const CBauteilSpeichernDlg& d) {
    s.Bitmappfad = d.Bitmappfad;
    // The catalogue's [Warmdach] keeps the codes of the document's flat roof.
    s.Warmdach = d.Dachart == 0 ? DFlachdach::kWarmdach : DFlachdach::kKaltdach;
  }
};

// Stores the construction of a flat roof (see CBauteilSpeichernDlg).
class CFlachdachSpeichernDlg
    : public CBauteilSpeichernArt<DFlachdach, DBODBCFlachdachSet, DBODBCFlachdachschichtSet,
                                  CFlachdachSchichtenDlg, FlachdachSpeichernArten> {
 public:
  explicit CFlachdachSpeichernDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr)
      : CBauteilSpeichernArt(QStringLiteral("Flachdach in Datenbank speichern"), true, true, parent, rahmen) {}
};
