/*
 * Checks how a calculation status becomes what the user sees: a flag that allows the figures, a
 * full notice and a short one. Only Ok sets the flag and leaves both texts empty. Each failure
 * gets a fixed first sentence followed by its own reason, and the form with two statuses picks the
 * one to report.
 */
#include <gtest/gtest.h>

#include "calc/ErgebnisAnzeige.h"

namespace {

using S = BerechnungsStatus;

}  // namespace

TEST(ErgebnisAnzeige, FiguresOnlyForASuccessEveryOtherStatusNamesItsReason) {
  const ErgebnisAnzeige ok = ErgebnisAnzeigeFuer(S::Ok);
  EXPECT_TRUE(ok.werte);
  EXPECT_EQ(ok.hinweis, "");
  EXPECT_EQ(ok.kurz, "");

  // The texts are compared word for word, so a changed message has to be changed here as well.
  struct Fall {
    S status;
    const char* grund;  // the notice after its first sentence
  };
  const Fall faelle[] = {
      {S::KeineKlimadatenSia,
       "Die Datei KLIMA.RDT konnte nicht geöffnet werden. Wärmebedarfsberechnung nach SIA nicht möglich."},
      {S::KeineKlimadatenNorm,
       "Die Datei KLIMA.RDT konnte nicht geöffnet werden oder ist beschädigt. "
       "Berechnung des Normwärmebedarfs nicht möglich."},
      {S::KeineKlimadaten, "Die Klimadaten konnten nicht geladen werden. Wärmebedarfsberechnung nicht möglich."},
      {S::KeineBezugsflaeche,
       "Die Energiebezugsfläche ist nicht größer als 1 m². Die Werte je m² können nicht "
       "berechnet werden."},
      {S::KeinVerlustkoeffizient,
       "Das Gebäude hat keine Wärmeverluste. Die Gewinne können nicht ausgenutzt werden."},
      {S::UngueltigeVariante, "Diese Sanierungsvariante gibt es nicht."},
      {S::UnbekanntesVerfahren, "Unbekanntes Berechnungsverfahren."},
      {S::UngueltigeWerte, "Die Eingaben ergeben ungültige Werte. Bitte die Kennwerte der Bauteile prüfen."},
      {S::NichtBerechnet,
       "Für den jetzigen Stand des Gebäudes ist noch nicht gerechnet worden. Das geschieht, wenn die "
       "Heizung mit „Weiter >>“ bestätigt wird."},
  };
  for (const Fall& f : faelle) {
    const ErgebnisAnzeige a = ErgebnisAnzeigeFuer(f.status);
    SCOPED_TRACE(static_cast<int>(f.status));
    EXPECT_FALSE(a.werte);
    // The message box's line breaks and indents become single spaces.
    EXPECT_EQ(a.hinweis, std::string("Es liegt kein Ergebnis vor. ") + f.grund);
    EXPECT_EQ(a.kurz, "nicht berechnet");
  }
  // A status without a text of its own still withholds the figures.
  const ErgebnisAnzeige neu = ErgebnisAnzeigeFuer(static_cast<S>(99));
  EXPECT_FALSE(neu.werte);
  // Without a reason the notice is the first sentence alone, with no space left at its end.
  EXPECT_EQ(neu.hinweis, "Es liegt kein Ergebnis vor.");
}

TEST(ErgebnisAnzeige, AComparisonShowsTheFirstFailure) {
  EXPECT_TRUE(ErgebnisAnzeigeFuer(S::Ok, S::Ok).werte);
  EXPECT_EQ(ErgebnisAnzeigeFuer(S::Ok, S::KeineKlimadaten).hinweis,
            ErgebnisAnzeigeFuer(S::KeineKlimadaten).hinweis);
  // When both fail, the order of the arguments decides: the first one's reason is shown and the
  // second is dropped. A failure in second place still withholds the figures if the first is Ok.
  EXPECT_EQ(ErgebnisAnzeigeFuer(S::UngueltigeWerte, S::KeineKlimadaten).hinweis,
            ErgebnisAnzeigeFuer(S::UngueltigeWerte).hinweis);
}
