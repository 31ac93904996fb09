/*
 * Draws small buildings with C3DView in a real GL context and judges the result by pixel colours,
 * display lists, camera values and the window title. Most tests use a fixture that owns a building
 * with one roof face and hands it to the view through a callback; the middle pixel then shows
 * either the face or the white background. Grabbing the picture paints the view, and that paint
 * builds the display list or reuses it. A test that changes the building after a successful build
 * therefore sets ModellGeaendert before it grabs again, or it would see the old picture.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "graphics/C3DView.h"
#include "model/Haus.h"
#include "model/Zone.h"
#include "graphics2d/GLUmgebung.h"

namespace {

// The corners are kept in the order given and all three codes get the same value. The caller owns
// the face until it is added to a building.
std::unique_ptr<Plane> Flaeche(std::int32_t code, Punkt3D a, Punkt3D b, Punkt3D c, Punkt3D d) {
  auto p = std::make_unique<Plane>();
  p->Ecken = {a, b, c, d};
  p->Code = p->Traegercode = p->Ursprungscode = code;
  return p;
}

// A view of a building of its own in the 3D phase: one horizontal roof face over the whole
// grid at the height of the scene centre, so that it fills the middle of the picture.
struct Ansicht3D {
  // Declared before the view, so it still exists while the view is being destroyed.
  Haus haus;
  std::unique_ptr<C3DView> view;

  explicit Ansicht3D(int modus = 0, int w = 300, int h = 300, QWidget* parent = nullptr) {
    haus.Phase = 15;
    haus.Flaechen.Add(Flaeche(9000000, {0, 4, 0}, {20, 4, 0}, {20, 4, 20}, {0, 4, 20}));
    view = std::make_unique<C3DView>(parent, modus);
    // The callback holds this, so the fixture has to stay at the address where it was constructed.
    view->SetHausQuelle([this] { return &haus; });
    // Only the surface: the overlays would cross the middle.
    view->Anzeige().nordpfeil = false;
    view->Anzeige().kanten = false;
    view->resize(w, h);
    // The copy (mode 1) is brought up by CreateAnsicht, the input view by an ordinary show().
    if (modus == 1) {
      view->CreateAnsicht();
    } else {
      view->show();
    }
    // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  // Every call paints the view anew, which is also how a changed building takes effect in these
  // tests.
  QColor Mitte() {
    const QImage bild = view->grabFramebuffer();
    return bild.pixelColor(bild.width() / 2, bild.height() / 2);
  }
  QColor Ecke() { return view->grabFramebuffer().pixelColor(2, 2); }
  // The move is built by hand so that it reports the left button as held and carries the
  // modifiers, whatever the real pointer is doing.
  void Ziehen(QPoint von, QPoint nach, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::mousePress(view.get(), Qt::LeftButton, mod, von);
    QMouseEvent ev(QEvent::MouseMove, nach, view->mapToGlobal(nach), Qt::NoButton,
                   Qt::LeftButton, mod);
    QApplication::sendEvent(view.get(), &ev);
    QTest::mouseRelease(view.get(), Qt::LeftButton, mod, nach);
  }
};

// The margin up to 255 leaves room for rounding in the drawing.
bool IstWeiss(const QColor& c) { return c.red() > 250 && c.green() > 250 && c.blue() > 250; }

}  // namespace

TEST(C3DView, ZeigtDachflaecheHellrotNurBeiBeheiztemDachraum) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  const QColor c = a.Mitte();
  EXPECT_TRUE(a.view->IsListeGebaut());
  // Light red under the ambient light alone.
  EXPECT_GT(c.red(), c.green() + 40) << c.name().toStdString();
  EXPECT_NEAR(c.green(), c.blue(), 4);
  EXPECT_TRUE(IstWeiss(a.Ecke()));
  // The paint that built the list leaves the request for a rebuild at 0.
  EXPECT_EQ(a.haus.ModellGeaendert, 0);

  a.haus.DachraumBeheizt = 0;
  EXPECT_FALSE(IstWeiss(a.Mitte()));  // the list is kept until the building asks for a rebuild
  a.haus.ModellGeaendert = 1;
  EXPECT_TRUE(IstWeiss(a.Mitte()));
}

TEST(C3DView, ZeichnetVorDemDreiDPhaseUndOhneFlaechenNichts) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  EXPECT_FALSE(IstWeiss(a.Mitte()));
  a.haus.Phase = 14;
  a.haus.ModellGeaendert = 1;
  EXPECT_TRUE(IstWeiss(a.Mitte()));
  // Before the 3D phase the building is not even looked at.
  EXPECT_EQ(a.haus.ModellGeaendert, 1);
  // The request set above is still pending, so the next paint does not fall back on the list from
  // the first check.
  a.haus.Phase = 15;
  a.haus.Flaechen.RemoveAll();
  EXPECT_TRUE(IstWeiss(a.Mitte()));
  EXPECT_FALSE(a.view->IsListeGebaut());
  // Without surfaces the list is built again at every paint.
  a.haus.Flaechen.Add(Flaeche(9000000, {0, 4, 0}, {20, 4, 0}, {20, 4, 20}, {0, 4, 20}));
  EXPECT_FALSE(IstWeiss(a.Mitte()));
  EXPECT_TRUE(a.view->IsListeGebaut());
}

TEST(C3DView, BodenUmrissWirdSchwarzGezeichnet) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  a.haus.Flaechen.RemoveAll();
  // With no surface at all nothing would be drawn. This one has all its corners in one point and
  // covers no pixel, so only the zone's outline can colour the middle.
  a.haus.Flaechen.Add(Flaeche(4000000, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}));
  // A concave outline round the grid centre; the basement height puts it at the centre.
  Zone& z = *a.haus.Zonen[0];
  z.Kellerhoehe = 4;
  // The point (10, 12) cuts a notch into the upper side. At x = 10 the area runs from 2 to 12, so
  // the grid centre (10, 10) is still inside.
  for (Punkt2D p : {Punkt2D(2, 2), Punkt2D(18, 2), Punkt2D(18, 18), Punkt2D(10, 12), Punkt2D(2, 18)}) {
    z.Umriss.Add(p);
  }
  a.haus.ModellGeaendert = 1;
  const QColor c = a.Mitte();
  EXPECT_LT(c.red() + c.green() + c.blue(), 30) << c.name().toStdString();
  // Switching the floors off needs a rebuild too, as a list once built is reused.
  a.view->Anzeige().boeden = false;
  a.haus.ModellGeaendert = 1;
  EXPECT_TRUE(IstWeiss(a.Mitte()));
}

TEST(C3DView, AnsichtsKopieHatIhreEigeneListe) {
  ZAVI_BRAUCHT_GL();
  // Declared before the copy, so the copy's view is destroyed first and the parent does not delete
  // it a second time.
  QWidget eltern;
  eltern.resize(300, 300);
  eltern.show();
  Ansicht3D eingabe;
  Ansicht3D kopie(1, 300, 300, &eltern);
  EXPECT_EQ(kopie.view->parentWidget(), &eltern);
  EXPECT_EQ(kopie.view->windowTitle(), QStringLiteral("3D Ansicht"));
  EXPECT_FALSE(IstWeiss(eingabe.Mitte()));
  EXPECT_FALSE(IstWeiss(kopie.Mitte()));
  EXPECT_EQ(eingabe.view->GetListennummer(), 1);
  EXPECT_EQ(kopie.view->GetListennummer(), 2);
  // glIsList answers for the context that is current, so each view's own context is made current
  // before its list is asked for.
  kopie.view->makeCurrent();
  EXPECT_TRUE(glIsList(2));
  kopie.view->doneCurrent();
  eingabe.view->makeCurrent();
  EXPECT_TRUE(glIsList(1));
  eingabe.view->doneCurrent();
}

TEST(C3DView, MausDrehtNurMitDerLinkenTasteAllein) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  const QImage vorher = a.view->grabFramebuffer();
  // 41 pixels to the right and 10 up. The angles reached here, 80 and 55, have to survive the
  // drags with Shift and Ctrl below.
  a.Ziehen(QPoint(100, 100), QPoint(141, 90));
  EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungY, 80);
  EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungX, 55);
  EXPECT_NE(a.view->grabFramebuffer(), vorher);
  for (Qt::KeyboardModifiers mod : {Qt::ShiftModifier, Qt::ControlModifier}) {
    a.Ziehen(QPoint(100, 100), QPoint(160, 160), mod);
    EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungY, 80);
    EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungX, 55);
  }
}

TEST(C3DView, BildTastenZoomen) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  const double basis = a.view->Kamera().BasisAugabstand;
  EXPECT_DOUBLE_EQ(basis, 200);
  QTest::keyClick(a.view.get(), Qt::Key_PageUp);
  // 200 * 0.9 = 180: one key press takes a tenth off the base distance.
  EXPECT_DOUBLE_EQ(a.view->Kamera().Augabstand, basis * 0.9);
  // Far more presses than needed, to show that the zoom stops at 0.5 and, on the way back, at 2.0,
  // where the distance is 2.0 * 200 = 400.
  for (int i = 0; i < 10; ++i) QTest::keyClick(a.view.get(), Qt::Key_PageUp);
  EXPECT_DOUBLE_EQ(a.view->Kamera().Zoom, 0.5);
  for (int i = 0; i < 20; ++i) QTest::keyClick(a.view.get(), Qt::Key_PageDown);
  EXPECT_DOUBLE_EQ(a.view->Kamera().Zoom, 2.0);
  EXPECT_DOUBLE_EQ(a.view->Kamera().Augabstand, 400);
}

TEST(C3DView, ZeigenNummeriertDieElementeNurInDerEingabeansicht) {
  ZAVI_BRAUCHT_GL();
  for (int modus : {0, 1}) {
    SCOPED_TRACE(modus);
    QWidget eltern;
    Haus haus;
    haus.Phase = 15;
    for (int i = 0; i < 3; ++i) haus.Waende.Add(std::make_unique<DWand>());
    haus.Fenster.Add(std::make_unique<DFenster>());
    C3DView view(&eltern, modus);
    view.SetHausQuelle([&] { return &haus; });
    eltern.show();
    // There is no wait for the window here: the numbers have to be in place as soon as the call
    // returns.
    if (modus == 1) view.CreateAnsicht(); else view.show();
    // In the input view walls and windows each count from 1, so the three walls get 1 to 3 and the
    // only window gets 1. In the copy every number stays 0.
    const int n = modus == 0 ? 1 : 0;
    EXPECT_EQ(haus.Waende[0]->Nummer, 0 + n);
    EXPECT_EQ(haus.Waende[2]->Nummer, modus == 0 ? 3 : 0);
    EXPECT_EQ(haus.Fenster[0]->Nummer, n);
  }
}

TEST(C3DView, GLFehleranzeigeImFenstertitel) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  // The display writes into the title, so a known title shows that a paint leaves it alone until
  // the display is switched on.
  a.view->setWindowTitle(QStringLiteral("vorher"));
  a.view->grabFramebuffer();
  EXPECT_EQ(a.view->windowTitle(), QStringLiteral("vorher"));
  a.view->SetGLFehleranzeige(true);
  a.view->grabFramebuffer();
  EXPECT_EQ(a.view->windowTitle(), QStringLiteral("OpenGL im grünen Bereich"));
}
