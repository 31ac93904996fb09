// The variant delete commands of the main window and the element list dialogs it launches.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "AppFixture.h"
#include "ModalSchritt.h"
#include "app/CMainFrameTestzugang.h"
#include "app/FensterUmgebung.h"
#include "elements/CElementListeDlg.h"
#include "elements/Wand.h"
#include "graphics/AnsichtRahmen.h"
#include "model/DHeizung.h"
#include "model/DWand.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "renovation/CSanLoeschenDlg.h"
#include "renovation/VariantenRahmen.h"
#include "reports/ErgebnisRahmen.h"
#include "widgets/CHideBar.h"

namespace {

// A started program with n variants whose heatings carry their numbers as names.
struct MitVarianten {
  explicit MitVarianten(int n) {
    EXPECT_TRUE(p.Start());
    for (int k = 1; k <= n; ++k) {
      const int v = p.Gebaeude()->AddVariante(true, p.Rahmen()->GetProgrammoptionen());
      p.Gebaeude()->Heizungen[v]->Name = "V" + std::to_string(v);
    }
    p.Doc()->SetModifiedFlag(false);
    p.app->Router().AktualisiereAlle();
  }
  bool Aktiv(int id) const { return CMainFrameTestzugang(p.Rahmen()).Aktion(id)->isEnabled(); }
  Programm p;
};

}  // namespace

TEST(VariantenBefehle, DeleteOneVariantByTheChosenNumber) {
  struct Fall {
    const char* eingabe;  // null: Cancel
    bool abgewiesen;      // refused by the range check, then cancelled
    int rest;
    std::vector<std::string> namen;
    bool geaendert;
  };
  const Fall faelle[] = {
      {"2", false, 2, {"V1", "V3"}, true},
      // Only the numbers of existing variants are taken.
      {"5", true, 3, {"V1", "V2", "V3"}, false},
      {nullptr, false, 3, {"V1", "V2", "V3"}, false},
  };
  for (const Fall& f : faelle) {
    SkriptDialoge dialoge;
    MitVarianten s(3);
    EXPECT_TRUE(s.Aktiv(Befehl::VarianteLoeschen));
    bool gelaufen = false;
    BeiDialog<CSanLoeschenDlg>(&gelaufen, [&f](CSanLoeschenDlg& d) {
      if (!f.eingabe) {
        QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton);
        return;
      }
      qobject_cast<QLineEdit*>(d.GetDlgItem(CSanLoeschenDlg::IdNummer))->setText(QString::fromLatin1(f.eingabe));
      QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
      if (f.abgewiesen) QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton);
    });
    if (f.abgewiesen)
      dialoge.Erwarte(QStringLiteral("Die Nummer der Variante muss eine ganze Zahl zwischen 1 und 3 sein."));
    EXPECT_TRUE(s.p.app->Router().Ausfuehren(Befehl::VarianteLoeschen));
    EXPECT_TRUE(gelaufen);
    Haus* haus = s.p.Gebaeude();
    ASSERT_EQ(haus->AnzahlVarianten, f.rest) << (f.eingabe ? f.eingabe : "Cancel");
    ASSERT_EQ(haus->Heizungen.GetSize(), f.rest + 1);
    for (int k = 1; k <= f.rest; ++k) EXPECT_EQ(haus->Heizungen[k]->Name, f.namen[k - 1]);
    EXPECT_EQ(s.p.Doc()->IsModified(), f.geaendert);
  }
}

TEST(VariantenBefehle, DeleteCommandsAreEnabledOnlyWithVariants) {
  SkriptDialoge dialoge;
  MitVarianten s(1);
  EXPECT_TRUE(s.Aktiv(Befehl::VarianteLoeschen));
  EXPECT_TRUE(s.Aktiv(Befehl::AlleVariantenLoeschen));
  bool gelaufen = false;
  BeiDialog<CSanLoeschenDlg>(&gelaufen,
                             [](CSanLoeschenDlg& d) { QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton); });
  s.p.app->Router().Ausfuehren(Befehl::VarianteLoeschen);
  EXPECT_TRUE(gelaufen);
  EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, 0);
  EXPECT_FALSE(s.Aktiv(Befehl::VarianteLoeschen));
  EXPECT_FALSE(s.Aktiv(Befehl::AlleVariantenLoeschen));
}

TEST(VariantenBefehle, DeleteAllAsksFirst) {
  for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
    SkriptDialoge dialoge;
    MitVarianten s(2);
    dialoge.Erwarte(CMainFrameTestzugang::TextAlleVariantenLoeschen(), antwort);
    EXPECT_TRUE(s.p.app->Router().Ausfuehren(Befehl::AlleVariantenLoeschen));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(dialoge.gezeigt[0].symbol, Symbol::Frage);
    // Enter does not delete.
    EXPECT_EQ(dialoge.gezeigt[0].vorgabe, Antwort::Nein);
    const bool ja = antwort == Antwort::Ja;
    EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, ja ? 0 : 2);
    EXPECT_EQ(s.p.Gebaeude()->Heizungen.GetSize(), ja ? 1 : 3);
    EXPECT_EQ(s.p.Doc()->IsModified(), ja);
    EXPECT_EQ(s.Aktiv(Befehl::AlleVariantenLoeschen), !ja);
  }
}

TEST(ElementDialoge, MainWindowServesTheListDialogs) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  ElementRahmen& rahmen = *p.Rahmen();
  EXPECT_EQ(rahmen.GetHaus(), p.Gebaeude());
  EXPECT_TRUE(rahmen.Umgebung(p.Rahmen()));
}

// The change guard the views and the graphical input ask: without variants no question; with
// them the question, and only Yes lets the change through, with the variants gone.
TEST(ElementDialoge, MainWindowGuardsAChangeOfTheBuilding) {
  {
    SkriptDialoge dialoge;
    Programm p;
    ASSERT_TRUE(p.Start());
    EXPECT_TRUE(static_cast<AnsichtRahmen*>(p.Rahmen())->BestaetigeAenderung(p.Rahmen()));
    EXPECT_TRUE(dialoge.gezeigt.empty());
  }
  for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
    SkriptDialoge dialoge;
    MitVarianten s(2);
    dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), antwort);
    const bool ja = antwort == Antwort::Ja;
    EXPECT_EQ(static_cast<GrafikRahmen*>(s.p.Rahmen())->BestaetigeAenderung(s.p.Rahmen()), ja);
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(s.p.Gebaeude()->AnzahlVarianten, ja ? 0 : 2);
  }
}

// Whichever of its interfaces a part holds, it reaches the one main window (that all of them
// share one HausRahmen the compiler sees to: the conversion below is unambiguous), with the
// active document's building and its modified mark.
TEST(ElementDialoge, EveryInterfaceReachesTheOneMainWindow) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  HausRahmen* haupt = p.Rahmen();
  EXPECT_EQ(haupt->GetHaus(), p.Gebaeude());
  ASSERT_FALSE(p.Doc()->IsModified());
  haupt->SetModifiedFlag();
  EXPECT_TRUE(p.Doc()->IsModified());
  p.Doc()->SetModifiedFlag(false);
}

// The views, the result windows and the renovation pages find the running main window and
// its document through the interfaces it hands them.
TEST(ElementDialoge, MainWindowServesTheViewsResultsAndRenovation) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  AnsichtRahmen& ansicht = *f;
  ErgebnisRahmen& ergebnis = *f;
  VariantenRahmen& varianten = *f;
  EXPECT_EQ(ansicht.GetHaus(), p.Gebaeude());
  EXPECT_EQ(ansicht.DokumentTitel(), std::optional(p.Doc()->GetTitle()));
  EXPECT_EQ(ansicht.GetStartordner(), p.ordner.path());
  EXPECT_EQ(ansicht.StatusBar(), f->statusBar());
  EXPECT_EQ(ergebnis.RechteLeisteClient(), CMainFrameTestzugang(f).RechteLeiste()->Client());
  EXPECT_EQ(ergebnis.Fenster(), static_cast<QWidget*>(f));
  // The variant panels hand their diagrams the same main window.
  EXPECT_EQ(varianten.Ergebnisse(), &ergebnis);
  // The count of open editors is the main window's own.
  varianten.SetOffeneEditoren(2);
  EXPECT_EQ(f->GetOffeneEditoren(), 2);
  f->SetOffeneEditoren(0);
  EXPECT_EQ(varianten.GetOffeneEditoren(), 0);
  EXPECT_FALSE(p.Doc()->IsModified());
  varianten.SetModifiedFlag();
  EXPECT_TRUE(p.Doc()->IsModified());
  p.Doc()->SetModifiedFlag(false);
}

TEST(ElementDialoge, WallDialogShowsTheWallsOfThePickedSurface) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  constexpr int kCode = 104010100;
  for (const auto& [name, traeger] : {std::pair{"Nordwand", kCode}, std::pair{"Südwand", kCode + 1}}) {
    auto w = std::make_unique<DWand>();
    w->Name = name;
    w->Ebene.Code = w->Ebene.Traegercode = traeger;
    p.Gebaeude()->Waende.Add(std::move(w));
  }
  bool gelaufen = false;
  BeiDialog<CElementListeDlg>(&gelaufen, [](CElementListeDlg& d) {
    EXPECT_TRUE(dynamic_cast<Wand*>(&d));
    EXPECT_EQ(d.Anzahl() >= 1 ? d.Element(0).Name : std::string(), "Nordwand");
    QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton);
  });
  p.Rahmen()->EditWand(kCode);
  EXPECT_TRUE(gelaufen);
  EXPECT_EQ(p.Gebaeude()->AktuellesElement, kCode);
  EXPECT_EQ(p.Gebaeude()->Waende.GetSize(), 2);
}
