// The careless user in the results phase goes on: all variants deleted, the optimiser started and the
// main window's close button clicked while it runs; the project saved, and a project with 25
// variants opened over the open demand view.
#include <QCloseEvent>
#include <QFile>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIDoc.h"
#include "model/DBedarf.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "platform/gui/Befehle.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/CSanierungsseiteDlg.h"
#include "reports/CBedarfView.h"
#include "scenario/Szenario.h"
#include "widgets/CValueLabel.h"

namespace {

// The close button while the optimiser runs changes nothing but the status bar, which says
// why: no question, no end of the program, the run goes on. Once it has ended, closing asks as always.
void SchliessenImLauf(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  s.dialoge.Erwarte(CMainFrameTestzugang::TextAlleVariantenLoeschen(), Antwort::Ja);
  ASSERT_TRUE(s.Befehl(Befehl::AlleVariantenLoeschen));
  ASSERT_EQ(s.Gebaeude()->AnzahlVarianten, 0);
  ASSERT_TRUE(s.p.Doc()->IsModified());

  Haus* laufend = s.Gebaeude();
  bool geprueft = false;
  QTimer::singleShot(0, [&] {
    geprueft = CMainFrameTestzugang(f).OptimiererLaeuft();
    // As the window's frame sends it, and as "Beenden" would close it.
    QCloseEvent rahmen;
    QApplication::sendEvent(f->windowHandle(), &rahmen);
    EXPECT_FALSE(rahmen.isAccepted());
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(s.Gebaeude(), laufend);
    // Refused with its reason, not without a word.
    EXPECT_EQ(f->StatusBar()->currentMessage(), CMainFrameTestzugang::TextSchliessenImLauf());
  });
  s.dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Ja);
  ASSERT_TRUE(s.Befehl(Befehl::AutomatischeSanierung));
  EXPECT_TRUE(geprueft);
  EXPECT_FALSE(CMainFrameTestzugang(f).OptimiererLaeuft());
  EXPECT_TRUE(s.dialoge.beendet.empty());
  ASSERT_TRUE(f->isVisible());
  ASSERT_EQ(s.Gebaeude(), laufend);
  ASSERT_GT(s.Gebaeude()->AnzahlVarianten, 0);
  EXPECT_TRUE(s.p.Doc()->IsModified());

  s.dialoge.Erwarte(CZAVIDoc::TextFrageSpeichern(s.p.Doc()->GetTitle()), Antwort::Abbrechen);
  EXPECT_FALSE(f->close());
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(s.dialoge.beendet.empty());
}

// A project of 25 variants, opened while the demand view of the existing building is open: the
// view closes, the variant menus get their 25 entries, and the panel, which cannot know how
// the variants were made, names no method.
void OeffnenUeberDerBedarfsansicht(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  const QString gespeichert = s.p.Pfad("sorglos.zvi");
  s.dialoge.ErwarteDatei(gespeichert);
  ASSERT_TRUE(s.Befehl(Befehl::DateiSpeichern));
  ASSERT_FALSE(s.p.Doc()->IsModified());
  DOptionen optionen;
  std::unique_ptr<Haus> haus = Projektdokument::Oeffne(QFile::encodeName(gespeichert).toStdString(), optionen);
  ASSERT_TRUE(haus);
  while (haus->AnzahlVarianten < 25) haus->AddVariante(true, optionen);
  const QString viele = s.p.Pfad("fuenfundzwanzig.zvi");
  ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(viele).toStdString(), *haus, optionen));

  ASSERT_TRUE(s.Befehl(Befehl::BedarfBestand));
  ASSERT_TRUE(f->BedarfAnsicht() && f->BedarfAnsicht()->isVisible());
  // The optimiser's editors are still open; what they show the building has: nothing to ask.
  ASSERT_TRUE(CMainFrameTestzugang(f).SanEingabe(1));
  s.dialoge.ErwarteDatei(viele);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  Szenario::Warte();
  ASSERT_TRUE(f->isVisible());
  EXPECT_EQ(s.p.Doc()->GetPathName(), viele);
  ASSERT_EQ(s.Gebaeude()->AnzahlVarianten, 25);
  EXPECT_EQ(s.Phase(), Eingabephase::kErgebnis);
  EXPECT_FALSE(f->BedarfAnsicht());
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(1));
  for (int v = 1; v <= 25; ++v) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(CMainFrameTestzugang(f).Aktion(Befehl::BedarfVariante + v));
    EXPECT_TRUE(CMainFrameTestzugang(f).Aktion(Befehl::SanVariante + v));
  }
  EXPECT_FALSE(CMainFrameTestzugang(f).Aktion(Befehl::SanVariante + 26));
  CSanVariantenDlg* panel = CMainFrameTestzugang(f).VariantenPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Varianten()->count(), 25);
  EXPECT_FALSE(panel->Sanierung()->Methode()->isVisible());
  EXPECT_FALSE(panel->Sanierung()->Optimiert()->isVisible());
  // The menus open with all their entries, the demand of a variant opens over the page.
  for (int pos : {CMainFrameTestzugang::kMenuBerechnung, CMainFrameTestzugang::kMenuSanierung}) {
    QMenu* m = CMainFrameTestzugang(f).Menu(pos);
    ASSERT_TRUE(m);
    QMetaObject::invokeMethod(m, "aboutToShow");
  }
  ASSERT_TRUE(s.Befehl(Befehl::BedarfVariante + 25));
  EXPECT_TRUE(f->BedarfAnsicht() && f->BedarfAnsicht()->isVisible());
}

}  // namespace

void SzenarioSorglosLauf(Szenario& s) {
  SchliessenImLauf(s);
  if (::testing::Test::HasFatalFailure()) return;
  OeffnenUeberDerBedarfsansicht(s);
}
