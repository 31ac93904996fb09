/*
 * Checks the building model Haus end to end: defaults, climate data, copying, variants, costs,
 * position texts and net areas. Most tests grow the element lists through Append, set a few
 * fields, call one operation and read the same objects back. Index 0 of Heizungen, Ergebnisse and
 * of an element's Massnahmen stands for the existing state, and variant n sits at index n in all
 * of them. Elements therefore get one measure slot before AddVariante is called, or the indices
 * would no longer match.
 */
#include <gtest/gtest.h>

#include "model/DOptionen.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"

namespace {

// Builds a plane from its code, gross area and the code of the element that bears it. The default
// of -1 stands for no bearing element, and bearing code and origin code get the same value.
Plane Flaeche(int code, double area, int traeger = -1) {
  Plane p;
  p.Code = code;
  p.Traegercode = traeger;
  p.Ursprungscode = traeger;
  p.SetFlaeche(area);
  return p;
}

// The result of Make is dereferenced without a test, so the arguments must form a combination that
// Make accepts.
int Code(int zone, int band, int part, int storey, int number) {
  return *ElementCode::Make(zone, band, part, storey, number);
}

// The list creates the new element itself and keeps owning it. Callers hold the returned pointer
// while they append more elements, so growing the list must not move those already there.
template <class List>
auto* Append(List& list) {
  list.SetSize(list.GetSize() + 1);
  return list[list.GetSize() - 1];
}

}  // namespace

TEST(Haus, Defaults) {
  Haus h;
  EXPECT_EQ(h.Baujahr, 1955);
  EXPECT_EQ(h.Innentemperatur, 19.0);
  EXPECT_EQ(h.Luftwechsel, 0.8);
  EXPECT_EQ(h.Personen, 2.0);
  EXPECT_EQ(h.Anwesenheit, 12.0);
  EXPECT_EQ(h.Stromverbrauch, 80.0);
  EXPECT_EQ(h.Nordwinkel, 90);
  EXPECT_EQ(h.Klimaregion, 13);  // the installed climate file
  // The expected values are float literals widened to double. A plain -1.3 is a different double
  // and would fail the exact comparison.
  EXPECT_EQ(h.Aussentemperatur[0], static_cast<double>(-1.3f));
  EXPECT_EQ(h.Heizgradtage[0], 660);
  ASSERT_EQ(h.Zonen.GetSize(), 1);
  EXPECT_EQ(h.Zonen[0]->Dachhoehe, 3.0);
  EXPECT_EQ(h.Zonen[0]->Vollgeschosse, 1);
  // One heating and one result exist although there are no variants, because index 0 belongs to
  // the existing state.
  EXPECT_EQ(h.Heizungen.GetSize(), 1);
  EXPECT_EQ(h.Ergebnisse.GetSize(), 1);
  EXPECT_EQ(h.AnzahlVarianten, 0);
  EXPECT_EQ(h.Berechnungsverfahren, Haus::kVerfahrenEnEV);
  EXPECT_EQ(h.Phase, Eingabephase::kIntro);
  EXPECT_EQ(h.Monatstage[1], 28);
}

TEST(Haus, ClimateRegionThatCannotBeLoaded) {
  Haus h;
  // Region 14 fails to load: the call returns 0 and Klimaregion becomes 0, but the temperatures
  // loaded earlier stay as they were. A later successful load, here of region 7, replaces them.
  const auto before = h.Aussentemperatur;
  EXPECT_EQ(h.LoadKlimadaten(14), 0);
  EXPECT_EQ(h.Klimaregion, 0);
  EXPECT_EQ(h.Aussentemperatur, before);
  EXPECT_EQ(h.LoadKlimadaten(7), 7);
  EXPECT_EQ(h.Aussentemperatur[0], static_cast<double>(2.7f));

  // The path is shared by all Haus objects and is read during construction, so it is changed only
  // around the one constructor that needs it.
  Haus::SetKlimadateiPfad("/nonexistent/klima.rdt");
  Haus ohne;
  Haus::SetKlimadateiPfad("");
  EXPECT_EQ(ohne.Klimaregion, 0);
}

TEST(Haus, CopyCarriesElementsAndZonesButNotDormers) {
  Haus h;
  h.Beschreibung = "Altbau";
  h.Zonen.SetSize(3);
  h.Zonen[2]->Id = 7;
  h.Gauben.SetSize(2);
  Append(h.Waende)->kWert = 1.4;
  h.Flaechen.SetSize(4);
  h.Phase = Eingabephase::k3D;
  h.Version = 7;
  h.ModellGeaendert = false;

  Haus copy(h);
  EXPECT_EQ(copy.Beschreibung, "Altbau");
  ASSERT_EQ(copy.Waende.GetSize(), 1);
  EXPECT_EQ(copy.Waende[0]->kWert, 1.4);
  // Different addresses show that the copy owns its walls, so changing them leaves the source
  // alone.
  EXPECT_NE(copy.Waende[0], h.Waende[0]);
  EXPECT_EQ(copy.Flaechen.GetSize(), 4);
  EXPECT_EQ(copy.Phase, Eingabephase::k3D);
  // Zones travel with a working copy: later code reads the first zone without a test.
  ASSERT_EQ(copy.Zonen.GetSize(), 3);
  EXPECT_EQ(copy.Zonen[2]->Id, 7);
  EXPECT_EQ(copy.Gauben.GetSize(), 0);
  // Version and change flag are not taken over: the source has 7 and false, the copy starts with
  // the current version and counts as changed.
  EXPECT_EQ(copy.Version, Haus::kAktuelleVersion);
  EXPECT_TRUE(copy.ModellGeaendert);

  Haus target;
  target.Gauben.SetSize(1);
  target = h;
  EXPECT_EQ(target.Gauben.GetSize(), 1);  // the target keeps its own dormers
  // Self-assignment must not empty the lists before they are read; the one wall has to survive it.
  target = target;
  EXPECT_EQ(target.Waende.GetSize(), 1);
}

TEST(Haus, AddAndDeleteVariantsKeepEveryListInStep) {
  Haus h;
  DOptionen opt;
  for (int i = 0; i < 3; ++i) Append(h.Waende);
  for (int i = 0; i < 2; ++i) {
    Append(h.Fenster)->Rahmenanteil = 0.2 + 0.1 * i;
    h.Fenster[i]->SetMassnahmenAnzahl(1);
  }
  // Slot 0 is the existing state, so that the slot added by the first AddVariante gets index 1,
  // like the heating and the result of that variant.
  for (auto* w : h.Waende) w->Massnahmen.SetSize(1);
  h.Heizungen[0]->Brennstoff = DHeizung::kStrom;
  opt.ms_BrennstoffBeibehalten = 1;
  opt.ms_baBeibehalten = 1;
  opt.ms_VertBeibehalten = 1;

  EXPECT_EQ(h.AddVariante(true, opt), 1);
  EXPECT_EQ(h.AnzahlVarianten, 1);
  EXPECT_EQ(h.Heizungen.GetSize(), 2);
  EXPECT_EQ(h.Ergebnisse.GetSize(), 2);
  EXPECT_FALSE(*h.Heizungen[1] != *h.Heizungen[0]);
  // With true as first argument the variant is marked as made by hand; with false, further down,
  // the result takes index and limit from mo_Index and mo_Grenze.
  EXPECT_EQ(h.Ergebnisse[1]->GetOptIndex(), DBedarf::OptIndexVonHand);
  for (auto* w : h.Waende) EXPECT_EQ(w->Massnahmen.GetSize(), 2);
  // The new window slot starts with the frame share of its own window, 0.2 + 0.1 * 1 = 0.3 for the
  // second one, so an empty measure does not alter the frame.
  EXPECT_EQ(h.Fenster[1]->Massnahmen[1]->Rahmenanteil, h.Fenster[1]->Rahmenanteil);

  // With the keep flag off, the variant takes its fuel from ms_Brennstoff, where 5 is
  // kHackschnitzel, and no longer from the existing heating.
  opt.ms_BrennstoffBeibehalten = 0;
  opt.ms_Brennstoff = 5;
  opt.mo_Index = 2;
  opt.mo_Grenze = 50;
  EXPECT_EQ(h.AddVariante(false, opt), 2);
  EXPECT_EQ(h.Heizungen[2]->Brennstoff, DHeizung::kHackschnitzel);
  EXPECT_EQ(h.Ergebnisse[2]->GetOptIndex(), 2);
  EXPECT_EQ(h.Ergebnisse[2]->GetOptGrenze(), 50);
  EXPECT_EQ(h.AddVariante(true, opt), 3);

  // Variant 3 moves down to index 2 everywhere.
  h.Waende[0]->Massnahmen[3]->Name = "dritte";
  h.Heizungen[3]->Preis = 333;
  // The pointer is kept to show that deletion moves the heating object itself from index 3 to 2
  // and does not copy its contents.
  DHeizung* third = h.Heizungen[3];
  h.DeleteVariante(2);
  EXPECT_EQ(h.AnzahlVarianten, 2);
  EXPECT_EQ(h.Heizungen[2], third);
  EXPECT_EQ(h.Waende[0]->Massnahmen[2]->Name, "dritte");
  EXPECT_EQ(h.Ergebnisse.GetSize(), 3);
  EXPECT_EQ(h.Fenster[0]->Massnahmen.GetSize(), 3);

  // Index 0 is the existing state and cannot be deleted; 3 lies above the two variants that are
  // left.
  h.DeleteVariante(0);  // out of range: nothing happens
  h.DeleteVariante(3);
  EXPECT_EQ(h.AnzahlVarianten, 2);
  h.DeleteAlleVarianten();
  EXPECT_EQ(h.AnzahlVarianten, 0);
  EXPECT_EQ(h.Heizungen.GetSize(), 1);
  // Deleting all variants leaves slot 0, the existing state, in each list.
  EXPECT_EQ(h.Waende[2]->Massnahmen.GetSize(), 1);
}

namespace {

// Gives a preset answer to the question about deleting variants and counts the calls, so the test
// can tell a question asked from one left out.
struct Umgebung : HausUmgebung {
  bool antwort = false;
  int gefragt = 0;
  int refreshed = 0;
  int geschlossen = 0;
  void RefreshBedarf() override { ++refreshed; }
  bool FrageVariantenLoeschen() override {
    ++gefragt;
    return antwort;
  }
  void SchliesseVariantenEditoren() override { ++geschlossen; }
};

}  // namespace

// Every window that shows the results is told, however many there are; one signed on twice is
// told once, one signed off no more, and a copy tells nobody.
TEST(Haus, EveryResultListenerIsTold) {
  struct Zaehler : ErgebnisBeobachter {
    void ErgebnisGeaendert(int v) override { gemeldet.push_back(v); }
    std::vector<int> gemeldet;
  };
  Haus h;
  Zaehler a, b;
  h.MeldeAn(&a);
  h.MeldeAn(&b);
  h.MeldeAn(&a);
  h.MeldeErgebnis(0);
  EXPECT_EQ(a.gemeldet, std::vector<int>{0});
  EXPECT_EQ(b.gemeldet, std::vector<int>{0});
  const Haus kopie(h);
  EXPECT_FALSE(kopie.HatBeobachter());
  // One sign-off is enough although a signed on twice. Its record keeps the single 0, while b also
  // receives the 2.
  h.MeldeAb(&a);
  h.MeldeErgebnis(2);
  EXPECT_EQ(a.gemeldet, std::vector<int>{0});
  EXPECT_EQ(b.gemeldet, (std::vector<int>{0, 2}));
}

// ConfirmAenderung returns 1 if the change may go ahead. With 1 as first argument it asks before
// it deletes existing variants, with 0 it deletes them straight away; a refusal returns 0 and
// leaves the variants and their editors alone.
TEST(Haus, ChangeGuard) {
  Haus h;
  DOptionen opt;
  Umgebung u;
  EXPECT_EQ(h.ConfirmAenderung(1, &u), 1);  // no variants: nothing to ask
  EXPECT_EQ(u.gefragt, 0);
  EXPECT_EQ(u.refreshed, 1);

  h.AddVariante(true, opt);
  h.AddVariante(true, opt);
  EXPECT_EQ(h.ConfirmAenderung(1, &u), 0);  // answered No
  EXPECT_EQ(h.AnzahlVarianten, 2);
  EXPECT_EQ(u.geschlossen, 0);

  u.antwort = true;
  EXPECT_EQ(h.ConfirmAenderung(1, &u), 1);
  EXPECT_EQ(h.AnzahlVarianten, 0);
  EXPECT_EQ(u.geschlossen, 1);

  h.AddVariante(true, opt);
  EXPECT_EQ(h.ConfirmAenderung(0, &u), 1);  // without asking
  // Still 2 from the two calls before: passing 0 raised no question.
  EXPECT_EQ(u.gefragt, 2);
  EXPECT_EQ(h.AnzahlVarianten, 0);
}

TEST(Haus, ApplyVariantChangesUValuesAndGlazing) {
  Haus h;
  DOptionen opt;
  DWand* wand = Append(h.Waende);
  wand->kWert = 1.2;
  DWand* hohl = Append(h.Waende);
  hohl->kWert = 1.2;
  DWand* ohne = Append(h.Waende);
  ohne->kWert = 1.2;
  DFenster* fenster = Append(h.Fenster);
  fenster->kWertGlas = 2.8;
  for (auto* w : h.Waende) w->Massnahmen.SetSize(1);
  fenster->SetMassnahmenAnzahl(1);
  h.AddVariante(true, opt);

  // Insulation on the surface adds its resistance to that of the wall: 0.12 / 0.04 = 3 plus 1 /
  // 1.2 = 0.833 gives 3.833, so the U-value falls from 1.2 to about 0.261.
  wand->Massnahmen[1]->kWert = 0.04 / 0.12;  // 12 cm of insulation outside
  wand->Massnahmen[1]->Verwendung = 1;
  // A cavity fill replaces an air layer: the resistance of a 0.06 layer is taken off before that
  // of the fill is added. The fill counts with 1 / kWert = 1 / 0.04 = 25, and Dicke only selects
  // the air layer.
  hohl->Massnahmen[1]->Verwendung = 2;  // cavity fill of 6 cm
  hohl->Massnahmen[1]->Dicke = 0.06;
  hohl->Massnahmen[1]->kWert = 0.04;
  // Slot 1 exists only after AddVariante, so the reference cannot be taken earlier.
  DSFenster& fm = *fenster->Massnahmen[1];
  fm.Name = "Wärmeschutzglas";
  fm.kWertGlas = 1.1;
  fm.gWert = 0.6;
  fm.kWertRahmen = 1.4;
  fm.Rahmenanteil = 0.25;
  h.Heizungen[1]->Brennstoff = DHeizung::kSonstige;

  // ApplyVariante overwrites the elements and moves the variant's heating to index 0, so it runs
  // on a copy. The third wall has no measure and must keep its 1.2.
  Haus copy(h);
  copy.ApplyVariante(1);
  EXPECT_NEAR(copy.Waende[0]->kWert, 1.0 / (1.0 / (0.04 / 0.12) + 1.0 / 1.2), 1e-12);
  EXPECT_NEAR(copy.Waende[1]->kWert, 1.0 / (1.0 / 1.2 - GetLuftschichtWiderstand(0.06, 0) + 25.0), 1e-12);
  EXPECT_EQ(copy.Waende[2]->kWert, 1.2);
  EXPECT_EQ(copy.Fenster[0]->kWertGlas, 1.1);
  EXPECT_EQ(copy.Fenster[0]->Rahmenanteil, 0.25);
  EXPECT_EQ(copy.Heizungen[0]->Brennstoff, DHeizung::kSonstige);
  EXPECT_EQ(h.Waende[0]->kWert, 1.2);  // the building itself is untouched
}

TEST(Haus, VariantCosts) {
  Haus h;
  DOptionen opt;
  DWand* wand = Append(h.Waende);
  wand->SowiesoKostenAussen = 1000;
  wand->SanierungErforderlichAussen = DBauteilOpaque::kSanierungErforderlich;
  DWand* gedaemmt = Append(h.Waende);
  DFenster* fenster = Append(h.Fenster);
  fenster->SowiesoKosten = 300;
  fenster->SanierungErforderlich = DFenster::kSanierungErforderlich;
  for (auto* w : h.Waende) w->Massnahmen.SetSize(1);
  fenster->SetMassnahmenAnzahl(1);
  h.Heizungen[0]->SanierungErforderlich = DHeizung::kSanierungErforderlich;
  h.AddVariante(true, opt);

  // No measure, unchanged heating due anyway: the costs due anyway plus the old heating.
  EXPECT_TRUE(h.ComputeVarianteKosten(1, opt));
  EXPECT_DOUBLE_EQ(h.Ergebnisse[1]->Gesamtkosten, 1000 + 300 + opt.mk_AlteHeizung);
  // Costs due anyway are not spread over years; only measures with a service life add to the
  // yearly costs.
  EXPECT_EQ(h.Ergebnisse[1]->KostenProJahr, 0);
  EXPECT_DOUBLE_EQ(h.ComputeSowiesoKosten(opt), 1000 + 300 + opt.mk_AlteHeizung);

  gedaemmt->Massnahmen[1]->Name = "WDVS";
  gedaemmt->Massnahmen[1]->Preis = 4000;
  gedaemmt->Massnahmen[1]->Lebensdauer = 40;
  h.Heizungen[1]->Brennstoff = DHeizung::kHolz;
  h.Heizungen[1]->Preis = 9000;
  // A price divided by a service life of 0 has no yearly share. The yearly costs therefore hold
  // only the wall, 4000 / 40 = 100, while the total still counts the boiler's 9000.
  h.Heizungen[1]->Lebensdauer = 0;  // no service life: costs kept, result false
  EXPECT_FALSE(h.ComputeVarianteKosten(1, opt));
  // The new boiler's price takes the place of mk_AlteHeizung. The first wall still adds its 1000
  // because it has no measure in this variant.
  EXPECT_DOUBLE_EQ(h.Ergebnisse[1]->Gesamtkosten, 1000 + 4000 + 300 + 9000);
  EXPECT_DOUBLE_EQ(h.Ergebnisse[1]->KostenProJahr, 100);

  EXPECT_TRUE(h.ComputeVarianteKosten(0, opt));
  // The existing state costs nothing, even though some of its elements are due for repair.
  EXPECT_EQ(h.Ergebnisse[0]->Gesamtkosten, 0);
}

TEST(Haus, PositionCodes) {
  // The text is built as kind, storey, zone, number, part. The zone appears only with several
  // zones: the same code gives Wa-EG-03-01 with one zone and Wa-EG-00-03-01 with three.
  struct Case {
    int zonenZaehler;
    int code;
    const char* wand;
  };
  const Case cases[] = {
      {1, Code(0, 4, 1, 0, 3), "Wa-EG-03-01"},    {3, Code(2, 4, 1, 2, 3), "Wa-02-02-03-01"},
      {3, Code(0, 4, 1, 0, 3), "Wa-EG-00-03-01"}, {1, Code(0, 4, 12, 12, 10), "Wa-12-10-12"},
      {1, Code(0, 13, 2, 0, 1), "Wa-GB-01-L2"},   {1, Code(0, 2, 0, 0, 5), "Wa-KE-05-00"},
  };
  for (const auto& c : cases) {
    Haus h;
    h.ZonenZaehler = c.zonenZaehler;
    Append(h.Waende)->Ebene.Code = c.code;
    h.UpdatePositionen();
    EXPECT_EQ(h.Waende[0]->Position, c.wand) << c.code;
  }

  Haus h;
  h.ZonenZaehler = 3;
  Append(h.Fenster)->Ebene.Code = Code(0, 63, 2, 0, 1);
  Append(h.Fenster)->Ebene.Code = Code(0, 61, 4, 0, 2);
  Append(h.Boeden)->Ebene.Code = Code(0, 3, 0, 0, 1);
  Append(h.Decken)->Ebene.Code = Code(1, 5, 0, 0, 1);
  Append(h.Steildaecher)->Ebene.Code = Code(0, 11, 0, 0, 1);
  Append(h.Flachdaecher)->Ebene.Code = Code(1, 7, 0, 0, 2);
  h.UpdatePositionen();
  // For windows the band also picks the prefix: band 63 gives FG with the part as L2, band 61
  // gives FS with S4. GB positions carry no zone, although there are three.
  EXPECT_EQ(h.Fenster[0]->Position, "FG-GB-01-L2");
  EXPECT_EQ(h.Fenster[1]->Position, "FS-GB-02-S4");
  EXPECT_EQ(h.Boeden[0]->Position, "Bo-EG-00-01-00");
  EXPECT_EQ(h.Decken[0]->Position, "De-OG-01-00");  // never a zone part
  EXPECT_EQ(h.Steildaecher[0]->Position, "Sd-GB-01-00");
  // Unlike the ceiling, the flat roof shows its zone: zone 01, number 02, part 00.
  EXPECT_EQ(h.Flachdaecher[0]->Position, "Fd-OG-01-02-00");
}

TEST(Haus, NetAreas) {
  Haus h;
  const int wandCode = Code(0, 4, 0, 0, 1);
  Append(h.Waende)->Ebene = Flaeche(wandCode, 20);
  const int teilCode = Code(0, 99, 1, 0, 1);
  Append(h.Waende)->Ebene = Flaeche(teilCode, 5, wandCode);
  Append(h.Fenster)->Ebene = Flaeche(Code(0, 54, 1, 0, 1), 2, wandCode);
  Append(h.Fenster)->Ebene = Flaeche(Code(0, 54, 2, 0, 1), 2, wandCode);
  // This window hangs on the partial wall, so it reduces that part and must not be taken off the
  // whole wall a second time.
  Append(h.Fenster)->Ebene = Flaeche(Code(0, 54, 3, 0, 1), 1, teilCode);

  const int dachCode = Code(0, 9, 0, 0, 1);
  Append(h.Steildaecher)->Ebene = Flaeche(dachCode, 40);
  const int deckeCode = Code(0, 5, 0, 0, 0);
  Append(h.Decken)->Ebene = Flaeche(deckeCode, 60);
  Append(h.Decken)->Ebene = Flaeche(Code(1, 5, 0, 0, 0), 30);  // another zone's ceiling
  for (int i = 0; i < 2; ++i) {
    // Dachflaechencode ties the dormer to the roof it cuts into; the ceiling it enlarges is the
    // one in that roof's zone.
    Gaube* g = Append(h.Gauben);
    g->Dachflaechencode = dachCode;
    g->Flaechen[5] = Flaeche(-1, 1.5);
    g->Flaechen[1] = Flaeche(-1, 1.5);
  }
  Append(h.Boeden)->Ebene = Flaeche(Code(0, 3, 0, 0, 1), 10);
  Append(h.Boeden)->Ebene = Flaeche(Code(0, 3, 1, 0, 1), 12, Code(0, 3, 0, 0, 1));

  EXPECT_EQ(h.ComputeNettoflaechen(), 1);
  // 20 less the partial wall of 5 and two windows of 2 is 11; the partial wall keeps 5 - 1 = 4.
  EXPECT_DOUBLE_EQ(h.Waende[0]->Flaeche, 11);
  EXPECT_DOUBLE_EQ(h.Waende[1]->Flaeche, 4);
  // Each of the two dormers takes 1.5 from the roof, 40 - 3 = 37, and adds 1.5 to the ceiling, 60
  // + 3 = 63.
  EXPECT_DOUBLE_EQ(h.Steildaecher[0]->Flaeche, 37);
  EXPECT_DOUBLE_EQ(h.Decken[0]->Flaeche, 63);
  EXPECT_DOUBLE_EQ(h.Decken[1]->Flaeche, 30);  // no dormer above this ceiling
  // 10 - 12 would be negative, so the net area stops at 0.
  EXPECT_EQ(h.Boeden[0]->Flaeche, 0);          // partial area larger than the floor
  EXPECT_DOUBLE_EQ(h.Boeden[1]->Flaeche, 12);
  EXPECT_EQ(h.Fenster[0]->Flaeche, 0);  // window areas are not changed
  // The ceilings border heated rooms (their adjacency as made): outside the envelope.
  EXPECT_DOUBLE_EQ(h.GetHuellflaeche(), 11 + 4 + 37 + 0 + 12);
  EXPECT_DOUBLE_EQ(h.GetFlaecheGegenBeheizt(), 63 + 30);
}

TEST(Haus, CopyVariantBetweenBuildings) {
  Haus h;
  DOptionen opt;
  DWand* wand = Append(h.Waende);
  wand->kWert = 1.2;
  // The net area is set by hand because ComputeNettoflaechen does not run here; the energy balance
  // at the end needs it together with reference area and volume.
  wand->Flaeche = 30;
  wand->Massnahmen.SetSize(1);
  h.Energiebezugsflaeche = 100;
  h.BeheiztesLuftvolumen = 250;
  h.AddVariante(true, opt);
  h.AddVariante(true, opt);

  Haus editor(h);
  editor.Waende[0]->Massnahmen[2]->Name = "WDVS";
  editor.Waende[0]->Massnahmen[2]->kWert = 0.25;
  editor.Waende[0]->Massnahmen[2]->Preis = 3000;
  editor.Waende[0]->Massnahmen[2]->Lebensdauer = 30;
  editor.Heizungen[2]->Brennstoff = DHeizung::kStrom;

  EXPECT_EQ(h.CopyVariante(editor, 2, 0, opt), 0);  // the existing state is no target
  // The source has only variants 1 and 2, so 3 cannot be copied.
  EXPECT_EQ(h.CopyVariante(editor, 3, 1, opt), 0);
  EXPECT_EQ(h.CopyVariante(editor, 2, 1, opt), 1);
  EXPECT_EQ(h.Waende[0]->Massnahmen[1]->Name, "WDVS");
  EXPECT_EQ(h.Heizungen[1]->Brennstoff, DHeizung::kStrom);
  // The costs come from the copy itself, which computes the target anew: 3000 in total and 3000 /
  // 30 = 100 a year.
  EXPECT_DOUBLE_EQ(h.Ergebnisse[1]->Gesamtkosten, 3000);
  EXPECT_DOUBLE_EQ(h.Ergebnisse[1]->KostenProJahr, 100);
  // The target variant was computed: its insulated wall loses less than the existing one.
  h.ComputeEndenergie(0);
  EXPECT_GT(h.Ergebnisse[1]->Heizwaermebedarf, 0);
  EXPECT_LT(h.Ergebnisse[1]->Heizwaermebedarf, h.Ergebnisse[0]->Heizwaermebedarf);

  // Buildings with other elements are refused.
  Haus anders(h);
  // The new wall has the right number of slots, three for two variants, so it is the differing
  // number of walls that leads to the refusal.
  Append(anders.Waende)->Massnahmen.SetSize(3);
  EXPECT_EQ(h.CopyVariante(anders, 1, 2, opt), 0);
  // The source's variant 1 holds WDVS, so a partly done copy would show here.
  EXPECT_EQ(h.Waende[0]->Massnahmen[2]->Name, "");
}

TEST(Haus, NewElementsGetOneMeasureSlotPerVariant) {
  Haus h;
  DOptionen opt;
  h.AddVariante(true, opt);
  h.AddVariante(true, opt);
  DWand wand(*h.VorlageWand);  // a template has no measure slots of its own
  h.InitMassnahmen(wand);
  // One slot for the existing state plus two variants.
  EXPECT_EQ(wand.Massnahmen.GetSize(), 3);
  DFenster fenster(*h.VorlageFenster);
  // Must be set before InitMassnahmen, which copies the frame share into the new slots.
  fenster.Rahmenanteil = 0.4;
  h.InitMassnahmen(fenster);
  ASSERT_EQ(fenster.Massnahmen.GetSize(), 3);
  EXPECT_EQ(fenster.Massnahmen[2]->Rahmenanteil, 0.4);
}

TEST(Haus, NetAreasTellWindowsApartByTheirBearingElementNotTheirCode) {
  // Two walls, each with a window; stored documents may hold windows that share a code (the
  // eleventh of a row once repeated the second's). Each wall loses only its own window.
  Haus h;
  const int a = Code(0, 4, 0, 0, 1), b = Code(0, 4, 0, 0, 2);
  Append(h.Waende)->Ebene = Flaeche(a, 20);
  Append(h.Waende)->Ebene = Flaeche(b, 15);
  // Both windows carry this code and differ only in bearing wall and area. The right results are
  // 20 - 2 = 18 and 15 - 3 = 12; a lookup by window code could mix up the 2 and the 3.
  const int gleich = Code(0, 54, 10, 0, 1);
  Append(h.Fenster)->Ebene = Flaeche(gleich, 2, a);
  Append(h.Fenster)->Ebene = Flaeche(gleich, 3, b);
  h.ComputeNettoflaechen();
  EXPECT_DOUBLE_EQ(h.Waende[0]->Flaeche, 18);
  EXPECT_DOUBLE_EQ(h.Waende[1]->Flaeche, 12);
}
