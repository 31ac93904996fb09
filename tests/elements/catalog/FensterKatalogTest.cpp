/*
 * Fills the second row of the window list and of the ceiling list from a catalogue picker, then
 * checks the row's record and its name field. Each test selects row 2, arms a timer that will
 * accept the picker and only then calls OnAusDB, which opens it. The window test goes on to OK and
 * looks at the caller's list, while the ceiling test leaves by cancelling.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "catalogdialogs/CBestandDeckeDlg.h"
#include "catalogdialogs/CBestandFensterDlg.h"
#include "elements/Decke.h"
#include "elements/Fenster.h"
#include "elements/TestRahmen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"

namespace {

// Clicks "Übernehmen" of the next picker of type P once it shows.
template <class P>
void UebernimmImNaechstenPicker() {
  // Lives on the heap because this function returns before the picker opens; the timer deletes
  // itself once it has found the picker.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (auto* p = dynamic_cast<P*>(QApplication::activeModalWidget()); p && p->isVisible()) {
      // Stopped before the click, so that no further tick can click again while the first click is
      // still being handled.
      timer->stop();
      timer->deleteLater();
      qobject_cast<QAbstractButton*>(p->GetDlgItem(IDOK))->click();
    }
  });
  timer->start();
}

class ZeilenAusKatalog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  }
  // Carries out deletions still queued by deleteLater while rahmen and ordner exist; the fixture's
  // members are destroyed only after this.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QTemporaryDir ordner;
  TestRahmen rahmen;
};

Plane Deckenflaeche(double a) {
  Plane p;
  p.SetFlaeche(a);
  p.Code = p.Traegercode = p.Ursprungscode = 3000105;
  return p;
}

}  // namespace

TEST_F(ZeilenAusKatalog, WindowRowTakesGlazingAndFrameAndKeepsItsArea) {
  SkriptDialoge skript;
  DFensterArray liste;
  QPointer<Fenster> d = new Fenster(&rahmen);
  d->Traeger = Deckenflaeche(40);
  d->Liste = &liste;
  d->Initialisiere();
  // Index 1 is the row that OnZeile calls 2. The area is typed before the pick, so the later check
  // for 2.5 shows that the catalogue entry did not overwrite it.
  qobject_cast<QLineEdit*>(d->GetDlgItem(Fenster::IdFlaeche[1]))->setText(QStringLiteral("2,5"));
  d->OnZeile(2);
  UebernimmImNaechstenPicker<CBestandFensterDlg>();
  d->OnAusDB();
  const DFenster& f = *d->Zeilen[1];
  EXPECT_FALSE(f.Verglasung.empty());
  EXPECT_FALSE(f.Rahmen.empty());
  EXPECT_GT(f.kWertGlas, 0.0);
  EXPECT_GT(f.gWert, 0.0);
  EXPECT_DOUBLE_EQ(f.Flaeche, 2.5);
  EXPECT_EQ(GetFensterText(d->GetDlgItem(Fenster::IdName[1])), QString::fromStdString(f.Verglasung));
  // The row is complete now and survives OK.
  qobject_cast<QAbstractButton*>(d->GetDlgItem(Fenster::IdOk))->click();
  // The untouched first row is dropped, so the window from row 2 ends up at index 0.
  ASSERT_EQ(liste.GetSize(), 1);
  // The window's code is the carrier's code plus 50000000: 3000105 gives 53000105.
  EXPECT_EQ(liste[0]->Ebene.Code, 53000105);
}

TEST_F(ZeilenAusKatalog, ElementRowTakesAConstruction) {
  SkriptDialoge skript;
  auto e = std::make_unique<DDecke>();
  e->Ebene = Deckenflaeche(40);
  e->kWert = 0.4;
  rahmen.haus.Decken.Add(std::move(e));
  // Matches the code of the ceiling just added, whose ownership has passed to the building.
  rahmen.haus.AktuellesElement = 3000105;
  QPointer<::Decke> d = new ::Decke(&rahmen);
  d->Initialisiere();
  d->OnZeile(2);
  UebernimmImNaechstenPicker<CBestandDeckeDlg>();
  d->OnAusDB();
  EXPECT_FALSE(d->Elemente[1]->Name.empty());
  EXPECT_GT(d->Elemente[1]->kWert, 0.0);
  EXPECT_EQ(GetFensterText(d->GetDlgItem(CElementListeDlg::IdName[1])),
            QString::fromStdString(d->Elemente[1]->Name));
  // The new row does not take over the existing ceiling's code 3000105.
  EXPECT_EQ(d->Elemente[1]->Ebene.Code, 99000000);
  qobject_cast<QAbstractButton*>(d->GetDlgItem(CElementListeDlg::IdAbbrechen))->click();
}
