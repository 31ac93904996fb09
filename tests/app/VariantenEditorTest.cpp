// The variant editors of the main window: how they close, what deleting a variant does to
// them, the pages' own checks, and the variant panel that opens them.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "AppFixture.h"
#include "ModalSchritt.h"
#include "app/CHilfeFenster.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "app/FensterUmgebung.h"
#include "app/Textregeln.h"
#include "calc/Heizungspruefung.h"
#include "model/DOptionen.h"
#include "model/HeizungVergleich.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CFensterSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanBerechnungDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanKenndatenDlg.h"
#include "renovation/CSanLoeschenDlg.h"
#include "renovation/CSanSeite.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/CSanierungsseiteDlg.h"
#include "renovation/CWandSanDlg.h"
#include "renovation/SanSeitenListe.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/CBilanzGrafikDlg.h"
#include "reports/CGlaserDiagrammCtrl.h"
#include "reports/CGlaserDlg.h"
#include "reports/CSanDetail.h"
#include "reports/core/ErgebnisSeite.h"
#include "widgets/CFlatButton.h"
#include "widgets/CValueLabel.h"

namespace {

// A started program on a document in the results phase: two walls with an air layer, one window, a
// boiler; heating renovation possible or not.
struct ImErgebnis {
  explicit ImErgebnis(int heizungSanierbar = 1, bool einzelheizung = false) {
    EXPECT_TRUE(p.Start());
    Haus haus;
    haus.Phase = Eingabephase::kErgebnis;
    EXPECT_EQ(haus.LoadKlimadaten(13), 13);
    haus.Energiebezugsflaeche = 100;
    haus.BeheiztesLuftvolumen = 250;
    haus.Waende.SetSize(2);
    for (int i = 0; i < 2; ++i) {
      DWand& w = *haus.Waende[i];
      w.Flaeche = 50;
      w.kWert = 1.4;
      w.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
      w.Schichtaufbau.SetSize(3);
      const char* namen[] = {"Ziegel", "Luftschicht", "Klinker"};
      const double dicken[] = {0.24, 0.06, 0.115};
      for (int k = 0; k < 3; ++k) {
        w.Schichtaufbau[k]->Name = namen[k];
        w.Schichtaufbau[k]->Dicke = dicken[k];
        w.Schichtaufbau[k]->Lambda = k == 1 ? 0.3 : 0.8;
        w.Schichtaufbau[k]->Mu = k == 1 ? 1 : 8;
      }
      haus.InitMassnahmen(w);
    }
    haus.Fenster.SetSize(1);
    haus.Fenster[0]->Flaeche = 10;
    haus.Fenster[0]->kWertGlas = 2.8;
    haus.Fenster[0]->gWert = 0.7;
    haus.InitMassnahmen(*haus.Fenster[0]);
    DHeizung& k = *haus.Heizungen[0];
    k.Name = "Kessel";
    k.Einzelheizung = DHeizung::kZentralheizung;
    k.Leistung = 20;
    k.Abgasverlust = 0.1;
    k.Verteilungsnutzungsgrad = 0.96;
    k.Sanierbar = heizungSanierbar;
    if (einzelheizung) {
      k.Name = "Gasofen";
      k.Einzelheizung = DHeizung::kEinzelheizung;
      k.Wirkungsgrad = 0.85;
      k.Leistung = 0;
      k.Abgasverlust = 0;
    }
    DOptionen optionen;
    optionen.SetVorgaben();
    const QString pfad = p.Pfad("haus.zvi");
    EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
    EXPECT_TRUE(p.app->OpenDocumentFile(pfad));
    Programm::Warte();
  }
  CMainFrame* F() const { return p.Rahmen(); }
  Haus* H() const { return p.Gebaeude(); }
  CSanEingabeDlg* Neu() {
    EXPECT_TRUE(p.app->Router().Ausfuehren(Befehl::NeueVariante));
    Programm::Warte();
    return CMainFrameTestzugang(F()).SanEingabe(H()->AnzahlVarianten);
  }
  // A new variant with a measure, taken over by OK.
  void NeuMitMassnahme(const char* name) {
    CSanEingabeDlg* e = Neu();
    Renoviere(e, name);
    QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
    Programm::Warte();
  }
  // A measure on the first wall of the editor's working copy.
  static void Renoviere(CSanEingabeDlg* e, const char* name) {
    DSBauteilOpaque& m = e->Arbeitskopie().Waende[0]->GetMassnahme(e->Variante());
    m.Name = name;
    m.Preis = 1000;
    m.Lebensdauer = 30;
  }
  static void Waehle(CSanEingabeDlg* e, int tab) {
    e->TabBar()->setCurrentIndex(tab);
    Programm::Warte();
  }
  Programm p;
};

}  // namespace

TEST(VariantenEditor, AnUntouchedVariantGoesAndTheLaterEditorsMoveDown) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e1 = s.Neu();
  CSanEingabeDlg* e2 = s.Neu();
  CSanEingabeDlg* e3 = s.Neu();
  ASSERT_TRUE(e1 && e2 && e3);
  EXPECT_EQ(s.F()->GetOffeneEditoren(), 3);
  // They cascade on the screen, each whole on it.
  for (CSanEingabeDlg* e : {e1, e2, e3}) {
    EXPECT_TRUE(e->screen()->availableGeometry().contains(e->frameGeometry())) << e->Variante();
  }
  EXPECT_NE(e1->pos(), e2->pos());
  ImErgebnis::Renoviere(e3, "Dämmung drei");

  // OK without a change removes variant 1; the editors of 2 and 3 now edit 1 and 2.
  QTest::mouseClick(e1->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 2);
  EXPECT_EQ(CMainFrameTestzugang(s.F()).SanEingabe(1), e2);
  EXPECT_EQ(CMainFrameTestzugang(s.F()).SanEingabe(2), e3);
  EXPECT_EQ(e3->Variante(), 2);
  EXPECT_EQ(e3->windowTitle(), QStringLiteral("Sanierung Variante 2"));
  EXPECT_EQ(s.F()->GetOffeneEditoren(), 2);

  // The renumbered editor writes its measure into its new slot.
  QTest::mouseClick(e3->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  ASSERT_EQ(s.H()->AnzahlVarianten, 2);
  EXPECT_EQ(s.H()->Waende[0]->GetMassnahme(2).Name, "Dämmung drei");
  EXPECT_TRUE(s.H()->Waende[0]->GetMassnahme(1).IsEmpty());
  // Cancel of the untouched one removes its variant too; the last editor brings the page back.
  QTest::mouseClick(e2->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 1);
  EXPECT_EQ(s.F()->GetOffeneEditoren(), 0);
  EXPECT_TRUE(CMainFrameTestzugang(s.F()).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(s.F()).VariantenPanel()->Varianten()->count(), 1);
}

// OK on a variant that renovates nothing removes it; the project has changed only when the
// variant had renovated something before.
TEST(VariantenEditor, OkOnAnEmptyVariantChangesTheProjectOnlyWhenItWasNotEmptyBefore) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  ASSERT_FALSE(s.p.Doc()->IsModified());
  CSanEingabeDlg* e = s.Neu();
  ASSERT_TRUE(e);
  QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 0);
  EXPECT_FALSE(s.p.Doc()->IsModified()) << "nothing changed, nothing to save";

  s.NeuMitMassnahme("Dämmung");
  ASSERT_EQ(s.H()->AnzahlVarianten, 1);
  s.p.Doc()->SetModifiedFlag(false);
  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::SanVariante + 1));
  Programm::Warte();
  e = CMainFrameTestzugang(s.F()).SanEingabe(1);
  ASSERT_TRUE(e);
  ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
  auto* wand = static_cast<CWandSanDlg*>(e->BauteilSeite(CSanEingabeDlg::Wand));
  wand->Liste()->selectAll();
  Programm::Warte();
  QTest::mouseClick(wand->GetDlgItem(CBauteilSanDlg::IdLoeschen), Qt::LeftButton);
  ASSERT_TRUE(e->Arbeitskopie().Waende[0]->GetMassnahme(1).IsEmpty());
  QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 0);
  EXPECT_TRUE(s.p.Doc()->IsModified()) << "the variant with its measure is gone";
}

// An empty variant the file holds (saved while the editor of "Neu Manuell" was open): OK or
// Abbrechen deletes it and renumbers the later ones, and the project then differs from its
// file, so closing asks and a save writes the new numbering.
TEST(VariantenEditor, AnEmptyVariantFromTheFileGoesWithItsEditorAndMarksTheProject) {
  for (const int knopf : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(knopf == IDOK ? "OK" : "Abbrechen");
    SkriptDialoge dialoge;
    ImErgebnis s;
    CSanEingabeDlg* leer = s.Neu();
    ASSERT_TRUE(leer);
    s.NeuMitMassnahme("Dämmung zwei");
    const QString pfad = s.p.Doc()->GetPathName();
    ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::DateiSpeichern));
    ASSERT_EQ(CMainFrameTestzugang(s.F()).SanEingabe(1), leer) << "an untouched editor is no input to take";
    ASSERT_FALSE(s.p.Doc()->IsModified());
    ASSERT_EQ(s.H()->AnzahlVarianten, 2);

    QTest::mouseClick(leer->GetDlgItem(knopf), Qt::LeftButton);
    Programm::Warte();
    ASSERT_EQ(s.H()->AnzahlVarianten, 1);
    EXPECT_EQ(s.H()->Waende[0]->GetMassnahme(1).Name, "Dämmung zwei");
    EXPECT_TRUE(s.p.Doc()->IsModified());
    dialoge.Erwarte(CZAVIDoc::TextFrageSpeichern(pfad), Antwort::Speichern);
    EXPECT_TRUE(s.p.app->OnFileNewDirekt());
    auto gelesen = Programm::Gelesen(pfad);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->AnzahlVarianten, 1);
    EXPECT_EQ(gelesen->Waende[0]->GetMassnahme(1).Name, "Dämmung zwei");
  }
}

// Opened from the file: the empty stored variant goes the same way.
TEST(VariantenEditor, AnEmptyStoredVariantOpenedFromTheFileMarksTheProjectWhenItGoes) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  s.Neu();
  const QString pfad = s.p.Doc()->GetPathName();
  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::DateiSpeichern));
  ASSERT_TRUE(s.p.app->OnFileNewDirekt());
  ASSERT_TRUE(s.p.app->OpenDocumentFile(pfad));
  ASSERT_EQ(s.H()->AnzahlVarianten, 1);
  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::SanVariante + 1));
  Programm::Warte();
  CSanEingabeDlg* e = CMainFrameTestzugang(s.F()).SanEingabe(1);
  ASSERT_TRUE(e);
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 0);
  EXPECT_TRUE(s.p.Doc()->IsModified());
  s.p.Doc()->SetModifiedFlag(false);
}

TEST(VariantenEditor, DeletingAVariantKeepsTheInputOfLaterEditorsAndDiscardsOnlyItsOwn) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e1 = s.Neu();
  ImErgebnis::Renoviere(e1, "eins");
  QTest::mouseClick(e1->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  for (const char* name : {"zwei", "drei"}) {
    CSanEingabeDlg* e = s.Neu();
    ImErgebnis::Renoviere(e, name);
    QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
    Programm::Warte();
  }
  ASSERT_EQ(s.H()->AnzahlVarianten, 3);
  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::SanVariante + 2));
  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::SanVariante + 3));
  Programm::Warte();
  ImErgebnis::Renoviere(CMainFrameTestzugang(s.F()).SanEingabe(2), "halb bearbeitet");
  ImErgebnis::Renoviere(CMainFrameTestzugang(s.F()).SanEingabe(3), "drei geändert");
  EXPECT_TRUE(CMainFrameTestzugang(s.F()).SanEingabe(2) && CMainFrameTestzugang(s.F()).SanEingabe(3));

  for (const Antwort antwort : {Antwort::Abbrechen, Antwort::Ok}) {
    bool gelaufen = false;
    BeiDialog<CSanLoeschenDlg>(&gelaufen, [](CSanLoeschenDlg& d) {
      qobject_cast<QLineEdit*>(d.GetDlgItem(CSanLoeschenDlg::IdNummer))->setText(QStringLiteral("2"));
      QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
    });
    dialoge.Erwarte(CMainFrameTestzugang::TextEditorenSchliessen(2), antwort);
    s.p.app->Router().Ausfuehren(Befehl::VarianteLoeschen);
    Programm::Warte();
    EXPECT_TRUE(gelaufen);
  }
  ASSERT_EQ(s.H()->AnzahlVarianten, 2);
  EXPECT_FALSE(CMainFrameTestzugang(s.F()).SanEingabe(2));
  EXPECT_FALSE(CMainFrameTestzugang(s.F()).SanEingabe(3));
  EXPECT_EQ(s.H()->Waende[0]->GetMassnahme(1).Name, "eins");
  // "Daten übernehmen": the later editor's input is in its variant, which moved down.
  EXPECT_EQ(s.H()->Waende[0]->GetMassnahme(2).Name, "drei geändert");
  EXPECT_EQ(s.F()->GetOffeneEditoren(), 0);
  EXPECT_TRUE(s.p.Doc()->IsModified());
}

TEST(VariantenEditor, WallPageSeveralRowsDeleteAndTheCavityCheck) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
  auto* wand = static_cast<CWandSanDlg*>(e->BauteilSeite(CSanEingabeDlg::Wand));
  ASSERT_TRUE(wand->isVisible());
  QTreeWidget* liste = wand->Liste();
  liste->selectAll();
  Programm::Warte();
  auto* gruppe = qobject_cast<QGroupBox*>(wand->GetDlgItem(CBauteilSanDlg::IdGruppe));
  EXPECT_EQ(gruppe->title(), QStringLiteral("Mehrere Wände (1 - 2) ausgewählt, keine Detailausgabe möglich!"));
  EXPECT_FALSE(wand->GetDlgItem(CBauteilSanDlg::IdName)->isEnabled());
  EXPECT_FALSE(wand->GetDlgItem(CBauteilSanDlg::IdGlaser)->isEnabled());

  // A cavity fill thinner than the air layer: the check asks, No keeps the editor on the wall.
  DSBauteilOpaque& m = e->Arbeitskopie().Waende[1]->GetMassnahme(1);
  m.Name = "Kern";
  m.Preis = 500;
  m.Verwendung = DSBauteilOpaque::VerwendungZwischen;
  m.Dicke = 0.04;
  dialoge.Erwarte(CWandSanDlg::TextLuftschicht(2), Antwort::Nein);
  QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  ASSERT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(dialoge.gezeigt.back().vorgabe, Antwort::Nein);
  EXPECT_EQ(CMainFrameTestzugang(s.F()).SanEingabe(1), e);
  EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Wand);

  // "Löschen" on the selected rows takes them back to the existing state.
  QTest::mouseClick(wand->GetDlgItem(CBauteilSanDlg::IdLoeschen), Qt::LeftButton);
  EXPECT_TRUE(e->Arbeitskopie().Waende[1]->GetMassnahme(1).IsEmpty());
  EXPECT_TRUE(liste->topLevelItem(1)->text(3).isEmpty());
  EXPECT_EQ(liste->topLevelItem(1)->text(0), QStringLiteral("  2"));
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 0);
}

TEST(VariantenEditor, HeatingTabFollowsTheExistingHeating) {
  for (const int sanierbar : {1, 0}) {
    SkriptDialoge dialoge;
    ImErgebnis s(sanierbar);
    CSanEingabeDlg* e = s.Neu();
    ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
    EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Heizung);
    EXPECT_EQ(e->Seite(CSanEingabeDlg::Heizung)->isEnabled(), sanierbar == 1);
    // "Aus DB..." follows the central-heating radio, "Nach DB..." is never there.
    EXPECT_TRUE(e->GetDlgItem(CSanEingabeDlg::IdAusDB)->isEnabled());
    EXPECT_FALSE(e->GetDlgItem(CSanEingabeDlg::IdNachDB)->isEnabled());
    ImErgebnis::Waehle(e, CSanEingabeDlg::Berechnung);
    EXPECT_FALSE(e->GetDlgItem(CSanEingabeDlg::IdAusDB)->isEnabled());
    QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
    Programm::Warte();
  }
}

TEST(VariantenEditor, PanelButtonsOpenTheEditorOnTheirTab) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  DSFenster& m = *e->Arbeitskopie().Fenster[0]->Massnahmen[1];
  m.Name = "Neues Glas";
  m.kWertGlas = 1.1;
  m.Preis = 2000;
  m.Lebensdauer = 30;
  QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  ASSERT_EQ(s.H()->AnzahlVarianten, 1);
  CSanierungsseiteDlg* seite = CMainFrameTestzugang(s.F()).VariantenPanel()->Sanierung();
  EXPECT_EQ(seite->Methode()->ValueText(), QStringLiteral("Manuell"));
  EXPECT_FALSE(seite->Optimiert()->isVisible());
  for (int id : {CSanierungsseiteDlg::IdDach, CSanierungsseiteDlg::IdDecke, CSanierungsseiteDlg::IdWand,
                 CSanierungsseiteDlg::IdBoden, CSanierungsseiteDlg::IdHeizung}) {
    EXPECT_FALSE(seite->Knopf(id)->IsChecked()) << id;
  }
  EXPECT_TRUE(seite->Knopf(CSanierungsseiteDlg::IdFenster)->IsChecked());
  // The buttons fill the frame of the measures in two halves, whatever width the panel takes,
  // and stay inside it.
  for (int breite : {seite->width(), seite->width() + 120}) {
    seite->resize(breite, seite->height());
    const QWidget* rahmen = seite->Knopf(CSanierungsseiteDlg::IdDach)->parentWidget();
    for (int id : {CSanierungsseiteDlg::IdDecke, CSanierungsseiteDlg::IdFenster, CSanierungsseiteDlg::IdHeizung}) {
      const QRect k = seite->Knopf(id)->geometry();
      EXPECT_GE(k.left(), rahmen->width() / 2 - 8) << breite << " " << id;
      EXPECT_TRUE(rahmen->rect().contains(k)) << breite << " " << id;
    }
  }
  // Each caption is a whole line of text high, and a click on the button as the window gets
  // it reaches the button through the frame it sits in.
  for (int id : {CSanierungsseiteDlg::IdDach, CSanierungsseiteDlg::IdFenster}) {
    EXPECT_GE(seite->Knopf(id)->height(), seite->Knopf(id)->fontMetrics().height() + 4) << id;
  }
  CFlatButton* knopf = seite->Knopf(CSanierungsseiteDlg::IdFenster);
  ASSERT_TRUE(knopf->isVisible());
  QWidget* fenster = knopf->window();
  const QPoint mitte = knopf->mapTo(fenster, knopf->rect().center());
  ASSERT_EQ(fenster->childAt(mitte), knopf);
  QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, mitte);
  Programm::Warte();
  e = CMainFrameTestzugang(s.F()).SanEingabe(1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Fenster);
  EXPECT_EQ(e->TabBar()->currentIndex(), CSanEingabeDlg::Fenster);
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 1);

  // At every font size the captions are whole lines and the buttons stay in their frame.
  for (int pixel : {8, 13, 20}) {
    QFont schrift = seite->font();
    schrift.setPixelSize(pixel);
    seite->setFont(schrift);
    for (int id : {CSanierungsseiteDlg::IdDach, CSanierungsseiteDlg::IdBoden, CSanierungsseiteDlg::IdHeizung}) {
      const CFlatButton* k = seite->Knopf(id);
      EXPECT_GE(k->height(), k->fontMetrics().height() + 4) << pixel << " " << id;
      EXPECT_TRUE(k->parentWidget()->rect().contains(k->geometry())) << pixel << " " << id;
      EXPECT_TRUE(seite->rect().contains(k->parentWidget()->geometry())) << pixel << " " << id;
    }
  }
}

TEST(VariantenEditor, AnOptimisedVariantShowsItsTarget) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  s.NeuMitMassnahme("Dämmung");
  ASSERT_EQ(s.H()->AnzahlVarianten, 1);
  s.H()->Ergebnisse[1]->SetOptIndex(0);
  CMainFrameTestzugang(s.F()).UpdateVariantenPanel();
  Programm::Warte();
  CSanierungsseiteDlg* seite = CMainFrameTestzugang(s.F()).VariantenPanel()->Sanierung();
  EXPECT_EQ(seite->Methode()->ValueText(), QStringLiteral("Automatisch"));
  const CValueLabel* ziel = seite->Optimiert();
  ASSERT_TRUE(ziel->isVisible());
  EXPECT_FALSE(ziel->ValueText().isEmpty());
  // The line lies in the page, between the method and the measures, and the page shows whole.
  EXPECT_TRUE(seite->rect().contains(ziel->geometry()));
  EXPECT_GE(ziel->geometry().top(), seite->Methode()->geometry().bottom());
  EXPECT_LE(ziel->geometry().bottom(),
            seite->Knopf(CSanierungsseiteDlg::IdDach)->parentWidget()->geometry().top());
  EXPECT_FALSE(ziel->visibleRegion().isEmpty());
  EXPECT_EQ(seite->visibleRegion().boundingRect().height(), seite->height());
}

TEST(VariantenEditor, DetailsShowTheWorkingCopyUntilTheEditorGoes) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  for (const bool ok : {false, true}) {
    CSanEingabeDlg* e = s.Neu();
    ImErgebnis::Renoviere(e, "Dämmung");
    ASSERT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Berechnung);
    QTest::mouseClick(e->BerechnungSeite()->GetDlgItem(CSanBerechnungDlg::IdDetails), Qt::LeftButton);
    Programm::Warte();
    CBedarfDlg* panel = s.F()->BedarfPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IstGebunden());
    EXPECT_EQ(panel->GezeigtesHaus(), &e->Arbeitskopie());
    ASSERT_TRUE(s.F()->BedarfAnsicht());
    EXPECT_EQ(s.F()->BedarfAnsicht()->GetHaus(), &e->Arbeitskopie());
    QTest::mouseClick(e->GetDlgItem(ok ? IDOK : IDCANCEL), Qt::LeftButton);
    Programm::Warte();
    if (ok) {
      // After OK the panel shows the document's building again.
      ASSERT_TRUE(s.F()->BedarfPanel());
      EXPECT_TRUE(s.F()->BedarfPanel()->IstGebunden());
      EXPECT_EQ(s.F()->BedarfPanel()->GezeigtesHaus(), s.H());
      EXPECT_EQ(s.F()->BedarfAnsicht()->GetHaus(), s.H());
    } else {
      // Cancel closes what showed the working copy.
      EXPECT_FALSE(s.F()->BedarfPanel());
      EXPECT_FALSE(s.F()->BedarfAnsicht());
      EXPECT_TRUE(CMainFrameTestzugang(s.F()).VariantenPanel()->isVisible());
    }
  }
  EXPECT_EQ(s.H()->AnzahlVarianten, 1);
}

TEST(VariantenEditor, AGuardedChangeShowsTheDocumentsBuildingInTheDemandPanel) {
  // The panel shows an editor's working copy; a change of the existing building, refused or
  // not, brings it back to the building that is being changed.
  for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
    SkriptDialoge dialoge;
    ImErgebnis s;
    CSanEingabeDlg* e = s.Neu();
    ImErgebnis::Renoviere(e, "Dämmung");
    QTest::mouseClick(e->BerechnungSeite()->GetDlgItem(CSanBerechnungDlg::IdDetails), Qt::LeftButton);
    Programm::Warte();
    ASSERT_TRUE(s.F()->BedarfPanel());
    ASSERT_EQ(s.F()->BedarfPanel()->GezeigtesHaus(), &e->Arbeitskopie());
    dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), antwort);
    EXPECT_EQ(s.F()->BestaetigeAenderung(s.F()), antwort == Antwort::Ja);
    Programm::Warte();
    SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
    ASSERT_TRUE(s.F()->BedarfPanel());
    EXPECT_EQ(s.F()->BedarfPanel()->GezeigtesHaus(), s.H());
    ASSERT_TRUE(s.F()->BedarfAnsicht());
    EXPECT_EQ(s.F()->BedarfAnsicht()->GetHaus(), s.H());
    EXPECT_EQ(s.H()->AnzahlVarianten, antwort == Antwort::Ja ? 0 : 1);
    // A refused change keeps the editor; it goes before the window.
    if (CSanEingabeDlg* offen = CMainFrameTestzugang(s.F()).SanEingabe(1)) {
      QTest::mouseClick(offen->GetDlgItem(IDCANCEL), Qt::LeftButton);
      Programm::Warte();
    }
  }
}

TEST(VariantenEditor, VariantEntriesOfTheMenusFollowTheVariants) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  const auto ids = [&s](int menu) {
    QList<int> r;
    for (QAction* a : CMainFrameTestzugang(s.F()).Menu(menu)->actions())
      r << (a->isSeparator() ? 0 : BefehlsRouter::BefehlsId(a));
    return r;
  };
  const QList<int> sanierung = ids(CMainFrameTestzugang::kMenuSanierung);
  const QList<int> berechnung = ids(CMainFrameTestzugang::kMenuBerechnung);
  CSanEingabeDlg* e1 = s.Neu();
  CSanEingabeDlg* e2 = s.Neu();
  EXPECT_EQ(ids(CMainFrameTestzugang::kMenuSanierung),
            QList<int>({Befehl::SanVariante + 1, Befehl::SanVariante + 2, 0}) + sanierung);
  EXPECT_EQ(ids(CMainFrameTestzugang::kMenuBerechnung),
            berechnung + QList<int>({Befehl::BedarfVariante + 1, Befehl::BedarfVariante + 2}));
  QAction* eins = CMainFrameTestzugang(s.F()).Aktion(Befehl::SanVariante + 1);
  EXPECT_EQ(eins->text(), QStringLiteral("Variante &1"));
  EXPECT_EQ(eins->statusTip(), QStringLiteral("Öffnet das Sanierungsfenster für Sanierungsvariante 1"));
  // Both untouched: their variants go with their editors, and so do the entries and the
  // separator.
  QTest::mouseClick(e2->GetDlgItem(IDCANCEL), Qt::LeftButton);
  QTest::mouseClick(e1->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(ids(CMainFrameTestzugang::kMenuSanierung), sanierung);
  EXPECT_EQ(ids(CMainFrameTestzugang::kMenuBerechnung), berechnung);
}

TEST(VariantenEditor, ASingleRoomHeaterThroughItsPage) {
  SkriptDialoge dialoge;
  ImErgebnis s(1, true);
  CSanEingabeDlg* e = s.Neu();
  ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
  CSanSeite* seite = e->Seite(CSanEingabeDlg::Heizung);
  EXPECT_TRUE(seite->GetDlgItem(CHeizungSanDlg::IdWirkungsgrad)->isVisible());
  EXPECT_FALSE(seite->GetDlgItem(CHeizungSanDlg::IdLeistung)->isVisible());
  EXPECT_FALSE(e->GetDlgItem(CSanEingabeDlg::IdAusDB)->isEnabled());
  // "Zentralheizung" enables the catalogue but keeps the single-room fields.
  QTest::mouseClick(seite->GetDlgItem(CHeizungSanDlg::IdZentralheizung), Qt::LeftButton);
  EXPECT_TRUE(e->GetDlgItem(CSanEingabeDlg::IdAusDB)->isEnabled());
  EXPECT_TRUE(seite->GetDlgItem(CHeizungSanDlg::IdWirkungsgrad)->isVisible());
  // Leaving the page stores the heater as it was: the untouched variant goes with OK.
  ImErgebnis::Waehle(e, CSanEingabeDlg::Berechnung);
  EXPECT_EQ(*e->Arbeitskopie().Heizungen[1], *e->Arbeitskopie().Heizungen[0]);
  QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 0);
}

// The variant's heating page checks what the user changed as the heating input page does: a
// heating that cannot produce heat, or a nominal power out of range, keeps the page.
TEST(VariantenEditor, TheHeatingTabRefusesAHeatingThatCannotProduceHeat) {
  const QString bereich = QStringLiteral("Die Kessel-Nennleistung muss zwischen 1 kW und 10.000 kW liegen.");
  const struct {
    bool einzel;
    int id;
    const char* text;
    QString meldung;
  } faelle[] = {
      {false, CHeizungSanDlg::IdLeistung, "-5", bereich},
      {false, CHeizungSanDlg::IdLeistung, "1e308", bereich},
      {false, CHeizungSanDlg::IdAbgasverlust, "100",
       QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Verluste))},
      {false, CHeizungSanDlg::IdVerteilungsnutzungsgrad, "0",
       QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Verteilung))},
      {true, CHeizungSanDlg::IdWirkungsgrad, "0",
       QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Wirkungsgrad))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    SkriptDialoge dialoge;
    ImErgebnis s(1, f.einzel);
    CSanEingabeDlg* e = s.Neu();
    ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
    CSanSeite* seite = e->Seite(CSanEingabeDlg::Heizung);
    const DHeizung alt = *e->Arbeitskopie().Heizungen[1];
    SetFensterText(seite->GetDlgItem(f.id), QString::fromUtf8(f.text));
    dialoge.Erwarte(f.meldung);
    ImErgebnis::Waehle(e, CSanEingabeDlg::Berechnung);
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Heizung);
    EXPECT_TRUE(*e->Arbeitskopie().Heizungen[1] == alt);
    QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
    Programm::Warte();
  }
}

// A variant's heating goes through its tab untouched by OK to the last digit, whatever the
// lists suggest for it; a figure the user changes takes effect.
// The heating tab shows the boiler's annual efficiency in the variant's building, after the
// variant's measures, not that of the existing building its record was copied from.
TEST(VariantenEditor, TheHeatingTabShowsTheEfficiencyInTheVariantsBuilding) {
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  Haus& kopie = e->Arbeitskopie();
  // A boiler with standby losses: the smaller demand runs it less efficiently.
  for (DHeizung* h : kopie.Heizungen) h->Bereitschaftsverlust = 0.02;
  for (DWand* w : kopie.Waende) {
    DSBauteilOpaque& m = w->GetMassnahme(1);
    m.Name = "Außendämmung";
    m.kWert = 0.25;
    m.Verwendung = DSBauteilOpaque::VerwendungAussen;
  }
  ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
  const auto text = [](double q, const DHeizung& h) {
    DHeizung probe = h;
    std::string t;
    EXPECT_TRUE(
        FormatZahl(RoundSignificant(probe.ComputeKesselnutzungsgrad(q) * 100.0, 4), t, 3, BenutzerZahlenstil()));
    return QString::fromStdString(t);
  };
  const DHeizung& kessel = *kopie.Heizungen[1];
  const QString saniert = text(VariantenRegeln::HeizwaermebedarfMJ(kopie, 1), kessel);
  ASSERT_NE(saniert, text(VariantenRegeln::HeizwaermebedarfMJ(kopie, 0), kessel));
  EXPECT_EQ(GetFensterText(e->Seite(CSanEingabeDlg::Heizung)->GetDlgItem(CHeizungSanDlg::IdKesselnutzungsgrad)),
            saniert);
  // The variant keeps the existing heating all the same.
  EXPECT_TRUE(*kopie.Heizungen[1] == *kopie.Heizungen[0]);
}

TEST(VariantenEditor, AnUntouchedHeatingTabKeepsTheVariantsHeating) {
  DHeizung kessel;
  kessel.Name = "Brennwertkessel";
  kessel.Langtext = "neu";
  kessel.Einzelheizung = DHeizung::kZentralheizung;
  kessel.Wirkungsgrad = 1.0;  // the record's default, no part of a central heating
  kessel.Leistung = 23.7;
  kessel.Einschaltdauer = 5432.1;
  kessel.Abgasverlust = 0.0417;
  kessel.Strahlungsverlust = 0.0123;
  kessel.Bereitschaftsverlust = 0.0051;
  kessel.Verteilung = "Zentralheizung (Wärmeerzeugung im Gebäude)";
  kessel.Verteilungsnutzungsgrad = 0.95;  // the list says 96 %
  kessel.Preis = 8123.45;
  kessel.Lebensdauer = 18;
  kessel.Bitmappfad = "bw.bmp";
  DHeizung ohneArt = kessel;
  ohneArt.Verteilung.clear();
  DHeizung eigeneArt = kessel;
  eigeneArt.Verteilung = "(unbestimmt)";
  eigeneArt.Verteilungsnutzungsgrad = 1.0 / 3.0;
  DHeizung ohneVerluste = kessel;
  ohneVerluste.Abgasverlust = ohneVerluste.Strahlungsverlust = ohneVerluste.Bereitschaftsverlust = 0;
  ohneVerluste.Kesselnutzungsgrad = 0.8765;
  const struct {
    const char* name;
    DHeizung heizung;
  } faelle[] = {{"boiler", kessel},
                {"no distribution kind", ohneArt},
                {"a distribution kind of no list", eigeneArt},
                {"typed annual efficiency", ohneVerluste}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SkriptDialoge dialoge;
    ImErgebnis s;
    CSanEingabeDlg* e = s.Neu();
    *e->Arbeitskopie().Heizungen[1] = f.heizung;
    ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
    // The annual efficiency shows three digits, as on the heating input page, not every digit
    // of the record's value; the record keeps its own value all the same.
    const QString gezeigt =
        GetFensterText(e->Seite(CSanEingabeDlg::Heizung)->GetDlgItem(CHeizungSanDlg::IdKesselnutzungsgrad));
    EXPECT_LE(gezeigt.count(QRegularExpression(QStringLiteral("[0-9]"))), 3) << gezeigt.toStdString();
    QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
    Programm::Warte();
    ASSERT_EQ(s.H()->AnzahlVarianten, 1);
    const DHeizung gespeichert = *s.H()->Heizungen[1];
    ErwarteGleicheHeizung(gespeichert, f.heizung);

    e = CMainFrameTestzugang(s.F()).OpenSanEingabeDlg(1);
    ASSERT_TRUE(e);
    ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
    ImErgebnis::Waehle(e, CSanEingabeDlg::Berechnung);
    QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
    Programm::Warte();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    ErwarteGleicheHeizung(*s.H()->Heizungen[1], gespeichert);

    e = CMainFrameTestzugang(s.F()).OpenSanEingabeDlg(1);
    ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
    SetFensterText(e->Seite(CSanEingabeDlg::Heizung)->GetDlgItem(CHeizungSanDlg::IdVerteilungsnutzungsgrad),
                   QStringLiteral("97"));
    QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
    Programm::Warte();
    EXPECT_DOUBLE_EQ(s.H()->Heizungen[1]->Verteilungsnutzungsgrad, 0.97);
    EXPECT_EQ(s.H()->Heizungen[1]->Verteilung, f.heizung.Verteilung);
    EXPECT_EQ(s.H()->Heizungen[1]->Preis, f.heizung.Preis);
  }
}

TEST(VariantenEditor, GlaserDiagramOfAWallWithoutLayers) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  e->Arbeitskopie().Waende[0]->Schichtaufbau.SetSize(0);
  ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
  CBauteilSanDlg* wand = e->BauteilSeite(CSanEingabeDlg::Wand);
  ASSERT_TRUE(wand->GetDlgItem(CBauteilSanDlg::IdGlaser)->isEnabled());
  bool gelaufen = false;
  BeiDialog<CGlaserDlg>(&gelaufen, [](CGlaserDlg& d) {
    // Nothing to compute: the dialog shows the empty diagram and closes.
    d.Diagramm()->repaint();
    QTest::mouseClick(d.GetDlgItem(CGlaserDlg::IdSchliessen), Qt::LeftButton);
  });
  QTest::mouseClick(wand->GetDlgItem(CBauteilSanDlg::IdGlaser), Qt::LeftButton);
  EXPECT_TRUE(gelaufen);
  EXPECT_EQ(wand->Berechnung().GetStatus(), GlaserStatus::KeinAufbau);
  EXPECT_EQ(e->Arbeitskopie().Waende[0]->GetMassnahme(1).Tauwassermenge, 0.0);
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

TEST(VariantenEditor, TabOnTheTabsGoesToTheWallListOnlyOnTheWallTab) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  for (const int tab : {CSanEingabeDlg::Decke, CSanEingabeDlg::Wand}) {
    ImErgebnis::Waehle(e, tab);
    e->TabBar()->setFocus();
    QTest::keyClick(e->TabBar(), Qt::Key_Tab);
    QWidget* ziel = e->BauteilSeite(CSanEingabeDlg::Wand)->Liste();
    EXPECT_EQ(e->focusWidget() == ziel, tab == CSanEingabeDlg::Wand) << tab;
  }
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

TEST(VariantenEditor, TheDiagramShowsTheWorkingCopyWhileItIsOpen) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  Haus* dokument = s.H();
  CSanEingabeDlg* e = s.Neu();
  bool gelaufen = false;
  const Haus* gezeigt = nullptr;
  Haus* imDokument = nullptr;
  int variante = -1;
  BeiDialog<CBilanzGrafikDlg>(&gelaufen, [&](CBilanzGrafikDlg& d) {
    gezeigt = d.Grafik().haus;
    variante = d.Grafik().variante;
    imDokument = s.p.Gebaeude();
    d.done(IDCANCEL);
  });
  QTest::mouseClick(e->BerechnungSeite()->GetDlgItem(CSanBerechnungDlg::IdGrafik), Qt::LeftButton);
  EXPECT_TRUE(gelaufen);
  // The diagram is given the copy; the document keeps its own building all the while.
  EXPECT_EQ(gezeigt, &e->Arbeitskopie());
  EXPECT_EQ(variante, e->Variante());
  EXPECT_EQ(imDokument, dokument);
  EXPECT_EQ(s.H(), dokument);
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

TEST(VariantenEditor, ResultsPageNamesTheReasonOfAFailedBalanceAndShowsMoneyToTheEuro) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  ImErgebnis::Renoviere(e, "Dämmung");
  ASSERT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Berechnung);
  CSanBerechnungDlg* b = e->BerechnungSeite();
  const QWidget* hinweis = b->GetDlgItem(CSanBerechnungDlg::IdHinweis);
  ASSERT_TRUE(hinweis);
  EXPECT_TRUE(hinweis->isHidden());
  EXPECT_TRUE(b->GetDlgItem(CSanBerechnungDlg::IdGruppeBedarf)->isVisible());
  const auto w = VariantenRegeln::BerechneWerte(e->Arbeitskopie(), 1, *e->Optionen());
  ASSERT_TRUE(w);
  EXPECT_GT(w->kostenVorher, 100);
  EXPECT_EQ(b->Text(CSanBerechnungDlg::IdKostenVorher),
            QString::fromStdString(ErgebnisSeite::GeldText(w->kostenVorher, BenutzerZahlenstil())));
  EXPECT_FALSE(b->Text(CSanBerechnungDlg::IdKostenVorher).contains(u','));
  // Figures as the demand panel and the report show them, money per m² with its cents, units
  // as the side bar writes them and without a stray comma.
  const Zahlenstil stil = BenutzerZahlenstil();
  EXPECT_EQ(b->Text(CSanBerechnungDlg::IdVorher), QString::fromStdString(WertText(w->vorher, stil)));
  EXPECT_EQ(b->Text(CSanBerechnungDlg::IdVorherQm), QString::fromStdString(WertText(w->vorherQm, stil)));
  EXPECT_EQ(b->Text(CSanBerechnungDlg::IdGespart), QString::fromStdString(WertText(w->gespart, stil)));
  EXPECT_EQ(b->Text(CSanBerechnungDlg::IdKostenVorherQm),
            QString::fromStdString(GeldProFlaecheText(w->kostenVorherQm, stil)));
  QStringList einheiten;
  for (const QLabel* l : b->findChildren<QLabel*>()) {
    if (l->text().contains(QStringLiteral("m²"))) einheiten << l->text();
    EXPECT_FALSE(l->text().endsWith(u',')) << l->text().toStdString();
  }
  EXPECT_TRUE(einheiten.contains(QStringLiteral("kWh/(m²a)")));
  EXPECT_TRUE(einheiten.contains(QStringLiteral("EUR/(m²a)")));
  EXPECT_FALSE(einheiten.contains(QStringLiteral("kWh/m²a")));

  // Without climate the page shows why, and no zeros.
  e->Arbeitskopie().KlimaGeladen = false;
  b->Berechne();
  EXPECT_FALSE(hinweis->isHidden());
  EXPECT_TRUE(GetFensterText(hinweis).contains(QStringLiteral("Klimadaten konnten nicht geladen werden")));
  EXPECT_TRUE(b->GetDlgItem(CSanBerechnungDlg::IdGruppeBedarf)->isHidden());
  EXPECT_TRUE(b->GetDlgItem(CSanBerechnungDlg::IdAbdeckung)->isHidden());
  e->Arbeitskopie().KlimaGeladen = true;
  b->Berechne();
  EXPECT_TRUE(hinweis->isHidden());
  EXPECT_FALSE(b->GetDlgItem(CSanBerechnungDlg::IdGruppeBedarf)->isHidden());
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

TEST(VariantenEditor, TheWallListShowsTheWallsNewUValueNotThatOfTheLayer) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  DSBauteilOpaque& m = e->Arbeitskopie().Waende[0]->GetMassnahme(e->Variante());
  m.Name = "Dämmung";
  m.kWert = 0.29;
  m.Dicke = 0.12;
  m.Verwendung = DSBauteilOpaque::VerwendungAussen;
  ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
  auto* wand = static_cast<CWandSanDlg*>(e->BauteilSeite(CSanEingabeDlg::Wand));
  QString text = wand->Liste()->topLevelItem(0)->text(4);
  text.replace(u',', u'.');
  // 1.4 W/m²K with a layer of 0.29 in series: 0.240, to three digits.
  EXPECT_DOUBLE_EQ(text.toDouble(), 0.24) << text.toStdString();
  // Without a measure the wall keeps its own.
  text = wand->Liste()->topLevelItem(1)->text(4);
  text.replace(u',', u'.');
  EXPECT_DOUBLE_EQ(text.toDouble(), 1.4) << text.toStdString();
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

// Every row of the window list shows its window's U-value in the variant, an unrenovated one
// its own; the list's U-value column and the opaque measure's "U-Wert" say which value they
// hold.
TEST(VariantenEditor, TheWindowListShowsTheWindowsUValueAndTheUValuesSayWhichTheyAre) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  ImErgebnis::Waehle(e, CSanEingabeDlg::Fenster);
  auto* fenster = static_cast<CFensterSanDlg*>(e->Seite(CSanEingabeDlg::Fenster));
  QTreeWidget* liste = fenster->Liste();
  QString text = liste->topLevelItem(0)->text(SanSeitenListe::kSpalteUWert);
  text.replace(u',', u'.');
  EXPECT_NEAR(text.toDouble(), e->Arbeitskopie().Fenster[0]->GetUWert(), 1e-9) << text.toStdString();
  EXPECT_GT(text.toDouble(), 0);
  EXPECT_EQ(liste->headerItem()->toolTip(SanSeitenListe::kSpalteUWert), SanSeitenListe::TipUWertSpalte());

  ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
  auto* wand = e->BauteilSeite(CSanEingabeDlg::Wand);
  EXPECT_EQ(wand->GetDlgItem(CBauteilSanDlg::IdUWert)->toolTip(), SanSeitenListe::TipUWertMassnahme());
  EXPECT_NE(SanSeitenListe::TipUWertMassnahme(), SanSeitenListe::TipUWertSpalte());
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

TEST(VariantenEditor, SeveralRowsAreNamedAfterThePagesKind) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  Haus& kopie = e->Arbeitskopie();
  kopie.Flachdaecher.SetSize(2);
  kopie.Steildaecher.SetSize(3);
  kopie.Decken.SetSize(2);
  kopie.Boeden.SetSize(2);
  for (auto* d : kopie.Flachdaecher) kopie.InitMassnahmen(*d);
  for (auto* d : kopie.Steildaecher) kopie.InitMassnahmen(*d);
  for (auto* d : kopie.Decken) kopie.InitMassnahmen(*d);
  for (auto* d : kopie.Boeden) kopie.InitMassnahmen(*d);
  const struct {
    int tab;
    const char* text;
  } faelle[] = {{CSanEingabeDlg::Flachdach, "Mehrere Flachdächer (1 - 2)"},
                {CSanEingabeDlg::Steildach, "Mehrere Steildächer (1 - 3)"},
                {CSanEingabeDlg::Decke, "Mehrere Decken (1 - 2)"},
                {CSanEingabeDlg::Boden, "Mehrere Böden (1 - 2)"}};
  for (const auto& f : faelle) {
    ImErgebnis::Waehle(e, f.tab);
    CBauteilSanDlg* seite = e->BauteilSeite(f.tab);
    ASSERT_TRUE(seite->isVisible()) << f.tab;
    seite->Liste()->selectAll();
    Programm::Warte();
    auto* gruppe = qobject_cast<QGroupBox*>(seite->GetDlgItem(CBauteilSanDlg::IdGruppe));
    EXPECT_EQ(gruppe->title(),
              QString::fromUtf8(f.text) + QStringLiteral(" ausgewählt, keine Detailausgabe möglich!"));
    EXPECT_FALSE(seite->GetDlgItem(CBauteilSanDlg::IdName)->isEnabled()) << f.tab;
    // One row again: its own measure.
    seite->Liste()->clearSelection();
    seite->Liste()->topLevelItem(1)->setSelected(true);
    seite->Liste()->setCurrentItem(seite->Liste()->topLevelItem(1));
    Programm::Warte();
    EXPECT_TRUE(gruppe->title().endsWith(QStringLiteral("Nr. 2"))) << gruppe->title().toStdString();
  }
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

// After "Löschen" (as after "Aus DB...") on several rows the field group still stands for none
// of them: no field takes what would belong to no row, and the caption says so, on every
// kind's page.
TEST(VariantenEditor, SeveralRowsStayWithoutFieldsAfterTheirButtons) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  Haus& kopie = e->Arbeitskopie();
  kopie.Flachdaecher.SetSize(2);
  kopie.Steildaecher.SetSize(2);
  kopie.Decken.SetSize(2);
  kopie.Boeden.SetSize(2);
  kopie.Fenster.SetSize(2);
  for (auto* d : kopie.Flachdaecher) kopie.InitMassnahmen(*d);
  for (auto* d : kopie.Steildaecher) kopie.InitMassnahmen(*d);
  for (auto* d : kopie.Decken) kopie.InitMassnahmen(*d);
  for (auto* d : kopie.Boeden) kopie.InitMassnahmen(*d);
  kopie.InitMassnahmen(*kopie.Fenster[1]);
  const struct {
    int tab;
    const char* mehrere;
  } faelle[] = {{CSanEingabeDlg::Flachdach, "Flachdächer"}, {CSanEingabeDlg::Steildach, "Steildächer"},
                {CSanEingabeDlg::Decke, "Decken"},          {CSanEingabeDlg::Wand, "Wände"},
                {CSanEingabeDlg::Boden, "Böden"},           {CSanEingabeDlg::Fenster, "Fenster"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.mehrere);
    ImErgebnis::Waehle(e, f.tab);
    CSanSeite* seite = e->Seite(f.tab);
    ASSERT_TRUE(seite->isVisible());
    const bool fenster = f.tab == CSanEingabeDlg::Fenster;
    QTreeWidget* liste = fenster ? e->FensterSeite()->Liste() : e->BauteilSeite(f.tab)->Liste();
    const int gruppeId = fenster ? CFensterSanDlg::IdGruppe : CBauteilSanDlg::IdGruppe;
    const int loeschenId = fenster ? CFensterSanDlg::IdLoeschen : CBauteilSanDlg::IdLoeschen;
    const std::vector<int> felder =
        fenster ? std::vector<int>{CFensterSanDlg::IdName, CFensterSanDlg::IdUGlas, CFensterSanDlg::IdLebensdauer}
                : std::vector<int>{CBauteilSanDlg::IdName, CBauteilSanDlg::IdUWert, CBauteilSanDlg::IdDicke,
                                   CBauteilSanDlg::IdInnen, CBauteilSanDlg::IdZwischen};
    auto* gruppe = qobject_cast<QGroupBox*>(seite->GetDlgItem(gruppeId));
    const QString mehrere = QStringLiteral("Mehrere %1 (1 - 2) ausgewählt, keine Detailausgabe möglich!")
                                .arg(QString::fromUtf8(f.mehrere));
    liste->selectAll();
    Programm::Warte();
    EXPECT_EQ(gruppe->title(), mehrere);
    QTest::mouseClick(seite->GetDlgItem(loeschenId), Qt::LeftButton);
    Programm::Warte();
    EXPECT_EQ(gruppe->title(), mehrere);
    EXPECT_FALSE(gruppe->toolTip().isEmpty());
    for (int id : felder) EXPECT_FALSE(seite->GetDlgItem(id)->isEnabled()) << id;
    // One row again: its own measure, in fields that take input.
    liste->clearSelection();
    liste->topLevelItem(1)->setSelected(true);
    liste->setCurrentItem(liste->topLevelItem(1));
    Programm::Warte();
    EXPECT_TRUE(gruppe->title().endsWith(QStringLiteral("Nr. 2"))) << gruppe->title().toStdString();
    EXPECT_TRUE(gruppe->toolTip().isEmpty());
    for (int id : felder) EXPECT_TRUE(seite->GetDlgItem(id)->isEnabled()) << id;
  }
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

namespace {

// Types a value into a field of a measure page and leaves it by Tab, as a user ends an entry.
void Tippe(CBauteilSanDlg* seite, int id, const QString& text) {
  auto* feld = qobject_cast<QLineEdit*>(seite->GetDlgItem(id));
  ASSERT_TRUE(feld) << id;
  feld->setFocus();
  ASSERT_TRUE(feld->hasFocus()) << id;
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Delete);
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
  ASSERT_FALSE(feld->hasFocus()) << id;
}

QString Zahl(double x) { return DatenAustausch::FormatDouble(x); }

}  // namespace

TEST(VariantenEditor, TypedFieldsChangeTheMeasureOfTheWorkingCopyOnly) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  s.NeuMitMassnahme("Dämmung");
  const DSBauteilOpaque dokument = s.H()->Waende[0]->GetMassnahme(1);
  CSanEingabeDlg* e = CMainFrameTestzugang(s.F()).OpenSanEingabeDlg(1);
  ASSERT_TRUE(e);
  e->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(e));
  ImErgebnis::Waehle(e, CSanEingabeDlg::Berechnung);
  CSanBerechnungDlg* b = e->BerechnungSeite();
  const QString nachher = b->Text(CSanBerechnungDlg::IdNachher);
  ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
  auto* wand = static_cast<CWandSanDlg*>(e->BauteilSeite(CSanEingabeDlg::Wand));
  QTreeWidget* liste = wand->Liste();
  Haus& kopie = e->Arbeitskopie();

  // The measure of the current row takes a typed U-value, area price and place of use.
  ASSERT_EQ(wand->AktuelleZeile(), 0);
  ASSERT_EQ(liste->topLevelItem(0)->text(0), QStringLiteral("  1"));
  Tippe(wand, CBauteilSanDlg::IdUWert, Zahl(0.3));
  Tippe(wand, CBauteilSanDlg::IdDicke, Zahl(12));
  Tippe(wand, CBauteilSanDlg::IdFlaechenpreis, Zahl(40));
  Tippe(wand, CBauteilSanDlg::IdMu, Zahl(1));
  QTest::mouseClick(wand->GetDlgItem(CBauteilSanDlg::IdInnen), Qt::LeftButton);
  const DWand& w = *kopie.Waende[0];
  const DSBauteilOpaque& m = w.GetMassnahme(1);
  EXPECT_EQ(m.Name, "Dämmung");
  EXPECT_DOUBLE_EQ(m.kWert, 0.3);
  EXPECT_DOUBLE_EQ(m.Dicke, 0.12);
  EXPECT_DOUBLE_EQ(m.Preis, 40 * 50.0);
  EXPECT_EQ(m.Verwendung, DSBauteilOpaque::VerwendungInnen);
  EXPECT_EQ(m.Schichten,
            VariantenRegeln::BenutzerSchichten("Dämmung", DSBauteilOpaque::VerwendungInnen, 0.12, 0.3, 1));
  // The row shows the new U-value and costs, and the condensation mark of the typed layer.
  QTreeWidgetItem* zeile = liste->topLevelItem(0);
  QString u = zeile->text(4);
  u.replace(u',', u'.');
  EXPECT_NEAR(u.toDouble(), 1 / (1 / 1.4 + 1 / 0.3), 1e-3) << u.toStdString();
  // The price is money: to the euro, grouped as every view shows it.
  EXPECT_EQ(zeile->text(5), QStringLiteral("2.000"));
  EXPECT_DOUBLE_EQ(m.Tauwassermenge, wand->ComputeTauwassermenge(w, 1));
  // An inside layer open to vapour: the check finds condensation and the row is marked.
  EXPECT_NE(m.Tauwassermenge, 0.0);
  EXPECT_EQ(zeile->text(0), QStringLiteral("  1 ##"));
  // The column holds the number with its mark ("1 ..." before); a cut name reads whole in its tip.
  const int breite = liste->columnWidth(0);
  liste->resizeColumnToContents(0);
  EXPECT_LE(liste->columnWidth(0), breite);
  EXPECT_EQ(zeile->toolTip(3), zeile->text(3));

  // An empty row gets a measure once it has a name and a U-value; a name alone waits.
  liste->setCurrentItem(liste->topLevelItem(1));
  Programm::Warte();
  // As thick as the wall's air layer, the cavity fill its place of use says.
  Tippe(wand, CBauteilSanDlg::IdDicke, Zahl(6));
  Tippe(wand, CBauteilSanDlg::IdName, QStringLiteral("Eigene"));
  EXPECT_TRUE(kopie.Waende[1]->GetMassnahme(1).Name.empty());
  Tippe(wand, CBauteilSanDlg::IdUWert, Zahl(0.5));
  EXPECT_EQ(kopie.Waende[1]->GetMassnahme(1).Name, "Eigene");
  EXPECT_DOUBLE_EQ(kopie.Waende[1]->GetMassnahme(1).kWert, 0.5);
  EXPECT_EQ(kopie.Waende[1]->GetMassnahme(1).Verwendung, DSBauteilOpaque::VerwendungZwischen);
  EXPECT_DOUBLE_EQ(kopie.Waende[1]->GetMassnahme(1).Dicke, 0.06);
  EXPECT_EQ(liste->topLevelItem(1)->text(3), QStringLiteral("Eigene"));

  // A measure keeps its name: the field is refused with a message, keeps the focus and
  // stays open until the user mends it, and nothing changes.
  dialoge.Erwarte(QStringLiteral("Bitte Sanierungsmaßnahme benennen!"), Antwort::Ok);
  auto* name = qobject_cast<QLineEdit*>(wand->GetDlgItem(CBauteilSanDlg::IdName));
  name->setFocus();
  name->selectAll();
  QTest::keyClick(name, Qt::Key_Delete);
  QTest::keyClick(name, Qt::Key_Tab);
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_TRUE(name->hasFocus());
  EXPECT_TRUE(e->HatOffeneEingabe());
  EXPECT_EQ(kopie.Waende[1]->GetMassnahme(1).Name, "Eigene");
  Tippe(wand, CBauteilSanDlg::IdName, QStringLiteral("Eigene"));
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);

  // The results page computes with the typed measures.
  ImErgebnis::Waehle(e, CSanEingabeDlg::Berechnung);
  EXPECT_NE(b->Text(CSanBerechnungDlg::IdNachher), nachher);

  // Cancel leaves the document's building as it was.
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
  EXPECT_FALSE(CMainFrameTestzugang(s.F()).SanEingabe(1));
  const DSBauteilOpaque& d = s.H()->Waende[0]->GetMassnahme(1);
  EXPECT_EQ(d.kWert, dokument.kWert);
  EXPECT_EQ(d.Schichten, dokument.Schichten);
  EXPECT_EQ(d.Preis, dokument.Preis);
  EXPECT_TRUE(s.H()->Waende[1]->GetMassnahme(1).Name.empty());
}

TEST(VariantenEditor, ThePanelShowsTheVariantJustMadeAndTheOneTheDetailViewShows) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanVariantenDlg* panel = CMainFrameTestzugang(s.F()).VariantenPanel();
  ASSERT_TRUE(panel);
  s.NeuMitMassnahme("eins");
  // With variant 1 chosen, "Neu Manuell" shows the new variant 2, also after its OK.
  CSanEingabeDlg* e = s.Neu();
  ASSERT_TRUE(e);
  EXPECT_EQ(panel->Varianten()->currentText(), QStringLiteral("Variante 2"));
  EXPECT_EQ(panel->Sanierung()->Variante(), 2);
  ImErgebnis::Renoviere(e, "zwei");
  QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  ASSERT_EQ(s.H()->AnzahlVarianten, 2);
  EXPECT_EQ(panel->Varianten()->currentIndex(), 1);

  // The detail view of variant 2 pages on: the panel goes with it, both ways round.
  QTest::keyClick(panel->Varianten(), Qt::Key_Up);
  Programm::Warte();
  ASSERT_EQ(panel->Kenndaten()->Variante(), 1);
  SendeNachricht(s.F(), PrivateNachricht::SanDetailOeffnen(0, 1));
  Programm::Warte();
  CSanDetail* detail = CMainFrameTestzugang(s.F()).SanDetailAnsicht();
  ASSERT_TRUE(detail);
  for (const auto& [link, variante] : {std::pair{"#next", 2}, {"#next", 1}, {"#prev", 2}}) {
    detail->OnBeforeNavigate2(QString::fromUtf8(link));
    Programm::Warte();
    ASSERT_EQ(detail->GetVariante(), variante) << link;
    EXPECT_EQ(panel->Varianten()->currentIndex(), variante - 1) << link;
    EXPECT_EQ(panel->Kenndaten()->Variante(), variante) << link;
  }
  QTest::keyClick(panel->Varianten(), Qt::Key_Up);
  Programm::Warte();
  EXPECT_EQ(detail->GetVariante(), 1);
  EXPECT_TRUE(detail->toPlainText().contains(QStringLiteral("Variante 1")));
}

namespace {

// The row caption of the editor's results page that reads text and leads somewhere.
QLabel* Verweis(CSanBerechnungDlg* b, const QString& text) {
  for (QLabel* l : b->findChildren<QLabel*>()) {
    QString klar = l->text();
    klar.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    if (klar == text && l->textFormat() == Qt::RichText && l->text().contains(QStringLiteral("href"))) return l;
  }
  return nullptr;
}

}  // namespace

// The key-figure boxes of the variant panel look and read as links, and the editor's results
// page leads to the same detail view: on the editor's working copy until the editor goes.
TEST(VariantenEditor, TheKeyFiguresLeadToTheDetailViewFromThePanelAndFromTheResultsPage) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  s.NeuMitMassnahme("eins");
  CSanKenndatenDlg* kenndaten = CMainFrameTestzugang(s.F()).VariantenPanel()->Kenndaten();
  for (int id : {CSanKenndatenDlg::IdKosten, CSanKenndatenDlg::IdEnergie, CSanKenndatenDlg::IdHeizkosten}) {
    CValueLabel* box = kenndaten->Label(id);
    EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor) << id;
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("nach Bauteilgruppen"))) << id;
  }

  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Abbrechen");
    CSanEingabeDlg* e = CMainFrameTestzugang(s.F()).OpenSanEingabeDlg(1);
    ASSERT_TRUE(e);
    // A price not yet taken over: the detail view shows it, the document does not have it.
    e->Arbeitskopie().Waende[0]->GetMassnahme(1).Preis = 4000;
    ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
    ImErgebnis::Waehle(e, CSanEingabeDlg::Berechnung);
    const struct {
      const char* text;
      int kennzahl;
    } zeilen[] = {{"gesamt:", 0}, {"eingespart:", 3}};
    for (const auto& z : zeilen) {
      QLabel* link = Verweis(e->BerechnungSeite(), QString::fromUtf8(z.text));
      ASSERT_TRUE(link) << z.text;
      EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << z.text;
      EXPECT_TRUE(link->toolTip().contains(QStringLiteral("nach Bauteilgruppen"))) << z.text;
    }
    QLabel* kosten = Verweis(e->BerechnungSeite(), QStringLiteral("gesamt:"));
    ASSERT_TRUE(kosten);
    QTest::mouseClick(kosten, Qt::LeftButton, {}, QPoint(4, kosten->height() / 2));
    Programm::Warte();
    CSanDetail* detail = CMainFrameTestzugang(s.F()).SanDetailAnsicht();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->GetKennzahl(), 0);
    EXPECT_EQ(detail->GetVariante(), 1);
    EXPECT_EQ(detail->GezeigtesHaus(), &e->Arbeitskopie());
    EXPECT_DOUBLE_EQ(detail->GetWerte()[2], 4000);  // "Wand"
    EXPECT_TRUE(detail->toPlainText().contains(CSanDetail::TextArbeitskopie()));
    // The editor steps aside; a group's name brings it back on that group's tab.
    EXPECT_FALSE(e->isVisible());
    detail->OnBeforeNavigate2(QStringLiteral("#2"));
    Programm::Warte();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Wand);

    // The editor goes: the view shows the document, with the price after OK, without after
    // Abbrechen.
    QTest::mouseClick(e->GetDlgItem(ok ? IDOK : IDCANCEL), Qt::LeftButton);
    Programm::Warte();
    detail = CMainFrameTestzugang(s.F()).SanDetailAnsicht();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->GezeigtesHaus(), nullptr);
    EXPECT_DOUBLE_EQ(detail->GetWerte()[2], ok ? 4000 : 1000);
    EXPECT_FALSE(detail->toPlainText().contains(CSanDetail::TextArbeitskopie()));
  }
}

TEST(VariantenEditor, TheProgramEndsWhileAnEditorStandsAsideForTheDemandPanel) {
  // The window goes with the editor still open and the panel on its working copy, without the
  // normal close that discards the editors first: whatever goes first, nothing calls back into
  // a window half gone.
  for (const bool ansicht : {false, true}) {
    SCOPED_TRACE(ansicht ? "Detailansicht" : "Bedarfsfenster");
    SkriptDialoge dialoge;
    ImErgebnis s;
    CSanEingabeDlg* e = s.Neu();
    ASSERT_TRUE(e);
    ImErgebnis::Renoviere(e, "Dämmung");
    if (ansicht) {
      e->ZeigeDetail(0);
    } else {
      QTest::mouseClick(e->BerechnungSeite()->GetDlgItem(CSanBerechnungDlg::IdDetails), Qt::LeftButton);
    }
    Programm::Warte();
    ASSERT_FALSE(e->isVisible());
    QPointer<CSanEingabeDlg> editor(e);
    s.p.app.reset();
    EXPECT_FALSE(editor);
  }
}

TEST(VariantenEditor, DetailsBringTheDemandPanelInFrontOfTheEditor) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  ASSERT_TRUE(e);
  ImErgebnis::Renoviere(e, "Dämmung");
  QTest::mouseClick(e->BerechnungSeite()->GetDlgItem(CSanBerechnungDlg::IdDetails), Qt::LeftButton);
  Programm::Warte();
  ASSERT_TRUE(s.F()->BedarfPanel());
  EXPECT_TRUE(s.F()->BedarfPanel()->isVisible());
  // The editor, always above the main window, steps aside while the panel is open.
  EXPECT_FALSE(e->isVisible());
  // Asked for from the menu it comes back, and again after another look at the details.
  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::SanVariante + 1));
  Programm::Warte();
  EXPECT_TRUE(e->isVisible());
  QTest::mouseClick(e->BerechnungSeite()->GetDlgItem(CSanBerechnungDlg::IdDetails), Qt::LeftButton);
  Programm::Warte();
  EXPECT_FALSE(e->isVisible());
  // Closing the panel brings it back with its input.
  QTest::mouseClick(s.F()->BedarfPanel()->GetDlgItem(CBedarfDlg::IdSchliessen), Qt::LeftButton);
  Programm::Warte();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Programm::Warte();
  EXPECT_FALSE(s.F()->BedarfPanel());
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->Arbeitskopie().Waende[0]->GetMassnahme(1).Name, "Dämmung");
  QTest::mouseClick(e->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();
  EXPECT_EQ(s.H()->AnzahlVarianten, 1);
}

TEST(VariantenEditor, ManyEditorsLeaveTheMenuBarFree) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  const QWidget* menue = s.F()->menuWidget();
  ASSERT_TRUE(menue);
  const int menueUnten = menue->mapToGlobal(QPoint(0, menue->height())).y();
  const QRect innen(s.F()->mapToGlobal(QPoint(0, 0)), s.F()->size());
  for (int v = 1; v <= 25; ++v) {
    CSanEingabeDlg* e = s.Neu();
    ASSERT_TRUE(e) << v;
    const QRect r = e->frameGeometry();
    EXPECT_GE(r.top(), menueUnten) << v;
    EXPECT_TRUE(innen.contains(r)) << v;
  }
}

// "##" (condensation in a build-up) and "###" (a figure that cannot be given) are explained
// where they stand: in a tool tip and a line of text.
TEST(VariantenEditor, TheMarksAreExplainedWhereTheyStand) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  // A figure without a measure: the heating-cost saving per 1000 EUR has no costs to go by.
  CSanEingabeDlg* leer = s.Neu();
  ASSERT_TRUE(leer);
  CSanBerechnungDlg* b = leer->BerechnungSeite();
  b->Berechne();
  ASSERT_EQ(b->Text(CSanBerechnungDlg::IdProTausend), QStringLiteral("###"));
  EXPECT_EQ(b->GetDlgItem(CSanBerechnungDlg::IdProTausend)->toolTip(), CSanBerechnungDlg::TextOhneWert());
  EXPECT_TRUE(b->GetDlgItem(CSanBerechnungDlg::IdOhneWert)->isVisibleTo(b));
  // With a measure the figure is there, and so is no explanation.
  ImErgebnis::Renoviere(leer, "Dämmung");
  b->Berechne();
  EXPECT_NE(b->Text(CSanBerechnungDlg::IdProTausend), QStringLiteral("###"));
  EXPECT_TRUE(b->GetDlgItem(CSanBerechnungDlg::IdProTausend)->toolTip().isEmpty());
  EXPECT_FALSE(b->GetDlgItem(CSanBerechnungDlg::IdOhneWert)->isVisibleTo(b));
  QTest::mouseClick(leer->GetDlgItem(IDOK), Qt::LeftButton);
  Programm::Warte();

  // A wall measure that lets condensation in marks the wall tab of its editor.
  DSBauteilOpaque& m = s.H()->Waende[0]->GetMassnahme(1);
  m.Name = "Dämmung";
  m.kWert = 0.3;
  m.Dicke = 0.12;
  m.Verwendung = DSBauteilOpaque::VerwendungInnen;
  m.Schichten = VariantenRegeln::BenutzerSchichten("Dämmung", DSBauteilOpaque::VerwendungInnen, 0.12, 0.3, 1);
  CSanEingabeDlg* e = CMainFrameTestzugang(s.F()).OpenSanEingabeDlg(1);
  ASSERT_TRUE(e);
  QTabBar* tabs = e->TabBar();
  ASSERT_TRUE(tabs->tabText(CSanEingabeDlg::Wand).startsWith(QStringLiteral("## ")));
  EXPECT_EQ(tabs->tabToolTip(CSanEingabeDlg::Wand), CSanEingabeDlg::TextTauwasser());
  EXPECT_TRUE(tabs->tabToolTip(CSanEingabeDlg::Decke).isEmpty());
  const QWidget* zeile = e->GetDlgItem(CSanEingabeDlg::IdTauwasserHinweis);
  ASSERT_TRUE(zeile);
  EXPECT_TRUE(zeile->isVisibleTo(e));
  EXPECT_EQ(GetFensterText(zeile), CSanEingabeDlg::TextTauwasserKurz());
  EXPECT_EQ(zeile->toolTip(), CSanEingabeDlg::TextTauwasser());
  EXPECT_TRUE(CSanEingabeDlg::TextTauwasser().startsWith(QStringLiteral("## ")));
  ImErgebnis::Waehle(e, CSanEingabeDlg::Wand);
  QTreeWidget* liste = static_cast<CWandSanDlg*>(e->BauteilSeite(CSanEingabeDlg::Wand))->Liste();
  ASSERT_TRUE(liste->topLevelItem(0)->text(0).endsWith(QStringLiteral("##")));
  EXPECT_EQ(liste->topLevelItem(0)->toolTip(0), CSanEingabeDlg::TextTauwasser());
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();

  // The guide's section on variants names both.
  QFile f(CHilfeFenster::Handbuch());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString hilfe = QString::fromUtf8(f.readAll());
  const qsizetype anfang = hilfe.indexOf(QStringLiteral("<a name=\"varianten\">"));
  const QString abschnitt = hilfe.mid(anfang, hilfe.indexOf(QStringLiteral("<h2>"), anfang + 1) - anfang);
  EXPECT_TRUE(abschnitt.contains(QStringLiteral("<b>##</b>")));
  EXPECT_TRUE(abschnitt.contains(QStringLiteral("<b>###</b>")));
}

// The heating tab's name field shows a long boiler name of the catalogue whole.
TEST(VariantenEditor, TheHeatingTabShowsALongBoilerNameWhole) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  ImErgebnis::Waehle(e, CSanEingabeDlg::Heizung);
  auto* name = qobject_cast<QLineEdit*>(e->HeizungSeite()->GetDlgItem(CHeizungSanDlg::IdName));
  ASSERT_TRUE(name && name->isVisible());
  const QString lang = QStringLiteral("Konstanttemperaturkessel Gas, bis 1978");
  EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(lang) + 8) << name->width();
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}

// The editor's pages read as German ("Außenbereich", not "Aussenbereich").
TEST(VariantenEditor, EveryTabsTextsKeepTheRules) {
  SkriptDialoge dialoge;
  ImErgebnis s;
  CSanEingabeDlg* e = s.Neu();
  ASSERT_TRUE(e);
  for (int tab = 0; tab < CSanEingabeDlg::AnzahlTabs; ++tab) {
    ImErgebnis::Waehle(e, tab);
    PruefeFenster(e, "tab " + e->TabBar()->tabText(tab).toStdString());
  }
  QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
  Programm::Warte();
}
