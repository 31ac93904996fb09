#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/core/CHausGenerator.h"
#include "model/Dach.h"
#include "model/Haus.h"

namespace {

void SetzeUmriss(Zone& z, std::vector<Punkt2D> punkte) {
  z.Umriss.RemoveAll();
  for (const Punkt2D& p : punkte) z.Umriss.Add(p);
}

// A flat-roofed building of one 10 m x 8 m zone: basement 2.5 m, one storey of 2.5 m.
struct Gebaeude {
  Haus haus;
  Gebaeude() {
    haus.Dachform = Haus::kFlachdachform;
    Zone& z = *haus.Zonen[0];
    SetzeUmriss(z, {{0, 0}, {0, 8}, {10, 8}, {10, 0}});
    z.Kellerhoehe = 2.5;
    z.Vollgeschosshoehe = 2.5;
    z.Vollgeschosse = 1;
    z.Drempelhoehe = 0;
  }
  int Generiere() {
    CHausGenerator gen(&haus);
    return gen.GenerateHaus();
  }
  std::vector<int> Codes() const {
    std::vector<int> out;
    for (const Plane* p : haus.Flaechen) out.push_back(p->Code);
    return out;
  }
};

CDach* NeuesDach(Haus& haus, int typ, double hx, double hy, double hoehe, Punkt2D c) {
  auto d = std::make_unique<CDach>(typ);
  d->Ausdehnung = Punkt2D(hx, hy);
  d->Dachhoehe = hoehe;
  d->Dachgeschosshoehe = hoehe;
  d->GetPunktzahl();
  d->InitKanten();
  if (d->HasPunkte()) d->Punkte[0] = c;
  d->BuildDachkoerper();
  d->SetFirstvektoren(false);
  d->BuildFlaechen2D();
  CDach* roh = d.get();
  haus.Daecher.Add(std::move(d));
  return roh;
}

TEST(CHausGenerator, FlatRoofedBoxOverAnUnheatedBasement) {
  Gebaeude g;
  EXPECT_EQ(g.Generiere(), 1);
  // Basement walls (surfaces only), then the storey walls, each from the last edge down.
  EXPECT_EQ(g.Codes(), (std::vector<int>{2000003, 2000002, 2000001, 2000000, 4000003, 4000002, 4000001, 4000000}));
  const Plane& erste = *g.haus.Flaechen[4];
  EXPECT_EQ(erste.Ecken[0], Punkt3D(0, 5, 0));
  EXPECT_EQ(erste.Ecken[1], Punkt3D(10, 5, 0));
  EXPECT_EQ(erste.Ecken[2], Punkt3D(10, 2.5, 0));
  EXPECT_EQ(erste.Ecken[3], Punkt3D(0, 2.5, 0));
  EXPECT_EQ(erste.Verknuepfungscode, 4000003);
  EXPECT_EQ(g.haus.Flaechen[0]->Verknuepfungscode, 4000003);
  EXPECT_EQ(erste.Traegercode, erste.Code);
  EXPECT_EQ(erste.Ursprungscode, erste.Code);
  EXPECT_EQ(erste.Gaubencode, -1);

  ASSERT_EQ(g.haus.Waende.GetSize(), 4);
  const std::vector<double> laengen = {10, 8, 10, 8};
  for (int i = 0; i < 4; ++i) {
    const DWand& w = *g.haus.Waende[i];
    EXPECT_EQ(w.Nummer, i);
    EXPECT_EQ(w.Ebene.Code, 4000003 - i);
    EXPECT_DOUBLE_EQ(w.Flaeche, laengen[static_cast<std::size_t>(i)] * 2.5);
    EXPECT_EQ(w.Angrenzung, g.haus.VorlageWand->Angrenzung);
    EXPECT_EQ(w.Position.substr(0, 6), "Wa-EG-");
  }
  ASSERT_EQ(g.haus.Boeden.GetSize(), 1);
  EXPECT_DOUBLE_EQ(g.haus.Boeden[0]->Flaeche, 80);
  EXPECT_EQ(g.haus.Boeden[0]->Angrenzung, DBoden::kUnbeheizt8K);
  ASSERT_EQ(g.haus.Flachdaecher.GetSize(), 1);
  EXPECT_DOUBLE_EQ(g.haus.Flachdaecher[0]->Flaeche, 80);
  EXPECT_EQ(g.haus.Flachdaecher[0]->Angrenzung, DFlachdach::kAussenluft);
  // The floor and the flat roof are surfaces of their own: each carries itself, comes from
  // itself, links to its kind and holds the section's area by value.
  const std::pair<const Plane*, int> ebenen[] = {{&g.haus.Boeden[0]->Ebene, 3000000},
                                                 {&g.haus.Flachdaecher[0]->Ebene, 7000000}};
  for (const auto& [e, code] : ebenen) {
    SCOPED_TRACE(code);
    EXPECT_EQ(e->Code, code);
    EXPECT_EQ(e->Traegercode, code);
    EXPECT_EQ(e->Ursprungscode, code);
    EXPECT_EQ(e->Verknuepfungscode, code);
    EXPECT_EQ(e->Gaubencode, -1);
    EXPECT_DOUBLE_EQ(e->GetFlaeche(), 80);
  }

  // An old document whose roof still stands as hip lines gets no flat roof.
  g.haus.Gratlinien.Add(Punkt2D(0, 0));
  g.haus.Gratlinien.Add(Punkt2D(5, 4));
  g.Generiere();
  EXPECT_TRUE(g.haus.Flachdaecher.IsEmpty());
}

TEST(CHausGenerator, BasementAndRoofSpaceFlags) {
  {
    SCOPED_TRACE("heated basement");
    Gebaeude g;
    g.haus.KellerBeheizt = Haus::kKellerBeheizt;
    g.Generiere();
    ASSERT_EQ(g.haus.Waende.GetSize(), 8);
    EXPECT_EQ(g.haus.Waende[0]->Ebene.Code, 2000003);
    EXPECT_EQ(g.haus.Waende[0]->Angrenzung, DWand::kErdreich);
    EXPECT_EQ(g.haus.Boeden[0]->Ebene.Code, 1000000);
    EXPECT_EQ(g.haus.Boeden[0]->Ebene.Verknuepfungscode, 1000000);
    EXPECT_EQ(g.haus.Boeden[0]->Angrenzung, DBoden::kErdreich);
  }
  {
    SCOPED_TRACE("no basement");
    Gebaeude g;
    g.haus.KellerBeheizt = Haus::kKellerBeheizt;
    g.haus.Zonen[0]->Kellerhoehe = 0;
    g.Generiere();
    EXPECT_EQ(g.haus.Flaechen.GetSize(), 4);
    EXPECT_EQ(g.haus.Flaechen[0]->Ecken[2].y, 0);
    EXPECT_EQ(g.haus.Boeden[0]->Ebene.Code, 3000000);
    EXPECT_EQ(g.haus.Boeden[0]->Angrenzung, DBoden::kErdreich);
  }
  {
    SCOPED_TRACE("knee walls under a cold roof space");
    Gebaeude g;
    g.haus.DachraumBeheizt = Haus::kDachraumUnbeheizt;
    g.haus.Zonen[0]->Vollgeschosse = 2;
    g.haus.Zonen[0]->Drempelhoehe = 1;
    g.Generiere();
    EXPECT_EQ(g.haus.Flaechen.GetSize(), 16);
    EXPECT_EQ(g.haus.Waende.GetSize(), 8);
    EXPECT_EQ(g.haus.Flaechen[4 + 4]->Code, 4000103);  // second storey
    const Plane& drempel = *g.haus.Flaechen[12];
    EXPECT_EQ(drempel.Code, 6000003);
    EXPECT_EQ(drempel.Ecken[0].y, 8.5);
    EXPECT_EQ(drempel.Ecken[3].y, 7.5);
    // The flat roof lies on the last storey, below the knee wall.
    EXPECT_DOUBLE_EQ(g.haus.Flachdaecher[0]->Flaeche, 80);
    g.haus.DachraumBeheizt = Haus::kDachraumBeheizt;
    g.Generiere();
    EXPECT_EQ(g.haus.Waende.GetSize(), 12);
  }
}

TEST(CHausGenerator, DegenerateOutlines) {
  {
    Gebaeude g;
    SetzeUmriss(*g.haus.Zonen[0], {{1, 1}});
    g.Generiere();
    EXPECT_TRUE(g.haus.Flaechen.IsEmpty());
    EXPECT_EQ(g.haus.Boeden.GetSize(), 1);
    EXPECT_EQ(g.haus.Boeden[0]->Flaeche, 0);
  }
  {
    // Two points: two walls on one segment, running opposite ways.
    Gebaeude g;
    g.haus.Zonen[0]->Kellerhoehe = 0;
    SetzeUmriss(*g.haus.Zonen[0], {{0, 0}, {4, 0}});
    g.Generiere();
    ASSERT_EQ(g.haus.Flaechen.GetSize(), 2);
    EXPECT_EQ(g.haus.Flaechen[0]->Ecken[0], Punkt3D(0, 2.5, 0));
    EXPECT_EQ(g.haus.Flaechen[0]->Ecken[1], Punkt3D(4, 2.5, 0));
    EXPECT_EQ(g.haus.Flaechen[1]->Ecken[0], Punkt3D(4, 2.5, 0));
    EXPECT_EQ(g.haus.Flaechen[1]->Ecken[1], Punkt3D(0, 2.5, 0));
  }
  {
    // A closing point that repeats the first: a wall of no length, but the floor is whole.
    Gebaeude g;
    g.haus.Zonen[0]->Kellerhoehe = 0;
    SetzeUmriss(*g.haus.Zonen[0], {{0, 0}, {0, 8}, {10, 8}, {10, 0}, {0, 0}});
    g.Generiere();
    ASSERT_EQ(g.haus.Waende.GetSize(), 5);
    EXPECT_EQ(g.haus.Waende[0]->Flaeche, 0);
    EXPECT_DOUBLE_EQ(g.haus.Boeden[0]->Flaeche, 80);
  }
}

TEST(CHausGenerator, SecondZoneGetsItsOwnFloorButNoFlatRoof) {
  Gebaeude g;
  g.haus.Zonen.SetSize(3);  // the last zone has no outline and is skipped
  Zone& z = *g.haus.Zonen[1];
  SetzeUmriss(z, {{10, 0}, {10, 4}, {14, 4}, {14, 0}});
  z.Kellerhoehe = 0;
  z.Vollgeschosshoehe = 3;
  g.Generiere();
  ASSERT_EQ(g.haus.Boeden.GetSize(), 2);
  EXPECT_EQ(g.haus.Boeden[1]->Ebene.Code, 103000000);
  EXPECT_DOUBLE_EQ(g.haus.Boeden[1]->Flaeche, 16);
  EXPECT_EQ(g.haus.Boeden[1]->Nummer, 1);
  EXPECT_EQ(g.haus.Flachdaecher.GetSize(), 1);
  EXPECT_EQ(g.haus.Flaechen.GetSize(), 12);
  EXPECT_EQ(g.haus.Flaechen[8]->Code, 104000003);
  EXPECT_EQ(g.haus.Flaechen[8]->Verknuepfungscode, 4000003);
}

TEST(CHausGenerator, RegenerationStartsFromNothing) {
  Gebaeude g;
  g.haus.Fenster.SetSize(2);
  g.haus.Gauben.SetSize(1);
  g.haus.Decken.SetSize(3);
  g.Generiere();
  g.haus.Waende[0]->Name = "geändert";
  g.Generiere();
  EXPECT_TRUE(g.haus.Fenster.IsEmpty());
  EXPECT_TRUE(g.haus.Gauben.IsEmpty());
  EXPECT_TRUE(g.haus.Decken.IsEmpty());
  EXPECT_EQ(g.haus.Flaechen.GetSize(), 8);
  EXPECT_EQ(g.haus.Waende.GetSize(), 4);
  EXPECT_EQ(g.haus.Waende[0]->Name, g.haus.VorlageWand->Name);
}

TEST(CHausGenerator, OutlineIsScaledToTheGrid) {
  Gebaeude g;
  g.haus.Eingabebreite3D = 40;  // twice the input width
  g.haus.Zonen[0]->Kellerhoehe = 0;
  g.Generiere();
  EXPECT_EQ(g.haus.Flaechen[0]->Ecken[1], Punkt3D(20, 2.5, 0));
  EXPECT_DOUBLE_EQ(g.haus.Waende[0]->Flaeche, 50);
  g.haus.Eingabebreite = 0;
  g.Generiere();
  EXPECT_EQ(g.haus.Flaechen[0]->Ecken[1], Punkt3D(10, 2.5, 0));
}

TEST(CHausGenerator, RoofSurfacesComeFirstAndTheSectionFollowsThem) {
  Gebaeude g;
  g.haus.Dachform = Haus::kSteildachform;
  NeuesDach(g.haus, CDach::Satteldach, 10, 8, 4.0, Punkt2D(0, 0));
  CHausGenerator gen(&g.haus);
  EXPECT_EQ(gen.GenerateHaus(), 1);
  ASSERT_EQ(gen.GetDachergebnisse(), std::vector<int>{8});
  EXPECT_EQ(g.haus.Flaechen[0]->Code, 9000001);
  EXPECT_EQ(g.haus.Flaechen[8]->Code, 2000003);
  EXPECT_TRUE(g.haus.Flachdaecher.IsEmpty());
  EXPECT_EQ(g.haus.Steildaecher.GetSize(), 2);
  // Eaves at 5 m, ridge at 9 m: half-way up the roof the section is 10 m x 4 m.
  EXPECT_DOUBLE_EQ(gen.GetSchnittflaeche(5, 0), 80);
  EXPECT_DOUBLE_EQ(gen.GetSchnittflaeche(7, 0), 40);
  EXPECT_EQ(gen.GetSchnittflaeche(7.5, 0), 30);
  EXPECT_EQ(gen.GetSchnittflaeche(9, 0), 0);
  EXPECT_EQ(gen.GetSchnittflaeche(1, 5), 0);
}

TEST(CHausGenerator, FailuresAreReported) {
  {
    SCOPED_TRACE("a roof without points");
    Gebaeude g;
    g.haus.Daecher.Add(std::make_unique<CDach>(CDach::Satteldach));
    CHausGenerator gen(&g.haus);
    EXPECT_EQ(gen.GenerateHaus(), 0);
    EXPECT_EQ(gen.GetDachergebnisse(), std::vector<int>{0});
    EXPECT_EQ(g.haus.Waende.GetSize(), 4);  // the walls are generated all the same
  }
  {
    SCOPED_TRACE("a zone whose codes do not fit");
    Gebaeude g;
    g.haus.Zonen.SetSize(22);
    SetzeUmriss(*g.haus.Zonen[21], {{30, 0}, {30, 4}, {34, 4}, {34, 0}});
    EXPECT_EQ(g.Generiere(), 0);
    EXPECT_EQ(g.haus.Boeden.GetSize(), 1);
    for (const Plane* p : g.haus.Flaechen) EXPECT_EQ(p->GetZone(), 0);
  }
  {
    SCOPED_TRACE("an outline of 101 points");
    Gebaeude g;
    g.haus.Zonen[0]->Umriss.RemoveAll();
    for (int i = 0; i <= 100; ++i) g.haus.Zonen[0]->Umriss.Add(Punkt2D(i * 0.1, (i % 2) * 0.1));
    EXPECT_EQ(g.Generiere(), 0);
    EXPECT_TRUE(g.haus.Flaechen.IsEmpty());
  }
}

TEST(CHausGenerator, ElementsMadeWhileVariantsExistGetAMeasureSlotPerVariant) {
  Gebaeude g;
  g.haus.AnzahlVarianten = 1;
  g.Generiere();
  EXPECT_EQ(g.haus.Waende[0]->Massnahmen.GetSize(), 2);
  EXPECT_EQ(g.haus.Boeden[0]->Massnahmen.GetSize(), 2);
  EXPECT_EQ(g.haus.Flachdaecher[0]->Massnahmen.GetSize(), 2);
}

}  // namespace

// A gable roof drawn over the bounding box of a staircase outline stands half over empty
// ground: 173 m² of roof faces where the plan takes 115 m², and a ceiling of 48 m² under the
// empty half. The generation says so, and the callers show the roof generator's warning. A
// roof that lies on the plan, over one zone or over two, generates without it.
TEST(CHausGenerator, ARoofReachingBeyondThePlanIsReported) {
  const std::vector<Punkt2D> treppe = {{0, 0}, {0, 12}, {4, 12}, {4, 8}, {8, 8}, {8, 4}, {12, 4}, {12, 0}};
  const struct {
    const char* name;
    std::vector<Punkt2D> zone0, zone1;
    Punkt2D dach;  // extents of the roof from the origin
    int erwartet;
  } faelle[] = {
      {"over the staircase's bounding box", treppe, {}, {12, 12}, 0},
      {"on the plan", {{0, 0}, {0, 8}, {10, 8}, {10, 0}}, {}, {10, 8}, 1},
      {"over two zones side by side",
       {{0, 0}, {0, 8}, {6, 8}, {6, 0}},
       {{6, 0}, {6, 8}, {10, 8}, {10, 0}},
       {10, 8},
       1},
      {"a little beyond the plan", {{0, 0}, {0, 8}, {10, 8}, {10, 0}}, {}, {10.05, 8}, 1},
      {"a metre beyond the plan", {{0, 0}, {0, 8}, {10, 8}, {10, 0}}, {}, {11, 8}, 0},
  };
  for (const auto& f : faelle) {
    Gebaeude g;
    g.haus.Dachform = Haus::kSteildachform;
    SetzeUmriss(*g.haus.Zonen[0], f.zone0);
    if (!f.zone1.empty()) {
      g.haus.Zonen.SetSize(2);
      SetzeUmriss(*g.haus.Zonen[1], f.zone1);
    }
    NeuesDach(g.haus, CDach::Satteldach, f.dach.x, f.dach.y, 4.0, Punkt2D(0, 0));
    CHausGenerator gen(&g.haus);
    EXPECT_EQ(gen.GenerateHaus(), f.erwartet) << f.name;
    // The surfaces are made all the same.
    EXPECT_EQ(gen.GetDachergebnisse().size(), 1u);
    EXPECT_GT(gen.GetDachergebnisse()[0], 0) << f.name;
  }
}

// The roof of a larger house left over a smaller outline: the building keeps that the roof
// could not be fitted, and every figure says so, until a generation fits it again. A file does
// not keep it: a building read back learns it again from its zones and roofs, without losing
// what was entered in the 3D phase.
TEST(CHausGenerator, TheBuildingKeepsThatItsRoofDidNotFitUntilOneFits) {
  Gebaeude g;
  g.haus.Dachform = Haus::kSteildachform;
  CDach* dach = NeuesDach(g.haus, CDach::Satteldach, 10, 8, 4.0, Punkt2D(0, 0));
  EXPECT_EQ(g.Generiere(), 1);
  EXPECT_FALSE(g.haus.DachFehlerhaft);

  SetzeUmriss(*g.haus.Zonen[0], {{0, 0}, {0, 6}, {7, 6}, {7, 0}});
  EXPECT_EQ(g.Generiere(), 0);
  EXPECT_TRUE(g.haus.DachFehlerhaft);
  // Working copies (a variant's figures) carry it.
  EXPECT_TRUE(Haus(g.haus).DachFehlerhaft);

  // As read from a file: not known, and found again without a change to the building.
  g.haus.DachFehlerhaft = false;
  g.haus.Fenster.SetSize(1);
  const int flaechen = g.haus.Flaechen.GetSize();
  CHausGenerator::PruefeDach(g.haus);
  EXPECT_TRUE(g.haus.DachFehlerhaft);
  EXPECT_EQ(g.haus.Fenster.GetSize(), 1);
  EXPECT_EQ(g.haus.Flaechen.GetSize(), flaechen);
  EXPECT_EQ(dach->GetHaus(), &g.haus);

  // The roof drawn to the new outline fits again.
  g.haus.Daecher.RemoveAll();
  NeuesDach(g.haus, CDach::Satteldach, 7, 6, 4.0, Punkt2D(0, 0));
  EXPECT_EQ(g.Generiere(), 1);
  EXPECT_FALSE(g.haus.DachFehlerhaft);
  CHausGenerator::PruefeDach(g.haus);
  EXPECT_FALSE(g.haus.DachFehlerhaft);
  // Never generated: nothing to fail.
  Gebaeude neu;
  neu.haus.DachFehlerhaft = true;
  CHausGenerator::PruefeDach(neu.haus);
  EXPECT_FALSE(neu.haus.DachFehlerhaft);
}
