// A U-value typed on a variant editor's wall tab and its field not left: the user switches to
// the main window, which takes nothing and loses nothing, and closes it with "Speichern"; the
// file holds the typed value in the variant's measure.
#include <QFile>
#include <QTabBar>
#include <QTreeWidget>

#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIDoc.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "platform/gui/Befehle.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "scenario/Szenario.h"

void SzenarioOffenesFeldBeimSchliessen(Szenario& s) {
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  const QString pfad = s.p.Doc()->GetPathName();
  ASSERT_FALSE(pfad.isEmpty());
  CMainFrame* f = s.Rahmen();
  ASSERT_TRUE(s.Befehl(Befehl::NeueVariante));
  CSanEingabeDlg* e = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(e && e->isVisible());

  // The wall tab by the mouse, its first row, a name left with Tab.
  QTabBar* tabs = e->TabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(CSanEingabeDlg::Wand).center());
  Szenario::Warte();
  CBauteilSanDlg* wand = e->BauteilSeite(CSanEingabeDlg::Wand);
  ASSERT_TRUE(wand->isVisible());
  QTreeWidgetItem* zeile = wand->Liste()->topLevelItem(0);
  ASSERT_TRUE(zeile);
  QTest::mouseClick(wand->Liste()->viewport(), Qt::LeftButton, {}, wand->Liste()->visualItemRect(zeile).center());
  Szenario::Warte();
  ASSERT_EQ(wand->AktuelleZeile(), 0);
  Szenario::Tippe(Szenario::Feld(wand, CBauteilSanDlg::IdName), QStringLiteral("Mineralwolle 16 cm"));

  // The U-value key by key, the field not left.
  auto* uWert = qobject_cast<QLineEdit*>(Szenario::Feld(wand, CBauteilSanDlg::IdUWert));
  ASSERT_TRUE(uWert && uWert->isEnabled());
  // Into the editor as it is, not activated once more: a second request to the window manager
  // may still be on its way when the main window is activated below, and take the activation
  // back.
  uWert->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(uWert->hasFocus());
  uWert->selectAll();
  QTest::keyClicks(uWert, QStringLiteral("0,21"));
  Szenario::Warte();
  const DSBauteilOpaque& massnahme = e->Arbeitskopie().Waende[0]->GetMassnahme(1);
  ASSERT_TRUE(massnahme.Name.empty());
  EXPECT_TRUE(e->HatOffeneEingabe());

  // Over to the main window: no message, the field keeps its text and the measure waits.
  Szenario::Aktiviere(f);
  Szenario::Warte(50);
  EXPECT_TRUE(s.dialoge.gezeigt.empty());
  EXPECT_EQ(uWert->text(), QStringLiteral("0,21"));
  EXPECT_TRUE(massnahme.Name.empty());
  EXPECT_TRUE(e->HatOffeneEingabe());

  // The main window closed, the question answered "Speichern".
  s.dialoge.Erwarte(CZAVIDoc::TextFrageSpeichern(pfad), Antwort::Speichern);
  EXPECT_TRUE(f->close());
  Szenario::Warte();
  EXPECT_EQ(s.dialoge.gezeigt.size(), 1u);

  std::unique_ptr<Haus> gelesen = Programm::Gelesen(pfad);
  ASSERT_TRUE(gelesen);
  ASSERT_EQ(gelesen->AnzahlVarianten, 1);
  const DSBauteilOpaque& m = gelesen->Waende[0]->GetMassnahme(1);
  EXPECT_EQ(m.Name, "Mineralwolle 16 cm");
  EXPECT_DOUBLE_EQ(m.kWert, 0.21);
}

// The stage on its own, from a document of a complete building in the results phase.
TEST(Szenario, EinGetippterUWertBeimSchliessen) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  const QString pfad = SzenarioVariantenDokument(s);
  s.dialoge.ErwarteDatei(pfad);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  SzenarioOffenesFeldBeimSchliessen(s);
}
