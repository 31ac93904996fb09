/*
 * Presses the catalogue buttons of the wall and window pages and records which modal dialog opens,
 * and whether an override cursor is set while it shows and after it closes. A table supplies the
 * page's builder, the button and the expected dialog type. The watcher must be armed before the
 * click, because the click does not return while the modal dialog runs; the watcher's timer notes
 * type and cursor, then rejects the dialog.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "catalogdialogs/CBestandFensterDlg.h"
#include "catalogdialogs/CBestandWandDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/Fenster_einzel.h"
#include "elements/NaechsterDialog.h"
#include "elements/TestRahmen.h"
#include "elements/Wand_einzel.h"
#include "model/Haus.h"
#include "platform/gui/Felder.h"
#include "platform/gui/SkriptDialoge.h"

// "Aus &DB..." and "&Nach DB..." of the guided pages: the catalogue's picker and save dialog run
// without the wait cursor, which has ended when they close.
TEST(EinzelSeiteKatalog, ThePickerAndTheSaveDialogRunWithoutTheWaitCursor) {
  struct Fall {
    const char* name;
    // Fills the building's template first and constructs the page afterwards.
    std::function<std::unique_ptr<CEinzelSeite>(TestEingabeRahmen&)> seite;
    int knopf;
    std::type_index dialog;
  };
  const auto wand = [](TestEingabeRahmen& r) -> std::unique_ptr<CEinzelSeite> {
    r.haus.VorlageWand->Name = "Außenwand";
    r.haus.VorlageWand->kWert = 1.2;
    return std::make_unique<Wand_einzel>(nullptr, &r);
  };
  const Fall faelle[] = {
      {"wall from", wand, CEinzelSeite::IdAusDB, typeid(CBestandWandDlg)},
      {"wall to", wand, CEinzelSeite::IdNachDB, typeid(CWandSpeichernDlg)},
      {"window from",
       [](TestEingabeRahmen& r) -> std::unique_ptr<CEinzelSeite> {
         r.haus.VorlageFenster->Verglasung = "Isolierglas";
         r.haus.VorlageFenster->Rahmenanteil = 0.3;
         return std::make_unique<Fenster_einzel>(nullptr, &r);
       },
       CEinzelSeite::IdAusDB, typeid(CBestandFensterDlg)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Both paths lead into this case's own temporary folder and are set before the page is
    // created, so no case sees another's data.
    qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
    SkriptDialoge keine;
    TestEingabeRahmen rahmen;
    std::unique_ptr<CEinzelSeite> seite = f.seite(rahmen);
    seite->Create();
    NaechsterDialog dialog(seite.get());
    Klick(*seite, f.knopf);
    EXPECT_EQ(dialog.typ, f.dialog);
    // The flag starts as true, so this also fails if no dialog ever came.
    EXPECT_FALSE(dialog.zeiger);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    seite.reset();
    // No event loop runs here to carry out deleteLater, so pending deletions are delivered by hand
    // while rahmen still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
