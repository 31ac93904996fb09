// The graphical input as a user walks it: the floor plan drawn with the mouse, north turned by
// dragging, the heights typed into their panel, two roofs drawn and edited, and the step into
// the 3D phase with the building generated from all of it.
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <cmath>

#include "app/CAnsichtDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/core/C3DSzene.h"
#include "model/Dach.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "platform/gui/DatenAustausch.h"
#include "scenario/Szenario.h"

namespace {

// The window pixel of a model point of the 2D view, by the view's own mapping.
QPoint Pixel(C2DView* v, double x, double y) {
  Punkt2D p(x, y);
  v->ModelToWindow(p);
  return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// A mouse move with buttons held, as the window system sends it while dragging.
void Ziehe(QWidget* w, QPoint p, Qt::MouseButtons knoepfe) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, knoepfe, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

QString Wert(QWidget* panel, int id) { return GetFensterText(Szenario::Feld(panel, id)); }

QString Zahl(double v) {
  std::string text;
  FormatZahlAuto(v, text, 2, BenutzerZahlenstil());
  return QString::fromStdString(text);
}

// The pixel of a model point (x, height, y of plan) in a picture of the 3D view with its
// camera: the view's translation and two rotations, then its perspective.
QPoint Pixel3D(const C3DKamera& k, const Punkt3D& modell, int w, int h) {
  const Punkt3D s = k.Szenenpunkt(modell);
  const double ry = k.DrehungY * M_PI / 180, rx = k.DrehungX * M_PI / 180;
  const double x1 = s.x * std::cos(ry) + s.z * std::sin(ry);
  const double z1 = -s.x * std::sin(ry) + s.z * std::cos(ry);
  const double y2 = s.y * std::cos(rx) - z1 * std::sin(rx);
  const double z2 = s.y * std::sin(rx) + z1 * std::cos(rx) - k.Augabstand;
  const double f = 1 / std::tan(C3DKamera::kSichtwinkel / 2 * M_PI / 180);
  const double ndcX = f / C3DKamera::Aspekt(w, h) * x1 / -z2;
  const double ndcY = f * y2 / -z2;
  return QPoint(static_cast<int>((ndcX + 1) / 2 * w), static_cast<int>((1 - ndcY) / 2 * h));
}

bool Hellrot(const QColor& c) { return c.red() > c.green() + 40 && std::abs(c.green() - c.blue()) < 12; }

// Walls whose code lies in a band, in list order.
std::vector<const DWand*> ImBand(const DWandArray& liste, int band) {
  std::vector<const DWand*> out;
  for (const DWand* e : liste) {
    if (e && ElementCode::GetBand(e->Ebene.Code) == band) out.push_back(e);
  }
  return out;
}

}  // namespace

void SzenarioGrafik(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  Haus* haus = s.Gebaeude();
  ASSERT_EQ(s.Phase(), Eingabephase::kGrundriss);
  C2DView* v = f->Ansicht2D();
  CEingabeassistentDlg* assistent = CMainFrameTestzugang(f).Eingabeassistent();
  ASSERT_TRUE(v && assistent);
  EXPECT_TRUE(assistent->isVisible());
  EXPECT_EQ(assistent->windowTitle(), QStringLiteral("Grundrißeingabe"));
  EXPECT_EQ(Wert(assistent, CEingabeassistentDlg::IdLabelA), QStringLiteral("Linienlänge :"));
  // Nothing drawn yet: "Weiter" says so and stays.
  s.dialoge.Erwarte(QString::fromStdString(v->Eingabe().GrundrissFehlt(*haus)));
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), assistent));
  EXPECT_EQ(s.Phase(), Eingabephase::kGrundriss);

  // An L of 12 m x 6 m and 6 m x 6 m (108 m²), corner by corner, closed by a click on the
  // first corner.
  const Punkt2D ecken[] = {{4, 4}, {16, 4}, {16, 10}, {10, 10}, {10, 16}, {4, 16}, {4, 4}};
  for (std::size_t i = 0; i < std::size(ecken); ++i) {
    const QPoint p = Pixel(v, ecken[i].x, ecken[i].y);
    Ziehe(v, p, Qt::NoButton);
    if (i == 1) {
      // The rubber band's length and the mouse position reach the panel while it moves.
      EXPECT_EQ(Wert(assistent, CEingabeassistentDlg::IdWertA), Zahl(12));
      EXPECT_EQ(Wert(assistent, CEingabeassistentDlg::IdWertD), Zahl(16));
      EXPECT_EQ(Wert(assistent, CEingabeassistentDlg::IdWertE), Zahl(4));
    }
    Szenario::KlickeIn(v, p);
  }
  const Zone& zone = *haus->Zonen[0];
  EXPECT_EQ(zone.Geschlossen, Zone::kGeschlossen);
  ASSERT_EQ(zone.Umriss.GetSize(), 6);
  EXPECT_EQ(haus->ZonenZaehler, 2);
  EXPECT_EQ(v->Eingabe().Zeichnen, 0);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), assistent));

  // North: the arrow, pointing up, is dragged round to the right (90 degrees clockwise).
  ASSERT_EQ(s.Phase(), Eingabephase::kNordrichtung);
  EXPECT_EQ(haus->ZonenZaehler, 1);
  EXPECT_EQ(assistent->windowTitle(), QStringLiteral("Geographische Ausrichtung"));
  EXPECT_EQ(Wert(assistent, CEingabeassistentDlg::IdLabelA), QStringLiteral("Winkel :"));
  EXPECT_EQ(Wert(assistent, CEingabeassistentDlg::IdWertA), QStringLiteral("0"));
  Szenario::Druecke(v, Pixel(v, 10, 17));
  Ziehe(v, Pixel(v, 14, 14), Qt::LeftButton);
  EXPECT_NEAR(haus->Nordwinkel, 45, 1);
  Szenario::Loese(v, Pixel(v, 17, 10));
  Szenario::Warte();
  EXPECT_DOUBLE_EQ(haus->Nordwinkel, 0);
  EXPECT_EQ(Wert(assistent, CEingabeassistentDlg::IdWertA), QStringLiteral("90"));
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), assistent));

  // Heights: two full storeys of 2.5 m over a basement of 2.5 m, a roof of 3 m with an attic
  // storey of 2.4 m, no knee wall.
  ASSERT_EQ(s.Phase(), Eingabephase::kHoehen);
  EXPECT_FALSE(assistent->isVisible());
  CHoehenangabenDlg* hoehen = CMainFrameTestzugang(f).Hoehenangaben();
  ASSERT_TRUE(hoehen && hoehen->isVisible());
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Höhenangaben"));
  const std::pair<int, double> werte[] = {
      {CHoehenangabenDlg::IdVollgeschosse, 2}, {CHoehenangabenDlg::IdVollgeschosshoehe, 2.5},
      {CHoehenangabenDlg::IdKellerhoehe, 2.5}, {CHoehenangabenDlg::IdDrempelhoehe, 0},
      {CHoehenangabenDlg::IdDachhoehe, 3},     {CHoehenangabenDlg::IdDachgeschosshoehe, 2.4}};
  QApplication::setActiveWindow(f);
  for (const auto& [id, wert] : werte)
    Szenario::Tippe(Szenario::Feld(hoehen, id), DatenAustausch::FormatDouble(wert));
  // A pitched roof: on to the roofs without a question; the values are in the first zone and
  // the building's defaults.
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), hoehen));
  EXPECT_EQ(zone.Vollgeschosse, 2);
  EXPECT_EQ(haus->Vollgeschosse, 2);
  EXPECT_DOUBLE_EQ(zone.Kellerhoehe, 2.5);
  EXPECT_DOUBLE_EQ(haus->Dachgeschosshoehe, 2.4);
  EXPECT_DOUBLE_EQ(zone.Dachhoehe, 3);

  // Roofs: a gable roof over the 6 m x 6 m wing, its ridge turned to run east-west...
  ASSERT_EQ(s.Phase(), Eingabephase::kDachumrisse);
  CDacheingabeDlg* dach = CMainFrameTestzugang(f).Dacheingabe();
  ASSERT_TRUE(dach && dach->isVisible());
  EXPECT_FALSE(hoehen->isVisible());
  auto* typ = qobject_cast<QComboBox*>(Szenario::Feld(dach, CDacheingabeDlg::IdDachtyp));
  ASSERT_TRUE(typ);
  EXPECT_EQ(typ->currentText(), QStringLiteral("Satteldach"));
  EXPECT_FALSE(Szenario::Feld(dach, CDacheingabeDlg::IdFirstDrehen)->isEnabled());
  auto ziehe = [&](Punkt2D von, Punkt2D nach) {
    Szenario::Druecke(v, Pixel(v, von.x, von.y));
    Ziehe(v, Pixel(v, (von.x + nach.x) / 2, (von.y + nach.y) / 2), Qt::LeftButton);
    Ziehe(v, Pixel(v, nach.x, nach.y), Qt::LeftButton);
    Szenario::Loese(v, Pixel(v, nach.x, nach.y));
    Szenario::Warte();
  };
  // From corner to corner of the wing, so that both snap onto the outline's corners.
  ziehe({4, 16}, {10, 10});
  ASSERT_EQ(haus->Daecher.GetSize(), 1);
  CDach* giebel = haus->Daecher[0];
  EXPECT_TRUE(giebel->IsFertig());
  EXPECT_EQ(giebel->GetTyp(), CDach::Satteldach);
  EXPECT_EQ(dach->GetAktDach(), giebel);

  // The square wing gives a ridge running north-south, through the middle.
  EXPECT_EQ(giebel->Punkte[4], Punkt2D(7, 16));
  EXPECT_EQ(giebel->Punkte[5], Punkt2D(7, 10));
  ASSERT_TRUE(s.Klicke(QStringLiteral("First drehen"), dach));
  EXPECT_EQ(giebel->Punkte[4], Punkt2D(4, 13));
  EXPECT_EQ(giebel->Punkte[5], Punkt2D(10, 13));
  // ... then a hip roof over the 12 m x 6 m wing.
  typ->setCurrentIndex(typ->findText(QStringLiteral("Walmdach")));
  ASSERT_TRUE(s.Klicke(QStringLiteral("Neues Dach hinzufügen"), dach));
  ASSERT_EQ(haus->Daecher.GetSize(), 2);
  ziehe({4, 4}, {16, 10});
  CDach* walm = haus->Daecher[1];
  EXPECT_TRUE(walm->IsFertig());
  EXPECT_EQ(walm->GetTyp(), CDach::Walmdach);
  EXPECT_EQ(walm->Punkte[4], Punkt2D(7, 7));
  EXPECT_EQ(walm->Punkte[5], Punkt2D(13, 7));
  EXPECT_DOUBLE_EQ(walm->GetDachhoehe(), 3);
  EXPECT_DOUBLE_EQ(walm->GetDachgeschosshoehe(), 2.4);

  // A right click on empty ground deletes nothing; on a roof it deletes that roof: here a
  // third one, drawn for it beside the house.
  Szenario::KlickeIn(v, Pixel(v, 18.5, 18.5), Qt::RightButton);
  EXPECT_EQ(haus->Daecher.GetSize(), 2);
  typ->setCurrentIndex(typ->findText(QStringLiteral("Flachdach")));
  ASSERT_TRUE(s.Klicke(QStringLiteral("Neues Dach hinzufügen"), dach));
  ziehe({12, 12}, {17, 17});
  ASSERT_EQ(haus->Daecher.GetSize(), 3);
  EXPECT_TRUE(haus->Daecher[2]->IsFertig());
  Szenario::KlickeIn(v, Pixel(v, 14.5, 14.5), Qt::RightButton);
  ASSERT_EQ(haus->Daecher.GetSize(), 2);
  EXPECT_EQ(haus->Daecher[0], giebel);
  EXPECT_EQ(haus->Daecher[1], walm);
  // The hip roof becomes current again by a click on it.
  Szenario::KlickeIn(v, Pixel(v, 10, 5.5));
  EXPECT_EQ(dach->GetAktDach(), walm);

  // The 2D view's picture: the current roof's faces tinted, the ridges in their colour.
  {
    const QImage bild = v->Bild();
    const qreal dpr = v->devicePixelRatioF();
    auto farbe = [&](double x, double y) {
      const QPoint p = Pixel(v, x, y) * dpr;
      return bild.pixelColor(p);
    };
    // Between the grid's lines (every half metre), which cross the face in front of its tint.
    const QColor flaeche = farbe(10.25, 5.25);
    EXPECT_EQ(flaeche.red(), 255) << flaeche.name().toStdString();
    EXPECT_GT(flaeche.green(), 225);
    EXPECT_LT(flaeche.green(), 252);
    const QColor ausserhalb = farbe(13.25, 13.25);
    EXPECT_EQ(ausserhalb, QColor(Qt::white)) << ausserhalb.name().toStdString();
    // Somewhere on each ridge a pixel of the ridge colour (1, 0.2, 1).
    for (const CDach* d : {giebel, walm}) {
      const Punkt2D m = (d->Punkte[4] + d->Punkte[5]) * 0.5;
      const QPoint p = Pixel(v, m.x, m.y) * dpr;
      bool gefunden = false;
      for (int dy = -2; dy <= 2 && !gefunden; ++dy) {
        const QColor c = bild.pixelColor(p + QPoint(0, dy));
        gefunden = c.red() > 200 && c.blue() > 200 && c.green() < 120;
      }
      EXPECT_TRUE(gefunden) << "ridge of roof type " << d->GetTyp();
    }
  }

  // Into the 3D phase: the roof panel asks, the building is put together.
  s.dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), dach));
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  C3DView* v3 = f->Ansicht3D();
  ASSERT_TRUE(v3);
  EXPECT_TRUE(v3->isVisible());
  EXPECT_FALSE(v->isVisible());
  EXPECT_FALSE(dach->isVisible());
  EXPECT_TRUE(assistent->isVisible());
  EXPECT_EQ(assistent->windowTitle(), QStringLiteral("3D-Editiermodus"));
  // The side bar's page "Grafiken" now offers the building in 3D besides the floor plan.
  CAnsichtDlg* grafiken = CMainFrameTestzugang(f).Ansichtsseite();
  ASSERT_TRUE(grafiken);
  QStringList tabs;
  for (int i = 0; i < grafiken->Tabs()->count(); ++i) tabs << grafiken->Tabs()->tabText(i);
  EXPECT_TRUE(tabs.contains(QStringLiteral("3D-Ansicht"))) << tabs.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(tabs.contains(QStringLiteral("Grundriß")));

  // Storey walls: the six edges of the L on each of the two storeys, 2.5 m high. With north
  // pointing to the right (east of the plan is north), the south edge of the plan faces east.
  struct Wand {
    double flaeche;
    int orientierung;  // 0 N, 2 E, 4 S, 6 W
  };
  const std::vector<Wand> erwartet = {
      {30, 2},  // y = 4, x 4..16, facing -y
      {15, 0},  // x = 16, facing +x
      {15, 6},  // y = 10, x 10..16, facing +y
      {15, 0},  // x = 10, y 10..16, facing +x
      {15, 6},  // y = 16, facing +y
      {30, 4},  // x = 4, facing -x
  };
  const auto waende = ImBand(haus->Waende, ElementCode::BandGeschosswand);
  ASSERT_EQ(waende.size(), 12u);
  std::vector<Wand> gefunden;
  for (const DWand* w : waende) {
    gefunden.push_back({w->Flaeche, w->Ebene.GetOrientierung(haus->Nordwinkel)});
  }
  for (const Wand& e : erwartet) {
    const auto n = std::count_if(gefunden.begin(), gefunden.end(), [&](const Wand& g) {
      return std::fabs(g.flaeche - e.flaeche) < 1e-6 && g.orientierung == e.orientierung;
    });
    EXPECT_EQ(n, e.flaeche == 30 ? 2 : (e.orientierung == 0 || e.orientierung == 6 ? 4 : 2))
        << "walls of " << e.flaeche << " m² facing " << e.orientierung;
  }
  // The unheated basement stands in the model without wall records.
  EXPECT_TRUE(ImBand(haus->Waende, ElementCode::BandKellerwand).empty());

  // Roof faces below the attic storey (2.4 m of the 3 m roof, so 0.8 of each 4.243 m rafter):
  // the gable roof's two 6 m faces 20.4 m², the hip roof's long faces (12 + 7.2) / 2 x 3.394 =
  // 32.6 m² and its ends (6 + 1.2) / 2 x 3.394 = 12.2 m².
  std::vector<double> dachflaechen;
  for (const DSteildach* d : haus->Steildaecher) dachflaechen.push_back(d->Flaeche);
  std::sort(dachflaechen.begin(), dachflaechen.end());
  const std::vector<double> dachErwartet = {12.2, 12.2, 20.4, 20.4, 32.6, 32.6};
  ASSERT_EQ(dachflaechen.size(), dachErwartet.size());
  for (std::size_t i = 0; i < dachErwartet.size(); ++i) EXPECT_NEAR(dachflaechen[i], dachErwartet[i], 0.05);
  // Gable walls: the two ends of the turned gable roof, trapezoids (6 + 1.2) / 2 x 2.4.
  const auto giebelwaende = ImBand(haus->Waende, ElementCode::BandGiebelwand);
  ASSERT_EQ(giebelwaende.size(), 2u);
  for (const DWand* w : giebelwaende) {
    EXPECT_NEAR(w->Flaeche, 8.64, 0.01);
    // East and west ends of the gable roof; with north to the right, they face north and south.
    const int o = w->Ebene.GetOrientierung(haus->Nordwinkel);
    EXPECT_TRUE(o == 0 || o == 4) << o;
  }
  // Top ceilings at the attic storey: 6 x 1.2 over the gable roof, 7.2 x 1.2 over the hip roof.
  std::vector<double> decken;
  for (const DDecke* d : haus->Decken) {
    decken.push_back(d->Flaeche);
  }
  std::sort(decken.begin(), decken.end());
  ASSERT_EQ(decken.size(), 2u);
  EXPECT_NEAR(decken[0], 7.2, 0.01);
  EXPECT_NEAR(decken[1], 8.64, 0.01);

  // Reference area: two storeys of 108 m², the attic of each heated roof with its 2 m section
  // and half of what its 1 m section adds: gable 12 + (24 - 12) / 2, hip 16 + (40 - 16) / 2.
  EXPECT_DOUBLE_EQ(haus->Energiebezugsflaeche, 2 * 108 + 18 + 28);
  // Heated volume: the storeys 2 x 108 x 2.5, the roofs up to the attic storey (gable
  // 6 x (6 x 2.4 - 2.4²) = 51.84 m³, hip 72 x 2.4 - 18 x 2.4² + 4/3 x 2.4³ = 87.55 m³), the
  // unheated basement not; 0.76 of that for the small house type 0 of two storeys, else 0.8.
  const double brutto = 540 + 51.84 + 87.55;
  const double faktor = haus->Gebaeudetyp == Haus::kEinZweifamilienhaus ? 0.76 : 0.8;
  EXPECT_NEAR(haus->BeheiztesLuftvolumen, brutto * faktor, 0.5);

  // The 3D view's picture, written by its picture function: light red where the lower roof
  // faces lie, seen from the camera.
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("haus.jpg"));
  ASSERT_TRUE(v3->RenderToJpeg(pfad));
  const QImage bild(pfad);
  ASSERT_FALSE(bild.isNull());
  int rot = 0;
  for (const DSteildach* d : haus->Steildaecher) {
    Punkt3D mitte;
    // The record holds the face as a rectangle of its area; the face itself is the surface
    // of the same code.
    for (const Plane* p : haus->Flaechen) {
      if (p && p->Code == d->Ebene.Code) mitte = (p->Ecken[0] + p->Ecken[1] + p->Ecken[2] + p->Ecken[3]) * 0.25;
    }
    rot += Hellrot(bild.pixelColor(Pixel3D(v3->Kamera(), mitte, bild.width(), bild.height())));
  }
  // From above at an angle, at least the faces turned towards the camera show.
  EXPECT_GE(rot, 3);
}
