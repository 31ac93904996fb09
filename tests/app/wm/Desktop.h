#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "app/CMainFrame.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Zone.h"
#include "platform/gui/Warten.h"

// The window manager of tests/fenstermanager.sh frames, places and focuses the windows.
#define ZAVI_BRAUCHT_FENSTERMANAGER()                                                       \
  do {                                                                                      \
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||                          \
        qEnvironmentVariableIsEmpty("ZAVI_FENSTERMANAGER")) {                               \
      GTEST_SKIP() << "needs the display with a window manager of tests/fenstermanager.sh"; \
    }                                                                                       \
  } while (0)

inline QRect Arbeitsbereich() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Whether the window is on the screen inside the frame of the window manager, which tells of
// it some time after the window is shown.
inline bool Gerahmt(QWidget* w) {
  return QTest::qWaitForWindowExposed(w) && WarteBis([w] { return w->frameGeometry() != w->geometry(); });
}

// The page the main window shows in that phase of the guided input: the project page, the
// heating page or one of the element pages.
inline QWidget* Phasenseite(CMainFrame* f, int phase) {
  const CMainFrameTestzugang z(f);
  if (phase == Eingabephase::kProjekt) return z.ProjektSeite();
  if (phase == Eingabephase::kHeizung) return z.HeizungSeite();
  return z.EinzelSeite(phase);
}

// Whether the window has the keyboard, at most ms milliseconds waited for it.
inline bool HatTastatur(const QWidget* w, int ms = 3000) {
  return WarteBis([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, ms);
}

// The keyboard back with the window once the window manager has given the activation away and
// back; a fatal failure when no window has it.
inline void ErwarteTastaturBei(const QWidget* w) {
  HatTastatur(w, 2000);
  QTest::qWait(200);
  ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
  EXPECT_EQ(QGuiApplication::focusWindow(), w->windowHandle())
      << "the keyboard is with " << QGuiApplication::focusWindow()->title().toStdString();
}

// A building of one 10 m x 8 m zone, two storeys over a basement, under a gable roof with a
// heated roof space, in the roof phase: going on from there generates its 3D model.
inline void Satteldachhaus(Haus& haus) {
  haus.Dachform = Haus::kSteildachform;
  haus.DachraumBeheizt = Haus::kDachraumBeheizt;
  Zone& z = *haus.Zonen[0];
  z.Umriss.RemoveAll();
  for (const Punkt2D& q : {Punkt2D{4, 4}, Punkt2D{4, 12}, Punkt2D{14, 12}, Punkt2D{14, 4}}) z.Umriss.Add(q);
  z.Geschlossen = Zone::kGeschlossen;
  z.Kellerhoehe = 2.5;
  z.Vollgeschosshoehe = 2.5;
  z.Vollgeschosse = 2;
  z.Drempelhoehe = 0;
  z.Dachhoehe = 4;
  auto d = std::make_unique<CDach>(CDach::Satteldach);
  d->Ausdehnung = Punkt2D(10, 8);
  d->Dachhoehe = 4;
  d->Dachgeschosshoehe = 2.4;
  d->GetPunktzahl();
  d->InitKanten();
  if (d->HasPunkte()) d->Punkte[0] = Punkt2D(4, 4);
  d->BuildDachkoerper();
  d->SetFirstvektoren(false);
  d->BuildFlaechen2D();
  haus.Daecher.Add(std::move(d));
  haus.Phase = Eingabephase::kDachumrisse;
}
