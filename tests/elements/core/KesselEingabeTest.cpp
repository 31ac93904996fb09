#include <gtest/gtest.h>

#include "elements/core/Heizsysteme.h"
#include "model/DHeizung.h"
#include "model/Haus.h"

// Typed boiler figures reach the heating record only when they are plausible and the boiler
// covers the demand; the record keeps fractions.
TEST(KesselEingabe, TakesPlausibleFiguresAsFractionsAndRefusesTheRest) {
  const KesselEingabe gut{20.0, 1800.0, 8.0, 1.5, 2.0, 95.0};
  struct Fall {
    const char* name;
    KesselEingabe e;
    double qMJ;
    bool genommen;
  } faelle[] = {
      {"plausible", gut, 100000.0, true},
      {"too little output for the demand", gut, 20.0 * 1800.0 * 3.6, false},
      {"no loss given", {20.0, 1800.0, 0.0, 0.0, 0.0, 95.0}, 1000.0, false},
      {"loss above 100 %", {20.0, 1800.0, 101.0, 1.5, 2.0, 95.0}, 1000.0, false},
      {"more hours than a year", {20.0, 8761.0, 8.0, 1.5, 2.0, 95.0}, 1000.0, false},
      {"distribution efficiency as a fraction", {20.0, 1800.0, 8.0, 1.5, 2.0, 0.95}, 1000.0, false},
  };
  for (const Fall& f : faelle) {
    DHeizung h;
    const DHeizung vorher = h;
    EXPECT_EQ(UebernimmKesselEingabe(h, f.e, f.qMJ), f.genommen) << f.name;
    if (f.genommen) {
      EXPECT_DOUBLE_EQ(h.Leistung, 20.0);
      EXPECT_DOUBLE_EQ(h.Einschaltdauer, 1800.0);
      EXPECT_DOUBLE_EQ(h.Abgasverlust, 0.08);
      EXPECT_DOUBLE_EQ(h.Verteilungsnutzungsgrad, 0.95);
    } else {
      EXPECT_EQ(h.Leistung, vorher.Leistung) << f.name;
      EXPECT_EQ(h.Abgasverlust, vorher.Abgasverlust) << f.name;
    }
  }
}

// The heating page brings the net areas up to date before it computes; a building without
// generated surfaces (typed-in areas) has nothing to take them from and keeps its own.
TEST(KesselEingabe, NetAreasOnlyFromGeneratedSurfaces) {
  Haus h;
  h.Waende.SetSize(1);
  h.Waende[0]->Flaeche = 80;
  h.Waende[0]->Ebene.Code = 400000101;
  h.Waende[0]->Ebene.SetFlaeche(100);
  h.Fenster.SetSize(1);
  h.Fenster[0]->Ebene.Ursprungscode = 400000101;
  h.Fenster[0]->Ebene.SetFlaeche(12);
  UpdateNettoflaechen(h);
  EXPECT_DOUBLE_EQ(h.Waende[0]->Flaeche, 80);
  h.Flaechen.SetSize(1);
  UpdateNettoflaechen(h);
  EXPECT_DOUBLE_EQ(h.Waende[0]->Flaeche, 88);
}
