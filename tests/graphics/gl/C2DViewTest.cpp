#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/C2DEingabemodus.h"
#include "graphics/C2DView.h"
#include "graphics/Eingabeanzeige.h"
#include "graphics/core/CDachEingabe.h"
#include "graphics/core/Grafikeingabe.h"
#include "graphics/gl/Ansichtsrahmen.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Zone.h"
#include "platform/gui/Fenster.h"

namespace {

struct Anzeige : Eingabeanzeige {
  std::map<int, std::string> texte;
  int gelesen = 0;
  void SetAnzeige(int id, const std::string& text) override { texte[id] = text; }
  void LeseAnzeige() override { ++gelesen; }
};

// A view over a building of its own, shown at the given size.
struct Ansicht {
  Haus haus;
  Ansichtsrahmen rahmen;
  std::unique_ptr<C2DView> view;

  explicit Ansicht(C2DEingabe::Ansichtsart art = C2DEingabe::Ansichtsart::Eingabe, int w = 400, int h = 400,
                   QWidget* parent = nullptr) {
    haus.Phase = Eingabephase::kGrundriss;
    rahmen.haus = &haus;
    view = std::make_unique<C2DView>(parent, art, &rahmen);
    view->resize(w, h);
    if (art == C2DEingabe::Ansichtsart::Anzeige) {
      view->CreateAnsicht();
    } else {
      view->show();
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }

  QPoint Pixel(double x, double y) {
    Punkt2D p(x, y);
    view->ModelToWindow(p);
    return QPoint(qRound(p.x), qRound(p.y));
  }
  // Sent directly: a test move through the pointer would arrive at the X server's pace.
  void Bewegen(double x, double y) {
    const QPointF p = Pixel(x, y);
    QMouseEvent ev(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &ev);
  }
  void Klick(double x, double y, Qt::MouseButton knopf = Qt::LeftButton) {
    Bewegen(x, y);
    QTest::mouseClick(view.get(), knopf, Qt::NoModifier, Pixel(x, y));
  }
  void Doppelklick(double x, double y) {
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, Pixel(x, y));
  }
  void Rechteck() {
    Klick(2, 2);
    Klick(2, 8);
    Klick(9, 8);
    Klick(9, 2);
    Doppelklick(9, 2);
  }
  QColor Farbe(double x, double y) {
    const QImage bild = view->grabFramebuffer();
    const QPoint p = Pixel(x, y);
    return bild.pixelColor(p);
  }
  // Whether a pixel within two of the model point is strongly red (lines on a pixel border
  // may fall on either side).
  bool Rot(double x, double y, int gruenMax) {
    const QImage bild = view->grabFramebuffer();
    const QPoint p = Pixel(x, y);
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const QPoint q = p + QPoint(dx, dy);
        if (!bild.rect().contains(q)) continue;
        const QColor c = bild.pixelColor(q);
        if (c.red() > 200 && c.green() < gruenMax && c.blue() < gruenMax) return true;
      }
    }
    return false;
  }
  // The darkest grey in a few pixels around the model point.
  int Dunkelstes(double x, double y) {
    const QImage bild = view->grabFramebuffer();
    const QPoint p = Pixel(x, y);
    int grau = 255;
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const QPoint q = p + QPoint(dx, dy);
        if (bild.rect().contains(q)) grau = std::min(grau, qGray(bild.pixel(q)));
      }
    }
    return grau;
  }
};

}  // namespace

TEST(C2DView, FensterUndModellStimmenMitDerProjektionUeberein) {
  ZAVI_BRAUCHT_GL();
  Ansicht a(C2DEingabe::Ansichtsart::Eingabe, 600, 300);
  const C2DEingabe& e = a.view->Eingabe();
  EXPECT_DOUBLE_EQ(e.Aspekt, 2.0);
  Punkt2D p(300, 150);
  a.view->WindowToModel(p, false);
  EXPECT_NEAR(p.x, 20.0, 1e-4);
  EXPECT_NEAR(p.y, 10.0, 1e-4);
  Punkt2D q(61, 299);
  a.view->WindowToModel(q, true);
  EXPECT_NEAR(q.x, 4.1, 1e-9);
  EXPECT_NEAR(q.y, 0.1, 1e-9);
  Punkt2D w(5, 15);
  a.view->ModelToWindow(w);
  EXPECT_NEAR(w.x, 75, 1e-3);
  EXPECT_NEAR(w.y, 75, 1e-3);
}

TEST(C2DView, GrundrissMitDerMausGezeichnet) {
  ZAVI_BRAUCHT_GL();
  Ansicht a;
  Anzeige anzeige;
  a.view->SetEingabeanzeige(&anzeige);
  a.Klick(2, 2);
  a.Bewegen(2, 5);
  EXPECT_EQ(anzeige.texte[C2DEingabe::kMausX], "2,00");
  EXPECT_EQ(anzeige.texte[C2DEingabe::kMausY], "5,00");
  EXPECT_EQ(anzeige.texte[C2DEingabe::kLinienlaenge], "3,00");
  EXPECT_EQ(anzeige.texte[C2DEingabe::kYVersatz], "3,00");
  EXPECT_GT(anzeige.gelesen, 0);
  // While drawing, the closing edge is drawn grey, the others black.
  a.Klick(2, 8);
  a.Klick(9, 8);
  a.Bewegen(9, 2);
  EXPECT_LT(a.Dunkelstes(2, 5), 40);
  const int schluss = a.Dunkelstes(5.5, 2);
  EXPECT_GT(schluss, 100);
  EXPECT_LT(schluss, 160);
  a.Klick(9, 2);
  a.Doppelklick(9, 2);

  const Punkt2DArray& u = a.haus.Zonen[0]->Umriss;
  ASSERT_EQ(u.GetSize(), 4);
  EXPECT_EQ(u[0], Punkt2D(2, 2));
  EXPECT_EQ(u[2], Punkt2D(9, 8));
  EXPECT_EQ(a.haus.ZonenZaehler, 2);
  EXPECT_EQ(a.haus.Zonen[0]->Geschlossen, Zone::kGeschlossen);
  EXPECT_GE(a.rahmen.geaendert, 5);  // every press and the double click
  const int geaendert = a.rahmen.geaendert;
  // Closed: every edge black, the inside white.
  EXPECT_LT(a.Dunkelstes(5.5, 2), 40);
  EXPECT_EQ(a.Farbe(5.25, 5.25), QColor(Qt::white));

  // The right button reopens the outline.
  a.Klick(4, 4, Qt::RightButton);
  EXPECT_EQ(a.haus.ZonenZaehler, 1);
  EXPECT_EQ(a.view->Eingabe().Zeichnen, 1);
  EXPECT_EQ(a.rahmen.geaendert, geaendert + 1);
}

TEST(C2DView, RasterUndKreuzungsmarker) {
  ZAVI_BRAUCHT_GL();
  Ansicht a;
  // Solid grid lines every metre, light grey.
  const int raster = a.Dunkelstes(1, 5.25);
  EXPECT_GT(raster, 190);
  EXPECT_LT(raster, 215);
  a.Klick(2, 2);
  a.Klick(10, 2);
  a.Klick(10, 8);
  a.Klick(6, 8);
  a.Bewegen(6, 0.5);
  ASSERT_NE(a.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
  EXPECT_TRUE(a.Rot(4, 2, 60));
  EXPECT_FALSE(a.Rot(4, 8, 60));
}

TEST(C2DView, AusserhalbUndSelbstkreuzungWerdenGesagtUndGezeigt) {
  ZAVI_BRAUCHT_GL();
  Ansicht a(C2DEingabe::Ansichtsart::Eingabe, 600, 400);
  const QStatusBar& status = *a.rahmen.leiste;
  auto sagt = [&](Grundrissergebnis e) {
    return status.currentMessage() == QString::fromStdString(C2DEingabe::Hinweis(e));
  };
  // The drawing area is 20 m wide; the view beyond it is shaded.
  EXPECT_EQ(a.Farbe(5.25, 5.25), QColor(Qt::white));
  const int aussen = qGray(a.Farbe(25.25, 5.25).rgb());
  EXPECT_GT(aussen, 200);
  EXPECT_LT(aussen, 245);
  a.Klick(25, 5);
  EXPECT_TRUE(a.haus.Zonen[0]->Umriss.IsEmpty());
  EXPECT_TRUE(sagt(Grundrissergebnis::Ausserhalb));
  // Inside, the guidance of the phase comes back.
  a.Klick(2, 2);
  EXPECT_EQ(status.currentMessage(), QString::fromStdString(Grafikeingabe::Hinweistext(8)));

  // A bow-tie closed by a click on its first corner: refused, both crossing edges red.
  for (const Punkt2D& p : {Punkt2D(10, 2), Punkt2D(2, 10), Punkt2D(10, 10), Punkt2D(2.1, 2.2)}) a.Klick(p.x, p.y);
  EXPECT_EQ(a.haus.ZonenZaehler, 1);
  EXPECT_EQ(a.haus.Zonen[0]->Geschlossen, Zone::kOffen);
  EXPECT_TRUE(sagt(Grundrissergebnis::Selbstkreuzung));
  EXPECT_TRUE(a.Rot(4, 8, 60));
  EXPECT_TRUE(a.Rot(8, 8, 60));
  EXPECT_TRUE(a.Rot(6, 6, 60));
  EXPECT_FALSE(a.Rot(6, 2, 60));
  // A double click does not close it either; the right button goes on drawing.
  a.Doppelklick(2, 2);
  EXPECT_EQ(a.haus.ZonenZaehler, 1);
  a.Klick(5, 5, Qt::RightButton);
  EXPECT_EQ(a.view->Eingabe().Zeichnen, 1);
  EXPECT_FALSE(a.Rot(8, 8, 60));
}

TEST(C2DView, HoehenschnittUndHervorgehobeneZone) {
  ZAVI_BRAUCHT_GL();
  Ansicht a;
  a.Rechteck();
  a.haus.Phase = Eingabephase::kHoehen;
  a.view->HighlightZone(0);
  // The section: the ridge at the top middle in light red, no outlines.
  EXPECT_TRUE(a.Rot(10, 19, 150));
  EXPECT_EQ(a.Farbe(9, 5), QColor(Qt::white));
  EXPECT_EQ(a.view->Eingabe().HervorgehobeneZone, 0);
  // Any other phase drops the highlighted zone at the next paint.
  a.haus.Phase = Eingabephase::kNordrichtung;
  a.view->grabFramebuffer();
  EXPECT_EQ(a.view->Eingabe().HervorgehobeneZone, -1);
}

TEST(C2DView, AnzeigekopieZeigtDenGrundrissUndNimmtKeineEingabe) {
  ZAVI_BRAUCHT_GL();
  QWidget eltern;
  eltern.resize(400, 400);
  eltern.show();
  Ansicht a(C2DEingabe::Ansichtsart::Anzeige, 300, 300, &eltern);
  EXPECT_EQ(a.view->parentWidget(), &eltern);
  EXPECT_EQ(GetControlId(a.view.get()), C2DView::kAnsichtId);
  EXPECT_EQ(a.view->windowTitle(), QStringLiteral("2D Ansicht"));
  Punkt2DArray& u = a.haus.Zonen[0]->Umriss;
  for (Punkt2D p : {Punkt2D(2, 2), Punkt2D(2, 8), Punkt2D(9, 8), Punkt2D(9, 2)}) u.Add(p);
  a.haus.Zonen[0]->Geschlossen = Zone::kGeschlossen;
  a.haus.Phase = Eingabephase::kHoehen;
  a.Klick(5, 5);
  a.Klick(5, 5, Qt::RightButton);
  EXPECT_EQ(a.rahmen.geaendert, 0);
  EXPECT_EQ(u.GetSize(), 4);
  // The floor plan, without the grid (on a grid line above the plan), whatever the phase.
  EXPECT_LT(a.Dunkelstes(2, 5), 40);
  EXPECT_EQ(a.Farbe(5, 8.5), QColor(Qt::white));
}

TEST(C2DView, DieEingabeansichtIstDieAnsichtDerDaecher) {
  ZAVI_BRAUCHT_GL();
  Haus haus;
  haus.Daecher.Add(std::make_unique<CDach>(CDach::Satteldach));
  haus.Daecher.Add(std::make_unique<CDach>(CDach::Walmdach));
  // Made without an application: no building, nothing bound, nothing drawn or done.
  Ansichtsrahmen rahmen;
  C2DView eingabe(nullptr, C2DEingabe::Ansichtsart::Eingabe, &rahmen);
  eingabe.resize(100, 100);
  eingabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&eingabe));
  eingabe.grabFramebuffer();
  QTest::mouseClick(&eingabe, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_EQ(eingabe.Eingabe().AktDach, nullptr);
  EXPECT_FALSE(haus.Daecher[0]->HasPunkte());

  rahmen.haus = &haus;
  eingabe.VergissAktDach();
  EXPECT_EQ(eingabe.Dacheingabe(*haus.Daecher[0]).View(), &eingabe);
  EXPECT_EQ(eingabe.Dacheingabe(*haus.Daecher[1]).View(), &eingabe);
  // The display-only copy is never a roof's view.
  C2DView kopie(nullptr, C2DEingabe::Ansichtsart::Anzeige, &rahmen);
  kopie.VergissAktDach();
  EXPECT_EQ(kopie.Dacheingabe(*haus.Daecher[0]).View(), nullptr);
  EXPECT_EQ(eingabe.Dacheingabe(*haus.Daecher[0]).View(), &eingabe);
}

TEST(C2DView, EinDachDerDachphaseFaengtSichUeberDieAnsichtAmGrundriss) {
  ZAVI_BRAUCHT_GL();
  Ansicht a;
  a.Rechteck();
  a.haus.Phase = Eingabephase::kDachumrisse;
  auto neu = std::make_unique<CDach>(CDach::Satteldach);
  neu->SetHaus(&a.haus);
  CDach* dach = neu.get();
  a.haus.Daecher.Add(std::move(neu));
  // As after opening a document with that roof.
  a.view->VergissAktDach();
  CDachEingabe(*dach).StartEingabe();
  a.view->Eingabe().AktDach = dach;
  // Pressed beside a corner of the outline, the roof's first corner lands on the corner: only
  // the view knows the outline to snap to.
  a.Bewegen(2.2, 2.2);
  QTest::mousePress(a.view.get(), Qt::LeftButton, Qt::NoModifier, a.Pixel(2.2, 2.2));
  ASSERT_TRUE(dach->HasPunkte());
  EXPECT_EQ(dach->Punkte[0], Punkt2D(2, 2));
  QTest::mouseRelease(a.view.get(), Qt::LeftButton, Qt::NoModifier, a.Pixel(2.2, 2.2));
}

TEST(C2DView, JedeEingabephaseHatIhrenModusUndEinPhasenwechselWechseltIhn) {
  ZAVI_BRAUCHT_GL();
  Ansicht a;
  // Only the four input phases take clicks of their own; walking up and down again checks
  // that every change of phase picks anew.
  for (int schritt = 0; schritt < 2; ++schritt) {
    for (int i = 0; i <= 19; ++i) {
      a.haus.Phase = schritt == 0 ? i : 19 - i;
      const C2DEingabemodus* modus = a.view->Eingabemodus(a.haus);
      const bool eigener = a.haus.Phase == Eingabephase::kGrundriss ||
                           a.haus.Phase == Eingabephase::kNordrichtung ||
                           a.haus.Phase == Eingabephase::kDachumrisse || a.haus.Phase == Eingabephase::kGaube;
      ASSERT_EQ(modus != nullptr, eigener) << "Phase " << a.haus.Phase;
      if (modus) {
        EXPECT_EQ(modus->Phase(), a.haus.Phase);
      }
    }
  }
  // The same click after a phase change goes to the new mode: a corner in the floor plan,
  // the north arrow in the north phase, nothing but a change in the heights phase.
  a.haus.Phase = Eingabephase::kGrundriss;
  a.Klick(3, 3);
  const int punkte = a.haus.Zonen[0]->Umriss.GetSize();
  EXPECT_GT(punkte, 0);
  a.haus.Phase = Eingabephase::kNordrichtung;
  const double vorher = a.haus.Nordwinkel;
  a.Klick(3, 9);
  EXPECT_EQ(a.haus.Zonen[0]->Umriss.GetSize(), punkte);
  EXPECT_NE(a.haus.Nordwinkel, vorher);
  a.haus.Phase = Eingabephase::kHoehen;
  const int geaendert = a.rahmen.geaendert;
  a.Klick(6, 6);
  EXPECT_EQ(a.rahmen.geaendert, geaendert + 1);
  EXPECT_EQ(a.haus.Zonen[0]->Umriss.GetSize(), punkte);
  // The display-only copy has no mode in any phase.
  Ansicht kopie(C2DEingabe::Ansichtsart::Anzeige);
  kopie.haus.Phase = Eingabephase::kGrundriss;
  EXPECT_EQ(kopie.view->Eingabemodus(kopie.haus), nullptr);
}
