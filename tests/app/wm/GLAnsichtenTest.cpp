// The 2D and 3D views as the user sees them on the screen, after each step that shows them: a
// view that is shown, moved or given another building draws at once, not only after the window
// was resized.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/core/Eingabephasen.h"
#include "app/wm/Desktop.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "model/ElementCode.h"
#include "model/Phase.h"
#include "platform/gui/Fenster.h"

namespace {

// What the screen shows of the widget: the window system's picture of its window, not one the
// widget draws for the asking.
QImage AufDemSchirm(QWidget* w) {
  QWidget* fenster = w->window();
  const QPoint o = w->mapTo(fenster, QPoint(0, 0));
  return fenster->screen()->grabWindow(fenster->winId(), o.x(), o.y(), w->width(), w->height()).toImage();
}

// Sampled pixels that are neither the white ground nor the black of an undrawn picture.
int Gemalt(const QImage& bild) {
  int n = 0;
  for (int y = 0; y < bild.height(); y += 4) {
    for (int x = 0; x < bild.width(); x += 4) {
      const QColor c = bild.pixelColor(x, y);
      n += c != QColor(Qt::white) && c != QColor(Qt::black);
    }
  }
  return n;
}

// Sampled pixels of a colour of the views' pictures.
int Pixel(const QImage& bild, bool (*farbe)(const QColor&)) {
  int n = 0;
  for (int y = 0; y < bild.height(); y += 2) {
    for (int x = 0; x < bild.width(); x += 2) n += farbe(bild.pixelColor(x, y));
  }
  return n;
}
// The north arrow's blue.
bool Nordpfeil(const QColor& c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; }
// The grey of the grid, under the plan and the roofs.
bool Raster(const QColor& c) {
  return c.red() == c.green() && c.green() == c.blue() && std::abs(c.red() - 204) < 4;
}
// The red of the storeys in the section of the heights.
bool Geschoss(const QColor& c) {
  return c.red() > 240 && std::abs(c.green() - 102) < 8 && std::abs(c.blue() - 102) < 8;
}

// Sampled pixels of the dormer's front wall, light blue (0.6, 0.6, 1), in the dormer view.
int Frontwand(const QImage& bild) {
  return Pixel(bild, [](const QColor& c) {
    return c.blue() > 240 && std::abs(c.red() - 153) < 8 && std::abs(c.green() - 153) < 8;
  });
}

// Sampled pixels of the building on the outermost pixels of the picture: neither the white
// ground nor the blue of the north arrow, which reaches out of the view.
int AmRand(const QImage& bild) {
  int n = 0;
  const int w = bild.width(), h = bild.height();
  auto gebaeude = [&](int x, int y) {
    const QColor c = bild.pixelColor(x, y);
    return c != QColor(Qt::white) && !Nordpfeil(c);
  };
  for (int i = 0; i < 3; ++i) {
    for (int x = 0; x < w; ++x) n += gebaeude(x, i) + gebaeude(x, h - 1 - i);
    for (int y = 0; y < h; ++y) n += gebaeude(i, y) + gebaeude(w - 1 - i, y);
  }
  return n;
}

// An 18 m x 9 m house under a gable roof, two storeys over a basement, drawn into a corner
// of the 20 m grid, in the roof phase.
void LangesHaus(Haus& haus) {
  Satteldachhaus(haus);
  Zone& z = *haus.Zonen[0];
  z.Umriss.RemoveAll();
  for (const Punkt2D& q : {Punkt2D{1, 10}, Punkt2D{1, 19}, Punkt2D{19, 19}, Punkt2D{19, 10}}) z.Umriss.Add(q);
  CDach& d = *haus.Daecher[0];
  d.Ausdehnung = Punkt2D(18, 9);
  d.Punkte[0] = Punkt2D(1, 10);
  d.BuildDachkoerper();
  d.SetFirstvektoren(false);
  d.BuildFlaechen2D();
}

struct Desktop {
  explicit Desktop(void (*gebaeude)(Haus&) = Satteldachhaus) {
    EXPECT_TRUE(p.Start());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f()));
    gebaeude(*p.Gebaeude());
    f()->SetupPhase();
  }
  CMainFrame* f() const { return p.Rahmen(); }
  Haus& haus() const { return *p.Gebaeude(); }
  C2DView* v2() const { return f()->Ansicht2D(); }
  C3DView* v3() const { return f()->Ansicht3D(); }
  CEingabeassistentDlg* assistent() const { return CMainFrameTestzugang(f()).Eingabeassistent(); }

  // The view, shown, draws its picture on the screen without further help.
  static bool Zeigt(QWidget* v, const std::function<bool(const QImage&)>& bild) {
    return v && WarteBis([&] { return v->isVisible() && bild(AufDemSchirm(v)); });
  }
  static bool ZeigtBild(QWidget* v) {
    return Zeigt(v, [](const QImage& b) { return Gemalt(b) > b.width() * b.height() / 16 / 50; });
  }
  static bool ZeigtGaube(QWidget* v) {
    return Zeigt(v, [](const QImage& b) { return Frontwand(b) > 20; });
  }

  // The 3D phase, with its panel and its guidance text.
  void Erwarte3D() const {
    EXPECT_EQ(haus().Phase, Eingabephase::k3D);
    EXPECT_TRUE(v3()->isVisible());
    EXPECT_FALSE(v2()->isVisible());
    EXPECT_TRUE(assistent()->isVisible());
    EXPECT_EQ(assistent()->windowTitle(), QStringLiteral("3D-Editiermodus"));
    EXPECT_EQ(f()->statusBar()->currentMessage().toStdString(), Eingabephasen::Hinweistext(Eingabephase::k3D));
    EXPECT_TRUE(ZeigtBild(v3())) << "the 3D view shows nothing";
  }

  // "Gaube plazieren" from the popup menu of a roof face other than ausser; its code.
  std::int32_t Plaziere(std::int32_t ausser = -1) {
    QPoint punkt(-1, -1);
    std::int32_t code = -1;
    for (int y = 0; y < v3()->height() && punkt.x() < 0; y += 6) {
      for (int x = 0; x < v3()->width(); x += 6) {
        code = v3()->Waehle(x, y);
        if (ElementCode::GetBand(code) == ElementCode::BandDachflaeche && code != ausser) {
          punkt = QPoint(x, y);
          break;
        }
      }
    }
    if (punkt.x() < 0) {
      ADD_FAILURE() << "no roof face in view";
      return -1;
    }
    v3()->OnContextMenu(punkt, v3()->mapToGlobal(punkt));
    QMenu* menu = v3()->Kontextmenue();
    if (!menu) {
      ADD_FAILURE() << "no popup menu";
      return -1;
    }
    for (QAction* a : menu->actions()) {
      if (a->text() == QStringLiteral("Gaube plazieren")) a->trigger();
    }
    menu->close();
    WarteBis([&] { return haus().Phase == Eingabephase::kGaube; }, 1000);
    return code;
  }

  Programm p{{}, Arbeitsbereich()};
  SkriptDialoge dialoge;
};

}  // namespace

TEST(GLAnsichten, EachViewDrawsOnTheScreenWhenItIsShown) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  Desktop s;
  ASSERT_EQ(s.haus().Phase, Eingabephase::kDachumrisse);
  EXPECT_TRUE(Desktop::ZeigtBild(s.v2())) << "the roof input shows nothing";
  auto weiter3D = [&] {
    s.dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
    QTest::mouseClick(CMainFrameTestzugang(s.f()).Dacheingabe()->GetDlgItem(CDacheingabeDlg::IdWeiter),
                      Qt::LeftButton);
  };
  weiter3D();
  ASSERT_EQ(s.haus().Phase, Eingabephase::k3D);
  s.Erwarte3D();

  // The tool bar shown and hidden again moves the views with the main area, the 2D view while
  // it is hidden; each draws where it is when it shows.
  QToolBar* leiste = s.f()->findChild<QToolBar*>();
  ASSERT_TRUE(leiste);
  const QRect vorher = s.v3()->geometry();
  leiste->show();
  ASSERT_TRUE(WarteBis([&] { return s.v3()->geometry() != vorher; }));
  EXPECT_TRUE(Desktop::ZeigtBild(s.v3())) << "the moved 3D view shows nothing";
  leiste->hide();
  ASSERT_TRUE(WarteBis([&] { return s.v3()->geometry() == vorher; }));
  EXPECT_TRUE(Desktop::ZeigtBild(s.v3()));

  // Back into the 2D input and forward again.
  s.dialoge.Erwarte(CEingabeassistentDlg::TextZurueck3D(), Antwort::Ja);
  QTest::mouseClick(s.assistent()->GetDlgItem(CEingabeassistentDlg::IdZurueck), Qt::LeftButton);
  ASSERT_EQ(s.haus().Phase, Eingabephase::kDachumrisse);
  EXPECT_TRUE(Desktop::ZeigtBild(s.v2())) << "the roof input shows nothing after the 3D phase";
  weiter3D();
  ASSERT_EQ(s.haus().Phase, Eingabephase::k3D);
  s.Erwarte3D();

  // A dormer placed and taken over with the right button: back in the 3D view, the dormer in it.
  const std::int32_t erste = s.Plaziere();
  ASSERT_EQ(s.haus().Phase, Eingabephase::kGaube);
  EXPECT_TRUE(Desktop::ZeigtGaube(s.v2())) << "the dormer view shows no dormer";
  EXPECT_FALSE(s.v3()->isVisible());
  s.dialoge.Erwarte(QStringLiteral("Gaubendaten übernehmen?"), Antwort::Ja);
  QTest::mouseClick(s.v2(), Qt::RightButton, {}, s.v2()->rect().center());
  EXPECT_EQ(s.haus().Gauben.GetSize(), 1);
  s.Erwarte3D();

  // Refused with the right button: the 3D view as it was.
  s.Plaziere(erste);
  ASSERT_EQ(s.haus().Phase, Eingabephase::kGaube);
  EXPECT_TRUE(Desktop::ZeigtGaube(s.v2())) << "the dormer view shows no dormer";
  s.dialoge.Erwarte(QStringLiteral("Gaubendaten übernehmen?"), Antwort::Nein);
  QTest::mouseClick(s.v2(), Qt::RightButton, {}, s.v2()->rect().center());
  EXPECT_EQ(s.haus().Gauben.GetSize(), 1);
  s.Erwarte3D();

  // Left with "Weiter >>" of the panel.
  s.Plaziere(erste);
  ASSERT_EQ(s.haus().Phase, Eingabephase::kGaube);
  EXPECT_TRUE(Desktop::ZeigtGaube(s.v2()));
  s.dialoge.Erwarte(QStringLiteral("Gaubendaten übernehmen?"), Antwort::Ja);
  QTest::mouseClick(s.assistent()->GetDlgItem(CEingabeassistentDlg::IdWeiter), Qt::LeftButton);
  EXPECT_EQ(s.haus().Gauben.GetSize(), 2);
  s.Erwarte3D();
}

TEST(GLAnsichten, The3DViewTakesInTheWholeBuildingWhenItOpensAndWhenItsSizeChanges) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  Desktop s(LangesHaus);
  s.dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  QTest::mouseClick(CMainFrameTestzugang(s.f()).Dacheingabe()->GetDlgItem(CDacheingabeDlg::IdWeiter),
                    Qt::LeftButton);
  ASSERT_EQ(s.haus().Phase, Eingabephase::k3D);
  s.Erwarte3D();
  auto ganz = [&] {
    return WarteBis([&] {
      const QImage bild = AufDemSchirm(s.v3());
      return Gemalt(bild) > bild.width() * bild.height() / 16 / 20 && AmRand(bild) == 0;
    });
  };
  EXPECT_TRUE(ganz()) << "the building runs over the edge of the 3D view at " << s.v3()->width() << " x "
                      << s.v3()->height() << ": " << AmRand(AufDemSchirm(s.v3())) << " pixels";
  // Lower, then narrower than it opened: the building stays whole in the view.
  for (const QSize groesse :
       {QSize(s.f()->width(), s.f()->height() * 2 / 3), QSize(s.f()->width() * 3 / 4, s.f()->height())}) {
    const QSize vorher = s.v3()->size();
    s.f()->resize(groesse);
    ASSERT_TRUE(WarteBis([&] { return s.v3()->size() != vorher; }));
    EXPECT_TRUE(ganz()) << "at " << s.v3()->width() << " x " << s.v3()->height() << ": "
                        << AmRand(AufDemSchirm(s.v3())) << " pixels over the edge";
  }
}

// The main area is taller than wide at every screen size: the input square of the roof input
// stands in its middle, not at its bottom with the upper half of the view left empty.
TEST(GLAnsichten, TheDrawingAreaOfTheRoofInputStandsInTheMiddleOfTheView) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  Desktop s;
  ASSERT_EQ(s.haus().Phase, Eingabephase::kDachumrisse);
  ASSERT_GT(s.v2()->height(), s.v2()->width());
  // Rows of the drawing area: mostly white; the area around it is grey.
  int oben = -1, unten = -1;
  ASSERT_TRUE(WarteBis([&] {
    const QImage bild = AufDemSchirm(s.v2());
    oben = unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
      int weiss = 0;
      for (int x = 0; x < bild.width(); ++x) weiss += bild.pixelColor(x, y) == QColor(Qt::white);
      if (weiss > bild.width() / 3) {
        if (oben < 0) oben = y;
        unten = y;
      }
    }
    return oben >= 0 && std::abs(oben - (bild.height() - 1 - unten)) <= 3;
  })) << "the drawing area spans rows "
      << oben << " to " << unten << " of " << s.v2()->height();
  EXPECT_NEAR(unten - oben + 1, s.v2()->width(), 3);
}

// Each phase of the 2D input draws its own picture as it opens, forwards or back, with no click
// or move of the pointer over the view: the plan with its north arrow, the section of the
// heights, the plan with its roofs.
TEST(GLAnsichten, EachPhaseOfThe2DInputDrawsItsOwnPictureAsItOpens) {
  ZAVI_BRAUCHT_FENSTERMANAGER();
  Desktop s;
  ASSERT_EQ(s.haus().Phase, Eingabephase::kDachumrisse);
  QWidget* hoehen = nullptr;
  auto klick = [&](QWidget* panel, int id) {
    ASSERT_TRUE(panel && panel->isVisible());
    QTest::mouseClick(FindControl(panel, id), Qt::LeftButton);
  };
  struct Schritt {
    const char* wohin;
    std::function<void()> geh;
    int phase;
    bool pfeil, raster, geschosse;
  };
  const Schritt schritte[] = {
      {"back to the heights", [&] { s.f()->PreviousPhase(); }, Eingabephase::kHoehen, false, false, true},
      {"<< Zurück to the north", [&] { klick(hoehen, CHoehenangabenDlg::IdZurueck); }, Eingabephase::kNordrichtung,
       true, true, false},
      {"Weiter >> to the heights", [&] { klick(s.assistent(), CEingabeassistentDlg::IdWeiter); },
       Eingabephase::kHoehen, false, false, true},
      {"Weiter >> to the roofs", [&] { klick(hoehen, CHoehenangabenDlg::IdWeiter); }, Eingabephase::kDachumrisse,
       false, true, false},
  };
  for (const Schritt& schritt : schritte) {
    SCOPED_TRACE(schritt.wohin);
    schritt.geh();
    ASSERT_EQ(s.haus().Phase, schritt.phase);
    hoehen = CMainFrameTestzugang(s.f()).Hoehenangaben();
    QImage bild;
    const bool gezeigt = Desktop::Zeigt(s.v2(), [&](const QImage& b) {
      bild = b;
      return (Pixel(bild, Nordpfeil) > 20) == schritt.pfeil && (Pixel(bild, Raster) > 200) == schritt.raster &&
             (Pixel(bild, Geschoss) > 20) == schritt.geschosse;
    });
    EXPECT_TRUE(gezeigt) << "the screen shows " << Pixel(bild, Nordpfeil) << " pixels of the north arrow, "
                         << Pixel(bild, Raster) << " of the grid, " << Pixel(bild, Geschoss) << " of storeys";
  }
}
