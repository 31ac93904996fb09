/*
 * Checks how a catalogue row is applied to one of the renovation measures of a wall or window:
 * which placement it gets, what it costs, and which thickness and U-value result. The helpers
 * build a wall with given layers and two empty measure slots, and a row with chosen placement
 * flags; the tests apply the row to a slot and compare its fields. Some fields are filled
 * beforehand, or given striking values in the row, to show what must not be carried over. Slots
 * have to exist before a row is applied, otherwise the call throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "model/DFenster.h"
#include "model/DSFenster.h"
#include "model/DSMassnahmen.h"
#include "model/DWand.h"
#include "model/SanBauteilZeile.h"
#include "model/SanFensterZeile.h"
#include "platform/Archive.h"

namespace {

// The stored bytes stand for the whole record, so two records can be compared without naming each
// field. Serialize is not const, hence the non-const reference.
std::vector<std::uint8_t> Store(Persistent& record) {
  Archive ar;
  record.Serialize(ar);
  return ar.GetBuffer();
}

template <class T>
T Load(const std::vector<std::uint8_t>& bytes) {
  Archive ar(bytes);
  T record;
  record.Serialize(ar);
  EXPECT_EQ(ar.GetRemaining(), 0u);
  return record;
}

// --- ApplyMassnahme of the opaque elements ----------------------------------------------

DSchicht Schicht(const std::string& name, double dicke) {
  DSchicht s;
  s.Name = name;
  s.Dicke = dicke;
  s.Lambda = 0.5;
  return s;
}

// Of the two slots the tests fill number 1, which leaves number 0 to show that a neighbour is not
// touched.
DWand Wand(double flaeche, const std::vector<DSchicht>& schichten, int schichtenBenutzen = 1) {
  DWand w;
  w.Flaeche = flaeche;
  w.SchichtenBenutzen = schichtenBenutzen;
  for (std::size_t i = 0; i < schichten.size(); ++i)
    w.Schichtaufbau.SetSchichtAt(static_cast<int>(i), schichten[i]);
  w.Massnahmen.SetSize(2);
  return w;
}

// Per area the row costs 40 extra and 25 that would be due anyway. The fixed costs and the energy
// values 999, 888, 77 and 66 are there to be noticed if they end up in a measure.
SanBauteilZeile Zeile(int innen, int aussen, int zwischen, double dicke, double kWert) {
  SanBauteilZeile z;
  z.Name = "Maßnahme";
  z.Langtext = "Beschreibung";
  z.Bitmappfad = "bilder/m.wmf";
  z.Schichten = "D/ 11/ 0,06/ 0,03/ 1";
  z.Lebensdauer = 35;
  z.Innen = innen;
  z.Aussen = aussen;
  z.Zwischen = zwischen;
  z.Dicke = dicke;
  z.kWert = kWert;
  z.Zusatzkosten = 40;
  z.Sowiesokosten = 25;
  z.Zusatzkostenfix = 999;
  z.Sowiesokostenfix = 888;
  z.KEA = 77;
  z.CO2 = 66;
  return z;
}

// Outside counts only the extra cost, 40 * 10 m² = 400; inside and cavity count both, 65 * 10 =
// 650. A cavity fill takes the thickness of the air layers and scales the U-value inversely: a
// 0.03 layer instead of the row's 0.06 gives 0.6 * 0.06 / 0.03 = 1.2, and 0.04 gives 0.9. Two
// layers of 0.02 and 0.04 add up to 0.06 and leave 0.6. If the wall's layers are not in use, the
// row's own values stand.
TEST(ApplyMassnahme, PlacementPriceThicknessAndUValue) {
  const std::vector<DSchicht> zweiLuft = {Schicht("Putz", 0.015), Schicht("Luftschicht", 0.02),
                                          Schicht("Ziegel", 0.24), Schicht("Luftschicht", 0.04)};
  const std::vector<DSchicht> eineLuft = {Schicht("Ziegel", 0.24), Schicht("Luftschicht", 0.03)};
  const std::vector<DSchicht> belueftet = {Schicht("Beton", 0.16), Schicht("Hinterlüftung", 0.04),
                                           Schicht("Schalung", 0.024)};
  struct Fall {
    const char* name;
    std::vector<DSchicht> schichten;
    int schichtenBenutzen;
    SanBauteilZeile zeile;
    // 0 is inside, 1 outside and 2 the cavity. If a row sets several flags, inside wins over
    // outside and outside over the cavity.
    int verwendung;
    double preisProQm, preis, dicke, kWert;
  };
  const std::vector<Fall> faelle = {
      {"aussen: only the extra cost", {}, 1, Zeile(0, 1, 0, 0.1, 0.3), 1, 40, 400, 0.1, 0.3},
      {"innen: extra and due cost", {}, 1, Zeile(1, 0, 0, 0.1, 0.3), 0, 65, 650, 0.1, 0.3},
      {"zwischen, two air layers", zweiLuft, 1, Zeile(0, 0, 1, 0.06, 0.6), 2, 65, 650, 0.06, 0.6},
      {"zwischen, one air layer", eineLuft, 1, Zeile(0, 0, 1, 0.06, 0.6), 2, 65, 650, 0.03, 1.2},
      {"zwischen, U-value typed in", eineLuft, 0, Zeile(0, 0, 1, 0.06, 0.6), 2, 65, 650, 0.06, 0.6},
      {"zwischen, a ventilated layer", belueftet, 1, Zeile(0, 0, 1, 0.06, 0.6), 2, 65, 650, 0.04, 0.9},
      {"innen before zwischen", eineLuft, 1, Zeile(1, 0, 1, 0.06, 0.6), 0, 65, 650, 0.06, 0.6},
      {"aussen before zwischen", eineLuft, 1, Zeile(0, 1, 1, 0.06, 0.6), 1, 40, 400, 0.06, 0.6},
      {"innen before aussen", {}, 1, Zeile(1, 1, 0, 0.1, 0.3), 0, 65, 650, 0.1, 0.3},
  };
  for (const Fall& f : faelle) {
    DWand w = Wand(10.0, f.schichten, f.schichtenBenutzen);
    // Filled before the row is applied, to show further down that both values survive.
    w.Massnahmen[1]->Preisfix = 12;
    w.Massnahmen[1]->Tauwassermenge = 0.4;
    EXPECT_TRUE(w.ApplyMassnahme(1, f.zeile)) << f.name;
    const DSWand& m = *w.Massnahmen[1];
    EXPECT_EQ(m.Verwendung, f.verwendung) << f.name;
    EXPECT_DOUBLE_EQ(m.PreisProQm, f.preisProQm) << f.name;
    EXPECT_DOUBLE_EQ(m.Preis, f.preis) << f.name;
    EXPECT_DOUBLE_EQ(m.Dicke, f.dicke) << f.name;
    EXPECT_DOUBLE_EQ(m.kWert, f.kWert) << f.name;
    EXPECT_EQ(m.Name, "Maßnahme") << f.name;
    EXPECT_EQ(m.Langtext, "Beschreibung") << f.name;
    EXPECT_EQ(m.Bitmappfad, "bilder/m.wmf") << f.name;
    EXPECT_EQ(m.Schichten, "D/ 11/ 0,06/ 0,03/ 1") << f.name;
    EXPECT_EQ(m.Lebensdauer, 35) << f.name;
    // Fixed costs, condensate and the row's energy values are not the row's to set.
    EXPECT_EQ(m.Preisfix, 12) << f.name;
    EXPECT_EQ(m.Tauwassermenge, 0.4) << f.name;
    EXPECT_EQ(m.Co2, 0.0) << f.name;
    EXPECT_EQ(m.Kea, 0.0) << f.name;
    EXPECT_TRUE(w.Massnahmen[0]->IsEmpty()) << f.name;
  }
}

// Three walls that offer nothing to fill: one without layers, one whose layer name differs in its
// lower-case first letter, and one whose air layer has no thickness. The call reports false and
// the measure keeps what it had.
TEST(ApplyMassnahme, CavityFillWithoutAirLayerChangesNothing) {
  for (const std::vector<DSchicht>& schichten :
       {std::vector<DSchicht>{}, std::vector<DSchicht>{Schicht("luftschicht", 0.04)},
        std::vector<DSchicht>{Schicht("Ziegel", 0.24), Schicht("Luftschicht", 0.0)}}) {
    DWand w = Wand(10.0, schichten);
    DSWand& m = *w.Massnahmen[1];
    m.Name = "vorher";
    m.Verwendung = 0;
    m.PreisProQm = 5;
    m.kWert = 0.5;
    const DSWand vorher(m);
    EXPECT_FALSE(w.ApplyMassnahme(1, Zeile(0, 0, 1, 0.06, 0.6)));
    // Comparing the stored bytes also catches changes in fields not set above. The copy is made
    // because Store needs a record that is not const.
    EXPECT_EQ(Store(m), Store(*std::make_unique<DSWand>(vorher)));
  }
}

TEST(ApplyMassnahme, RowWithoutPlacementKeepsPlacementAndPricePerArea) {
  DWand w = Wand(4.0, {});
  w.Massnahmen[1]->Verwendung = 2;
  w.Massnahmen[1]->PreisProQm = 30;
  EXPECT_TRUE(w.ApplyMassnahme(1, Zeile(0, 0, 0, 0.08, 0.4)));
  const DSWand& m = *w.Massnahmen[1];
  EXPECT_EQ(m.Verwendung, 2);
  EXPECT_DOUBLE_EQ(m.PreisProQm, 30);
  // The total is still worked out from the price already there: 30 * 4 m² = 120.
  EXPECT_DOUBLE_EQ(m.Preis, 120);
  EXPECT_DOUBLE_EQ(m.Dicke, 0.08);
  EXPECT_DOUBLE_EQ(m.kWert, 0.4);
}

// The wall has slots 0 and 1, so 2 and -1 are the nearest indexes outside. A new window has no
// slots, so even 0 is refused.
TEST(ApplyMassnahme, MissingSlotIsTheCallersError) {
  DWand w = Wand(10.0, {});
  EXPECT_THROW(w.ApplyMassnahme(2, Zeile(1, 0, 0, 0.1, 0.3)), std::out_of_range);
  EXPECT_THROW(w.ApplyMassnahme(-1, Zeile(1, 0, 0, 0.1, 0.3)), std::out_of_range);
  DFenster f;
  EXPECT_THROW(f.ApplyMassnahme(0, SanFensterZeile{}), std::out_of_range);
  EXPECT_THROW(f.ResetMassnahme(0), std::out_of_range);
}

// --- ApplyMassnahme of the windows ------------------------------------------------------

TEST(ApplyMassnahme, WindowKeepsOrReplacesItsFrame) {
  SanFensterZeile z;
  z.Name = "Wärmeschutzglas";
  z.Langtext = "2-fach";
  z.Bitmappfad = "f.wmf";
  z.kWertGlas = 1.1;
  z.gWert = 0.6;
  z.kWertRahmen = 1.3;
  z.Lebensdauer = 30;
  z.Zusatzkosten = 300;
  z.Sowiesokosten = 100;
  z.Zusatzkostenfix = 999;
  z.Sowiesokostenfix = 888;
  z.KEA = 5;
  z.CO2 = 6;
  // The glass values come from the row in both rounds. The frame's U-value is the row's 1.3 only
  // if the frame is exchanged; otherwise the window's own 1.9 stays.
  for (const bool austausch : {false, true}) {
    DFenster f;
    f.Flaeche = 2.0;
    f.kWertRahmen = 1.9;
    f.Rahmenanteil = 0.35;
    // Comes after the frame share is set, because new slots take the share the window has at that
    // moment; the 0.35 checked below comes from here.
    f.SetMassnahmenAnzahl(3);
    f.Massnahmen[2]->Preisfix = 15;
    z.Rahmenaustausch = austausch;
    EXPECT_TRUE(f.ApplyMassnahme(2, z));
    const DSFenster& m = *f.Massnahmen[2];
    EXPECT_DOUBLE_EQ(m.kWertRahmen, austausch ? 1.3 : 1.9);
    // Both costs count for a window: 300 + 100 = 400 per m², and 800 for its 2 m².
    EXPECT_DOUBLE_EQ(m.PreisProQm, 400);
    EXPECT_DOUBLE_EQ(m.Preis, 800);
    EXPECT_EQ(m.kWertGlas, 1.1);
    EXPECT_EQ(m.gWert, 0.6);
    EXPECT_EQ(m.Lebensdauer, 30);
    EXPECT_EQ(m.Name, "Wärmeschutzglas");
    EXPECT_EQ(m.Langtext, "2-fach");
    EXPECT_EQ(m.Bitmappfad, "f.wmf");
    EXPECT_EQ(m.Rahmenanteil, 0.35);
    EXPECT_EQ(m.Preisfix, 15);
    EXPECT_EQ(m.Co2, 0.0);
    EXPECT_EQ(m.Kea, 0.0);
  }
}

TEST(ApplyMassnahme, WindowSlotsCarryTheWindowsFrameShare) {
  DFenster f;
  f.Rahmenanteil = 0.4;
  f.SetMassnahmenAnzahl(2);
  ASSERT_EQ(f.Massnahmen.GetSize(), 2);
  DSFenster* erster = f.Massnahmen[1];
  EXPECT_EQ(f.Massnahmen[0]->Rahmenanteil, 0.4);
  EXPECT_EQ(erster->Rahmenanteil, 0.4);
  // The frame share does not count as content: a slot that holds nothing else is still empty.
  EXPECT_TRUE(erster->IsEmpty());

  // Slots that exist keep their content; only new ones are stamped.
  erster->Rahmenanteil = 0.25;
  erster->Name = "alt";
  f.Rahmenanteil = 0.3;
  f.SetMassnahmenAnzahl(3);
  // The same object as before: growing the list keeps the existing slots in place, so pointers to
  // them stay usable.
  EXPECT_EQ(f.Massnahmen[1], erster);
  EXPECT_EQ(erster->Rahmenanteil, 0.25);
  EXPECT_EQ(f.Massnahmen[2]->Rahmenanteil, 0.3);

  f.ResetMassnahme(1);
  EXPECT_TRUE(erster->IsEmpty());
  // Resetting stamps the window's present share of 0.3, neither the slot's own 0.25 nor the 0.4 it
  // was created with.
  EXPECT_EQ(erster->Rahmenanteil, 0.3);

  f.SetMassnahmenAnzahl(1);
  EXPECT_EQ(f.Massnahmen.GetSize(), 1);
}

}  // namespace
