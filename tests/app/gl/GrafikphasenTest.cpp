// The main window in the graphical phases: which panel each phase shows, and the way back out
// of the 3D phase, which takes the variants with it.
#include <QTest>

#include "app/AppFixture.h"
#include "app/CHilfeFenster.h"
#include "app/CMainFrameTestzugang.h"
#include "app/FensterUmgebung.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/Phase.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"

TEST(Grafikphasen, EachPhaseShowsItsPanelAndTheWayBackFromThe3DPhaseDropsTheVariants) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  Haus& haus = *p.Gebaeude();
  Zone& z = *haus.Zonen[0];
  for (const Punkt2D& q : {Punkt2D{2, 2}, Punkt2D{2, 10}, Punkt2D{10, 10}, Punkt2D{10, 2}}) z.Umriss.Add(q);
  z.Geschlossen = Zone::kGeschlossen;
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));

  struct Fall {
    int phase;
    QWidget* (*panel)(CMainFrame*);
    const char* titel;
    const char* thema;  // the guide's section
  };
  const Fall faelle[] = {
      {8, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).Eingabeassistent(); }, "Grundrißeingabe",
       "grundriss"},
      {10, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).Eingabeassistent(); },
       "Geographische Ausrichtung", "nordrichtung"},
      {13, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).Hoehenangaben(); }, "Höhenangaben",
       "hoehen"},
      {14, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).Dacheingabe(); }, "Dacheingabe", "dach"},
      {15, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).Eingabeassistent(); }, "3D-Editiermodus",
       "3d"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.phase);
    haus.Phase = fall.phase;
    CMainFrameTestzugang(f).HideAllPhasePages();
    f->SetupPhase();
    QWidget* panel = fall.panel(f);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), QString::fromUtf8(fall.titel));
    // Only the phase's own panel shows in the side bar.
    int sichtbar = 0;
    for (QWidget* w : {static_cast<QWidget*>(CMainFrameTestzugang(f).Eingabeassistent()),
                       static_cast<QWidget*>(CMainFrameTestzugang(f).Hoehenangaben()),
                       static_cast<QWidget*>(CMainFrameTestzugang(f).Dacheingabe())}) {
      sichtbar += w && w->isVisible();
    }
    EXPECT_EQ(sichtbar, 1);
    EXPECT_EQ(f->Ansicht2D()->isVisible(), fall.phase != 15);
    // The heights are typed: their first field has the focus.
    if (fall.phase == 13) {
      EXPECT_EQ(f->focusWidget(), FindControl(panel, CHoehenangabenDlg::IdDachhoehe));
    }
    // The panel's "&Hilfe" opens the guide at the phase's section.
    QTest::mouseClick(FindControl(panel, CEingabeassistentDlg::IdHilfe), Qt::LeftButton);
    ASSERT_TRUE(CMainFrameTestzugang(f).Hilfefenster());
    EXPECT_TRUE(CMainFrameTestzugang(f).Hilfefenster()->isVisible());
    EXPECT_EQ(CMainFrameTestzugang(f).Hilfefenster()->Thema().toStdString(), fall.thema);
    CMainFrameTestzugang(f).Hilfefenster()->close();
  }
  // The 3D phase shows only the panel's own buttons.
  CEingabeassistentDlg* assistent = CMainFrameTestzugang(f).Eingabeassistent();
  EXPECT_FALSE(assistent->GetDlgItem(CEingabeassistentDlg::IdWertA)->isVisible());
  EXPECT_FALSE(assistent->GetDlgItem(CEingabeassistentDlg::IdOptionen)->isVisible());

  // Back out of the 3D phase with two variants: the warning, then the change guard's
  // question as for every change; No keeps the phase and the variants, Yes leaves none.
  DOptionen optionen;
  haus.AddVariante(true, optionen);
  haus.AddVariante(true, optionen);
  ASSERT_EQ(haus.AnzahlVarianten, 2);
  dialoge.Erwarte(CEingabeassistentDlg::TextZurueck3D(), Antwort::Ja);
  dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Nein);
  QTest::mouseClick(assistent->GetDlgItem(CEingabeassistentDlg::IdZurueck), Qt::LeftButton);
  EXPECT_EQ(haus.Phase, Eingabephase::k3D);
  EXPECT_EQ(haus.AnzahlVarianten, 2);
  dialoge.Erwarte(CEingabeassistentDlg::TextZurueck3D(), Antwort::Ja);
  dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Ja);
  QTest::mouseClick(assistent->GetDlgItem(CEingabeassistentDlg::IdZurueck), Qt::LeftButton);
  EXPECT_EQ(haus.Phase, Eingabephase::kDachumrisse);
  EXPECT_EQ(haus.AnzahlVarianten, 0);
  for (const DWand* w : haus.Waende) EXPECT_EQ(w->Massnahmen.GetSize(), 1);
  EXPECT_TRUE(CMainFrameTestzugang(f).Dacheingabe()->isVisible());
}
