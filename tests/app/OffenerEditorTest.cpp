// A variant editor still open, its input not confirmed by OK: every way of giving the document
// up asks, as for a page of the input, and "Speichern" takes the editor's input over first.
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <functional>

#include "AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Verlassen.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanEingabeDlg.h"

namespace {

// A started program on a document in the results phase: two walls, one window, a boiler that can be
// renovated; "Neu Manuell" gives the editor of variant 1.
struct MitEditor {
  MitEditor() {
    EXPECT_TRUE(p.Start());
    Haus haus;
    haus.Phase = Eingabephase::kErgebnis;
    haus.Energiebezugsflaeche = 100;
    haus.Waende.SetSize(2);
    for (int i = 0; i < 2; ++i) {
      haus.Waende[i]->Flaeche = 50;
      haus.Waende[i]->kWert = 1.4;
      haus.Waende[i]->SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
      haus.InitMassnahmen(*haus.Waende[i]);
    }
    haus.Fenster.SetSize(1);
    haus.Fenster[0]->Flaeche = 10;
    haus.Fenster[0]->kWertGlas = 2.8;
    haus.InitMassnahmen(*haus.Fenster[0]);
    DHeizung& k = *haus.Heizungen[0];
    k.Name = "Kessel";
    k.Leistung = 20;
    k.Abgasverlust = 0.1;
    k.Verteilungsnutzungsgrad = 0.96;
    k.Sanierbar = DHeizung::kSanierbar;
    DOptionen optionen;
    pfad = p.Pfad("haus.zvi");
    EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
    EXPECT_TRUE(p.app->OpenDocumentFile(pfad));
    anderes = p.Dokument("anderes.zvi", Eingabephase::kFenster);
    Programm::Warte();
    EXPECT_TRUE(p.app->Router().Ausfuehren(Befehl::NeueVariante));
    Programm::Warte();
    editor = CMainFrameTestzugang(p.Rahmen()).SanEingabe(1);
    EXPECT_TRUE(editor);
  }
  // The user's measure on the first wall, in the editor only.
  void Renoviere() const {
    DSBauteilOpaque& m = editor->Arbeitskopie().Waende[0]->GetMassnahme(1);
    m.Name = "Dämmung 12 cm";
    m.Preis = 1000;
    m.Lebensdauer = 30;
  }
  QString Frage() const { return CZAVIDoc::TextFrageSpeichern(p.Doc()->GetPathName()); }
  Programm p;
  QString pfad, anderes;
  CSanEingabeDlg* editor = nullptr;
};

}  // namespace

TEST(OffenerEditor, EveryWayOfGivingTheDocumentUpAsksAndCancelKeepsTheEditor) {
  SkriptDialoge dialoge;
  MitEditor s;
  ASSERT_TRUE(s.editor);
  CMainFrame* f = s.p.Rahmen();
  // Opened and not touched, the editor holds nothing the building lacks.
  EXPECT_TRUE(f->OffeneEingaben().empty());
  s.Renoviere();
  ASSERT_FALSE(s.p.Doc()->IsModified());
  s.p.app->AddToRecentFileList(s.anderes);
  const int anderesIndex = static_cast<int>(s.p.app->GetLetzteDateien().Eintraege().indexOf(s.anderes));
  ASSERT_GE(anderesIndex, 0);

  const std::pair<const char*, std::function<void()>> wege[] = {
      {"Neu", [&] { s.p.app->Router().Ausfuehren(Befehl::DateiNeu); }},
      {"Öffnen",
       [&] {
         dialoge.ErwarteDatei(s.anderes);
         s.p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
       }},
      {"letzte Datei", [&] { s.p.app->Router().Ausfuehren(Befehl::LetzteDatei + anderesIndex); }},
      {"Ablegen",
       [&] {
         QMimeData daten;
         daten.setUrls({QUrl::fromLocalFile(s.anderes)});
         const QPoint mitte = f->rect().center();
         QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(f, &hinein);
         QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(f, &ablegen);
       }},
      {"Beenden", [&] { EXPECT_FALSE(f->close()); }},
  };
  for (const auto& [weg, tue] : wege) {
    SCOPED_TRACE(weg);
    const std::size_t vorher = dialoge.gezeigt.size();
    dialoge.Erwarte(s.Frage(), Antwort::Abbrechen);
    tue();
    Programm::Warte();
    ASSERT_EQ(dialoge.gezeigt.size(), vorher + 1);
    EXPECT_EQ(s.p.Doc()->GetPathName(), s.pfad);
    ASSERT_EQ(CMainFrameTestzugang(f).SanEingabe(1), s.editor);
    EXPECT_TRUE(s.editor->isVisible());
    EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, 1);
    EXPECT_EQ(s.editor->Arbeitskopie().Waende[0]->GetMassnahme(1).Name, "Dämmung 12 cm");
  }
}

// "Speichern" confirms the editor as OK would and writes the variant; "Nicht speichern" drops
// the editor with its variant.
TEST(OffenerEditor, SaveTakesTheEditorsInputOverAndDontSaveDropsIt) {
  for (const Antwort antwort : {Antwort::Speichern, Antwort::NichtSpeichern}) {
    SCOPED_TRACE(antwort == Antwort::Speichern ? "Speichern" : "Nicht speichern");
    SkriptDialoge dialoge;
    MitEditor s;
    ASSERT_TRUE(s.editor);
    s.Renoviere();
    dialoge.Erwarte(s.Frage(), antwort);
    s.p.app->Router().Ausfuehren(Befehl::DateiNeu);
    Programm::Warte();
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_FALSE(CMainFrameTestzugang(s.p.Rahmen()).SanEingabe(1));
    EXPECT_EQ(s.p.Rahmen()->GetOffeneEditoren(), 0);
    EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, 0);
    auto gelesen = Programm::Gelesen(s.pfad);
    ASSERT_TRUE(gelesen);
    if (antwort == Antwort::Speichern) {
      ASSERT_EQ(gelesen->AnzahlVarianten, 1);
      EXPECT_EQ(gelesen->Waende[0]->GetMassnahme(1).Name, "Dämmung 12 cm");
    } else {
      EXPECT_EQ(gelesen->AnzahlVarianten, 0);
    }
  }
}

// A price typed on the heating tab is taken only when the tab is left: until then it counts.
TEST(OffenerEditor, FieldsTypedOnTheHeatingTabCount) {
  SkriptDialoge dialoge;
  MitEditor s;
  ASSERT_TRUE(s.editor);
  s.editor->TabBar()->setCurrentIndex(CSanEingabeDlg::Heizung);
  Programm::Warte();
  ASSERT_EQ(s.editor->AktuelleSeite(), CSanEingabeDlg::Heizung);
  EXPECT_FALSE(s.editor->HatOffeneEingabe());
  auto* preis = qobject_cast<QLineEdit*>(s.editor->HeizungSeite()->GetDlgItem(CHeizungSanDlg::IdPreis));
  ASSERT_TRUE(preis && preis->isEnabled());
  preis->setFocus();
  preis->selectAll();
  QTest::keyClicks(preis, QStringLiteral("4500"));
  EXPECT_TRUE(s.editor->HatOffeneEingabe());
  dialoge.Erwarte(s.Frage(), Antwort::Abbrechen);
  EXPECT_FALSE(s.p.Rahmen()->close());
  EXPECT_EQ(preis->text(), QStringLiteral("4500"));
  // Taken into the working copy by leaving the tab, it still counts until OK.
  s.editor->TabBar()->setCurrentIndex(CSanEingabeDlg::Berechnung);
  Programm::Warte();
  EXPECT_EQ(s.editor->Arbeitskopie().Heizungen[1]->Preis, 4500);
  EXPECT_TRUE(s.editor->HatOffeneEingabe());
}

// Strg+S with the editor's input not confirmed: the variant is written as OK would write it.
TEST(OffenerEditor, SaveWritesTheEditorsInput) {
  SkriptDialoge dialoge;
  MitEditor s;
  ASSERT_TRUE(s.editor);
  s.Renoviere();
  s.p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  Programm::Warte();
  EXPECT_TRUE(dialoge.gezeigt.empty());
  EXPECT_FALSE(s.p.Doc()->IsModified());
  auto gelesen = Programm::Gelesen(s.pfad);
  ASSERT_TRUE(gelesen);
  ASSERT_EQ(gelesen->AnzahlVarianten, 1);
  EXPECT_EQ(gelesen->Waende[0]->GetMassnahme(1).Name, "Dämmung 12 cm");
}

namespace {

// The user's keys into a field of the editor's page, the field not left.
QLineEdit* Tippe(CSanEingabeDlg* e, int tab, int id, const QString& text) {
  e->TabBar()->setCurrentIndex(tab);
  Programm::Warte();
  auto* feld = qobject_cast<QLineEdit*>(e->Seite(tab)->GetDlgItem(id));
  EXPECT_TRUE(feld && feld->isEnabled());
  if (!feld) return nullptr;
  e->activateWindow();
  TippeOhneVerlassen(feld, text);
  Programm::Warte();
  return feld;
}

}  // namespace

// A value typed on a measure tab or the heating tab and its field not left is input of the
// editor from the first key: every save question asks for it, and Strg+S or the question's
// "Speichern" writes it into the file with the variant.
TEST(OffenerEditor, AFieldTypedAndNotLeftIsSavedWithTheVariant) {
  const struct {
    const char* weg;
    bool frage;
    std::function<void(MitEditor&)> tue;
  } wege[] = {
      {"Strg+S", false, [](MitEditor& s) { s.p.app->Router().Ausfuehren(Befehl::DateiSpeichern); }},
      {"Schließen", true, [](MitEditor& s) { EXPECT_TRUE(s.p.Rahmen()->close()); }},
      {"Neu", true, [](MitEditor& s) { s.p.app->Router().Ausfuehren(Befehl::DateiNeu); }},
  };
  const struct {
    const char* feld;
    std::function<void(CSanEingabeDlg*)> tippe;
    std::function<void(const Haus&)> pruefe;
  } felder[] = {
      {"U-Wert der Wand",
       [](CSanEingabeDlg* e) {
         // The name is left with Tab: without a U-value it makes no measure yet.
         QLineEdit* name =
             Tippe(e, CSanEingabeDlg::Wand, CBauteilSanDlg::IdName, QStringLiteral("Mineralwolle 14 cm"));
         ASSERT_TRUE(name);
         QTest::keyClick(name, Qt::Key_Tab);
         Programm::Warte();
         Tippe(e, CSanEingabeDlg::Wand, CBauteilSanDlg::IdUWert, QStringLiteral("0,24"));
       },
       [](const Haus& h) {
         const DSBauteilOpaque& m = h.Waende[0]->GetMassnahme(1);
         EXPECT_EQ(m.Name, "Mineralwolle 14 cm");
         EXPECT_DOUBLE_EQ(m.kWert, 0.24);
       }},
      {"Preis der Heizung",
       [](CSanEingabeDlg* e) {
         Tippe(e, CSanEingabeDlg::Heizung, CHeizungSanDlg::IdPreis, QStringLiteral("4500"));
       },
       [](const Haus& h) { EXPECT_DOUBLE_EQ(h.Heizungen[1]->Preis, 4500); }},
  };
  for (const auto& w : wege) {
    for (const auto& f : felder) {
      SCOPED_TRACE(std::string(w.weg) + ", " + f.feld);
      SkriptDialoge dialoge;
      MitEditor s;
      ASSERT_TRUE(s.editor);
      f.tippe(s.editor);
      ASSERT_FALSE(s.p.Doc()->IsModified());
      EXPECT_TRUE(s.editor->HatOffeneEingabe());
      if (w.frage) dialoge.Erwarte(s.Frage(), Antwort::Speichern);
      w.tue(s);
      Programm::Warte();
      EXPECT_EQ(dialoge.gezeigt.size(), w.frage ? 1u : 0u);
      auto gelesen = Programm::Gelesen(s.pfad);
      ASSERT_TRUE(gelesen);
      ASSERT_EQ(gelesen->AnzahlVarianten, 1);
      f.pruefe(*gelesen);
    }
  }
}

// A typed value its field refuses stops the save with the field's message, the focus in the
// field, the editor open and the file as it was.
TEST(OffenerEditor, ARefusedFieldStopsTheSave) {
  SkriptDialoge dialoge;
  MitEditor s;
  ASSERT_TRUE(s.editor);
  QLineEdit* uWert = Tippe(s.editor, CSanEingabeDlg::Wand, CBauteilSanDlg::IdUWert, QStringLiteral("20"));
  ASSERT_TRUE(uWert);
  dialoge.Erwarte(QStringLiteral("Der U-Wert muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."));
  s.p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  Programm::Warte();
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  ASSERT_EQ(CMainFrameTestzugang(s.p.Rahmen()).SanEingabe(1), s.editor);
  EXPECT_EQ(s.editor->focusWidget(), uWert);
  EXPECT_TRUE(s.editor->HatOffeneEingabe());
  auto gelesen = Programm::Gelesen(s.pfad);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->AnzahlVarianten, 0);
}

// A U-value typed on a row without a measure waits for the measure's name as the user goes on;
// a save does not drop it without a word: it asks for the name, keeps the editor with the focus
// in the name field and writes nothing, and once the name is there it saves the measure.
TEST(OffenerEditor, ASaveAsksForTheNameOfAMeasureBegunOnAnEmptyRow) {
  SkriptDialoge dialoge;
  MitEditor s;
  ASSERT_TRUE(s.editor);
  ASSERT_TRUE(s.editor->Arbeitskopie().Waende[0]->GetMassnahme(1).Name.empty());
  ASSERT_TRUE(Tippe(s.editor, CSanEingabeDlg::Wand, CBauteilSanDlg::IdUWert, QStringLiteral("0,31")));
  dialoge.Erwarte(QStringLiteral("Bitte Sanierungsmaßnahme benennen!"));
  s.p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  Programm::Warte();
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  ASSERT_EQ(CMainFrameTestzugang(s.p.Rahmen()).SanEingabe(1), s.editor);
  EXPECT_EQ(s.editor->focusWidget(), s.editor->Seite(CSanEingabeDlg::Wand)->GetDlgItem(CBauteilSanDlg::IdName));
  auto gelesen = Programm::Gelesen(s.pfad);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->AnzahlVarianten, 0);

  ASSERT_TRUE(Tippe(s.editor, CSanEingabeDlg::Wand, CBauteilSanDlg::IdName, QStringLiteral("Eigene")));
  s.p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  Programm::Warte();
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  gelesen = Programm::Gelesen(s.pfad);
  ASSERT_TRUE(gelesen);
  ASSERT_EQ(gelesen->AnzahlVarianten, 1);
  EXPECT_EQ(gelesen->Waende[0]->GetMassnahme(1).Name, "Eigene");
  EXPECT_DOUBLE_EQ(gelesen->Waende[0]->GetMassnahme(1).kWert, 0.31);
}

// A click on another tab leaves no field: the page being left takes what is typed first, and a
// value its field refuses keeps the page, with the field's message.
TEST(OffenerEditor, ATabChangeTakesTheTypedFieldFirst) {
  SkriptDialoge dialoge;
  MitEditor s;
  ASSERT_TRUE(s.editor);
  s.Renoviere();
  QLineEdit* uWert = Tippe(s.editor, CSanEingabeDlg::Wand, CBauteilSanDlg::IdUWert, QStringLiteral("20"));
  ASSERT_TRUE(uWert);
  QTabBar* tabs = s.editor->TabBar();
  dialoge.Erwarte(QStringLiteral("Der U-Wert muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."));
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(CSanEingabeDlg::Berechnung).center());
  Programm::Warte();
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(s.editor->AktuelleSeite(), CSanEingabeDlg::Wand);
  EXPECT_EQ(tabs->currentIndex(), CSanEingabeDlg::Wand);

  uWert->setFocus();
  uWert->selectAll();
  QTest::keyClicks(uWert, QStringLiteral("0,3"));
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(CSanEingabeDlg::Berechnung).center());
  Programm::Warte();
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(s.editor->AktuelleSeite(), CSanEingabeDlg::Berechnung);
  EXPECT_DOUBLE_EQ(s.editor->Arbeitskopie().Waende[0]->GetMassnahme(1).kWert, 0.3);
}
