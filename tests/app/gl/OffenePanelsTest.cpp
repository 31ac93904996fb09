// A height typed into a panel of the graphical input and its field not left: every save and
// every step between the phases takes it first, with the field's check.
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "app/AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/Phase.h"
#include "model/Zone.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Verlassen.h"

namespace {

const QString kFrage = QStringLiteral("Änderungen in Unbenannt speichern?");

// A started program in a phase of the graphical input over a closed square floor plan.
struct Grafikphase {
  explicit Grafikphase(int phase) {
    EXPECT_TRUE(p.Start());
    Haus& haus = *p.Gebaeude();
    haus.Dachform = Haus::kSteildachform;
    Zone& z = *haus.Zonen[0];
    for (const Punkt2D& q : {Punkt2D{2, 2}, Punkt2D{2, 10}, Punkt2D{10, 10}, Punkt2D{10, 2}}) z.Umriss.Add(q);
    z.Geschlossen = Zone::kGeschlossen;
    z.Vollgeschosshoehe = haus.Vollgeschosshoehe = 2.5;
    haus.Phase = phase;
    p.Rahmen()->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(p.Rahmen()));
    p.Rahmen()->SetupPhase();
    Programm::Warte();
  }
  // Typed key by key, the focus left in the field.
  QLineEdit* Tippe(QWidget* panel, int id, const QString& text) const {
    auto* feld = qobject_cast<QLineEdit*>(FindControl(panel, id));
    EXPECT_TRUE(feld && feld->isVisible() && feld->isEnabled());
    if (!feld) return nullptr;
    TippeOhneVerlassen(feld, text);
    return feld;
  }
  // What the main window counts as typed and not yet in the building.
  bool Offen() const { return !p.Rahmen()->OffeneEingaben().empty(); }
  Programm p;
};

struct Weg {
  const char* name;
  // Runs the save or the step, with the answers it needs, writing into pfad.
  std::function<void(Grafikphase&, SkriptDialoge&, const QString& pfad)> gehe;
  bool speichert;
};

const Weg kWege[] = {
    {"Speichern",
     [](Grafikphase& g, SkriptDialoge& d, const QString& pfad) {
       d.ErwarteDatei(pfad);
       g.p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
     },
     true},
    {"Speichern unter",
     [](Grafikphase& g, SkriptDialoge& d, const QString& pfad) {
       d.ErwarteDatei(pfad);
       g.p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
     },
     true},
    {"Datei > Neu, Speichern",
     [](Grafikphase& g, SkriptDialoge& d, const QString& pfad) {
       d.Erwarte(kFrage, Antwort::Speichern);
       d.ErwarteDatei(pfad);
       g.p.app->Router().Ausfuehren(Befehl::DateiNeu);
     },
     true},
    {"Schließen, Speichern",
     [](Grafikphase& g, SkriptDialoge& d, const QString& pfad) {
       d.Erwarte(kFrage, Antwort::Speichern);
       d.ErwarteDatei(pfad);
       EXPECT_TRUE(g.p.Rahmen()->close());
     },
     true},
    {"Weiter", [](Grafikphase& g, SkriptDialoge&, const QString&) { g.p.Rahmen()->NextPhase(); }, false},
    {"Zurück", [](Grafikphase& g, SkriptDialoge&, const QString&) { g.p.Rahmen()->PreviousPhase(); }, false},
};

double ImDokument(const QString& pfad, double Zone::*wert) {
  std::unique_ptr<Haus> haus = Programm::Gelesen(pfad);
  return haus && haus->Zonen.GetSize() > 0 ? haus->Zonen[0]->*wert : -1;
}

}  // namespace

TEST(OffenePanels, EverySaveAndEveryStepTakesTheHeightTypedAndNotLeft) {
  ZAVI_BRAUCHT_GL();
  for (const Weg& weg : kWege) {
    SCOPED_TRACE(weg.name);
    SkriptDialoge dialoge;
    Grafikphase g(Eingabephase::kHoehen);
    CHoehenangabenDlg* hoehen = CMainFrameTestzugang(g.p.Rahmen()).Hoehenangaben();
    ASSERT_TRUE(hoehen && hoehen->isVisible());
    // Shown and untouched, the panel has nothing open.
    EXPECT_FALSE(g.Offen());
    g.Tippe(hoehen, CHoehenangabenDlg::IdVollgeschosshoehe, QStringLiteral("3,1"));
    EXPECT_TRUE(g.Offen());
    const QString pfad = g.p.Pfad("hoehen.zvi");
    weg.gehe(g, dialoge, pfad);
    Programm::Warte();
    if (weg.speichert) {
      EXPECT_DOUBLE_EQ(ImDokument(pfad, &Zone::Vollgeschosshoehe), 3.1);
    } else {
      ASSERT_TRUE(g.p.Gebaeude());
      EXPECT_DOUBLE_EQ(g.p.Gebaeude()->Zonen[0]->Vollgeschosshoehe, 3.1);
      EXPECT_NE(g.p.Gebaeude()->Phase, Eingabephase::kHoehen);
    }
  }
}

// A storey of -2 m typed: the save and the step stop with the field's message, the focus in
// the field and nothing written; the field stays open.
TEST(OffenePanels, ARefusedHeightStopsTheSaveAndTheStep) {
  ZAVI_BRAUCHT_GL();
  for (const int befehl : {Befehl::DateiSpeichern, 0}) {
    SCOPED_TRACE(befehl);
    SkriptDialoge dialoge;
    Grafikphase g(Eingabephase::kHoehen);
    CHoehenangabenDlg* hoehen = CMainFrameTestzugang(g.p.Rahmen()).Hoehenangaben();
    ASSERT_TRUE(hoehen);
    QLineEdit* feld = g.Tippe(hoehen, CHoehenangabenDlg::IdVollgeschosshoehe, QStringLiteral("-2"));
    dialoge.Erwarte(QStringLiteral("Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen."));
    if (befehl) {
      g.p.app->Router().Ausfuehren(befehl);
    } else {
      g.p.Rahmen()->NextPhase();
    }
    Programm::Warte();
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_TRUE(dialoge.dateiAnfragen.empty());
    EXPECT_EQ(g.p.Gebaeude()->Phase, Eingabephase::kHoehen);
    EXPECT_EQ(g.p.Gebaeude()->Zonen[0]->Vollgeschosshoehe, 2.5);
    // The window's focus, whether or not the display has made it active.
    EXPECT_EQ(g.p.Rahmen()->focusWidget(), feld);
    EXPECT_TRUE(g.Offen());
  }
}

// The roof panel's heights for the next roof count and are taken the same way.
TEST(OffenePanels, TheRoofPanelsHeightTypedAndNotLeftIsAskedForAndTaken) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Grafikphase g(Eingabephase::kDachumrisse);
  CDacheingabeDlg* dach = CMainFrameTestzugang(g.p.Rahmen()).Dacheingabe();
  ASSERT_TRUE(dach && dach->isVisible());
  EXPECT_FALSE(g.Offen());
  g.Tippe(dach, CDacheingabeDlg::IdDachhoehe, QStringLiteral("4,5"));
  EXPECT_TRUE(g.Offen());
  dialoge.Erwarte(kFrage, Antwort::Abbrechen);
  EXPECT_FALSE(g.p.Rahmen()->close());
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  dialoge.ErwarteDatei(g.p.Pfad("dach.zvi"));
  g.p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_DOUBLE_EQ(dach->m_Dachhoehe, 4.5);
  EXPECT_FALSE(g.Offen());
}
