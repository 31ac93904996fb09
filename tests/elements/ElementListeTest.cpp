/*
 * Drives the list dialogs for ceilings, walls, floors and pitched roofs through their controls and
 * checks what they show and what they write back to the building. The fixture fills a Haus; Oeffne
 * then builds a dialog for the element named by AktuellesElement, so building data and that code
 * must be set before opening. Edits stay in the dialog's own lists until OK passes its checks, and
 * Cancel leaves the building alone. Expected messages are queued in SkriptDialoge before the click
 * that raises them, and handlers for modal child dialogs are armed before the blocking call that
 * opens them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "elements/Boden.h"
#include "elements/Decke.h"
#include "elements/Fenster.h"
#include "elements/Steildach.h"
#include "elements/TestRahmen.h"
#include "elements/Wand.h"
#include "elements/core/Teilflaechen.h"
#include "model/DOptionen.h"
#include "model/ElementCode.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"

namespace {

using L = CElementListeDlg;

// The plane gets an area but no corners. Passing a different traeger makes it a partial area: code
// 3010105 with traeger 3000105 belongs to the surface 3000105.
Plane Flaeche(int code, int traeger, double a) {
  Plane p;
  p.SetFlaeche(a);
  p.Code = code;
  p.Traegercode = p.Ursprungscode = traeger;
  p.Gaubencode = -1;
  p.Verknuepfungscode = 5000000;
  return p;
}

// Appends, so the order of calls fixes the indexes the tests use later. Flaeche is copied from the
// plane once; a test that changes Ebene afterwards leaves the old number in Flaeche.
template <class T>
void Neu(OwnedArray<T>& liste, const Plane& ebene, double u, const char* name) {
  auto e = std::make_unique<T>();
  e->Ebene = ebene;
  e->Flaeche = ebene.GetFlaeche();
  e->kWert = u;
  e->Name = name;
  e->Position = "P";
  liste.Add(std::move(e));
}

// traeger is the surface the window sits in, bearing the row that carries it, which may be a
// partial area of that surface. Ebene.Code is not set here; the dialog assigns it on OK.
DFenster Fen(int traeger, int bearing, double flaeche) {
  DFenster f;
  f.Flaeche = flaeche;
  f.kWertGlas = 1.1;
  f.gWert = 0.6;
  f.Ebene.Traegercode = traeger;
  f.Ebene.Ursprungscode = bearing;
  f.Ebene.SetFlaeche(flaeche);
  return f;
}

// Must be called before the modal dialog opens, because that call blocks and only its event loop
// lets the timer fire. The callback has to close the window, otherwise the blocking call never
// returns.
void BeimNaechstenFenster(std::function<void(Fenster*)> f) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, f] {
    if (auto* w = qobject_cast<Fenster*>(QApplication::activeModalWidget()); w && w->isVisible()) {
      // Stopped before the callback runs, so that events processed inside it cannot trigger a
      // second round. deleteLater keeps the timer, and with it the captured f, alive until the
      // callback has returned.
      timer->stop();
      timer->deleteLater();
      f(w);
    }
  });
  timer->start();
}

// A ceiling 3000105 of 50 m² with a partial area of 10 m², and a second ceiling elsewhere.
class ElementListe : public ::testing::Test {
 protected:
  // The foreign ceiling comes first, so the edited one has index 1 and its partial area index 2.
  // Each of the two surfaces has one window, which shows whether the dialog picks out only its
  // own.
  void SetUp() override {
    Haus& h = rahmen.haus;
    Neu(h.Decken, Flaeche(3000106, 3000106, 30), 0.3, "fremd");
    Neu(h.Decken, Flaeche(3000105, 3000105, 50), 0.4, "Decke");
    Neu(h.Decken, Flaeche(3010105, 3000105, 10), 0.5, "Teil");
    h.Fenster.InsertAt(0, Fen(3000106, 3000106, 1.0));
    h.Fenster.InsertAt(1, Fen(3000105, 3010105, 2.0));
    h.Flaechen.Add(std::make_unique<Plane>(Flaeche(3000105, 3000105, 50)));
    h.AktuellesElement = 3000105;
  }
  // No event loop runs between tests, so closed dialogs waiting for deferred deletion are
  // destroyed here, while the rahmen they were given still exists.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  template <class D>
  QPointer<D> Oeffne() {
    // Nobody here deletes the dialog: it goes by deferred deletion after closing. The QPointer
    // then turns null, which is how tests tell a closed dialog from one that refused to close.
    auto* d = new D(&rahmen);
    d->Initialisiere();
    return d;
  }

  TestRahmen rahmen;
};

}  // namespace

TEST_F(ElementListe, OpeningShowsTheNetAreaOfRowOneAndBlankPartialRows) {
  QPointer<Decke> d = Oeffne<Decke>();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Eingabe Decke - P (Erdgeschoss)"));
  EXPECT_EQ(Text(*d, L::IdKopf), QStringLiteral("Decke  \ngegen..."));
  // The two stored rows are filled up with three blank ones, which carry the provisional codes
  // 99000000 to 99000002 until OK numbers them.
  ASSERT_EQ(d->Zeilenzahl, 5);
  EXPECT_EQ(Text(*d, L::IdName[0]), QStringLiteral("Decke"));
  // 50 for the surface less 10 for the partial area. The field is disabled because this area is
  // calculated, not typed.
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("40"));
  EXPECT_FALSE(Aktiv(*d, L::IdFlaeche[0]));
  EXPECT_EQ(Text(*d, L::IdFlaeche[1]), QStringLiteral("10"));
  EXPECT_EQ(d->Elemente[2]->Ebene.Code, 99000000);
  EXPECT_EQ(d->Elemente[4]->Ebene.Code, 99000002);
  EXPECT_EQ(d->Elemente[4]->Ebene.Traegercode, 3000105);
  EXPECT_EQ(d->Fensterliste.GetSize(), 1);
  // A partial row without U-value does not reduce row 1.
  Setze(*d, L::IdFlaeche[2], QStringLiteral("5"));
  // Scrolling stores the visible fields and fills them again, so going down and back recalculates
  // row 1.
  Klick(*d, L::IdZeileAb);
  Klick(*d, L::IdAnfang);
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("40"));
  d->Elemente[2]->kWert = 0.2;
  Klick(*d, L::IdZeileAb);
  // The fields are now shifted by one row: index 0 shows row 2, a partial area, which can be
  // edited.
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("10"));
  EXPECT_TRUE(Aktiv(*d, L::IdFlaeche[0]));
  Klick(*d, L::IdAnfang);
  // With a U-value the third row counts too: 50 - 10 - 5 = 35.
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("35"));
  // The title does not grow with scrolling.
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Eingabe Decke - P (Erdgeschoss)"));
  for (int i = 0; i < 120; ++i) Klick(*d, L::IdZeileAb);
  // The list stops growing at 100 rows, so the last five visible ones start at offset 95 however
  // often one scrolls on.
  EXPECT_EQ(d->Offset, 95);
  EXPECT_EQ(d->Zeilenzahl, 100);
  Klick(*d, L::IdAbbrechen);
}

TEST_F(ElementListe, TheTitleNamesTheStoreyAndTheSideBesideThePositionCode) {
  Haus& h = rahmen.haus;
  // Two walls on the east and west sides, one storey apart, and a roof face falling to the
  // south whose whole face the building keeps as a surface of its own. North lies towards +z.
  auto wand = [&](std::int32_t code, double x, const char* position) {
    auto w = std::make_unique<DWand>();
    // Swapping z0 and z1 reverses the direction in which the corners run, so the wall at x = 10
    // and the one at x = 0 face opposite ways.
    const double z0 = x > 0 ? 0 : 6, z1 = 6 - z0;
    w->Ebene.Ecken = {Punkt3D(x, 3, z0), Punkt3D(x, 3, z1), Punkt3D(x, 0, z1), Punkt3D(x, 0, z0)};
    w->Ebene.Code = w->Ebene.Traegercode = w->Ebene.Ursprungscode = code;
    w->Position = position;
    h.Waende.Add(std::move(w));
  };
  wand(4000001, 10, "Wa-EG-01-00");
  wand(4000102, 0, "Wa-01-02-00");
  Plane dach;
  dach.Ecken = {Punkt3D(0, 9, 4), Punkt3D(10, 9, 4), Punkt3D(10, 6, 0), Punkt3D(0, 6, 0)};
  dach.Code = dach.Traegercode = dach.Ursprungscode = 9000001;
  auto steil = std::make_unique<DSteildach>();
  steil->Ebene = dach;
  steil->Position = "Sd-DG-01-00";
  h.Steildaecher.Add(std::move(steil));
  Plane ganz = dach;
  ganz.Code = 90000001;
  h.Flaechen.Add(std::make_unique<Plane>(ganz));

  const struct {
    std::int32_t code;
    const char* titel;
  } faelle[] = {{4000001, "Eingabe Wand - Wa-EG-01-00 (Erdgeschoss, Ost)"},
                {4000102, "Eingabe Wand - Wa-01-02-00 (1. Obergeschoss, West)"},
                {9000001, "Eingabe Steildach - Sd-DG-01-00 (Dachgeschoss, Süd)"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.code);
    h.AktuellesElement = f.code;
    // The cast gives both branches the common base type. The raw pointer stays valid through the
    // loop body because deletion after Cancel is deferred.
    CElementListeDlg* d = ElementCode::GetBand(f.code) == ElementCode::BandDachflaeche
                              ? static_cast<CElementListeDlg*>(Oeffne<Steildach>().data())
                              : Oeffne<Wand>().data();
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.titel));
    Klick(*d, L::IdAbbrechen);
  }
  // Before the position codes are given, the words stand alone; the north angle turns them.
  h.Waende[0]->Position.clear();
  // The same wall read "Ost" above, so the side comes from the plane together with the north
  // angle, not from the element code.
  h.Nordwinkel = 0;
  h.AktuellesElement = 4000001;
  QPointer<Wand> d = Oeffne<Wand>();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Eingabe Wand - Erdgeschoss, Nord"));
  Klick(*d, L::IdAbbrechen);
}

TEST_F(ElementListe, OkRenumbersPartialRowsAndTheirWindowsAndWritesTheBuilding) {
  SkriptDialoge skript;
  QPointer<Decke> d = Oeffne<Decke>();
  // Row 3 gets an area and a U-value and two windows; row 4 an area only.
  Setze(*d, L::IdName[2], QStringLiteral("Neu"));
  Setze(*d, L::IdFlaeche[2], QStringLiteral("5"));
  Setze(*d, L::IdFlaeche[3], QStringLiteral("4"));
  d->Elemente[2]->kWert = 0.25;
  // New windows point to the provisional codes of their rows. OK has to move these references
  // along when it gives the rows their final codes.
  d->Fensterliste.InsertAt(0, Fen(3000105, 99000000, 1.0));
  d->Fensterliste.InsertAt(2, Fen(3000105, 99000000, 1.5));
  d->Fensterliste.InsertAt(3, Fen(3000105, 99000001, 1.0));
  // Partial areas beyond the surface are refused.
  Setze(*d, L::IdFlaeche[1], QStringLiteral("46"));
  skript.Erwarte(L::TextTeilflaechen());
  Klick(*d, L::IdOk);
  // Field indexes count from the current offset; back at the top, index 1 is row 2 again.
  Klick(*d, L::IdAnfang);
  Setze(*d, L::IdFlaeche[1], QStringLiteral("10"));
  // Row 4 has no construction: refused, not dropped unseen. Deleted, its window goes with it.
  skript.Erwarte(QString::fromStdString(Teilflaechen::TextOhneKonstruktion(4)));
  Klick(*d, L::IdOk);
  ASSERT_FALSE(d.isNull());
  // AktuelleZeile counts from 1. The refused OK has selected the faulty row, so the deletion that
  // follows applies to it without a further selection.
  EXPECT_EQ(d->AktuelleZeile, 4);
  skript.Erwarte(QStringLiteral("Decke Nr. 4 löschen?"), Antwort::Ja);
  Klick(*d, L::IdLoeschen);
  Klick(*d, L::IdOk);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.isNull());
  // One entry only: the two refused attempts did not report the dialog as closed.
  ASSERT_EQ(rahmen.geschlossen.size(), 1u);
  EXPECT_EQ(rahmen.geschlossen[0], ElementRahmen::Art::Decke);
  EXPECT_EQ(rahmen.geaendert, 1);

  const Haus& h = rahmen.haus;
  ASSERT_EQ(h.Decken.GetSize(), 4);
  EXPECT_EQ(h.Decken[0]->Name, "fremd");
  EXPECT_EQ(h.Decken[1]->Ebene.Code, 3000105);
  // 50 - 10 - 5. The deleted row with its 4 no longer counts.
  EXPECT_DOUBLE_EQ(h.Decken[1]->Flaeche, 35.0);
  EXPECT_EQ(h.Decken[2]->Ebene.Code, 3010105);
  EXPECT_EQ(h.Decken[3]->Name, "Neu");
  // Partial areas are numbered on from the surface code in steps of 10000: 3000105, 3010105,
  // 3020105.
  EXPECT_EQ(h.Decken[3]->Ebene.Code, 3020105);
  EXPECT_EQ(h.Decken[3]->Ebene.Traegercode, 3000105);
  EXPECT_EQ(h.Decken[3]->Massnahmen.GetSize(), 1);
  // The windows of the deleted row went with it.
  ASSERT_EQ(h.Fenster.GetSize(), 4);
  EXPECT_EQ(h.Fenster[0]->Ebene.Traegercode, 3000106);
  // A window code is 50000000 plus the code of its row, and the second window of a row gets 100000
  // more: 3020105 gives 53020105 and then 53120105.
  EXPECT_EQ(h.Fenster[1]->Ebene.Code, 53020105);
  EXPECT_EQ(h.Fenster[2]->Ebene.Ursprungscode, 3010105);
  EXPECT_EQ(h.Fenster[2]->Ebene.Code, 53010105);
  EXPECT_EQ(h.Fenster[3]->Ebene.Code, 53120105);
  EXPECT_EQ(h.Fenster[3]->Ebene.Ursprungscode, 3020105);
  EXPECT_EQ(h.Flaechen[0]->Wert1, Plane::kMitFenster);
}

TEST_F(ElementListe, AreasShowToTheHundredthFromTheirFirstDigitAndStayExactUntilEdited) {
  // A partial area of a third and a surface from a plan, as generated.
  Haus& h = rahmen.haus;
  const double teil = 10.0 / 3.0;
  h.Flaechen[0]->SetFlaeche(50.042832221);
  // Only the planes change; the Flaeche members still hold 50 and 10 from SetUp. The expected
  // texts therefore show that the dialog starts from the plane's area.
  h.Decken[1]->Ebene.SetFlaeche(50.042832221);
  h.Decken[2]->Ebene.SetFlaeche(teil);
  QPointer<Decke> d = Oeffne<Decke>();
  // 50.042832221 - 3.333... = 46.7094..., shown rounded with a decimal comma.
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("46,71"));
  EXPECT_EQ(Text(*d, L::IdFlaeche[1]), QStringLiteral("3,33"));
  for (int k : {0, 1}) EXPECT_EQ(qobject_cast<QLineEdit*>(FindControl(d, L::IdFlaeche[k]))->cursorPosition(), 0);
  Klick(*d, L::IdOk);
  ASSERT_EQ(h.Decken.GetSize(), 3);
  // Compared exactly on purpose: reading the displayed "3,33" back would store 3.33. The 2 m²
  // window in this partial area is not taken off it either.
  EXPECT_EQ(h.Decken[2]->Flaeche, teil);
  EXPECT_EQ(h.Decken[2]->Ebene.GetFlaeche(), teil);
  EXPECT_DOUBLE_EQ(h.Decken[1]->Flaeche, 50.042832221 - teil);
}

// A wall of 7.5 m²: a partial area must be above 0, fit into what is left of the wall and have
// a construction; otherwise OK says which row is wrong, puts the focus on its area and writes
// nothing.
TEST_F(ElementListe, PartialAreasThatDoNotFitOrLackAConstructionAreRefused) {
  Haus& h = rahmen.haus;
  Neu(h.Waende, Flaeche(4000101, 4000101, 7.5), 1.4, "Wand");
  h.AktuellesElement = 4000101;
  const QString zuGross = L::TextTeilflaechen();
  // The cases also fix the order of the checks. With no construction, -1 is reported as not
  // positive and 100 as too large, so the missing construction is the last thing complained about.
  // Messages count rows from 1, zeile from 0.
  const struct {
    const char* name;
    int zeile;  // 0-based row of the partial area
    QString flaeche;
    double u;
    QString meldung;
  } faelle[] = {
      {"negative", 1, QStringLiteral("-5"), 1.0, QString::fromStdString(Teilflaechen::TextFlaecheNichtPositiv(2))},
      {"zero with a construction", 2, QStringLiteral("0"), 1.0,
       QString::fromStdString(Teilflaechen::TextFlaecheNichtPositiv(3))},
      {"larger than the wall", 1, QStringLiteral("100"), 1.0, zuGross},
      {"larger than the wall, no construction", 1, QStringLiteral("100"), 0.0, zuGross},
      {"no construction", 4, QStringLiteral("3"), 0.0,
       QString::fromStdString(Teilflaechen::TextOhneKonstruktion(5))},
      {"beyond the visible rows", 6, QStringLiteral("-1"), 0.0,
       QString::fromStdString(Teilflaechen::TextFlaecheNichtPositiv(7))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SkriptDialoge skript;
    QPointer<Wand> d = Oeffne<Wand>();
    d->show();
    // Qt reports a focus widget only for the active window, so the focus check below needs the
    // dialog shown and activated.
    QApplication::setActiveWindow(d);
    while (d->Zeilenzahl <= f.zeile) Klick(*d, L::IdZeileAb);
    // Row index 6 lies below the five visible rows; after scrolling to offset 2 it is field 4.
    const int k = f.zeile - d->Offset;
    Setze(*d, L::IdFlaeche[k], f.flaeche);
    d->Elemente[f.zeile]->kWert = f.u;
    // Stores the typed area and returns to the top, so a row further down is out of sight when OK
    // has to find it.
    Klick(*d, L::IdAnfang);
    skript.Erwarte(f.meldung);
    Klick(*d, L::IdOk);
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(rahmen.geschlossen.empty());
    ASSERT_EQ(h.Waende.GetSize(), 1);
    EXPECT_EQ(h.Waende[0]->Flaeche, 7.5);
    // The message about size concerns the sum of the partial areas, so no particular row is
    // expected to be selected.
    if (f.meldung != zuGross) {
      EXPECT_EQ(d->AktuelleZeile, f.zeile + 1);
      // The offset is read again here because OK may have scrolled to bring the row into view.
      EXPECT_EQ(QApplication::focusWidget(), FindControl(d, L::IdFlaeche[f.zeile - d->Offset]));
    }
    Klick(*d, L::IdAbbrechen);
    // Cancel reports a closing as well; without clearing, the check for an empty list would fail
    // in the next case.
    rahmen.geschlossen.clear();
  }

  // What fits, with its construction, is written; the rows nobody touched are left out.
  SkriptDialoge skript;
  QPointer<Wand> d = Oeffne<Wand>();
  // Exactly the whole wall is still allowed. Row 1 is then written with area 0 rather than left
  // out.
  Setze(*d, L::IdFlaeche[1], QStringLiteral("7,5"));
  d->Elemente[1]->kWert = 0.3;
  Klick(*d, L::IdOk);
  ASSERT_EQ(h.Waende.GetSize(), 2);
  EXPECT_EQ(h.Waende[1]->Flaeche, 7.5);
  EXPECT_EQ(h.Waende[0]->Flaeche, 0.0);
}

// "&Nach DB...": a field the check refuses is told without the wait cursor and stores nothing.
TEST_F(ElementListe, ToTheCatalogueTellsARefusedFieldWithoutTheWaitCursor) {
  SkriptDialoge skript;
  QPointer<Decke> d = Oeffne<Decke>();
  Setze(*d, L::IdFlaeche[1], QStringLiteral("abc"));
  skript.Erwarte(DatenAustausch::TextBereich(Wertebereiche::kFeldFlaeche, QStringLiteral("abc")));
  Klick(*d, L::IdNachDB);
  // One message was shown, and the wait cursor was not set at that moment.
  EXPECT_EQ(skript.zeiger, std::vector<bool>{false});
  EXPECT_FALSE(QGuiApplication::overrideCursor());
  ASSERT_FALSE(d.isNull());
  Klick(*d, L::IdAbbrechen);
}

TEST_F(ElementListe, WindowsCoveringRowOneAndTheChangeGuardKeepTheDialogOpen) {
  SkriptDialoge skript;
  // Row 1 has 50 - 10 = 40 left, less than this window. Reduced to 20 further down it fits, and OK
  // gets as far as the question about the variants.
  rahmen.haus.Fenster.InsertAt(0, Fen(3000105, 3000105, 50.0));
  DOptionen optionen;
  rahmen.haus.AddVariante(true, optionen);
  QPointer<Decke> d = Oeffne<Decke>();
  skript.Erwarte(L::TextFensterflaeche());
  Klick(*d, L::IdOk);
  d->Fensterliste[0]->Flaeche = 20.0;
  skript.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Nein);
  Klick(*d, L::IdOk);
  // The questions before a deletion default to No.
  EXPECT_EQ(skript.gezeigt.back().vorgabe, Antwort::Nein);
  EXPECT_FALSE(d.isNull());
  EXPECT_TRUE(rahmen.geschlossen.empty());
  // Cancel leaves the building as it was, after rows were deleted too.
  d->OnZeile(2);
  skript.Erwarte(QStringLiteral("Decke Nr. 2 löschen?"), Antwort::Ja);
  Klick(*d, L::IdLoeschen);
  EXPECT_EQ(skript.gezeigt.back().vorgabe, Antwort::Nein);
  // A blank row takes the place of the deleted one, while the window of row 2 disappears with it
  // and that of row 1 stays.
  EXPECT_EQ(d->Zeilenzahl, 5);
  EXPECT_EQ(d->Fensterliste.GetSize(), 1);
  d->OnZeile(1);
  // Row 1 is the surface itself: there is only a message, with no question to answer.
  skript.Erwarte(L::TextGeneriert());
  Klick(*d, L::IdLoeschen);
  Klick(*d, L::IdAbbrechen);
  EXPECT_EQ(rahmen.haus.Decken.GetSize(), 3);
  EXPECT_EQ(rahmen.haus.Fenster.GetSize(), 3);
  EXPECT_EQ(rahmen.haus.AnzahlVarianten, 1);
  ASSERT_EQ(rahmen.geschlossen.size(), 1u);
}

TEST_F(ElementListe, WallNeighbourModuloAndTheGableOrientation) {
  SkriptDialoge skript;
  Haus& h = rahmen.haus;
  // A gable wall facing one way, its gable surface another.
  Plane giebel;
  giebel.Ecken = {Punkt3D(0, 3, 0), Punkt3D(4, 3, 0), Punkt3D(4, 0, 0), Punkt3D(0, 0, 0)};
  giebel.Code = giebel.Traegercode = giebel.Ursprungscode = 8000002;
  Plane seite;
  seite.Ecken = {Punkt3D(0, 3, 0), Punkt3D(0, 3, 4), Punkt3D(0, 0, 4), Punkt3D(0, 0, 0)};
  seite.Code = seite.Traegercode = seite.Ursprungscode = 91000002;
  h.Flaechen.Add(std::make_unique<Plane>(seite));
  auto wand = std::make_unique<DWand>();
  wand->Ebene = giebel;
  wand->Flaeche = 12;
  wand->Angrenzung = 12;
  wand->Position = "G";
  h.Waende.Add(std::move(wand));
  h.AktuellesElement = 8000002;
  const int sektor = seite.GetOrientierung(h.Nordwinkel);
  // If both planes faced the same way, the test could not tell which of them the dialog had used.
  ASSERT_NE(sektor, giebel.GetOrientierung(h.Nordwinkel));

  Wand d(&rahmen);
  d.Initialisiere();
  // The gable wall faces the side its gable surface faces.
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Eingabe Wand - G (Dachgeschoss, Ost)"));
  EXPECT_EQ(Text(d, L::IdGegen[0]), QStringLiteral("Erdreich"));
  // The windows, also a row added by scrolling, look where the gable surface looks.
  d.OnZeile(1);
  std::vector<int> gesehen;
  BeimNaechstenFenster([&gesehen](Fenster* f) {
    Klick(*f, Fenster::IdZeileAb);
    for (const DFenster* w : f->Zeilen) gesehen.push_back(w->Orientierung);
    Klick(*f, Fenster::IdAbbrechen);
  });
  d.OnFenster();
  // Five rows on opening and one more from the scroll click, all with the sector of the gable
  // surface.
  EXPECT_EQ(gesehen, std::vector<int>(6, sektor));
  // A wall dialog lives on its opener's stack.
  Klick(d, L::IdAbbrechen);
  // A dialog that had scheduled its own deletion would be destroyed by this flush and again at the
  // end of the scope, as d is a local object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(rahmen.geschlossen.back(), ElementRahmen::Art::Wand);
}

TEST_F(ElementListe, PitchedRoofShowsStoredAreasAndLooksLikeItsRoofFace) {
  Haus& h = rahmen.haus;
  // The roof face record lies flat (a typed area); the face without record shows the slope.
  Plane flach = Flaeche(9000004, 9000004, 20);
  Plane schraeg;
  schraeg.Ecken = {Punkt3D(0, 3, 0), Punkt3D(4, 3, 0), Punkt3D(4, 0, 3), Punkt3D(0, 0, 3)};
  schraeg.Code = schraeg.Traegercode = schraeg.Ursprungscode = 90000004;
  h.Flaechen.Add(std::make_unique<Plane>(schraeg));
  Neu(h.Steildaecher, flach, 0.3, "Dach");
  // Differs from the plane's 20 so that the expected text below shows which of the two numbers is
  // displayed.
  h.Steildaecher[0]->Flaeche = 18;
  h.AktuellesElement = 9000004;
  ASSERT_EQ(schraeg.GetNeigungsklasse(), 1);

  QPointer<Steildach> d = Oeffne<Steildach>();
  EXPECT_EQ(FindControl(d, L::IdKopf), nullptr);
  EXPECT_EQ(FindControl(d, L::IdGegen[0]), nullptr);
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("20"));
  Setze(*d, L::IdFlaeche[1], QStringLiteral("3"));
  Klick(*d, L::IdZeileAb);
  // The partial row shows what was typed, also after the next save.
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("3"));
  Klick(*d, L::IdAnfang);
  std::vector<int> gesehen;
  BeimNaechstenFenster([&gesehen](Fenster* f) {
    // Packs both values into one number to compare them together: Orientierung 3 with Neigung 1
    // gives 31.
    for (const DFenster* w : f->Zeilen) gesehen.push_back(w->Orientierung * 10 + w->Neigung);
    Klick(*f, Fenster::IdAbbrechen);
  });
  d->OnFenster();
  const int erwartet = schraeg.GetOrientierung(h.Nordwinkel) * 10 + 1;
  EXPECT_EQ(gesehen, std::vector<int>(5, erwartet));
  Klick(*d, L::IdAbbrechen);
}

TEST_F(ElementListe, FloorOkComputesTheNetAreasAndDetailsTakeOverTheRow) {
  SkriptDialoge skript;
  Haus& h = rahmen.haus;
  Neu(h.Boeden, Flaeche(3000001, 3000001, 60), 0.8, "Boden");
  h.Fenster.InsertAt(0, Fen(3000001, 3000001, 1.0));
  h.AktuellesElement = 3000001;
  QPointer<Boden> d = Oeffne<Boden>();
  EXPECT_EQ(Text(*d, L::IdKopf), QStringLiteral("Boden  \ngegen..."));
  auto* gegen = qobject_cast<QComboBox*>(FindControl(d, L::IdGegen[0]));
  ASSERT_EQ(gegen->count(), 7);
  gegen->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so the
  // test emits it for the dialog to store the choice.
  emit gegen->activated(2);
  EXPECT_EQ(d->Elemente[0]->Angrenzung, DBoden::kErdreich);

  // The layer dialog of row 2 gives the partial area its U-value.
  Setze(*d, L::IdFlaeche[1], QStringLiteral("15"));
  // Armed before OnDetails for the same reason as in BeimNaechstenFenster, but waiting for the
  // layer dialog, a different class. The handler ends with OK, which lets OnDetails return.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (auto* w = qobject_cast<CBauteilDetailsDlg*>(QApplication::activeModalWidget()); w && w->isVisible()) {
      timer->stop();
      timer->deleteLater();
      Klick(*w, CBauteilDetailsDlg::IdSchichtenBenutzen);
      Setze(*w, CBauteilDetailsDlg::IdUWert, QStringLiteral("0,35"));
      Klick(*w, CBauteilDetailsDlg::IdOk);
    }
  });
  timer->start();
  d->OnDetails(2);
  EXPECT_TRUE(d->isEnabled());
  EXPECT_DOUBLE_EQ(d->Elemente[1]->kWert, 0.35);
  // 60 - 15: the new U-value makes the partial area count at once, without scrolling. The window
  // of 1 m² is not yet taken off in the display; that happens on OK.
  EXPECT_EQ(Text(*d, L::IdFlaeche[0]), QStringLiteral("45"));
  Klick(*d, L::IdOk);
  ASSERT_EQ(h.Boeden.GetSize(), 2);
  EXPECT_EQ(h.Boeden[0]->Angrenzung, DBoden::kErdreich);
  EXPECT_EQ(h.Boeden[1]->Ebene.Code, 3010001);
  // Net area: the surface less the partial area and the window.
  EXPECT_DOUBLE_EQ(h.Boeden[0]->Flaeche, 44.0);
  EXPECT_DOUBLE_EQ(h.Boeden[1]->Flaeche, 15.0);
}
