// The options dialog of the graphical input: what it shows and writes, its checks, and the 2D
// view laid out again after OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "graphics/C2DView.h"
#include "graphics/COptionen3DDlg.h"
#include "graphics/GrafikRahmen.h"
#include "graphics/gl/Ansichtsrahmen.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Wertebereiche.h"
#include "model/Zone.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Zahlenfeldtabelle.h"

namespace {

// A dialog over a building of the test's own, shown and active; the 2D view laid out again
// after OK is the test's, or none.
struct Optionen : GrafikRahmen {
  // Declared before dlg and so destroyed after it: the dialog never outlives the building it reads
  // and writes.
  Haus haus;
  // Not owned. It stays null except in the last test, which points it at a view on its own stack.
  C2DView* ansicht2D = nullptr;
  std::unique_ptr<COptionen3DDlg> dlg;

  Haus* GetHaus() override { return &haus; }
  void SetModifiedFlag() override {}
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  void NextPhase() override {}
  void PreviousPhase() override {}
  C2DView* Ansicht2D() const override { return ansicht2D; }
  C3DView* Ansicht3D() const override { return nullptr; }
  void DeleteAllVarianten() override {}
  bool BestaetigeAenderung(QWidget*) override { return false; }

  // Builds a new dialog on every call, so the building's fields have to be set before it if the
  // dialog is to show them. The window is made active because QApplication::focusWidget() only
  // reports a widget of the active window, and several tests ask for it.
  void Zeige() {
    dlg = std::make_unique<COptionen3DDlg>(this);
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
  }
  // The cast yields null when the id belongs to another kind of control. The tests use the result
  // unchecked, so an id passed here has to name a line edit, and one passed to Box a check box.
  QLineEdit* Feld(int id) const { return qobject_cast<QLineEdit*>(dlg->GetDlgItem(id)); }
  QCheckBox* Box(int id) const { return qobject_cast<QCheckBox*>(dlg->GetDlgItem(id)); }
  void Ok() { QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton); }
};

// Opens the dialog on values set beforehand, writes the upper ends of two ranges and the lower end
// of the third, then opens a second dialog for the opposite ends. Both rounds run on the same
// building, so the second one starts from what the first one wrote.
TEST(Optionen3DDlg, ShowsTheBuildingsValuesAndWritesThemOnOk) {
  Optionen o;
  o.haus.Eingabebreite = 25;
  o.haus.Rasterweite = 0.25;
  o.haus.Pixelraster = 300;
  o.haus.Dachvolumenschritte = 12;
  o.haus.FirstNachLinienzug = 1;
  o.Zeige();
  EXPECT_EQ(o.dlg->windowTitle(), QStringLiteral("Optionen der 3D-Eingabe"));
  EXPECT_EQ(o.Feld(COptionen3DDlg::IdBreite)->text(), QStringLiteral("25"));
  EXPECT_EQ(o.Feld(COptionen3DDlg::IdRasterweite)->text(), QStringLiteral("0,25"));
  EXPECT_EQ(o.Feld(COptionen3DDlg::IdDachschritte)->text(), QStringLiteral("12"));
  EXPECT_TRUE(o.Box(COptionen3DDlg::IdFirstNach)->isChecked());
  // isVisible() also depends on the parents, so these checks only mean something while the dialog
  // is shown. The ridge box is on here, and the IdGrat box is offered but locked.
  EXPECT_TRUE(o.Box(COptionen3DDlg::IdGrat)->isVisible());
  EXPECT_FALSE(o.Box(COptionen3DDlg::IdGrat)->isEnabled());
  EXPECT_FALSE(o.Box(COptionen3DDlg::IdFirstWaehrend)->isVisible());
  // The pixel raster affects no figure any more: it is not offered, and the building keeps it.
  for (const QLabel* l : o.dlg->findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains(QStringLiteral("Pixel")));
  // Width, grid width and roof steps. A fourth line edit would mean that another value has become
  // editable.
  EXPECT_EQ(o.dlg->findChildren<QLineEdit*>().size(), 3);
  EXPECT_EQ(qobject_cast<QPushButton*>(o.dlg->GetDlgItem(IDCANCEL))->text(), QStringLiteral("Abbrechen"));

  // The upper and lower limits pass.
  o.Feld(COptionen3DDlg::IdBreite)->setText(QStringLiteral("100"));
  o.Feld(COptionen3DDlg::IdRasterweite)->setText(QStringLiteral("0,01"));
  o.Feld(COptionen3DDlg::IdDachschritte)->setText(QStringLiteral("100"));
  // The box was checked because FirstNachLinienzug was 1, so this click clears it and OK has to
  // write 0.
  o.Box(COptionen3DDlg::IdFirstNach)->click();
  o.Ok();
  EXPECT_FALSE(o.dlg->isVisible());
  EXPECT_EQ(o.dlg->result(), IDOK);
  // Refers to the member of o, so it shows what the second dialog writes as well.
  const Haus& h = o.haus;
  // The one width typed in sets both sides of the input area and their 3D counterparts. The area
  // follows from them: 100 * 100 = 10000.
  EXPECT_EQ(h.Eingabebreite, 100);
  EXPECT_EQ(h.Eingabehoehe, 100);
  EXPECT_EQ(h.Eingabebreite3D, 100);
  EXPECT_EQ(h.Eingabehoehe3D, 100);
  EXPECT_EQ(h.Eingabeflaeche, 10000);
  // Compared exactly: the text 0,01 has to be read as the same double as the literal, not merely
  // as one close to it.
  EXPECT_EQ(h.Rasterweite, 0.01);
  EXPECT_EQ(h.Rasterweite3D, 0.01);
  EXPECT_EQ(h.Pixelraster, 300);
  EXPECT_EQ(h.Dachvolumenschritte, 100);
  EXPECT_EQ(h.FirstNachLinienzug, 0);
  EXPECT_EQ(h.GratlinienAutomatisch, 0);
  EXPECT_EQ(h.FirstWaehrendLinienzug, 0);

  // The other ends of the ranges pass as well.
  o.Zeige();
  o.Feld(COptionen3DDlg::IdBreite)->setText(QStringLiteral("1"));
  o.Feld(COptionen3DDlg::IdRasterweite)->setText(QStringLiteral("5"));
  o.Feld(COptionen3DDlg::IdDachschritte)->setText(QStringLiteral("5"));
  o.Ok();
  EXPECT_FALSE(o.dlg->isVisible());
  // 1 * 1: the area is derived anew from the new width, not left at the 10000 of the first round.
  EXPECT_EQ(h.Eingabeflaeche, 1);
  EXPECT_EQ(h.Rasterweite3D, 5);
  EXPECT_EQ(h.Dachvolumenschritte, 5);
}

// Each case types one bad value and expects its message, the focus on the field at fault and an
// unchanged building. The texts cover values just outside a limit, such as 100,5 or 0,005, a word
// that is no number, and 20,5, which lies between 5 and 100 but is not whole.
TEST(Optionen3DDlg, AValueOutOfRangeWritesNothingAndKeepsTheDialogOpen) {
  const struct {
    int id;
    const char* text;
    const char* meldung;
  } faelle[] = {
      {COptionen3DDlg::IdBreite, "100,5", "Die Breite der Eingabefläche muss zwischen 1 m und 100 m liegen."},
      {COptionen3DDlg::IdBreite, "0", "Die Breite der Eingabefläche muss zwischen 1 m und 100 m liegen."},
      {COptionen3DDlg::IdBreite, "breit", "Die Breite der Eingabefläche muss zwischen 1 m und 100 m liegen."},
      {COptionen3DDlg::IdRasterweite, "0,005",
       "Die Breite eines Rasterpunktes muss zwischen 0,01 m und 5 m liegen."},
      {COptionen3DDlg::IdRasterweite, "5,1",
       "Die Breite eines Rasterpunktes muss zwischen 0,01 m und 5 m liegen."},
      {COptionen3DDlg::IdDachschritte, "20,5",
       "Die Zahl der Schritte zur Berechnung des Dachvolumens muss eine ganze Zahl zwischen 5 und 100 sein."},
      {COptionen3DDlg::IdDachschritte, "4",
       "Die Zahl der Schritte zur Berechnung des Dachvolumens muss eine ganze Zahl zwischen 5 und 100 sein."},
      {COptionen3DDlg::IdDachschritte, "101",
       "Die Zahl der Schritte zur Berechnung des Dachvolumens muss eine ganze Zahl zwischen 5 und 100 sein."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    // A new building and dialog for each case, so nothing typed in an earlier case can affect a
    // later one.
    Optionen o;
    o.Zeige();
    // A good change in another field must not reach the building either.
    const int anderes =
        f.id == COptionen3DDlg::IdDachschritte ? COptionen3DDlg::IdBreite : COptionen3DDlg::IdDachschritte;
    // 60 is allowed both as a width (1 to 100) and as a number of steps (5 to 100), so it fits
    // whichever field is the other one.
    o.Feld(anderes)->setText(QStringLiteral("60"));
    o.Feld(f.id)->setText(QString::fromLatin1(f.text));
    SkriptDialoge dialoge;
    // The message has to be announced before the click, which is what brings it up. It holds
    // umlauts and is therefore read as UTF-8, while the typed texts are plain ASCII.
    dialoge.Erwarte(QString::fromUtf8(f.meldung));
    // With the focus moved to OK first, finding it on the field below shows that the dialog put it
    // there.
    o.dlg->GetDlgItem(IDOK)->setFocus();
    o.Ok();
    EXPECT_TRUE(o.dlg->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), o.Feld(f.id));
    // A building fresh from its constructor supplies the expected values. Had the 60 of the other
    // field been written, the width or the roof steps would differ from it.
    const Haus neu;
    EXPECT_EQ(o.haus.Eingabebreite, neu.Eingabebreite);
    EXPECT_EQ(o.haus.Eingabeflaeche, neu.Eingabeflaeche);
    EXPECT_EQ(o.haus.Rasterweite, neu.Rasterweite);
    EXPECT_EQ(o.haus.Dachvolumenschritte, neu.Dachvolumenschritte);
  }
}

TEST(Optionen3DDlg, EveryFieldTakesOnlyItsRange) {
  Optionen o;
  o.Zeige();
  // OK writes the building; a dialog that closed is shown again for the next input.
  auto ok = [&o] {
    o.Ok();
    // Still visible means that the input was refused, and the next one can go into the same
    // dialog.
    if (o.dlg->isVisible()) return;
    o.dlg->show();
    QApplication::setActiveWindow(o.dlg.get());
  };
  using namespace Wertebereiche;
  using Zahlenfeldtabelle::Benannt;
  const Haus& h = o.haus;
  // Each row ties a field to its range, its message and the building value it ends up in. The
  // getters read through h when called, so they return what the latest OK wrote. The step count is
  // converted to double so that it compares like the other two, and its row alone passes the extra
  // true.
  Zahlenfeldtabelle::Pruefe(
      o.dlg.get(),
      {Benannt("Breite", COptionen3DDlg::IdBreite, kFeldEingabebreite,
               "Die Breite der Eingabefläche muss zwischen 1 m und 100 m liegen.",
               [&h] { return h.Eingabebreite; }),
       Benannt("Raster", COptionen3DDlg::IdRasterweite, kFeldRasterweite,
               "Die Breite eines Rasterpunktes muss zwischen 0,01 m und 5 m liegen.",
               [&h] { return h.Rasterweite; }),
       Benannt(
           "Schritte", COptionen3DDlg::IdDachschritte, kFeldDachschritte,
           "Die Zahl der Schritte zur Berechnung des Dachvolumens muss eine ganze Zahl zwischen 5 und 100 sein.",
           [&h] { return double(h.Dachvolumenschritte); }, true)},
      ok, [&h] { return Zahlenfeldtabelle::Zahlen(h.Eingabebreite, h.Rasterweite, h.Dachvolumenschritte); });
}

// The lower limit is the largest coordinate of the outline, not its extent: the points run from x
// = 2 to x = 12.5, and the message names 12,50 rather than 10,50.
TEST(Optionen3DDlg, TheInputAreaCannotShrinkBelowTheFloorPlan) {
  Optionen o;
  for (const Punkt2D& p : {Punkt2D{2, 2}, Punkt2D{2, 10}, Punkt2D{12.5, 10}, Punkt2D{12.5, 2}})
    o.haus.Zonen[0]->Umriss.Add(p);
  o.Zeige();
  {
    SkriptDialoge dialoge;
    dialoge.Erwarte(QStringLiteral("Die Breite der Eingabefläche muss zwischen 12,50 m und 100 m liegen."));
    // 12 lies within the general range of 1 to 100, so only the floor plan can be the reason for
    // refusing it.
    o.Feld(COptionen3DDlg::IdBreite)->setText(QStringLiteral("12"));
    o.Ok();
    EXPECT_TRUE(o.dlg->isVisible());
    EXPECT_EQ(o.haus.Eingabebreite, 20);
  }
  // Exactly the limit is accepted.
  o.Feld(COptionen3DDlg::IdBreite)->setText(QStringLiteral("12,5"));
  o.Ok();
  EXPECT_EQ(o.haus.Eingabebreite, 12.5);
}

// The three blocks share one dialog and build on each other: the 2 typed into the steps field in
// the first block stays there, and causes the message in the second and would cause one in the
// third.
TEST(Optionen3DDlg, LeavingAFieldOrClickingABoxChecksAtOnceButCancelIsNeverHeldUp) {
  Optionen o;
  o.Zeige();
  QLineEdit* schritte = o.Feld(COptionen3DDlg::IdDachschritte);
  {
    SkriptDialoge dialoge;
    dialoge.Erwarte(QStringLiteral(
        "Die Zahl der Schritte zur Berechnung des Dachvolumens muss eine ganze Zahl zwischen 5 und 100 sein."));
    schritte->setFocus();
    schritte->setText(QStringLiteral("2"));
    // Taking the focus away is what triggers the check. The events are processed before counting,
    // so a second message caused by the focus going back would show up.
    o.Feld(COptionen3DDlg::IdBreite)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), schritte);
  }
  {
    SkriptDialoge dialoge;
    dialoge.Erwarte(QStringLiteral(
        "Die Zahl der Schritte zur Berechnung des Dachvolumens muss eine ganze Zahl zwischen 5 und 100 sein."));
    // click() does not move the focus, so this message comes from the box itself and not from
    // leaving a field.
    o.Box(COptionen3DDlg::IdFirstNach)->click();
    QApplication::processEvents();
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  }
  {
    SkriptDialoge dialoge;  // no message: the field is left toward Cancel
    schritte->setFocus();
    QTest::mouseClick(o.dlg->GetDlgItem(IDCANCEL), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(o.dlg->isVisible());
    EXPECT_EQ(o.dlg->result(), IDCANCEL);
    // Neither the 2 nor the box clicked above has reached the building.
    EXPECT_EQ(o.haus.Dachvolumenschritte, Haus().Dachvolumenschritte);
    EXPECT_EQ(o.haus.FirstNachLinienzug, 1);
  }
}

TEST(Optionen3DDlg, AfterOkThe2DViewDrawsTheInputAreaAtTheNewScale) {
  ZAVI_BRAUCHT_GL();
  Optionen o;
  o.haus.Phase = Eingabephase::kGrundriss;
  // As in the main window: a child laid over the centre area, between the bars.
  QWidget fenster;
  fenster.resize(600, 400);
  Ansichtsrahmen rahmen;
  rahmen.haus = &o.haus;
  // Declared after fenster, so it is destroyed first and leaves its parent before the parent would
  // delete it. Its frame is a separate one, but both frames lead to the same building.
  C2DView view(&fenster, C2DEingabe::Ansichtsart::Eingabe, &rahmen);
  view.setGeometry(120, 30, 400, 300);
  fenster.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The view is 400 by 300 pixels. The 20 m of the input area fill the height, and the width shows
  // 4/3 of that, about 26.67 m.
  EXPECT_DOUBLE_EQ(view.Eingabe().GetXMax(), 20 * 4.0 / 3);
  // Has to be set before OK, since the dialog reaches the 2D view only through its frame.
  o.ansicht2D = &view;
  o.Zeige();
  o.Feld(COptionen3DDlg::IdBreite)->setText(QStringLiteral("30"));
  o.Ok();
  EXPECT_FALSE(o.dlg->isVisible());
  // It stays where it was laid out.
  EXPECT_EQ(view.geometry(), QRect(120, 30, 400, 300));
  // The same ratio with the new width: 30 * 4/3 = 40 m across and 30 m up.
  EXPECT_DOUBLE_EQ(view.Eingabe().GetXMax(), 30 * 4.0 / 3);
  EXPECT_DOUBLE_EQ(view.Eingabe().GetYMax(), 30);
  // The 3D view scales outline points by grid width over input-area width.
  EXPECT_EQ(o.haus.Eingabebreite3D / o.haus.Eingabebreite, 1.0);
}

}  // namespace
