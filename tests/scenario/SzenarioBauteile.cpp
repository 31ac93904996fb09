// The 3D phase as a user works in it: a wall picked with the right button, its layers, a
// window from the catalogue and its construction stored there; a dormer placed on a roof face
// from the popup menu, dragged to its size, accepted and deleted again; then the heating from
// the catalogue, the project data once more and into the results.
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <functional>

#include "app/FensterUmgebung.h"
#include "app/Kennzahlseiten.h"
#include "calc/UWert.h"
#include "catalogdialogs/CBestandFensterDlg.h"
#include "catalogdialogs/CBestandHeizkesselDlg.h"
#include "catalogdialogs/CBestandWandDlg.h"
#include "catalogdialogs/CHeizkesselSpeichernDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/CHeizungEingabeDlg.h"
#include "elements/CWandDetailsDlg.h"
#include "elements/Fenster.h"
#include "elements/Wand.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/core/C3DPicker.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Zone.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "scenario/Szenario.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CValueLabel.h"

namespace {

using B = CElementListeDlg;
using D = CBauteilDetailsDlg;

// Runs schritt on the modal dialog of kind T that aktion opens; fails when none opens or it
// stays open.
template <class T>
void ImDialog(const std::function<void(T&)>& schritt, const std::function<void()>& aktion) {
  bool gelaufen = false;
  QTimer::singleShot(0, [&] {
    auto* d = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "no dialog of the expected kind";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    gelaufen = true;
    QPointer<QWidget> offen = d;
    schritt(*d);
    if (offen && offen->isVisible()) {
      ADD_FAILURE() << "dialog still open";
      static_cast<QDialog*>(offen.data())->done(IDCANCEL);
    }
  });
  aktion();
  Szenario::Warte();
  EXPECT_TRUE(gelaufen);
}

void KlickeId(QWidget* dlg, int id) {
  auto* k = qobject_cast<QAbstractButton*>(FindControl(dlg, id));
  ASSERT_TRUE(k) << id;
  ASSERT_TRUE(k->isEnabled()) << id;
  QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
}

void TippeId(QWidget* dlg, int id, const QString& text) { Szenario::Tippe(Szenario::Feld(dlg, id), text); }

QString TextVon(QWidget* dlg, int id) { return GetFensterText(Szenario::Feld(dlg, id)); }

QStringList Eintraege(QWidget* dlg, int id) {
  QStringList out;
  if (auto* c = qobject_cast<QComboBox*>(Szenario::Feld(dlg, id))) {
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  }
  return out;
}

void Waehle(QWidget* dlg, int id, const QString& text) {
  auto* c = qobject_cast<QComboBox*>(Szenario::Feld(dlg, id));
  ASSERT_TRUE(c);
  const int i = c->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  c->setCurrentIndex(i);
  emit c->activated(i);
  Szenario::Warte();
}

Punkt3D Mitte(const Plane& p) { return (p.Ecken[0] + p.Ecken[1] + p.Ecken[2] + p.Ecken[3]) * 0.25; }

// The eye of the 3D view in model coordinates, from its camera.
Punkt3D Auge(const C3DView& v) {
  const C3DPicker picker(const_cast<C3DView&>(v).Kamera(), v.width(), v.height());
  Punkt3D o, d;
  picker.Strahl(v.width() / 2.0, v.height() / 2.0, o, d);
  const C3DKamera& k = const_cast<C3DView&>(v).Kamera();
  return Punkt3D(k.ZentrumX - o.x, o.y + k.ZentrumY, o.z + k.ZentrumX);
}

// Where a model point appears in the 3D view, by the view's camera and perspective.
QPoint Pixel3D(C3DView& v, const Punkt3D& modell) {
  double x = 0, y = 0;
  EXPECT_TRUE(C3DPicker(v.Kamera(), v.width(), v.height()).Modellpunkt(modell, x, y));
  return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

QPoint Pixel2D(C2DView* v, double x, double y) {
  Punkt2D p(x, y);
  v->ModelToWindow(p);
  return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

void Ziehe(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Chooses an entry of the view's popup menu as the user does.
void Menuepunkt(C3DView* v, const QString& text) {
  QMenu* menu = v->Kontextmenue();
  ASSERT_TRUE(menu && menu->isVisible());
  for (QAction* a : menu->actions()) {
    if (a->text() == text) {
      ASSERT_TRUE(a->isEnabled()) << text.toStdString();
      a->trigger();
      menu->close();
      Szenario::Warte();
      return;
    }
  }
  ADD_FAILURE() << "no menu entry " << text.toStdString();
}

const Plane* FlaecheMitCode(const Haus& haus, std::int32_t code) {
  for (const Plane* p : haus.Flaechen)
    if (p && p->Code == code) return p;
  return nullptr;
}

int ZahlImBand(const Haus& haus, int band) {
  int n = 0;
  for (const Plane* p : haus.Flaechen) n += p && ElementCode::GetBand(p->Code) == band;
  return n;
}

}  // namespace

void SzenarioBauteile(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  Haus* haus = s.Gebaeude();
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  C3DView* v3 = f->Ansicht3D();
  ASSERT_TRUE(v3 && v3->isVisible());
  v3->repaint();
  Szenario::Warte();
  const Punkt3D auge = Auge(*v3);

  // A ground-floor storey wall whose outer side faces the eye: outside is where a point just
  // off the wall leaves the zone's outline.
  const Plane* wand = nullptr;
  const Zone& zone = *haus->Zonen[0];
  const double s3 = haus->Eingabebreite3D / haus->Eingabebreite;
  for (const Plane* p : haus->Flaechen) {
    if (!p || ElementCode::GetBand(p->Code) != ElementCode::BandGeschosswand || p->GetGeschoss() != 0) continue;
    const Punkt3D m = Mitte(*p);
    Punkt3D n = p->GetNormale();
    const Punkt3D aussen = m + n * 0.1;
    if (C2DEingabe::ContainsPunkt(Punkt2D(aussen.x / s3, aussen.z / s3), zone.Umriss)) n = n * -1.0;
    if (n.Dot(auge - m) > 0 && (!wand || p->GetFlaeche() > wand->GetFlaeche() + 1e-9)) wand = p;
  }
  ASSERT_TRUE(wand) << "no outer wall faces the camera";
  const std::int32_t wandcode = wand->Code;
  const double brutto = wand->GetFlaeche();
  const QPoint wandpunkt = Pixel3D(*v3, Mitte(*wand));

  // The layers the user types over the first three rows: interior plaster, brick, exterior
  // plaster.
  const std::tuple<const char*, double, double> lagen[] = {
      {"Innenputz", 0.7, 1.5}, {"Vollziegel", 0.8, 30}, {"Außenputz", 0.87, 2}};
  auto zahlText = [](double u) {
    std::string t;
    FormatZahl(u, t, 4, BenutzerZahlenstil());
    return QString::fromStdString(t);
  };
  double uWand = 0;
  QString uText;
  double fensterflaeche = 4;
  QString fensterGlas;

  ImDialog<Wand>(
      [&](Wand& dlg) {
        EXPECT_EQ(haus->AktuellesElement, wandcode);
        EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Eingabe Wand - ")));
        // The layer build-up of row 1.
        ImDialog<CWandDetailsDlg>(
            [&](CWandDetailsDlg& d) {
              auto* benutzen = qobject_cast<QAbstractButton*>(Szenario::Feld(&d, D::IdSchichtenBenutzen));
              ASSERT_TRUE(benutzen);
              if (!benutzen->isChecked()) KlickeId(&d, D::IdSchichtenBenutzen);
              for (int i = 0; i < 3; ++i) {
                TippeId(&d, D::IdMaterial[static_cast<std::size_t>(i)], QString::fromUtf8(std::get<0>(lagen[i])));
                TippeId(&d, D::IdLambda[static_cast<std::size_t>(i)],
                        DatenAustausch::FormatDouble(std::get<1>(lagen[i])));
                TippeId(&d, D::IdZeileDicke[static_cast<std::size_t>(i)],
                        DatenAustausch::FormatDouble(std::get<2>(lagen[i])));
              }
              uText = TextVon(&d, D::IdUWert);
              KlickeId(&d, D::IdOk);
            },
            [&] { KlickeId(&dlg, B::IdDetails[0]); });
        // The row took the build-up and the U-value the dialog showed, which is the wall's rule
        // with the horizontal heat flow.
        const DBauteilOpaque& zeile = dlg.Element(0);
        ASSERT_GE(zeile.Schichtaufbau.GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
          EXPECT_EQ(zeile.Schichtaufbau[i]->Name, std::get<0>(lagen[i]));
          EXPECT_DOUBLE_EQ(zeile.Schichtaufbau[i]->Dicke, std::get<2>(lagen[i]) / 100);
        }
        uWand = ComputeUWert(zeile.Schichtaufbau, 0).kWert;
        EXPECT_DOUBLE_EQ(zeile.kWert, uWand);
        EXPECT_EQ(uText, zahlText(uWand));

        // A window on row 1, its glazing and frame from the catalogue.
        ImDialog<Fenster>(
            [&](Fenster& fd) {
              KlickeId(&fd, Fenster::IdRadio[0]);
              ImDialog<CBestandFensterDlg>(
                  [&](CBestandFensterDlg& picker) {
                    const QStringList glas = Eintraege(&picker, CBestandFensterDlg::IdVerglasung);
                    ASSERT_FALSE(glas.isEmpty());
                    fensterGlas = glas.first();
                    Waehle(&picker, CBestandFensterDlg::IdVerglasung, fensterGlas);
                    const QStringList rahmen = Eintraege(&picker, CBestandFensterDlg::IdRahmen);
                    ASSERT_FALSE(rahmen.isEmpty());
                    Waehle(&picker, CBestandFensterDlg::IdRahmen, rahmen.first());
                    KlickeId(&picker, IDOK);
                  },
                  [&] { KlickeId(&fd, Fenster::IdAusDB); });
              TippeId(&fd, Fenster::IdFlaeche[0], DatenAustausch::FormatDouble(fensterflaeche));
              KlickeId(&fd, Fenster::IdOk);
            },
            [&] { KlickeId(&dlg, B::IdFenster); });

        // The construction stored in the catalogue ...
        ImDialog<CWandSpeichernDlg>(
            [&](CWandSpeichernDlg& speichern) {
              TippeId(&speichern, CBauteilSpeichernDlg::IdName, QStringLiteral("Ziegelwand Szenario"));
              EXPECT_EQ(TextVon(&speichern, CBauteilSpeichernDlg::IdKWert), uText);
              KlickeId(&speichern, IDOK);
            },
            [&] {
              KlickeId(&dlg, B::IdRadio[0]);
              KlickeId(&dlg, B::IdNachDB);
            });
        // ... is offered by the picker with the same U-value.
        ImDialog<CBestandWandDlg>(
            [&](CBestandWandDlg& picker) {
              Waehle(&picker, CBestandBauteilDlg::IdName, QStringLiteral("Ziegelwand Szenario"));
              EXPECT_EQ(TextVon(&picker, CBestandBauteilDlg::IdUWert), uText);
              KlickeId(&picker, IDCANCEL);
            },
            [&] { KlickeId(&dlg, B::IdAusDB); });
        KlickeId(&dlg, B::IdOk);
      },
      [&] { Szenario::Druecke(v3, wandpunkt, Qt::RightButton); });

  const DWand* record = nullptr;
  for (const DWand* w : haus->Waende)
    if (w && w->Ebene.Code == wandcode) record = w;
  ASSERT_TRUE(record);
  EXPECT_DOUBLE_EQ(record->kWert, uWand);
  int fenster = 0;
  for (const DFenster* w : haus->Fenster) {
    if (!w || w->Ebene.Ursprungscode != wandcode) continue;
    ++fenster;
    EXPECT_DOUBLE_EQ(w->Flaeche, fensterflaeche);
    EXPECT_EQ(w->Verglasung, fensterGlas.toStdString());
  }
  EXPECT_EQ(fenster, 1);
  EXPECT_EQ(FlaecheMitCode(*haus, wandcode)->Wert1, Plane::kMitFenster);  // the window mark of the 3D view

  // A dormer on a roof face that looks towards the eye.
  const Plane* dach = nullptr;
  double bester = 0;
  for (const Plane* p : haus->Flaechen) {
    if (!p || ElementCode::GetBand(p->Code) != ElementCode::BandDachflaeche) continue;
    const Punkt3D n = p->GetNormale();
    const Punkt3D zum = auge - Mitte(*p);
    const double c = n.Dot(zum) / zum.GetLaenge();
    if (c > bester) {
      bester = c;
      dach = p;
    }
  }
  ASSERT_TRUE(dach);
  const std::int32_t dachcode = dach->Code;
  Szenario::Druecke(v3, Pixel3D(*v3, Mitte(*dach)), Qt::RightButton);
  Szenario::Warte();
  EXPECT_EQ(v3->GetGewaehlt(), dachcode);
  Menuepunkt(v3, QStringLiteral("Gaube plazieren"));
  ASSERT_EQ(s.Phase(), Eingabephase::kGaube);
  C2DView* v = f->Ansicht2D();
  ASSERT_TRUE(v && v->isVisible());
  EXPECT_FALSE(v3->isVisible());
  CGaubenEingabe& g = v->Gaube();
  ASSERT_TRUE(g.Aktiv);

  // The sides dragged half a metre (of the view) outwards, the top of the front wall down.
  const double unten = g.Unten.Mitte().y;
  auto zieheLinie = [&](double x0, double y0, double x1, double y1) {
    Szenario::Druecke(v, Pixel2D(v, x0, y0));
    Ziehe(v, Pixel2D(v, (x0 + x1) / 2, (y0 + y1) / 2));
    Ziehe(v, Pixel2D(v, x1, y1));
    Szenario::Loese(v, Pixel2D(v, x1, y1));
    Szenario::Warte();
  };
  const double links = std::round((g.L(400) - 0.5) * 10) / 10;
  const double rechts = std::round((g.L(500) + 0.5) * 10) / 10;
  zieheLinie(g.L(400), unten, links, unten);
  zieheLinie(g.L(500), unten, rechts, unten);
  EXPECT_NEAR(g.L(400), links, 1e-9);
  EXPECT_NEAR(g.L(500), rechts, 1e-9);
  const double oberkante = std::round((g.L(200) - 0.3) * 10) / 10;
  zieheLinie(10, g.L(200), 10, oberkante);
  EXPECT_NEAR(g.L(200), oberkante, 1e-9);
  const double breite = (rechts - links) / (CGaubenEingabe::kFaktor * g.MassFront);
  EXPECT_NEAR(g.Breite, breite, 1e-9);
  // The panel shows the width and the heights above the attic floor as the user drags.
  auto anzeige = [](double v) {
    std::string t;
    FormatZahlAuto(v, t, 2, BenutzerZahlenstil());
    return QString::fromStdString(t);
  };
  CEingabeassistentDlg* assistent = CMainFrameTestzugang(f).Eingabeassistent();
  EXPECT_EQ(TextVon(assistent, CEingabeassistentDlg::IdWertF), anzeige(breite));
  EXPECT_EQ(TextVon(assistent, CEingabeassistentDlg::IdWertB), anzeige(g.Hoehe200));
  EXPECT_EQ(TextVon(assistent, CEingabeassistentDlg::IdWertC), anzeige(g.Hoehe300));

  // The right button ends the input.
  s.dialoge.Erwarte(QStringLiteral("Gaubendaten übernehmen?"), Antwort::Ja);
  Szenario::Druecke(v, Pixel2D(v, 10, unten), Qt::RightButton);
  Szenario::Warte();
  ASSERT_EQ(haus->Gauben.GetSize(), 1);
  const std::int32_t gaubencode = haus->Gauben[0]->Code;
  EXPECT_EQ(gaubencode, 10000000);
  EXPECT_EQ(haus->Gauben[0]->Dachflaechencode, dachcode);
  EXPECT_EQ(ZahlImBand(*haus, ElementCode::BandGaubeOhne), 4);
  const Plane* front = FlaecheMitCode(*haus, 12000000);
  ASSERT_TRUE(front);
  EXPECT_NEAR((front->Ecken[0] - front->Ecken[1]).GetLaenge(), breite, 1e-6);
  int waende = 0, daecher = 0;
  for (const DWand* w : haus->Waende) waende += w && w->Ebene.Gaubencode == gaubencode;
  for (const DSteildach* d : haus->Steildaecher) daecher += d && d->Ebene.Gaubencode == gaubencode;
  EXPECT_EQ(waende, 3);
  EXPECT_EQ(daecher, 1);
  // ... and brings the 3D view back with its panel.
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  EXPECT_TRUE(v3->isVisible());
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).Eingabeassistent()->windowTitle(), QStringLiteral("3D-Editiermodus"));
  v3->repaint();
  Szenario::Warte();

  // "Gaube löschen" on the dormer's front wall.
  Szenario::Druecke(v3, Pixel3D(*v3, Mitte(*front)), Qt::RightButton);
  Szenario::Warte();
  EXPECT_EQ(v3->GetGewaehlt(), 12000000);
  // With a variant the change guard asks as for every change; No keeps the dormer.
  haus->AddVariante(true, f->GetProgrammoptionen());
  s.dialoge.Erwarte(QStringLiteral("Gaube wirklich löschen?"), Antwort::Ja);
  s.dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Nein);
  Menuepunkt(v3, QStringLiteral("Gaube löschen"));
  EXPECT_EQ(haus->Gauben.GetSize(), 1);
  EXPECT_EQ(haus->AnzahlVarianten, 1);
  haus->DeleteAlleVarianten();
  v3->repaint();
  Szenario::Warte();
  Szenario::Druecke(v3, Pixel3D(*v3, Mitte(*front)), Qt::RightButton);
  Szenario::Warte();
  s.dialoge.Erwarte(QStringLiteral("Gaube wirklich löschen?"), Antwort::Ja);
  Menuepunkt(v3, QStringLiteral("Gaube löschen"));
  EXPECT_EQ(haus->Gauben.GetSize(), 0);
  EXPECT_EQ(ZahlImBand(*haus, ElementCode::BandGaubeOhne), 0);
  for (const DWand* w : haus->Waende) EXPECT_NE(w->Ebene.Gaubencode, gaubencode);
  for (const DSteildach* d : haus->Steildaecher) EXPECT_NE(d->Ebene.Gaubencode, gaubencode);

  // Placed again and left with "<< Zurück": leaving the phase asks and makes the dormer.
  v3->repaint();
  Szenario::Warte();
  Szenario::Druecke(v3, Pixel3D(*v3, Mitte(*dach)), Qt::RightButton);
  Szenario::Warte();
  Menuepunkt(v3, QStringLiteral("Gaube plazieren"));
  ASSERT_EQ(s.Phase(), Eingabephase::kGaube);
  // A variant meanwhile: taking the dormer over asks the change guard, whose Yes removes it.
  haus->AddVariante(true, f->GetProgrammoptionen());
  s.dialoge.Erwarte(QStringLiteral("Gaubendaten übernehmen?"), Antwort::Ja);
  s.dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Ja);
  ASSERT_TRUE(s.Klicke(QStringLiteral("<< Zurück"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  EXPECT_EQ(haus->AnzahlVarianten, 0);
  ASSERT_EQ(haus->Gauben.GetSize(), 1);
  EXPECT_EQ(haus->Gauben[0]->Code, 10000000);  // the number of the deleted one is free again
  const std::array<double, 6> linien = g.Linie;
  // "Gaube bearbeiten" brings its lines back; "Weiter >>" and No leave it as it was.
  const Plane* front2 = FlaecheMitCode(*haus, 12000000);
  ASSERT_TRUE(front2);
  v3->repaint();
  Szenario::Warte();
  Szenario::Druecke(v3, Pixel3D(*v3, Mitte(*front2)), Qt::RightButton);
  Szenario::Warte();
  Menuepunkt(v3, QStringLiteral("Gaube bearbeiten"));
  ASSERT_EQ(s.Phase(), Eingabephase::kGaube);
  EXPECT_EQ(g.Index, 0);
  for (int l = 100; l <= 500; l += 100) EXPECT_NEAR(g.L(l), linien[static_cast<std::size_t>(l / 100)], 1e-6) << l;
  s.dialoge.Erwarte(QStringLiteral("Gaubendaten übernehmen?"), Antwort::Nein);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  EXPECT_EQ(haus->Gauben.GetSize(), 1);
  EXPECT_EQ(ZahlImBand(*haus, ElementCode::BandGaubeOhne), 4);

  // On to the heating: a boiler from the catalogue, stored again under a name of its own.
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::kHeizung);
  CHeizungEingabeDlg* heizung = CMainFrameTestzugang(f).HeizungSeite();
  ASSERT_TRUE(heizung && heizung->isVisible());
  // A careless user turns the wheel over the page to scroll: no choice changes under it.
  for (QComboBox* c : heizung->findChildren<QComboBox*>()) {
    if (!c->isVisible() || c->count() < 2 || c->hasFocus()) continue;
    const int vorher = c->currentIndex();
    const QPointF mitte(c->width() / 2.0, c->height() / 2.0);
    QWheelEvent rad(mitte, c->mapToGlobal(mitte), QPoint(), QPoint(0, vorher + 1 < c->count() ? -120 : 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &rad);
    EXPECT_EQ(c->currentIndex(), vorher) << GetControlId(c);
  }
  QString kessel;
  ImDialog<CBestandHeizkesselDlg>(
      [&](CBestandHeizkesselDlg& picker) {
        const QStringList namen = Eintraege(&picker, CBestandHeizkesselDlg::IdName);
        ASSERT_FALSE(namen.isEmpty());
        kessel = namen.first();
        Waehle(&picker, CBestandHeizkesselDlg::IdName, kessel);
        KlickeId(&picker, IDOK);
      },
      [&] { KlickeId(heizung, CHeizungEingabeDlg::IdAusDB); });
  EXPECT_EQ(TextVon(heizung, CHeizungEingabeDlg::IdName), kessel);
  ImDialog<CHeizkesselSpeichernDlg>(
      [&](CHeizkesselSpeichernDlg& speichern) {
        TippeId(&speichern, CHeizkesselSpeichernDlg::IdName, QStringLiteral("Kessel Szenario"));
        KlickeId(&speichern, IDOK);
      },
      [&] { KlickeId(heizung, CHeizungEingabeDlg::IdNachDB); });
  ImDialog<CBestandHeizkesselDlg>(
      [&](CBestandHeizkesselDlg& picker) {
        EXPECT_TRUE(Eintraege(&picker, CBestandHeizkesselDlg::IdName).contains(QStringLiteral("Kessel Szenario")));
        KlickeId(&picker, IDCANCEL);
      },
      [&] { KlickeId(heizung, CHeizungEingabeDlg::IdAusDB); });
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), heizung));

  // Leaving the heating computed the net areas: the wall less its window.
  ASSERT_EQ(s.Phase(), Eingabephase::kProjekt2);
  EXPECT_NEAR(record->Flaeche, brutto - fensterflaeche, 1e-9);
  // The side bar's heating figures of the heating page are those of the results: the page
  // computed on the net areas too, and nothing is changed on the way.
  const Kennzahlseiten* kennzahlen = Kennzahlseiten::Von(*f);
  ASSERT_TRUE(kennzahlen);
  const auto heizzahlen = [kennzahlen] {
    QStringList texte;
    for (CValueLabel* l : {kennzahlen->Heizung()->Heizenergiebedarf, kennzahlen->Heizung()->Verbrauch,
                           kennzahlen->Heizung()->Heizkosten}) {
      for (int paar : {0, 1}) texte << l->ValueText(paar);
    }
    return texte.join(QStringLiteral(" | ")).toStdString();
  };
  const std::string aufProjekt2 = heizzahlen();
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>")));
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  EXPECT_EQ(heizzahlen(), aufProjekt2);
  // The wall's U-value and net area are in the demand: its transmission loss of the last
  // calculation is that of the area and U-value entered.
  Haus kopie(*haus);
  const double bedarf = kopie.ComputeHeizwaermebedarf();
  for (DWand* w : kopie.Waende)
    if (w->Ebene.Code == wandcode) w->kWert *= 2;
  EXPECT_GT(kopie.ComputeHeizwaermebedarf(), bedarf);
}
