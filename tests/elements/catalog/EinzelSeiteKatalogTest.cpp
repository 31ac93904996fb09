#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "catalogdialogs/CBestandFensterDlg.h"
#include "catalogdialogs/CBestandWandDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/EingabeRahmen.h"
#include "elements/Fenster_einzel.h"
#include "elements/Wand_einzel.h"
#include "model/Haus.h"
#include "platform/gui/Felder.h"
#include "platform/gui/SkriptDialoge.h"

namespace {

struct Rahmen : EingabeRahmen {
  Haus* GetHaus() override { return &haus; }
  void SetModifiedFlag() override {}
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  void NextPhase() override {}
  void PreviousPhase() override {}
  void OnHeizungPageClosed() override {}
  Haus haus;
};

// The next modal dialog other than the page, once it shows: its type and whether the wait
// cursor stands over it; it is closed unanswered.
struct NaechsterDialog {
  explicit NaechsterDialog(QWidget* seite) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this, seite] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || d == seite || !d->isVisible()) return;
      timer.stop();
      typ = typeid(*d);
      zeiger = QGuiApplication::overrideCursor() != nullptr;
      d->reject();
    });
    timer.start();
  }
  QTimer timer;
  std::type_index typ = typeid(void);
  bool zeiger = true;
};

}  // namespace

// "Aus &DB..." and "&Nach DB..." of the guided pages: the catalogue's picker and save dialog run
// without the wait cursor, which has ended when they close.
TEST(EinzelSeiteKatalog, ThePickerAndTheSaveDialogRunWithoutTheWaitCursor) {
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<CEinzelSeite>(Rahmen&)> seite;
    int knopf;
    std::type_index dialog;
  };
  const auto wand = [](Rahmen& r) -> std::unique_ptr<CEinzelSeite> {
    r.haus.VorlageWand->Name = "Außenwand";
    r.haus.VorlageWand->kWert = 1.2;
    return std::make_unique<Wand_einzel>(nullptr, &r);
  };
  const Fall faelle[] = {
      {"wall from", wand, CEinzelSeite::IdAusDB, typeid(CBestandWandDlg)},
      {"wall to", wand, CEinzelSeite::IdNachDB, typeid(CWandSpeichernDlg)},
      {"window from",
       [](Rahmen& r) -> std::unique_ptr<CEinzelSeite> {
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
    qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
    SkriptDialoge keine;
    Rahmen rahmen;
    std::unique_ptr<CEinzelSeite> seite = f.seite(rahmen);
    seite->Create();
    NaechsterDialog dialog(seite.get());
    Klick(*seite, f.knopf);
    EXPECT_EQ(dialog.typ, f.dialog);
    EXPECT_FALSE(dialog.zeiger);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    seite.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
