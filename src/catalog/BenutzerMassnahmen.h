#pragma once

#include <QString>

// Stores a measure the user entered on a page of the variant editor as a new row of the
// measure catalogue, so that the pickers and the optimiser offer it from then on. The row is
// a user entry (category 0) under the table's highest key + 1, taken and written in one
// transaction.
namespace BenutzerMassnahmen {

// The opaque kinds' measure tables.
enum class Tabelle { Flachdach, Steildach, Decke, Wand, Boden };

// The fields of an opaque measure page.
struct Bauteil {
  QString name;
  int verwendung = -1;  // 0 inside, 1 outside, 2 cavity, -1 none chosen
  double dickeCm = 0;
  double uWert = 0;
  double mu = 0;
  double flaechenpreis = 0;  // EUR/m²
  double lebensdauer = 0;    // a
};

// The fields of the window measure page.
struct Fenster {
  QString name;
  double uGlas = 0;
  double gProzent = 0;
  double uRahmen = 0;
  double rahmenanteilProzent = 0;
  double flaechenpreis = 0;
  double lebensdauer = 0;
};

// The first check the fields fail, as the page shows it ("Oops..."), empty when they pass.
QString PruefeBauteil(const Bauteil& m);
QString PruefeFenster(const Fenster& m);

// Writes the row; empty on success, else the German text of what went wrong (a catalogue that
// cannot be opened or changed, with the driver's text). Nothing is stored on failure.
QString SpeichereBauteil(Tabelle tabelle, const Bauteil& m);
QString SpeichereFenster(const Fenster& m);

QString TextNichtVeraenderbar();
// What the page says once the row is stored: under which name the pickers offer it now.
QString TextGespeichert(const QString& name);
QString Langtext();

}  // namespace BenutzerMassnahmen
