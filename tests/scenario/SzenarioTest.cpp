#include "scenario/Schnappschuss.h"
#include "scenario/Szenario.h"

// The whole path of a user on one program, stage after stage. The two long paths leave what
// each stage ends with for a comparison of two builds (scenario/Schnappschuss.h).
TEST(Szenario, VomNeuenProjektDurchDieEingabe) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  SzenarioEingabe(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioEingabe");
  if (HasFatalFailure()) return;
  SzenarioGrafik(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioGrafik");
  if (HasFatalFailure()) return;
  SzenarioBauteile(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioBauteile");
  if (HasFatalFailure()) return;
  SzenarioVarianten(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioVarianten");
  if (HasFatalFailure()) return;
  SzenarioErgebnisse(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioErgebnisse");
  if (HasFatalFailure()) return;
  SzenarioMethoden(s, Haus().Innentemperatur);  // a new project's, which no page changes
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioMethoden");
  if (HasFatalFailure()) return;
  SzenarioReport(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioReport");
  if (HasFatalFailure()) return;
  SzenarioNeuSchliesstVarianten(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioNeuSchliesstVarianten");
  if (HasFatalFailure()) return;
  SzenarioDachUeberKleineremHaus(s);
  Schnappschuss("VomNeuenProjektDurchDieEingabe-SzenarioDachUeberKleineremHaus");
}

// A careless user on a program of its own: what goes wrong is said, and nothing typed is lost.
TEST(Szenario, EinSorgloserBenutzer) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  SzenarioSorglos(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioSorglos");
  if (HasFatalFailure()) return;
  SzenarioRadAufDemErstenFeld(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioRadAufDemErstenFeld");
  if (HasFatalFailure()) return;
  SzenarioSorglosHeizung(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioSorglosHeizung");
  if (HasFatalFailure()) return;
  SzenarioPreise(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioPreise");
  if (HasFatalFailure()) return;
  SzenarioMehrereWaende(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioMehrereWaende");
  if (HasFatalFailure()) return;
  SzenarioSorglosLauf(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioSorglosLauf");
  if (HasFatalFailure()) return;
  SzenarioStrgSMitEingabe(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioStrgSMitEingabe");
  if (HasFatalFailure()) return;
  SzenarioZweiProgramme(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioZweiProgramme");
  if (HasFatalFailure()) return;
  SzenarioDrittesProgramm(s);
  Schnappschuss("EinSorgloserBenutzer-SzenarioDrittesProgramm");
}

// What is typed into a panel of the graphical input and not left is saved, not lost.
TEST(Szenario, EingabeOhneVerlassen) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  SzenarioHoehenStrgS(s);
  if (HasFatalFailure()) return;
  SzenarioHoehenSchliessen(s);
}
