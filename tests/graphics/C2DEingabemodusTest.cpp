#include <gtest/gtest.h>

#include <QMouseEvent>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "graphics/C2DEingabemodus.h"
#include "graphics/Eingabeansicht.h"
#include "graphics/Eingabeanzeige.h"
#include "graphics/core/C2DEingabe.h"
#include "graphics/core/Grafikeingabe.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Punkt2D.h"
#include "platform/gui/Fenster.h"

namespace {

struct Anzeigefelder : Eingabeanzeige {
  std::map<int, std::string> texte;
  int gelesen = 0;
  void SetAnzeige(int id, const std::string& text) override { texte[id] = text; }
  void LeseAnzeige() override { ++gelesen; }
};

// A stand-in of the view: every event lies at the model point `maus`; it counts what the
// mode asks of it.
struct Stellvertreter : Eingabeansicht {
  C2DEingabe eingabe;
  Punkt2D maus;
  bool gefangen = false;  // the snap flag of the last mouse point asked for
  mutable Anzeigefelder anzeige;
  bool mitAnzeige = true;
  int neu = 0;
  int geaendert = 0;

  void NeuZeichnen() override { ++neu; }
  C2DEingabe& Eingabe() override { return eingabe; }
  Punkt2D Mauspunkt(const QMouseEvent&, bool snap) override {
    gefangen = snap;
    return maus;
  }
  void DruckBeginn(const QMouseEvent& event) override {
    Geaendert();
    if (event.button() == Qt::LeftButton) eingabe.Druckpunkt = Mauspunkt(event, true);
  }
  void Geaendert() override { ++geaendert; }
  void MeldeGrundriss(const Haus&) override {}
  void ZeigeAnzeige(const Grundrissanzeige&) override {}
  Eingabeanzeige* Anzeige() const override { return mitAnzeige ? &anzeige : nullptr; }
  std::map<int, double> werte;  // the read-outs, by field
  void ZeigeWert(int id, double wert) override { werte[id] = wert; }
  CDacheingabeDlg* DachPanel() const override { return nullptr; }
  void ZeigeGaube() override {}
  bool ApplyGaube() override { return false; }
  void BeendeGaubenphase() override {}
};

QMouseEvent Maus(QEvent::Type art, Qt::MouseButton knopf) {
  const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
  return QMouseEvent(art, QPointF(0, 0), QPointF(0, 0), knopf, gehalten, Qt::NoModifier);
}

}  // namespace

// The north mode needs no window: the arrow follows the held left button from the press to
// the release, around the middle of the input area (10 m, 10 m here).
TEST(C2DEingabemodus, NordpfeilUeberEinenStellvertreterDerAnsicht) {
  Haus haus;
  Stellvertreter view;
  std::unique_ptr<C2DEingabemodus> modus = C2DEingabemodus::Fuer(Eingabephase::kNordrichtung, view);
  ASSERT_NE(modus, nullptr);
  const double vorher = haus.Nordwinkel;

  // A move without the press turns nothing, but the read-out follows the pointer (east of
  // the middle: 90); leaving the view shows the arrow's own direction again.
  view.maus = Punkt2D(15, 10);
  EXPECT_FALSE(modus->Bewegung(Maus(QEvent::MouseMove, Qt::NoButton), haus));
  EXPECT_EQ(haus.Nordwinkel, vorher);
  EXPECT_EQ(view.neu, 0);
  EXPECT_EQ(view.anzeige.texte[C2DEingabe::kLinienlaenge], "90");
  view.maus = Punkt2D(10, 15);
  modus->Bewegung(Maus(QEvent::MouseMove, Qt::NoButton), haus);
  EXPECT_EQ(view.anzeige.texte[C2DEingabe::kLinienlaenge], "0");
  modus->Verlassen(haus);
  EXPECT_EQ(view.anzeige.texte[C2DEingabe::kLinienlaenge],
            Grafikeingabe::NordwinkelText(vorher, BenutzerZahlenstil()));
  EXPECT_EQ(view.geaendert, 0);
  view.anzeige.gelesen = 0;
  view.maus = Punkt2D(15, 10);

  // The press east of the middle: the document is marked, the arrow points east.
  EXPECT_TRUE(modus->Druck(Maus(QEvent::MouseButtonPress, Qt::LeftButton), haus));
  EXPECT_EQ(view.geaendert, 1);
  EXPECT_NEAR(haus.Nordwinkel, 0, 1e-4);
  EXPECT_EQ(view.anzeige.texte[C2DEingabe::kLinienlaenge], "90");
  EXPECT_EQ(view.anzeige.gelesen, 1);
  EXPECT_EQ(view.neu, 1);

  // Held and moved west: the pointer unsnapped.
  view.maus = Punkt2D(5, 10);
  EXPECT_TRUE(modus->Bewegung(Maus(QEvent::MouseMove, Qt::LeftButton), haus));
  EXPECT_FALSE(view.gefangen);
  EXPECT_NEAR(haus.Nordwinkel, 180, 1e-4);
  EXPECT_EQ(view.anzeige.texte[C2DEingabe::kLinienlaenge], "270");

  // The right button's release is not the end; the left one's, south of the middle, is, on
  // the raster and without a panel to show it in.
  EXPECT_FALSE(modus->Loslassen(Maus(QEvent::MouseButtonRelease, Qt::RightButton), haus));
  view.mitAnzeige = false;
  view.maus = Punkt2D(10, 5);
  EXPECT_TRUE(modus->Loslassen(Maus(QEvent::MouseButtonRelease, Qt::LeftButton), haus));
  EXPECT_TRUE(view.gefangen);
  EXPECT_NEAR(haus.Nordwinkel, 270, 1e-4);
  EXPECT_EQ(view.anzeige.gelesen, 2);
  EXPECT_EQ(view.neu, 3);
  EXPECT_FALSE(modus->Bewegung(Maus(QEvent::MouseMove, Qt::NoButton), haus));
  EXPECT_EQ(view.geaendert, 1);
}

// While a roof's base is drawn the read-outs show its extent at the pointer, not the one of
// the move before.
TEST(C2DEingabemodus, TheRoofsReadOutFollowsThePointerAtOnce) {
  Haus haus;
  Stellvertreter view;
  std::unique_ptr<C2DEingabemodus> modus = C2DEingabemodus::Fuer(Eingabephase::kDachumrisse, view);
  ASSERT_NE(modus, nullptr);
  CDach dach(CDach::Satteldach);
  dach.SetHaus(&haus);
  view.eingabe.AktDach = &dach;
  view.Dacheingabe(dach).StartEingabe();
  view.maus = Punkt2D(2, 2);
  ASSERT_TRUE(modus->Druck(Maus(QEvent::MouseButtonPress, Qt::LeftButton), haus));
  for (const Punkt2D& p : {Punkt2D(8, 6), Punkt2D(11, 4), Punkt2D(5, 9)}) {
    view.maus = p;
    ASSERT_TRUE(modus->Bewegung(Maus(QEvent::MouseMove, Qt::LeftButton), haus));
    EXPECT_DOUBLE_EQ(view.werte[C2DEingabe::kXVersatz], std::fabs(p.x - 2)) << p.x << "," << p.y;
    EXPECT_DOUBLE_EQ(view.werte[C2DEingabe::kYVersatz], std::fabs(p.y - 2)) << p.x << "," << p.y;
  }
  view.eingabe.AktDach = nullptr;
}
