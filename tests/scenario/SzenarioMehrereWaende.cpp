// The careless user on the wall page of variant 1: every wall selected, a catalogue measure
// for all of them, and then typing into the measure's fields. While several walls are
// selected the fields take nothing and the caption says why; with one wall they take the
// typing, which a change of tab keeps.
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "app/CMainFrameTestzugang.h"
#include "catalogdialogs/CSanierungBauteilDlg.h"
#include "catalogdialogs/CSanierungWandDlg.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/core/VariantenRegeln.h"
#include "scenario/Szenario.h"

namespace {

void Reiter(CSanEingabeDlg* e, int tab) {
  QTabBar* t = e->TabBar();
  QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(tab).center());
  Szenario::Warte();
}

void KlickeZeile(QTreeWidget* liste, int i, Qt::KeyboardModifiers tasten = {}) {
  QTreeWidgetItem* item = liste->topLevelItem(i);
  ASSERT_TRUE(item);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, liste->visualItemRect(item).center());
  Szenario::Warte();
}

}  // namespace

void SzenarioMehrereWaende(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  ASSERT_GE(s.Gebaeude()->AnzahlVarianten, 1);
  ASSERT_TRUE(s.Befehl(Befehl::SanVariante + 1));
  CSanEingabeDlg* e = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(e && e->isVisible());
  Szenario::Aktiviere(e);
  Reiter(e, CSanEingabeDlg::Wand);
  CBauteilSanDlg* wand = e->BauteilSeite(CSanEingabeDlg::Wand);
  QTreeWidget* liste = wand->Liste();
  const int n = liste->topLevelItemCount();
  ASSERT_GE(n, 2);

  // Every wall, then "Aus DB...": the measure goes to all of them.
  KlickeZeile(liste, 0);
  KlickeZeile(liste, n - 1, Qt::ShiftModifier);
  ASSERT_EQ(static_cast<int>(liste->selectedItems().size()), n);
  QString massnahme;
  bool gewaehlt = false;
  QTimer::singleShot(0, [&] {
    auto* d = dynamic_cast<CSanierungWandDlg*>(QApplication::activeModalWidget());
    if (!d) {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    gewaehlt = true;
    auto* namen = qobject_cast<QComboBox*>(d->GetDlgItem(CSanierungBauteilDlg::IdName));
    if (namen && namen->count() > 0) {
      namen->setCurrentIndex(0);
      emit namen->activated(0);
      massnahme = namen->currentText();
    }
    QTest::mouseClick(d->GetDlgItem(IDOK), Qt::LeftButton);
  });
  ASSERT_TRUE(s.Klicke(QStringLiteral("Aus &DB..."), e));
  ASSERT_TRUE(gewaehlt) << "no measure picker";
  ASSERT_FALSE(massnahme.isEmpty());
  for (int i = 0; i < n; ++i) EXPECT_EQ(liste->topLevelItem(i)->text(3), massnahme) << i;

  // The fields stand for no one wall: they take no typing, and the caption says so.
  auto* gruppe = qobject_cast<QGroupBox*>(Szenario::Feld(wand, CBauteilSanDlg::IdGruppe));
  ASSERT_TRUE(gruppe);
  EXPECT_EQ(
      gruppe->title().toStdString(),
      QStringLiteral("Mehrere Wände (1 - %1) ausgewählt, keine Detailausgabe möglich!").arg(n).toStdString());
  EXPECT_FALSE(gruppe->toolTip().isEmpty());
  QWidget* dicke = Szenario::Feld(wand, CBauteilSanDlg::IdDicke);
  ASSERT_TRUE(dicke);
  for (int id :
       {CBauteilSanDlg::IdName, CBauteilSanDlg::IdUWert, CBauteilSanDlg::IdDicke, CBauteilSanDlg::IdInnen})
    EXPECT_FALSE(Szenario::Feld(wand, id)->isEnabled()) << id;
  dicke->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(dicke->hasFocus());

  // One wall: its fields take the typing, and another tab and back keeps it.
  KlickeZeile(liste, 1);
  EXPECT_TRUE(gruppe->title().endsWith(QStringLiteral("Nr. 2"))) << gruppe->title().toStdString();
  ASSERT_TRUE(dicke->isEnabled());
  const QString acht = QString::fromStdString(VariantenRegeln::FeldText(8, BenutzerZahlenstil()));
  Szenario::Tippe(dicke, acht);
  EXPECT_DOUBLE_EQ(e->Arbeitskopie().Waende[1]->GetMassnahme(1).Dicke, 0.08);
  Reiter(e, CSanEingabeDlg::Berechnung);
  Reiter(e, CSanEingabeDlg::Wand);
  EXPECT_EQ(wand->AktuelleZeile(), 1);
  EXPECT_EQ(GetFensterText(dicke), acht);
  EXPECT_DOUBLE_EQ(e->Arbeitskopie().Waende[1]->GetMassnahme(1).Dicke, 0.08);
  for (int i = 0; i < n; ++i) EXPECT_EQ(liste->topLevelItem(i)->text(3), massnahme) << i;

  // Nothing of it goes to the project.
  const std::string vorher = s.Gebaeude()->Waende[1]->GetMassnahme(1).Name;
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Abbrechen"), e));
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(1));
  EXPECT_EQ(s.Gebaeude()->Waende[1]->GetMassnahme(1).Name, vorher);
}
