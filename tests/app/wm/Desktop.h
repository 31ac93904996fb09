#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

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
