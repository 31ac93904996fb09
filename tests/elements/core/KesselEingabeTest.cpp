#include <gtest/gtest.h>

#include <limits>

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

// Both heating forms refuse a nominal power outside 1 to 10000 kW and ask when power times
// hours falls short of the heat demand; a figure that is no number is never in range and
// never asked about.
TEST(KesselEingabe, PowerRangeAndWhetherTheBoilerCoversTheDemand) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Leistung {
    double kw;
    bool imBereich;
  } leistungen[] = {{1.0, true}, {10000.0, true}, {0.999, false}, {10000.5, false}, {-5.0, false}, {nan, false}};
  for (const Leistung& l : leistungen) EXPECT_EQ(IstKesselleistungImBereich(l.kw), l.imBereich) << l.kw;

  struct Bedarf {
    double kw, stunden, qMJ;
    bool deckt;
  } bedarfe[] = {
      {10.0, 1000.0, 36000.0, true},   // exactly the demand (10 kW x 1000 h = 36000 MJ)
      {10.0, 1000.0, 36000.1, false},  // a little more
      {10.0, 0.0, 1.0, false},         // never switched on
      {0.0, 8760.0, 0.0, true},        // no demand at all
      {10.0, 1000.0, nan, true},
  };
  for (const Bedarf& b : bedarfe)
    EXPECT_EQ(DecktWaermebedarf(b.kw, b.stunden, b.qMJ), b.deckt)
        << b.kw << " kW, " << b.stunden << " h, " << b.qMJ;
}
