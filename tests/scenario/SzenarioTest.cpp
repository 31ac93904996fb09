#include "scenario/Szenario.h"

// The whole path of a user on one program, stage after stage.
TEST(Szenario, VomNeuenProjektDurchDieEingabe) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  SzenarioEingabe(s);
  if (HasFatalFailure()) return;
  SzenarioGrafik(s);
  if (HasFatalFailure()) return;
  SzenarioBauteile(s);
  if (HasFatalFailure()) return;
  SzenarioVarianten(s);
  if (HasFatalFailure()) return;
  SzenarioErgebnisse(s);
  if (HasFatalFailure()) return;
  SzenarioMethoden(s, Haus().Innentemperatur);  // a new project's, which no page changes
  if (HasFatalFailure()) return;
  SzenarioReport(s);
  if (HasFatalFailure()) return;
  SzenarioNeuSchliesstVarianten(s);
  if (HasFatalFailure()) return;
  SzenarioDachUeberKleineremHaus(s);
}

// A careless user on a program of its own: what goes wrong is said, and nothing typed is lost.
TEST(Szenario, EinSorgloserBenutzer) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  SzenarioSorglos(s);
  if (HasFatalFailure()) return;
  SzenarioRadAufDemErstenFeld(s);
  if (HasFatalFailure()) return;
  SzenarioSorglosHeizung(s);
  if (HasFatalFailure()) return;
  SzenarioPreise(s);
  if (HasFatalFailure()) return;
  SzenarioMehrereWaende(s);
  if (HasFatalFailure()) return;
  SzenarioSorglosLauf(s);
  if (HasFatalFailure()) return;
  SzenarioStrgSMitEingabe(s);
  if (HasFatalFailure()) return;
  SzenarioZweiProgramme(s);
  if (HasFatalFailure()) return;
  SzenarioDrittesProgramm(s);
}

// What is typed into a panel of the graphical input and not left is saved, not lost.
TEST(Szenario, EingabeOhneVerlassen) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  SzenarioHoehenStrgS(s);
  if (HasFatalFailure()) return;
  SzenarioHoehenSchliessen(s);
}
