#pragma once

#include "catalog/DBODBCDeckeSet.h"
#include "catalog/DBODBCDeckeschichtSet.h"
#include "catalogdialogs/CBauteilSchichtenDlg.h"
#include "catalogdialogs/CBauteilSpeichernDlg.h"
#include "model/DDecke.h"

// Keys and kind-specific columns of the Decke tables.
struct DeckeSpeichernArten {
  // Heat flow through air layers (as GetLuftschichtWiderstand): upward.
  static constexpr int Richtung = 1;
  static constexpr const char* Sortierung = "[Decke-ID]";
  static int& Schluessel(DBODBCDeckeSet& s) { return s.DeckeID; }
  static int& Schluessel(DBODBCDeckeschichtSet& s) { return s.DeckeID; }
  static void SetzeMu(DBODBCDeckeschichtSet& s, double mu) { s.Mu = mu; }
  static void Starte(const DDecke&, CBauteilSpeichernDlg&) {}
  static void Zusatz(DBODBCDeckeSet&, const CBauteilSpeichernDlg&) {}
};

// Stores the construction of a ceiling (see CBauteilSpeichernDlg).
class CDeckeSpeichernDlg : public CBauteilSpeichernArt<DDecke, DBODBCDeckeSet, DBODBCDeckeschichtSet,
                                                       CDeckeSchichtenDlg, DeckeSpeichernArten> {
 public:
  explicit CDeckeSpeichernDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr)
      : CBauteilSpeichernArt(QStringLiteral("Decke in Datenbank speichern"), false, false, parent, rahmen) {}
};
