/*
 * Decides whether results may be shown and which notice replaces or qualifies them. The overloads
 * build on each other: those with two statuses pick one, the one with a building first checks its
 * values and may override the status, and the plain one turns the status into texts.
 */
#include "calc/ErgebnisAnzeige.h"

#include "model/Haus.h"
#include "model/Wertepruefung.h"
#include "platform/Zahlenstil.h"

namespace {

// The status texts are written for a message box, with line breaks of their own: a notice in
// a page or a label runs as one line.
std::string EineZeile(const std::string& text) {
  std::string s;
  bool leer = false;
  for (char c : text) {
    const bool weiss = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (weiss) {
      // A blank is only remembered here and written before the next visible character, so runs
      // shrink to one and blanks at either end vanish: "werden. \n  Wärme" becomes "werden.
      // Wärme".
      leer = !s.empty();
      continue;
    }
    if (leer) s += ' ';
    leer = false;
    s += c;
  }
  return s;
}

}  // namespace

ErgebnisAnzeige ErgebnisAnzeigeFuer(BerechnungsStatus status) {
  ErgebnisAnzeige a;
  if (status == BerechnungsStatus::Ok) return a;
  a.werte = false;
  a.kurz = "nicht berechnet";
  const std::string grund = EineZeile(GetBerechnungsStatusText(status));
  a.hinweis = "Es liegt kein Ergebnis vor.";
  if (!grund.empty()) a.hinweis += " " + grund;
  return a;
}

ErgebnisAnzeige ErgebnisAnzeigeFuer(BerechnungsStatus a, BerechnungsStatus b) {
  // The first status wins when both report a failure; b counts only if a is Ok.
  return ErgebnisAnzeigeFuer(a != BerechnungsStatus::Ok ? a : b);
}

ErgebnisAnzeige ErgebnisAnzeigeFuer(const Haus& haus, int variante, const DOptionen* optionen,
                                    BerechnungsStatus status) {
  const Zahlenstil stil = Zahlenstil::Deutsch();
  std::vector<std::string> befunde = Wertebereiche::PruefeGebaeude(haus, stil);
  // The variant is checked only when the building passes, so a finding about the building is the
  // one named.
  if (befunde.empty()) befunde = Wertebereiche::PruefeVariante(haus, variante, optionen, stil);
  // A record computed before the value was changed to an impossible one is no result either.
  if (!befunde.empty()) status = BerechnungsStatus::WerteAusserhalb;
  ErgebnisAnzeige a = ErgebnisAnzeigeFuer(status);
  if (status == BerechnungsStatus::WerteAusserhalb && !befunde.empty()) {
    a.hinweis = "Es liegt kein Ergebnis vor. " + befunde.front() +
                " Die Ergebnisse beruhen auf diesem Wert und werden "
                "nicht gezeigt.";
  }
  // The roof warning accompanies shown figures; without figures the notice above already says why.
  if (a.werte && haus.DachFehlerhaft) {
    a.vorbehalt =
        "Das Dach konnte nicht ohne Schnittpunkte mit den Wänden konstruiert werden. Die Ergebnisse beruhen "
        "auf diesem Dach und sind nicht korrekt, bis das Dach zum Grundriss passt.";
    a.vorbehaltKurz = "Dach fehlerhaft";
  }
  return a;
}

ErgebnisAnzeige ErgebnisAnzeigeFuer(const Haus& haus, int variante, const DOptionen* optionen, BerechnungsStatus a,
                                    BerechnungsStatus b) {
  return ErgebnisAnzeigeFuer(haus, variante, optionen, a != BerechnungsStatus::Ok ? a : b);
}
