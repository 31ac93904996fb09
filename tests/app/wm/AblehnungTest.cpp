// A page that refuses its input on a desktop: when the user has pressed OK on the message, the
// page's window has the keyboard again, and the next key goes into the field the message named.
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "app/AppFixture.h"
#include "app/CKlimaregionDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "app/wm/Desktop.h"
#include "elements/CHeizungEingabeDlg.h"
#include "elements/Fenster_einzel.h"
#include "elements/KesselFelder.h"
#include "model/Phase.h"
#include "platform/gui/Felder.h"

namespace {

// Presses Return on every message box once the window manager has made it the active window,
// as the user does; counts the boxes.
struct Bestaetiger {
  Bestaetiger() {
    uhr.setInterval(50);
    QObject::connect(&uhr, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isActiveWindow()) return;
      texte << box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    uhr.start();
  }
  QTimer uhr;
  QStringList texte;
};

}  // namespace

TEST(Ablehnung, AfterTheRefusalTheNextKeyGoesIntoTheField) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  Programm p({}, Arbeitsbereich());
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(Gerahmt(f));
  p.Gebaeude()->Dachform = Haus::kSteildachform;
  // A boiler with a name: the heating page goes on only with one.
  p.Gebaeude()->Heizungen[0]->Name = "Kessel";
  const struct {
    const char* fall;
    int phase;
    int feld;
    const char* getippt;
    int weiter;  // the page's button that takes the input
  } faelle[] = {
      // The project page, a tool window over the main window: no number, and out of range.
      {"Baujahr", Eingabephase::kProjekt, CProjektDlg::kBaujahr, "abc", CProjektDlg::kWeiter},
      {"Baujahr 99", Eingabephase::kProjekt, CProjektDlg::kBaujahr, "99", CProjektDlg::kWeiter},
      // The pages of the guided input, dialog windows.
      {"Rahmenanteil", Eingabephase::kFenster, Fenster_einzel::IdRahmenanteil, "abc", Fenster_einzel::IdWeiter},
      {"Kesselleistung", Eingabephase::kHeizung, KesselFelder::IdLeistung, "abc", CHeizungEingabeDlg::IdWeiter},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.fall);
    CMainFrameTestzugang(f).HideAllPhasePages();
    p.Gebaeude()->Phase = c.phase;
    f->SetupPhase();
    QWidget* seite = Phasenseite(f, c.phase);
    ASSERT_TRUE(seite && QTest::qWaitForWindowExposed(seite));
    auto* feld = qobject_cast<QLineEdit*>(FindControl(seite, c.feld));
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isVisible() && feld->isEnabled());
    // The user types in the page: it is the active window.
    seite->activateWindow();
    ASSERT_TRUE(HatTastatur(seite));
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, QString::fromUtf8(c.getippt));
    ASSERT_EQ(feld->text(), QString::fromUtf8(c.getippt));

    Bestaetiger ok;
    ASSERT_TRUE(Aktiv(*seite, c.weiter));
    Klick(*seite, c.weiter);
    ASSERT_EQ(ok.texte.size(), 1) << ok.texte.join(QStringLiteral(" | ")).toStdString();
    ASSERT_NO_FATAL_FAILURE(ErwarteTastaturBei(seite));
    // The key goes where the keyboard is: it replaces the selected text.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_1);
    EXPECT_EQ(feld->text(), QStringLiteral("1"));
  }
}

TEST(Ablehnung, AfterThePostalCodeDialogTheProjectPageHasTheKeyboard) {
  // The page is disabled while the dialog is up; when the dialog goes, the user's next key
  // (Alt+W for "Weiter >>") belongs to the page, not to the main window.
  ZAVI_BRAUCHT_FENSTERMANAGER();
  Programm p({}, Arbeitsbereich());
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(Gerahmt(f));
  p.Gebaeude()->Phase = Eingabephase::kProjekt;
  f->SetupPhase();
  CProjektDlg* seite = CMainFrameTestzugang(f).ProjektSeite();
  ASSERT_TRUE(seite && QTest::qWaitForWindowExposed(seite));
  seite->activateWindow();
  ASSERT_TRUE(HatTastatur(seite));

  // The user types the postal code and presses Return once the dialog has the keyboard.
  QTimer uhr;
  uhr.setInterval(50);
  bool getippt = false;
  QObject::connect(&uhr, &QTimer::timeout, [&] {
    QWidget* dlg = QApplication::activeModalWidget();
    if (getippt || !dlg || dlg == seite || !dlg->isActiveWindow()) return;
    auto* plz = qobject_cast<QLineEdit*>(FindControl(dlg, CKlimaregionDlg::kPlzId));
    if (!plz) return;
    getippt = true;
    plz->selectAll();
    QTest::keyClicks(plz, QStringLiteral("80331"));
    QTest::keyClick(plz, Qt::Key_Return);
  });
  uhr.start();
  ASSERT_TRUE(Aktiv(*seite, CProjektDlg::kAusPlz));
  Klick(*seite, CProjektDlg::kAusPlz);
  uhr.stop();
  ASSERT_TRUE(getippt);
  ASSERT_NO_FATAL_FAILURE(ErwarteTastaturBei(seite));
  EXPECT_TRUE(seite->isEnabled());
}
