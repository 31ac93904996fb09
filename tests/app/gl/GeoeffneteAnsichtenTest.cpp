// The views of a document given to the program on the command line, as the user gets them:
// the side bar's display copies and the 3D phase's centre view draw the stored building.
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppFixture.h"
#include "app/CAnsichtDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "app/Kennzahlseiten.h"
#include "app/gl/Flachdachhaus.h"
#include "calc/Kleinhaus.h"
#include "elements/CHeizungEingabeDlg.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CValueLabel.h"

namespace {

// Pixels that differ from the picture's top-left corner, all of them counted: a view that
// draws nothing is one colour, and a one-pixel outline is enough to be seen.
int Gemalt(const QImage& bild) {
  if (bild.isNull()) return 0;
  const QRgb grund = bild.pixel(0, 0);
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) != grund;
  }
  return n;
}

// Stores, at pfad, the flat-roofed 10 m x 8 m building the program generates on the way from
// the heights into the 3D phase, with a working boiler, in the given phase.
void SpeichereErzeugtesHaus(const QString& pfad, int phase) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  Haus& haus = *p.Gebaeude();
  Flachdachhaus(haus);
  p.Rahmen()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.Rahmen()));
  p.Rahmen()->SetupPhase();
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  QTest::mouseClick(CMainFrameTestzugang(p.Rahmen()).Hoehenangaben()->GetDlgItem(CHoehenangabenDlg::IdWeiter),
                    Qt::LeftButton);
  ASSERT_EQ(haus.Phase, Eingabephase::k3D);
  ASSERT_GT(haus.Flaechen.GetSize(), 0);
  *haus.Heizungen[0] = KesselMitVerlusten();
  haus.Phase = phase;
  ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, DOptionen{}));
}

// The picture a GL view shows now, after the events that lay it out and paint it.
QImage Bild(QOpenGLWidget* ansicht) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(ansicht));
  Programm::Warte();
  return ansicht->grabFramebuffer();
}

}  // namespace

TEST(GeoeffneteAnsichten, TheSideBarCopiesAndThe3DViewDrawTheOpenedBuilding) {
  ZAVI_BRAUCHT_GL();
  QTemporaryDir ordner;
  struct Fall {
    int phase;
    const char* name;
  };
  for (const Fall fall : {Fall{15, "Phase15.zvi"}, Fall{19, "Phase19.zvi"}}) {
    SCOPED_TRACE(fall.phase);
    const QString pfad = ordner.filePath(QString::fromLatin1(fall.name));
    SpeichereErzeugtesHaus(pfad, fall.phase);
    if (HasFatalFailure()) return;

    SkriptDialoge dialoge;
    Programm p({pfad});
    ASSERT_TRUE(p.Start());
    ASSERT_EQ(p.Gebaeude()->Phase, fall.phase);
    CMainFrame* f = p.Rahmen();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    CAnsichtDlg* seite = CMainFrameTestzugang(f).Ansichtsseite();
    ASSERT_TRUE(seite);
    ASSERT_TRUE(seite->isVisible());

    // "Grundriß" is selected after opening: the outline, not a white page.
    ASSERT_TRUE(seite->Grundrissansicht());
    EXPECT_GT(Gemalt(Bild(seite->Grundrissansicht())), 40);
    // "3D-Ansicht", then back to "Grundriß": each tab draws the building when it is shown.
    seite->Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(seite->Hausansicht());
    EXPECT_GT(Gemalt(Bild(seite->Hausansicht())), 40);
    seite->Tabs()->setCurrentIndex(0);
    EXPECT_GT(Gemalt(Bild(seite->Grundrissansicht())), 40);

    // From the results back to the 3D phase, or opened in it:
    // the centre view draws the building, and the side bar's copy still does.
    if (fall.phase == 19) {
      for (int schritt = 0; schritt < 4 && p.Gebaeude()->Phase > 15; ++schritt) f->PreviousPhase();
      ASSERT_EQ(p.Gebaeude()->Phase, Eingabephase::k3D);
      ASSERT_TRUE(seite->Grundrissansicht());
      EXPECT_GT(Gemalt(Bild(seite->Grundrissansicht())), 40);
    }
    C3DView* mitte = f->Ansicht3D();
    ASSERT_TRUE(mitte);
    ASSERT_TRUE(mitte->isVisible());
    EXPECT_GT(Gemalt(Bild(mitte)), 400);
  }
}

// The side bar's heating figures on the way from the results back into the 3D phase: the
// heating page on that way computes the heat demand alone, and the final energy it resets is
// no result until the heating is confirmed again.
TEST(GeoeffneteAnsichten, TheSideBarSaysNotComputedOnTheWayBackFromTheResults) {
  ZAVI_BRAUCHT_GL();
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Ergebnis.zvi"));
  SpeichereErzeugtesHaus(pfad, 19);
  if (HasFatalFailure()) return;

  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  SkriptDialoge dialoge;
  Programm p({pfad});
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  const CHeizungDlg* seite = Kennzahlseiten::Von(*f)->Heizung();
  const CValueLabel* labels[] = {seite->Heizenergiebedarf, seite->Verbrauch, seite->Heizkosten};
  const QString einheiten[] = {QStringLiteral("kWh/a"), QStringLiteral("m³/a"), QStringLiteral("EUR/a")};
  const auto zeigtErgebnis = [&] {
    Programm::Warte();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(labels[i]->UnitText(0), einheiten[i]);
      EXPECT_EQ(labels[i]->toolTip(), QString());
      EXPECT_NE(labels[i]->ValueText(0), QStringLiteral("nicht berechnet"));
      EXPECT_NE(labels[i]->ValueText(0).left(1), QStringLiteral("0"));
    }
  };
  const auto zeigtKeinErgebnis = [&] {
    Programm::Warte();
    for (const CValueLabel* l : labels) {
      SCOPED_TRACE(l->windowTitle().toStdString());
      EXPECT_EQ(l->ValueText(0), QStringLiteral("nicht berechnet"));
      EXPECT_EQ(l->ValueText(1), QString());
      EXPECT_EQ(l->UnitText(0), QString());
      EXPECT_EQ(l->UnitText(1), QString());
      EXPECT_TRUE(l->toolTip().contains(QStringLiteral("noch nicht gerechnet"))) << l->toolTip().toStdString();
    }
  };
  zeigtErgebnis();
  if (HasFailure()) return;

  // "Zurück zur Gebäude-Eingabe", OK, then back through the pages.
  dialoge.Erwarte(CMainFrameTestzugang::TextZurueckZurEingabe());
  p.app->Router().Ausfuehren(Befehl::ZurueckZurEingabe);
  ASSERT_EQ(p.Gebaeude()->Phase, Eingabephase::kProjekt2);
  zeigtErgebnis();
  ASSERT_TRUE(CMainFrameTestzugang(f).ProjektSeite());
  emit CMainFrameTestzugang(f).ProjektSeite()->zurueck();
  ASSERT_EQ(p.Gebaeude()->Phase, Eingabephase::kHeizung);
  zeigtKeinErgebnis();
  qobject_cast<QPushButton*>(CMainFrameTestzugang(f).HeizungSeite()->GetDlgItem(CHeizungEingabeDlg::IdZurueck))
      ->click();
  ASSERT_EQ(p.Gebaeude()->Phase, Eingabephase::k3D);
  zeigtKeinErgebnis();

  // On again: with the heating confirmed the figures are back.
  f->NextPhase();
  ASSERT_EQ(p.Gebaeude()->Phase, Eingabephase::kHeizung);
  zeigtKeinErgebnis();
  // The generated building's boiler has no name yet: "Weiter >>" wants one.
  QTest::keyClicks(CMainFrameTestzugang(f).HeizungSeite()->GetDlgItem(CHeizungEingabeDlg::IdName),
                   QStringLiteral("Kessel"));
  qobject_cast<QPushButton*>(CMainFrameTestzugang(f).HeizungSeite()->GetDlgItem(CHeizungEingabeDlg::IdWeiter))
      ->click();
  ASSERT_EQ(p.Gebaeude()->Phase, Eingabephase::kProjekt2);
  zeigtErgebnis();
}
