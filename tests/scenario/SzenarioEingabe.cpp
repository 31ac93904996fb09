#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "app/CAnsichtDlg.h"
#include "app/CIntroDlg.h"
#include "app/CKlimaregionDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CObjektDlg.h"
#include "app/CProjektDlg.h"
#include "app/Kennzahlseiten.h"
#include "catalogdialogs/CBestandBauteilDlg.h"
#include "catalogdialogs/CBestandFensterDlg.h"
#include "catalogdialogs/CKatalogListe.h"
#include "elements/CEinzelSeite.h"
#include "graphics/C2DView.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "scenario/Szenario.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CValueLabel.h"

namespace {

// Takes the entry after the selected one of the catalogue list, as a user does with the arrow
// key, and returns its text.
QString NaechsterEintrag(QWidget* dlg, int listeId) {
  auto* liste = qobject_cast<CKatalogListe*>(FindControl(dlg, listeId));
  EXPECT_TRUE(liste);
  if (!liste) return {};
  EXPECT_GT(liste->count(), 1);
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Down);
  return liste->currentText();
}

// The name of the template record that a page of that phase edits.
std::string Vorlagenname(const Haus& haus, int phase) {
  switch (phase) {
    case 2: return haus.VorlageWand->Name;
    case 3: return haus.VorlageFenster->Verglasung;
    case 4: return haus.VorlageSteildach->Name;
    case 5: return haus.VorlageFlachdach->Name;
    case 6: return haus.VorlageDecke->Name;
    default: return haus.VorlageBoden->Name;
  }
}

}  // namespace

void SzenarioEingabe(Szenario& s) {
  // Datei > Neu: a new building at the beginning of the input, shown by the intro page.
  ASSERT_TRUE(s.Befehl(Befehl::DateiNeu));
  ASSERT_TRUE(s.Gebaeude());
  EXPECT_EQ(s.Phase(), Eingabephase::kIntro);
  EXPECT_FALSE(s.p.Doc()->IsModified());
  EXPECT_FALSE(
      CMainFrameTestzugang(s.Rahmen()).Menu(CMainFrameTestzugang::kMenuBerechnung)->menuAction()->isEnabled());
  auto* intro = Szenario::Fenster<CIntroDlg>();
  ASSERT_TRUE(intro);
  EXPECT_EQ(GetFensterText(intro->GetDlgItem(CIntroDlg::IdText)), s.Rahmen()->GetVersionstext());
  EXPECT_EQ(GetFensterText(intro->GetDlgItem(CIntroDlg::IdSchrittIst)), QStringLiteral("Intro"));
  EXPECT_EQ(GetFensterText(intro->GetDlgItem(CIntroDlg::IdSchrittNach)), QStringLiteral("Projekt (1)"));

  // The project page: name, address, year and the climate region from the postal code.
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), intro));
  Szenario::Warte();
  EXPECT_EQ(s.Phase(), Eingabephase::kProjekt);
  EXPECT_FALSE(Szenario::Fenster<CIntroDlg>());
  auto* projekt = Szenario::Fenster<CProjektDlg>();
  ASSERT_TRUE(projekt);
  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kBeschreibung), QStringLiteral("Haus Lindenweg"));
  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kStrasse), QStringLiteral("Lindenweg 3"));
  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kOrt), QStringLiteral("Passau"));
  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kBaujahr), QStringLiteral("1965"));
  auto* klima = qobject_cast<QComboBox*>(projekt->GetDlgItem(CProjektDlg::kKlimaregion));
  ASSERT_TRUE(klima);
  QString regionText;
  ASSERT_TRUE(s.KlickeMitDialog<CKlimaregionDlg>(QStringLiteral("Aus &PLZ ..."), projekt, [&](CKlimaregionDlg& d) {
    Szenario::Tippe(d.GetDlgItem(CKlimaregionDlg::kPlzId), QStringLiteral("94032"));
    regionText = GetFensterText(d.GetDlgItem(CKlimaregionDlg::kRegionId));
    s.Klicke(QStringLiteral("&OK"), &d);
  }));
  EXPECT_FALSE(regionText.isEmpty()) << "the postal code gave no climate region";
  // The list names the region found; Passau lies in the Danube basin.
  EXPECT_EQ(klima->currentIndex(), 8);
  EXPECT_TRUE(klima->currentText().contains(QStringLiteral("Donaubecken")));

  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), projekt));
  EXPECT_EQ(s.Phase(), Eingabephase::kWand);
  Haus* haus = s.Gebaeude();
  EXPECT_EQ(haus->Beschreibung, "Haus Lindenweg");
  EXPECT_EQ(haus->Strasse, "Lindenweg 3");
  EXPECT_EQ(haus->Baujahr, 1965);
  EXPECT_EQ(haus->Klimaregion, 8);
  // The side bar shows what was typed at once.
  const Kennzahlseiten* kennzahlen = Kennzahlseiten::Von(*s.Rahmen());
  ASSERT_TRUE(kennzahlen);
  EXPECT_EQ(kennzahlen->Objekt()->Projektname->ValueText(), QStringLiteral("Haus Lindenweg"));
  EXPECT_EQ(kennzahlen->Objekt()->Ort->ValueText(), QStringLiteral("Passau"));
  EXPECT_EQ(kennzahlen->Objekt()->Baujahr->ValueText(), QStringLiteral("1965"));

  // The six typical constructions of the pitched-roof house: each page has taken the
  // catalogue's default on its first show; the user takes another one from the catalogue.
  const std::pair<int, const char*> seiten[] = {{2, "Eingabe Wand"},      {3, "Eingabe Fenster"},
                                                {4, "Eingabe Steildach"}, {5, "Eingabe Flachdach"},
                                                {6, "Eingabe Decke"},     {7, "Eingabe Boden"}};
  for (const auto& [phase, titel] : seiten) {
    SCOPED_TRACE(titel);
    ASSERT_EQ(s.Phase(), phase);
    auto* seite = Szenario::Fenster<CEinzelSeite>();
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->windowTitle(), QString::fromUtf8(titel));
    const CEinzelSeite::Art& art = seite->GetArt();
    QWidget* name = seite->GetDlgItem(art.IdName);
    EXPECT_FALSE(Vorlagenname(*haus, phase).empty()) << "no default construction";
    EXPECT_EQ(GetFensterText(name).toStdString(), Vorlagenname(*haus, phase));

    QString gewaehlt;
    if (art.Fenster) {
      ASSERT_TRUE(
          s.KlickeMitDialog<CBestandFensterDlg>(QStringLiteral("Aus &DB..."), seite, [&](CBestandFensterDlg& d) {
            gewaehlt = NaechsterEintrag(&d, CBestandFensterDlg::IdVerglasung);
            s.Klicke(QStringLiteral("Über&nehmen"), &d);
          }));
    } else {
      ASSERT_TRUE(
          s.KlickeMitDialog<CBestandBauteilDlg>(QStringLiteral("Aus &DB..."), seite, [&](CBestandBauteilDlg& d) {
            gewaehlt = NaechsterEintrag(&d, CBestandBauteilDlg::IdName);
            s.Klicke(QStringLiteral("Über&nehmen"), &d);
          }));
    }
    EXPECT_FALSE(gewaehlt.isEmpty());
    EXPECT_EQ(GetFensterText(name).toStdString(), gewaehlt.toStdString());
    EXPECT_EQ(Vorlagenname(*haus, phase), gewaehlt.toStdString());
    ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), seite));
  }
  // Every page stored its template as the first of its kind.
  EXPECT_EQ(haus->VorlageWand->Nummer, 1);
  EXPECT_EQ(haus->VorlageFenster->Nummer, 1);
  EXPECT_GT(haus->VorlageWand->kWert, 0);
  EXPECT_LT(haus->VorlageWand->kWert, 6);
  EXPECT_FALSE(haus->VorlageFenster->Rahmen.empty());
  EXPECT_TRUE(s.p.Doc()->IsModified());

  // The floor plan: the 2D view over the main area, no page of the guided input left.
  EXPECT_EQ(s.Phase(), Eingabephase::kGrundriss);
  EXPECT_FALSE(Szenario::Fenster<CEinzelSeite>());
  C2DView* grundriss = s.Rahmen()->Ansicht2D();
  ASSERT_TRUE(grundriss);
  EXPECT_TRUE(grundriss->isVisible());
  EXPECT_EQ(grundriss->windowTitle(), QStringLiteral("Grundrißeingabe"));
  // Nothing is computed yet: the heating figures show no negative demand, consumption or cost.
  for (CValueLabel* l : {kennzahlen->Heizung()->Heizenergiebedarf, kennzahlen->Heizung()->Verbrauch,
                         kennzahlen->Heizung()->Heizkosten}) {
    for (int paar : {0, 1}) EXPECT_FALSE(l->ValueText(paar).startsWith(u'-')) << l->ValueText(paar).toStdString();
  }
  // The side bar's "Grafiken" offers the floor plan only.
  CAnsichtDlg* grafiken = CMainFrameTestzugang(s.Rahmen()).Ansichtsseite();
  ASSERT_TRUE(grafiken);
  EXPECT_EQ(grafiken->Tabs()->count(), 1);
  EXPECT_EQ(grafiken->Tabs()->tabText(0), QStringLiteral("Grundriß"));
}
