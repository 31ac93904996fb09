/*
 * Checks the rules for the layers of a building element: what each layer adds to the thermal
 * resistance and how that is shown, when the gap flag survives, which conductivities are accepted,
 * and how the list is trimmed and scrolled. Most cases build layers with the small helper below
 * and go through a table of inputs and expected results. The scrolling tests instead drive one
 * window object step by step over a list that it grows and shortens itself, so each expectation
 * there depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "elements/core/SchichtaufbauRegeln.h"
#include "model/DSchicht.h"
#include "model/DSchichtArray.h"
#include "model/DWand.h"
#include "platform/Zahlen.h"

namespace {

// Lambda defaults to 0, so an air layer can be given by name and thickness alone.
DSchicht Schicht(const char* name, double dicke, double lambda = 0.0) {
  DSchicht s;
  s.Name = name;
  s.Dicke = dicke;
  s.Lambda = lambda;
  return s;
}

}  // namespace

TEST(ZeileR, ContributionsAndDashes) {
  struct Fall {
    DSchicht schicht;
    bool nachBelueftung;
    int richtung;
    double beitrag;
    const char* text;
  };
  // 0.015 / 0.87 is 0.01724, shown with four decimals and a comma. A row behind the ventilated
  // layer counts nothing. The text doesn't follow from the contribution alone: the ventilated
  // layer without thickness adds 0.085 but still shows a dash.
  const Fall faelle[] = {
      {Schicht("Putz", 0.015, 0.87), false, 1, 0.015 / 0.87, "0,0172"},
      {Schicht("Putz", 0.015, 0.87), true, 1, 0.0, "-  "},
      {Schicht("Hinterlüftung", 0.0), false, 1, 0.085, "-  "},
      {Schicht("Hinterlüftung", 0.04), true, 1, 0.0, "-  "},
      {Schicht("Luftschicht", 0.0), false, 0, 0.0, "-  "},
      {Schicht("Putz", 0.015, 0.0), false, 1, 0.0, "-  "},
      {Schicht("", 0.0, 0.87), false, 1, 0.0, "-  "},
  };
  for (const Fall& f : faelle) {
    const ZeileR r = ComputeZeileR(f.schicht, f.nachBelueftung, f.richtung);
    EXPECT_NEAR(r.Beitrag, f.beitrag, 1e-12) << f.schicht.Name;
    EXPECT_EQ(ZeileRText(r, Zahlenstil::Deutsch()), f.text) << f.schicht.Name;
  }
  // The air layer of a wall carries heat horizontally, that of a roof upward.
  const DSchicht luft = Schicht("Luftschicht", 0.04);
  EXPECT_DOUBLE_EQ(ComputeZeileR(luft, false, kRichtungWand).Beitrag, GetLuftschichtWiderstand(0.04, 0));
  EXPECT_DOUBLE_EQ(ComputeZeileR(luft, false, kRichtungAufwaerts).Beitrag, GetLuftschichtWiderstand(0.04, 1));
  // Without this difference the two checks above would also pass if the direction were ignored.
  EXPECT_NE(GetLuftschichtWiderstand(0.04, 0), GetLuftschichtWiderstand(0.04, 1));
}

TEST(UpdateZwischenraumFlag, KeptOnlyWithAnAirLayerVentilatedOrNotWhileTheLayersCount) {
  struct Fall {
    int benutzen;
    const char* name;
    int erwartet;
  };
  for (const Fall& f :
       {Fall{1, "Luftschicht", 1}, Fall{1, "Hinterlüftung", 1}, Fall{1, "Ziegel", 0}, Fall{0, "Ziegel", 1}}) {
    DWand w;
    w.SchichtenBenutzen = f.benutzen;
    w.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungMoeglich;
    // Plaster comes first, so the air layer is found only if the search goes beyond layer 0.
    w.Schichtaufbau.SetSchichtAt(0, Schicht("Putz", 0.01, 0.7));
    w.Schichtaufbau.SetSchichtAt(1, Schicht(f.name, 0.04, 1.0));
    UpdateZwischenraumFlag(w);
    EXPECT_EQ(w.SanierungMoeglichZwischen, f.erwartet) << f.name << " " << f.benutzen;
  }
}

TEST(TrimSchichtaufbau, DropsOnlyTrailingEmptyLayers) {
  DSchichtArray a;
  a.SetSize(6);
  *a[1] = Schicht("Ziegel", 0.24, 0.8);
  a[3]->Mu = 5;  // not empty: it has a value
  TrimSchichtaufbau(a);
  // The last layer with content is at index 3, so four remain. The empty ones at 0 and 2 stay,
  // which keeps the indices of the others.
  ASSERT_EQ(a.GetSize(), 4);
  EXPECT_TRUE(a[0]->IsEmpty());
  EXPECT_EQ(a[1]->Name, "Ziegel");
  a.SetSize(3);
  *a[2] = DSchicht();
  *a[1] = DSchicht();
  TrimSchichtaufbau(a);
  EXPECT_EQ(a.GetSize(), 0);
}

TEST(Schichtfenster, ScrollingDownGrowsTheListToOneHundredLayers) {
  DSchichtArray a;
  Schichtfenster f(a);
  f.Beginne();
  EXPECT_EQ(f.Anzahl(), 5);
  EXPECT_FALSE(f.KannHoch());
  EXPECT_FALSE(f.KannLetzte());
  // More steps than have an effect: 95 of them take the list from 5 to 100 layers and the offset
  // to 100 - 5 = 95, the rest change nothing.
  for (int i = 0; i < 120; ++i) f.Runter();
  EXPECT_EQ(f.Anzahl(), 100);
  EXPECT_EQ(f.Offset(), 95);
  f.Erste();
  EXPECT_EQ(f.Offset(), 0);
  f.Letzte();
  EXPECT_EQ(f.Offset(), 95);
  f.Hoch();
  EXPECT_EQ(f.Offset(), 94);
  EXPECT_TRUE(f.KannLetzte());
}

TEST(Schichtfenster, DeletingKeepsFiveRowsAndTheWindowFilled) {
  DSchichtArray a;
  // The thickness marks each layer's original position, so 0.03 at index 1 later proves that the
  // third layer moved up.
  for (int i = 0; i < 5; ++i) a.SetSchichtAt(i, Schicht(i == 1 ? "B" : "X", 0.01 * (i + 1), 1.0));
  Schichtfenster f(a);
  f.Beginne();
  EXPECT_FALSE(f.LoescheAusgewaehlte());  // nothing selected
  f.WaehleZeile(2);
  EXPECT_EQ(f.Ausgewaehlt(), 2);
  ASSERT_TRUE(f.LoescheAusgewaehlte());
  EXPECT_EQ(f.Anzahl(), 5);
  EXPECT_EQ(f.Ausgewaehlt(), 0);
  EXPECT_DOUBLE_EQ(a[1]->Dicke, 0.03);
  EXPECT_TRUE(a[4]->IsEmpty());

  // Seven layers, window at the end: deleting one moves the window up.
  a.SetSize(7);
  f.Letzte();
  EXPECT_EQ(f.Offset(), 2);
  // Rows and layers count from 1 and 0 means no selection: row 5 at offset 2 is layer 7.
  f.WaehleZeile(5);
  EXPECT_EQ(f.AusgewaehlteZeile(), 5);
  ASSERT_TRUE(f.LoescheAusgewaehlte());
  EXPECT_EQ(f.Anzahl(), 6);
  EXPECT_EQ(f.Offset(), 1);
  f.WaehleZeile(1);
  EXPECT_EQ(f.Ausgewaehlt(), 2);
  f.Erste();
  // The selection sticks to the layer, not the row: layer 2 is row 1 at offset 1 and row 2 at
  // offset 0.
  EXPECT_EQ(f.AusgewaehlteZeile(), 2);
  f.Letzte();
  f.Letzte();
  EXPECT_EQ(f.AusgewaehlteZeile(), 1);
}

TEST(LambdaRegel, BelowAnyBuildingMaterialIsRefusedAirLayersAndBareNamesStand) {
  struct Fall {
    DSchicht schicht;
    bool zulaessig;
  };
  // The limit itself, 0.001, is accepted and 0.00099 is not.
  const Fall faelle[] = {
      {Schicht("Mineralwolle", 0.1, 0.035), true},
      {Schicht("Vakuumpaneel", 0.02, 0.001), true},
      {Schicht("Mineralwolle", 0.1, 0.0), false},
      {Schicht("Mineralwolle", 0.1, 0.0000001), false},
      {Schicht("Mineralwolle", 0.1, 0.00099), false},
      // Without a thickness a tiny λ is still a slip; a bare name counts nothing.
      {Schicht("Folie", 0.0, 0.0000001), false},
      {Schicht("Folie", 0.0, 0.0), true},
      // Air layers take their resistance from the thickness.
      {Schicht("Luftschicht", 0.04, 0.0), true},
      {Schicht("Hinterlüftung", 0.02, 0.0), true},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(LambdaZulaessig(f.schicht), f.zulaessig)
        << f.schicht.Name << " " << f.schicht.Dicke << " " << f.schicht.Lambda;
  }
  // No thickness is passed here, so a zero is refused although a bare layer name with zero passes
  // above.
  EXPECT_FALSE(MaterialLambdaZulaessig("Kalkputz", 0.0));
  EXPECT_TRUE(MaterialLambdaZulaessig("Kalkputz", 0.7));
  EXPECT_TRUE(MaterialLambdaZulaessig("Luftschicht", 0.0));
  EXPECT_EQ(TextLambdaZuKlein(3).rfind("Schicht Nr. 3: ", 0), 0u);
  EXPECT_NE(TextLambdaZuKlein().find("0,001 W/mK"), std::string::npos);
}
