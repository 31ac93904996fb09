/*
 * Sends commands through a router, lets update handlers set the state of bound actions, and
 * delivers messages to a receiver. Small targets record what reaches them, so the tests can tell
 * which link of the chain took a command. The chain asks the active view first, then the main
 * window, then the application. The later tests change actions during a walk over them and destroy
 * a message's source data before it is delivered.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <map>

#include "platform/gui/Befehle.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Nachrichten.h"

namespace {

// Takes only the ids it was built with and records those it runs. An id without an entry in
// updates gets false from OnUpdateBefehl, so its state is left to the router.
class Ziel : public BefehlsZiel {
 public:
  explicit Ziel(std::vector<int> ids) : ids_(std::move(ids)) {}
  bool OnBefehl(int id) override {
    if (!HatBefehl(id)) return false;
    ausgefuehrt.push_back(id);
    return true;
  }
  bool HatBefehl(int id) const override { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }
  bool OnUpdateBefehl(BefehlsStatus& s) override {
    auto it = updates.find(s.id);
    if (it == updates.end()) return false;
    // The assignment overwrites the id too, and the tests store 0 there, so the id is put back
    // from the map key.
    s = it->second;
    s.id = it->first;
    return true;
  }
  std::vector<int> ausgefuehrt;
  std::map<int, BefehlsStatus> updates;

 private:
  std::vector<int> ids_;
};

TEST(BefehlsRouter, ViewThenMainWindowThenApplication) {
  Ziel ansicht({Befehl::Drucken});
  Ziel haupt({Befehl::Drucken, Befehl::Optionen});
  Ziel app({Befehl::Optionen, Befehl::InfoUeber});
  BefehlsRouter router;
  Ziel* aktiv = &ansicht;
  // The lambda captures aktiv by reference, so the test can later take the view away without
  // setting up the router again.
  router.SetAktiveAnsicht([&] { return aktiv; });
  router.SetHauptfenster(&haupt);
  router.SetAnwendung(&app);

  // Drucken is known to view and main window, Optionen to main window and application. The lists
  // checked below show that only the earlier link ran each of them.
  EXPECT_TRUE(router.Ausfuehren(Befehl::Drucken));
  EXPECT_TRUE(router.Ausfuehren(Befehl::Optionen));
  EXPECT_TRUE(router.Ausfuehren(Befehl::InfoUeber));
  EXPECT_FALSE(router.Ausfuehren(Befehl::Bildschirmfoto));
  EXPECT_EQ(ansicht.ausgefuehrt, std::vector<int>{Befehl::Drucken});
  EXPECT_EQ(haupt.ausgefuehrt, std::vector<int>{Befehl::Optionen});
  EXPECT_EQ(app.ausgefuehrt, std::vector<int>{Befehl::InfoUeber});

  aktiv = nullptr;  // no view: the main window prints
  router.Ausfuehren(Befehl::Drucken);
  EXPECT_EQ(haupt.ausgefuehrt.back(), Befehl::Drucken);
}

TEST(BefehlsRouter, UpdateHandlersEnableCheckAndRelabelBeforeAMenuShows) {
  Ziel haupt({Befehl::VarianteLoeschen, Befehl::AlleVariantenLoeschen, Befehl::Symbolleiste});
  BefehlsRouter router;
  router.SetHauptfenster(&haupt);
  QMenu menu;
  QAction* loeschen = router.Aktion(Befehl::VarianteLoeschen, "&Löschen", &menu);
  QAction* leiste = router.Aktion(Befehl::Symbolleiste, "&Symbolleiste ", &menu);
  QAction* ohne = router.Aktion(Befehl::Bildschirmfoto, "Foto", &menu);
  menu.addActions({loeschen, leiste, ohne});
  router.BindeMenue(&menu);

  haupt.updates[Befehl::VarianteLoeschen] = BefehlsStatus{0, false, false, std::nullopt};
  haupt.updates[Befehl::Symbolleiste] = BefehlsStatus{0, true, true, QString("Leiste")};
  // Emits the signal by name, which runs the router's update without opening a menu.
  QMetaObject::invokeMethod(&menu, "aboutToShow");
  EXPECT_FALSE(loeschen->isEnabled());
  EXPECT_TRUE(leiste->isChecked());
  EXPECT_EQ(leiste->text(), "Leiste");
  EXPECT_FALSE(ohne->isEnabled());  // nobody handles it

  // After a command every bound action follows the new state.
  haupt.updates.erase(Befehl::VarianteLoeschen);
  // With its entry erased, VarianteLoeschen has no state of its own but is still handled, so it
  // must come back enabled. No menu signal is sent here; the trigger alone has to refresh it.
  leiste->trigger();
  EXPECT_EQ(haupt.ausgefuehrt, std::vector<int>{Befehl::Symbolleiste});
  EXPECT_TRUE(loeschen->isEnabled());
}

// The update handler of the variant entries binds and deletes actions of the very list and
// menu being walked: every action then present is updated, the new ones too, and none that is
// gone is touched.
class MenueZiel : public BefehlsZiel {
 public:
  MenueZiel(BefehlsRouter& router, QMenu& menu) : router_(router), menu_(menu) {}
  bool OnBefehl(int) override { return false; }
  bool HatBefehl(int) const override { return true; }
  bool OnUpdateBefehl(BefehlsStatus& s) override {
    // The check on neu limits the adding and deleting to the first update; the further walk at the
    // end of the test asks for this id again.
    if (s.id == Befehl::BedarfBestand && neu.empty()) {
      // Far more than the list holds room for: it moves while it is walked.
      for (int n = 1; n <= 40; ++n) {
        neu.emplace_back(router_.Aktion(Befehl::BedarfVariante + n, "Variante", &menu_));
        menu_.addAction(neu.back());
      }
      delete alt.data();
    }
    // An entry whose own update takes it away.
    if (s.id == Befehl::SanVarianteErste) delete selbst.data();
    // Written after selbst may have been deleted, so s must not live inside the action. Variant
    // ids come out disabled and others enabled, which makes an updated action recognisable.
    s.enabled = s.id < Befehl::BedarfVarianteErste || s.id > Befehl::BedarfVarianteLetzte;
    return true;
  }
  std::vector<QPointer<QAction>> neu;
  // QPointer turns null when its action is destroyed, so the test can ask for deleted actions
  // without touching them.
  QPointer<QAction> alt, selbst;

 private:
  BefehlsRouter& router_;
  QMenu& menu_;
};

TEST(BefehlsRouter, UpdateHandlersThatBindAndDeleteActionsWhileTheyAreWalked) {
  for (const bool ueberMenue : {false, true}) {
    SCOPED_TRACE(ueberMenue ? "menu about to show" : "every bound action");
    BefehlsRouter router;
    QMenu menu;
    // Declared after router and menu because it keeps references to both.
    MenueZiel ziel(router, menu);
    router.SetHauptfenster(&ziel);
    router.BindeMenue(&menu);
    QAction* bestand = router.Aktion(Befehl::BedarfBestand, "&Bestand", &menu);
    ziel.selbst = router.Aktion(Befehl::SanVarianteErste, "Variante &1", &menu);
    ziel.alt = router.Aktion(Befehl::BedarfVarianteLetzte, "Variante", &menu);
    QAction* danach = router.Aktion(Befehl::Optionen, "&Optionen ...", &menu);
    menu.addActions({bestand, ziel.selbst, ziel.alt, danach});
    // Disabled by hand and placed last, so finding it enabled proves the walk got past the deleted
    // entries.
    danach->setEnabled(false);

    if (ueberMenue) {
      QMetaObject::invokeMethod(&menu, "aboutToShow");
    } else {
      router.AktualisiereAlle();
    }
    EXPECT_TRUE(ziel.alt.isNull());
    EXPECT_TRUE(ziel.selbst.isNull());
    EXPECT_TRUE(danach->isEnabled());
    ASSERT_EQ(ziel.neu.size(), 40u);
    // Only the walk over all bound actions is checked here for the forty new ones; for the menu
    // they are checked after the further walk.
    if (!ueberMenue) {
      for (const QPointer<QAction>& a : ziel.neu) {
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->isEnabled()) << a->property("zaviBefehl").toInt();
      }
    }
    // A further walk finds the list whole.
    router.AktualisiereAlle();
    for (const QPointer<QAction>& a : ziel.neu) EXPECT_FALSE(a->isEnabled());
  }
}

class Empfaenger : public QObject, public NachrichtenZiel {
 public:
  int OnNachricht(const PrivateNachricht& n) override {
    erhalten.push_back(n);
    return 1;
  }
  // Messages arrive as Qt events; those VerteileNachricht does not take go on to QObject.
  bool event(QEvent* e) override { return VerteileNachricht(e, this) || QObject::event(e); }
  std::vector<PrivateNachricht> erhalten;
};

TEST(Nachrichten, PostedMessagesCarryCopiesAndArriveLater) {
  Empfaenger haupt;
  {
    // The sources are changed after posting and destroyed with this block, before delivery, so a
    // message that merely pointed at them would fail below.
    QStringList details{"Wand", "Fenster"};
    double werte[7] = {1, 2, 3, 4, 5, 6, 7};
    PosteNachricht(&haupt, PrivateNachricht::ReportNeu(details));
    PosteNachricht(&haupt, PrivateNachricht::SanDetailWerte(werte));
    details.clear();
    werte[0] = 99;
  }
  EXPECT_TRUE(haupt.erhalten.empty());
  // Delivers the queued events now, in the order they were posted, without a running event loop.
  QCoreApplication::sendPostedEvents(&haupt);
  ASSERT_EQ(haupt.erhalten.size(), 2u);
  EXPECT_EQ(haupt.erhalten[0].id, Nachricht::ReportAnsicht);
  EXPECT_EQ(haupt.erhalten[0].wparam, Nachricht::ReportNeu);
  EXPECT_EQ(*haupt.erhalten[0].details, (QStringList{"Wand", "Fenster"}));
  EXPECT_EQ(haupt.erhalten[1].wparam, 0xBEEF);
  EXPECT_EQ((*haupt.erhalten[1].werte)[0], 1);

  // Sending runs the handler before it returns and hands back its result, the 1 from OnNachricht.
  EXPECT_EQ(SendeNachricht(&haupt, PrivateNachricht::SanierungTab(3, 5)), 1);
  EXPECT_EQ(haupt.erhalten.back().id, 0x544);
  EXPECT_EQ(haupt.erhalten.back().wparam, 3);
  EXPECT_EQ(haupt.erhalten.back().lparam, 5);
  EXPECT_FALSE(PrivateNachricht::SanDetailWerte(nullptr).werte.has_value());
}

}  // namespace
