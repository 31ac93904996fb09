#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <vector>

#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Befehlstabelle.h"
#include "platform/gui/Eingabesperre.h"

namespace {

// A window whose commands come from its table, as the main window's do.
class Fenster : public BefehlsZiel {
 public:
  bool OnBefehl(int id) override { return Tabelle().Ausfuehren(*this, id); }
  bool HatBefehl(int id) const override { return Tabelle().Hat(id); }
  bool OnUpdateBefehl(BefehlsStatus& s) override { return Tabelle().Status(*this, s); }

  std::vector<int> ausgefuehrt;
  bool erlaubt = false;
  int gefragt = 0;

  static const Befehlstabelle<Fenster>& Tabelle() {
    using E = BefehlsEintrag<Fenster>;
    static const E eintraege[] = {
        {.id = 10, .ausfuehren = [](Fenster& f, int id) { f.ausfuehren(id); }, .ort = 0, .text = "&Eins"},
        {.ort = 0},
        // Run elsewhere: the table only places it.
        {.id = 11, .ort = 0, .text = "&Fremd"},
        {.id = 12,
         .ausfuehren = [](Fenster& f, int id) { f.ausfuehren(id); },
         .status =
             [](Fenster& f, BefehlsStatus& s) {
               s.enabled = f.erlaubt;
               return true;
             }},
        // Asks, then leaves the state to the chain.
        {.id = 13,
         .ausfuehren = [](Fenster& f, int id) { f.ausfuehren(id); },
         .status =
             [](Fenster& f, BefehlsStatus&) {
               ++f.gefragt;
               return false;
             }},
        {.id = 100, .bis = 199, .ausfuehren = [](Fenster& f, int id) { f.ausfuehren(id); }},
    };
    static const Befehlstabelle<Fenster> tabelle{eintraege};
    return tabelle;
  }

 private:
  void ausfuehren(int id) { ausgefuehrt.push_back(id); }
};

}  // namespace

TEST(Befehlstabelle, TheRouterRunsAndGreysTheCommandsOfTheTable) {
  Fenster f;
  BefehlsRouter router;
  router.SetHauptfenster(&f);
  struct Fall {
    int id;
    bool laeuft;
    bool aktiv;
  };
  const Fall faelle[] = {
      {10, true, true},    // a handler and no state of its own: enabled
      {11, false, false},  // placed, but no link runs it
      {12, true, false},   // its state says no
      {13, true, true},    // its state defers; it runs, so it is enabled
      {99, false, false},  {100, true, true}, {199, true, true},
      {200, false, false}, {0, false, false},  // a separator is no command
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.id);
    EXPECT_EQ(router.Status(fall.id).enabled, fall.aktiv);
    f.ausgefuehrt.clear();
    EXPECT_EQ(router.Ausfuehren(fall.id), fall.laeuft);
    EXPECT_EQ(f.ausgefuehrt, fall.laeuft ? std::vector<int>{fall.id} : std::vector<int>{});
  }
  f.erlaubt = true;
  EXPECT_TRUE(router.Status(12).enabled);
  EXPECT_GT(f.gefragt, 0);
  EXPECT_EQ(Fenster::Tabelle().Finde(150)->id, 100);
  EXPECT_TRUE(Fenster::Tabelle().Finde(11));
}

TEST(Eingabesperre, OnlyTheAllowedWindowTakesInputUntilReleased) {
  Fenster ziel;
  BefehlsRouter router;
  router.SetHauptfenster(&ziel);
  QWidget fenster;
  auto* feld = new QLineEdit(&fenster);
  QWidget fortschritt;
  auto* layout = new QVBoxLayout(&fortschritt);
  auto* antwort = new QLineEdit(&fortschritt);
  layout->addWidget(antwort);
  fenster.show();
  fortschritt.show();
  QAction aktion;
  router.Binde(&aktion, 10);
  router.AktualisiereAlle();
  ASSERT_TRUE(aktion.isEnabled());

  const auto tippe = [](QWidget* w) {
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w, &druck);
  };
  Eingabesperre sperre;
  sperre.Sperren(router, &fortschritt);
  EXPECT_TRUE(sperre.Gesperrt());
  EXPECT_TRUE(router.IstGesperrt());
  EXPECT_FALSE(aktion.isEnabled());
  tippe(feld);
  tippe(antwort);
  EXPECT_EQ(feld->text(), QString());
  EXPECT_EQ(antwort->text(), QStringLiteral("a"));

  sperre.Freigeben();
  EXPECT_FALSE(sperre.Gesperrt());
  EXPECT_FALSE(router.IstGesperrt());
  EXPECT_TRUE(aktion.isEnabled());
  tippe(feld);
  EXPECT_EQ(feld->text(), QStringLiteral("a"));
}

// A close swallowed without being refused still closes the window (and the program with its
// last window): while locked, a close by the program or by the window's frame is refused and
// the window stays; the allowed window closes as before.
TEST(Eingabesperre, ClosingIsRefusedWhileLocked) {
  BefehlsRouter router;
  QWidget fenster;
  QWidget fortschritt;
  fenster.show();
  fortschritt.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  Eingabesperre sperre;
  sperre.Sperren(router, &fortschritt);
  EXPECT_FALSE(fenster.close());
  QCloseEvent rahmen;
  QApplication::sendEvent(fenster.windowHandle(), &rahmen);
  EXPECT_FALSE(rahmen.isAccepted());
  EXPECT_TRUE(fenster.isVisible());
  EXPECT_TRUE(fortschritt.close());
  sperre.Freigeben();
  EXPECT_TRUE(fenster.close());
  EXPECT_FALSE(fenster.isVisible());
}
