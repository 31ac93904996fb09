// The careless user's prices in phase 19: a negative area price on the wall page and prices
// no heating has on the heating tab are refused with their range and reach no variant; the
// largest area price the page takes keeps the variant editor on the screen.
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>

#include "app/CMainFrameTestzugang.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "scenario/Szenario.h"

namespace {

void Reiter(CSanEingabeDlg* e, int tab) {
  QTabBar* t = e->TabBar();
  QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(tab).center());
  Szenario::Warte();
}

}  // namespace

void SzenarioPreise(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  ASSERT_GE(s.Gebaeude()->AnzahlVarianten, 1);
  ASSERT_TRUE(s.Befehl(Befehl::SanVariante + 1));
  CSanEingabeDlg* e = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(e && e->isVisible());
  Szenario::Aktiviere(e);

  // The wall with the variant's measure: -5000 EUR/m² is told with the range, the measure keeps
  // its price.
  Reiter(e, CSanEingabeDlg::Wand);
  CBauteilSanDlg* wand = e->BauteilSeite(CSanEingabeDlg::Wand);
  QTreeWidget* liste = wand->Liste();
  ASSERT_GE(liste->topLevelItemCount(), 1);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(0)).center());
  Szenario::Warte();
  const DSBauteilOpaque& m = e->Arbeitskopie().Waende[0]->GetMassnahme(1);
  ASSERT_FALSE(m.Name.empty());
  const double preis = m.Preis;
  QWidget* flaechenpreis = wand->GetDlgItem(CBauteilSanDlg::IdFlaechenpreis);
  const std::size_t gezeigt = s.dialoge.gezeigt.size();
  s.dialoge.Erwarte(QStringLiteral("Der Flächenpreis muss zwischen 0 EUR/m² und 100.000 EUR/m² liegen."));
  Szenario::Tippe(flaechenpreis, QStringLiteral("-5000"));
  EXPECT_EQ(s.dialoge.gezeigt.size(), gezeigt + 1);
  EXPECT_EQ(m.Preis, preis);
  EXPECT_EQ(liste->topLevelItem(0)->text(5).toStdString(), GeldText(preis, BenutzerZahlenstil()));

  // The largest price the page takes: the costs on the results page stay inside the editor,
  // and the editor on the screen.
  Szenario::Tippe(flaechenpreis, QStringLiteral("100000"));
  EXPECT_DOUBLE_EQ(m.PreisProQm, 100000);
  Reiter(e, CSanEingabeDlg::Berechnung);
  ASSERT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Berechnung);
  const QRect bildschirm = e->screen()->availableGeometry();
  EXPECT_LE(e->frameGeometry().width(), bildschirm.width());
  EXPECT_LE(e->minimumSizeHint().width(), bildschirm.width());

  // The heating tab keeps the page until its price is one a heating can have.
  Reiter(e, CSanEingabeDlg::Heizung);
  ASSERT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Heizung);
  CHeizungSanDlg* heizung = e->HeizungSeite();
  ASSERT_TRUE(heizung->isEnabled());
  QWidget* heizpreis = heizung->GetDlgItem(CHeizungSanDlg::IdPreis);
  const double vorher = e->Arbeitskopie().Heizungen[1]->Preis;
  // Told as the field is left, and again when the tab is to be left with it.
  const QString falscherPreis = QStringLiteral("Der Preis muss zwischen 0 EUR und 10.000.000 EUR liegen.");
  for (const char* falsch : {"-5000", "1e308"}) {
    SCOPED_TRACE(falsch);
    const std::size_t vorherGezeigt = s.dialoge.gezeigt.size();
    s.dialoge.Erwarte(falscherPreis);
    Szenario::Tippe(heizpreis, QString::fromLatin1(falsch));
    EXPECT_EQ(s.dialoge.gezeigt.size(), vorherGezeigt + 1);
    EXPECT_TRUE(heizpreis->hasFocus());
    s.dialoge.Erwarte(falscherPreis);
    Reiter(e, CSanEingabeDlg::Berechnung);
    EXPECT_EQ(s.dialoge.gezeigt.size(), vorherGezeigt + 2);
    EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Heizung);
    EXPECT_EQ(e->Arbeitskopie().Heizungen[1]->Preis, vorher);
  }
  Szenario::Tippe(heizpreis, QStringLiteral("8000"));
  Reiter(e, CSanEingabeDlg::Berechnung);
  EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Berechnung);
  EXPECT_EQ(e->Arbeitskopie().Heizungen[1]->Preis, 8000);

  // Nothing of it goes to the project.
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Abbrechen"), e));
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(1));
  EXPECT_EQ(s.Gebaeude()->Waende[0]->GetMassnahme(1).Preis, preis);
}
