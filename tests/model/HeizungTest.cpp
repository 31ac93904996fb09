/*
 * Checks the heating model DHeizung: the yearly boiler balance, fuel factors, comparison, copying,
 * taking over a catalogue boiler and the stored byte form. The balance runs as a parameterized
 * test over a table of worked cases, each built from the same sample boiler with a few fields
 * changed. Comparison deliberately skips some fields, so tests that rely on it check those fields
 * one by one. The storage tests write through an Archive, compare the bytes with a hand-built
 * sequence and read them back with the same Serialize.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Bytefolge.h"
#include "model/DHeizung.h"
#include "model/DHeizungArray.h"
#include "model/SanHeizkesselZeile.h"
#include "platform/Archive.h"

namespace {

// The central boiler of the worked examples: 20 kW, all year, 90 % distribution.
DHeizung Kessel() {
  DHeizung h;
  h.Leistung = 20.0;
  h.Einschaltdauer = 8760.0;
  h.Verteilungsnutzungsgrad = 0.9;
  // With these losses set the efficiency is computed from them. Tests that want the entered
  // Kesselnutzungsgrad to count set all three to 0.
  h.Abgasverlust = 0.08;
  h.Strahlungsverlust = 0.02;
  h.Bereitschaftsverlust = 0.01;
  return h;
}

// Differs from a new DHeizung only in being a single heater, which is the state that IsEmpty
// accepts.
DHeizung Neutral() {
  DHeizung h;
  h.Einzelheizung = DHeizung::kEinzelheizung;
  return h;
}

// One row of the table: the heating before the run, the heat demand q, and the expected return
// value and result fields. Fall fills it by position, so the order of the members matters.
struct KesselFall {
  const char* name;
  DHeizung heizung;
  double q;
  double ergebnis, brennstoff, erzeuger, bereitschaft, verteilung, volllast;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KesselFall. Without it a failure would print the raw bytes of the struct.
void PrintTo(const KesselFall& c, std::ostream* os) { *os << c.name; }

KesselFall Fall(const char* name, DHeizung h, double q, double e, double b, double erz, double ber, double vert,
                double voll) {
  return {name, h, q, e, b, erz, ber, vert, voll};
}

std::vector<KesselFall> KesselFaelle() {
  std::vector<KesselFall> f;
  // 100000 / 0.9 = 111111.1 goes into the distribution, so 11111.1 is lost there. At 20 kW and 3.6
  // MJ per kWh that takes 111111.1 / 72 = 1543.21 hours. Flue and radiation losses are 10 % of
  // 111111.1, and standby is 0.01 * 72 * (8760 - 1543.21) = 5196.09. Fuel is the sum, 127418.3,
  // and the efficiency 111111.1 / 127418.3 = 0.87202.
  f.push_back(Fall("MitVerlusten", Kessel(), 100000, 0.87202, 127418.3, 11111.1, 5196.09, 11111.1, 1543.21));
  DHeizung direkt = Kessel();
  // Without losses the entered efficiency is used: 111111.1 / 0.85 = 130719 of fuel, of which 15 %
  // is lost in the boiler.
  direkt.Abgasverlust = direkt.Strahlungsverlust = direkt.Bereitschaftsverlust = 0;
  direkt.Kesselnutzungsgrad = 0.85;
  f.push_back(Fall("DirekterNutzungsgrad", direkt, 100000, 0.85, 130719.0, 0.15 * 130719.0, 0, 11111.1, 1543.21));
  DHeizung direktNull = direkt;
  // An efficiency of 0 would divide by zero. Fuel and boiler losses become 0 instead, while
  // distribution losses and hours, which do not depend on it, are still computed.
  direktNull.Kesselnutzungsgrad = 0;
  f.push_back(Fall("DirekterNutzungsgradNull", direktNull, 100000, 0, 0, 0, 0, 11111.1, 1543.21));
  DHeizung klein = Kessel();
  // 2 kW over the whole year yields at most 2 * 8760 * 3.6 = 63072, less than the 111111.1 needed.
  // The model then leaves out losses and hours: the efficiency is 1 - 0.08 - 0.02 = 0.9 without
  // standby, and fuel is 100000 / (0.9 * 0.9) = 123456.8.
  klein.Leistung = 2.0;
  f.push_back(Fall("ZuKlein", klein, 100000, 0.9, 123456.8, 0, 0, 0, 0));
  DHeizung kleinDirekt = direkt;
  kleinDirekt.Leistung = 2.0;
  f.push_back(Fall("ZuKleinDirekt", kleinDirekt, 100000, 0.85, 100000 / (0.85 * 0.9), 0, 0, 0, 0));
  DHeizung kleinNull = direktNull;
  kleinNull.Leistung = 2.0;
  // The expected 1e13 equals 100000 / 1e-8: the divisor is kept above zero, so the fuel figure is
  // huge but finite.
  f.push_back(Fall("ZuKleinOhneNutzungsgrad", kleinNull, 100000, 0, 1e13, 0, 0, 0, 0));
  // A single heater uses Wirkungsgrad alone: 8000 / 0.8 = 10000 of fuel with 2000 lost. The boiler
  // efficiency of 0.7 does not apply and is reset to 0.
  DHeizung einzel = Neutral();
  einzel.Wirkungsgrad = 0.8;
  einzel.Kesselnutzungsgrad = 0.7;
  f.push_back(Fall("Einzelheizung", einzel, 8000, 0, 10000, 2000, 0, 0, 0));
  DHeizung einzelNull = einzel;
  einzelNull.Wirkungsgrad = 0;
  f.push_back(Fall("EinzelheizungOhneWirkungsgrad", einzelNull, 8000, 0, 0, 0, 0, 0, 0));

  // Invalid data: every result 0, whatever was there before.
  auto ungueltig = [&](const char* name, auto aendern) {
    DHeizung h = Kessel();
    h.Kesselnutzungsgrad = 0.85;
    aendern(h);
    f.push_back(Fall(name, h, 100000, 0, 0, 0, 0, 0, 0));
  };
  // 0.01 and, in the next case, 0.1 are themselves rejected, so a valid value must lie above the
  // limit.
  ungueltig("VerteilungGenau001", [](DHeizung& h) { h.Verteilungsnutzungsgrad = 0.01; });
  ungueltig("LeistungGenau01", [](DHeizung& h) { h.Leistung = 0.1; });
  ungueltig("EinschaltdauerUeberJahr", [](DHeizung& h) { h.Einschaltdauer = 8760.5; });
  ungueltig("EinschaltdauerNegativ", [](DHeizung& h) { h.Einschaltdauer = -1; });
  ungueltig("AbgasUeber1", [](DHeizung& h) { h.Abgasverlust = 1.01; });
  ungueltig("StrahlungNegativ", [](DHeizung& h) { h.Strahlungsverlust = -0.01; });
  // Any ordered comparison with NaN is false, so a check that only rejects values below 0 or above
  // 1 would let it through.
  ungueltig("BereitschaftNaN",
            [](DHeizung& h) { h.Bereitschaftsverlust = std::numeric_limits<double>::quiet_NaN(); });
  return f;
}

class Kesselmodell : public ::testing::TestWithParam<KesselFall> {};

TEST_P(Kesselmodell, Ergebnisse) {
  const KesselFall& c = GetParam();
  DHeizung h = c.heizung;
  // Stale results must not survive a run.
  h.Brennstoffenergie = h.Erzeugerverluste = h.Bereitschaftsverluste = h.Verteilungsverluste = 7;
  h.Volllaststunden = 7;
  const double tol = 0.06;
  // The return value and the field Kesselnutzungsgrad must agree, because other code may read
  // either of them.
  const double e = h.ComputeKesselnutzungsgrad(c.q);
  EXPECT_NEAR(e, c.ergebnis, 1e-5);
  EXPECT_EQ(h.Kesselnutzungsgrad, e);
  // The tolerance grows with the value: for the case with 1e13 it is 1e4, since a fixed 0.06 would
  // be too strict for a double of that size.
  EXPECT_NEAR(h.Brennstoffenergie, c.brennstoff, std::max(tol, c.brennstoff * 1e-9));
  EXPECT_NEAR(h.Erzeugerverluste, c.erzeuger, tol);
  EXPECT_NEAR(h.Bereitschaftsverluste, c.bereitschaft, tol);
  EXPECT_NEAR(h.Verteilungsverluste, c.verteilung, tol);
  EXPECT_NEAR(h.Volllaststunden, c.volllast, 0.01);
}

// The case names become part of the test names, so each must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faelle, Kesselmodell, ::testing::ValuesIn(KesselFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Heizung, KesselBilanzGehtAuf) {
  // Fuel energy = delivered heat + all losses, and the efficiency is heat to the
  // distribution over fuel.
  DHeizung h = Kessel();
  const double q = 50000;
  // Traced for 50000: distribution loses 5555.6, the boiler 5555.6 and standby 5751.6, so fuel is
  // 66862.8 and the efficiency 55555.6 / 66862.8 = 0.8309.
  const double e = h.ComputeKesselnutzungsgrad(q);
  EXPECT_NEAR(h.Brennstoffenergie, q + h.Verteilungsverluste + h.Erzeugerverluste + h.Bereitschaftsverluste, 1e-6);
  EXPECT_NEAR(e, (q + h.Verteilungsverluste) / h.Brennstoffenergie, 1e-12);
}

TEST(Heizung, BrennstoffFaktoren) {
  const double inf = std::numeric_limits<double>::infinity();
  struct F {
    int code;
    double co2, verbrauch;
  };
  // -1 marks a factor that does not exist. Codes 5 to 7 are fuels with a CO2 factor but no
  // consumption factor, while 8, -1 and 1000000 lie outside the table and must give -1 for both
  // rather than read past its end.
  for (const F& f :
       {F{0, 0.22, 1 / 10.4}, F{1, 0.306, 0.1}, F{2, 0.00181, 1 / 3.3}, F{3, 0.648, 1}, F{4, 0, inf},
        F{5, 0.141, -1}, F{6, 0.431, -1}, F{7, 0.368, -1}, F{8, -1, -1}, F{-1, -1, -1}, F{1000000, -1, -1}}) {
    DHeizung h;
    h.Brennstoff = f.code;
    EXPECT_DOUBLE_EQ(h.GetCo2Faktor(), f.co2) << f.code;
    EXPECT_EQ(h.GetVerbrauchsFaktor(), f.verbrauch) << f.code;
  }
}

// The annual efficiency counts only where the user entered it (a central boiler without
// losses), to three digits; computed from the losses it is the building's, not the heating's.
TEST(Heizung, GleichheitRundetNutzungsgrad) {
  struct G {
    double a, b;
    int einzelA;
    bool verluste;
    bool gleich;
  };
  // 0.8501 and 0.8499 both round to 0.850 and count as equal, 0.851 and 0.852 do not. The same
  // pair is equal again for a single heater or with losses set, where the entered efficiency plays
  // no part.
  for (const G& g :
       {G{0.8501, 0.8499, 0, false, true}, G{0.851, 0.852, 0, false, false}, G{0.851, 0.852, 1, false, true},
        G{0.85, 0.85, 0, false, true}, G{0.851, 0.852, 0, true, true}, G{0.7, 0.9, 0, true, true}}) {
    DHeizung a = Kessel(), b = Kessel();
    if (!g.verluste) {
      for (DHeizung* h : {&a, &b}) h->Abgasverlust = h->Strahlungsverlust = h->Bereitschaftsverlust = 0;
    }
    a.Kesselnutzungsgrad = g.a;
    b.Kesselnutzungsgrad = g.b;
    // Both sides get the same kind, so a difference can come only from the efficiency.
    a.Einzelheizung = g.einzelA;
    b.Einzelheizung = g.einzelA;
    EXPECT_EQ(a == b, g.gleich) << g.a << " " << g.b << " " << g.einzelA << " " << g.verluste;
    EXPECT_EQ(a != b, !g.gleich);
  }
  // One boiler computed for a building before and after its insulation is the same heating.
  DHeizung vorher = Kessel(), nachher = Kessel();
  vorher.ComputeKesselnutzungsgrad(90000);
  nachher.ComputeKesselnutzungsgrad(40000);
  // Guards the test itself: the efficiencies are about 0.867 and 0.812, so the equality below
  // cannot come from rounding.
  ASSERT_GT(vorher.Kesselnutzungsgrad - nachher.Kesselnutzungsgrad, 0.01);
  EXPECT_TRUE(vorher == nachher);
}

TEST(Heizung, GleichheitPrueftFelder) {
  const DHeizung basis = Kessel();
  // Fields that tell whether a variant changes the heating.
  std::vector<void (*)(DHeizung&)> zaehlt = {
      [](DHeizung& h) { h.Name = "x"; },
      [](DHeizung& h) { h.Langtext = "x"; },
      [](DHeizung& h) { h.Sanierbar = DHeizung::kNichtSanierbar; },
      [](DHeizung& h) { h.SanierungErforderlich = DHeizung::kSanierungErforderlich; },
      [](DHeizung& h) { h.Brennstoff = DHeizung::kOel; },
      [](DHeizung& h) { h.Einzelheizung = DHeizung::kEinzelheizung; },
      [](DHeizung& h) { h.Wirkungsgrad = 0.9; },
      [](DHeizung& h) { h.Leistung = 21; },
      [](DHeizung& h) { h.Einschaltdauer = 2000; },
      [](DHeizung& h) { h.Strahlungsverlust = 0.03; },
      [](DHeizung& h) { h.Abgasverlust = 0.07; },
      [](DHeizung& h) { h.Bereitschaftsverlust = 0.02; },
      [](DHeizung& h) { h.Verteilung = "x"; },
      [](DHeizung& h) { h.Verteilungsnutzungsgrad = 0.8; },
      [](DHeizung& h) { h.Preis = 1; },
      [](DHeizung& h) { h.Lebensdauer = 1; },
      [](DHeizung& h) { h.Zusatzwert = 1; },
      [](DHeizung& h) { h.Zusatztext = "x"; }};
  for (size_t i = 0; i < zaehlt.size(); ++i) {
    DHeizung h = basis;
    zaehlt[i](h);
    EXPECT_FALSE(h == basis) << i;
  }
  DHeizung h = basis;
  // Run results, picture path and the catalogue values Co2 and Kea say nothing about which heating
  // it is, so they must not make a variant look changed.
  h.Volllaststunden = 100;
  h.Bitmappfad = "bild.wmf";
  h.Co2 = 1;
  h.Kea = 2;
  h.Brennstoffenergie = 3;
  EXPECT_TRUE(h == basis);
}

TEST(Heizung, IsEmptyNurNeutraleEinzelheizung) {
  // A new DHeizung is a central boiler and therefore not empty, although nothing has been entered.
  EXPECT_FALSE(DHeizung().IsEmpty());
  EXPECT_TRUE(Neutral().IsEmpty());
  // The set of fields is not that of the comparison: the picture path matters here but not for
  // equality, and Zusatztext the other way round. Values close to the neutral ones, such as 0.99
  // instead of 1.0, already count as an entry.
  std::vector<void (*)(DHeizung&)> nichtLeer = {[](DHeizung& h) { h.Name = "x"; },
                                                [](DHeizung& h) { h.Bitmappfad = "x"; },
                                                [](DHeizung& h) { h.Verteilung = "x"; },
                                                [](DHeizung& h) { h.Sanierbar = DHeizung::kNichtSanierbar; },
                                                [](DHeizung& h) { h.Brennstoff = DHeizung::kHolz; },
                                                [](DHeizung& h) { h.Wirkungsgrad = 0.99; },
                                                [](DHeizung& h) { h.Einschaltdauer = 8000; },
                                                [](DHeizung& h) { h.Abgasverlust = 0.1; },
                                                [](DHeizung& h) { h.Zusatzwert = 1; },
                                                [](DHeizung& h) { h.Lebensdauer = 20; }};
  for (size_t i = 0; i < nichtLeer.size(); ++i) {
    DHeizung h = Neutral();
    nichtLeer[i](h);
    EXPECT_FALSE(h.IsEmpty()) << i;
  }
  // The efficiency and the texts that are not part of the neutral heating do not matter.
  DHeizung h = Neutral();
  h.Kesselnutzungsgrad = 0.9;
  h.Zusatztext = "x";
  EXPECT_TRUE(h.IsEmpty());
}

TEST(Heizung, KopieNimmtAllesMit) {
  DHeizung a = Kessel();
  a.Name = "Brennwert";
  a.Co2 = 0.2;
  a.Kea = 3;
  a.Bitmappfad = "k.wmf";
  // Run before the copy so that the result fields hold nonzero values and a field left out of the
  // copy is noticed.
  a.ComputeKesselnutzungsgrad(100000);
  DHeizung b;
  b = a;
  EXPECT_TRUE(b == a);
  // Equality ignores this field and the ones below, so each needs a check of its own.
  EXPECT_EQ(b.Co2, 0.2);
  EXPECT_EQ(b.Kea, 3);
  EXPECT_EQ(b.Bitmappfad, "k.wmf");
  EXPECT_EQ(b.Volllaststunden, a.Volllaststunden);
  EXPECT_EQ(b.Brennstoffenergie, a.Brennstoffenergie);
  EXPECT_EQ(b.Bereitschaftsverluste, a.Bereitschaftsverluste);
}

TEST(Heizung, ErgebnisseStartenBeiNull) {
  // A heating that was never computed must show zeros, not leftover memory.
  const DHeizung h;
  EXPECT_EQ(h.Brennstoffenergie, 0);
  EXPECT_EQ(h.Erzeugerverluste, 0);
  EXPECT_EQ(h.Bereitschaftsverluste, 0);
  EXPECT_EQ(h.Verteilungsverluste, 0);
}

// A catalogue row whose price, KEA and CO2 differ from what the test puts into the heating, so
// that taking one of them over by mistake would show.
SanHeizkesselZeile Zeile() {
  SanHeizkesselZeile z;
  z.Name = "Brennwertkessel";
  z.Langtext = "Gas-Brennwert";
  z.LeistungAb = 11;
  z.LeistungBis = 24;
  z.Abgasverlust = 0.05;
  z.Strahlungsverlust = 0.01;
  z.Bereitschaftsverlust = 0.005;
  z.Kesselnutzungsgrad = 0.96;
  z.Brennstoff = DHeizung::kGas;
  z.Preis = 4000;
  z.Lebensdauer = 18;
  z.KEA = 9;
  z.CO2 = 8;
  z.Bitmappfad = "bilder/kessel.wmf";
  return z;
}

TEST(Heizung, ApplyMassnahmeUebernimmtKessel) {
  // Run once from a central boiler and once from a single heater, since the two differ in what
  // happens to the distribution.
  for (int einzel : {DHeizung::kZentralheizung, DHeizung::kEinzelheizung}) {
    DHeizung h = Kessel();
    h.Einzelheizung = einzel;
    h.Verteilung = "Zentralheizung (Wärmeerzeugung im Gebäude)";
    h.Wirkungsgrad = 0.7;
    h.Sanierbar = DHeizung::kNichtSanierbar;
    h.Preis = 123;
    h.Einschaltdauer = 5000;
    h.Co2 = 1;
    h.Kea = 2;
    h.Brennstoff = DHeizung::kOel;
    ASSERT_TRUE(h.ApplyMassnahme(Zeile()));
    EXPECT_EQ(h.Name, "Brennwertkessel");
    EXPECT_EQ(h.Langtext, "Gas-Brennwert");
    EXPECT_EQ(h.Sanierbar, DHeizung::kSanierbar);
    EXPECT_EQ(h.SanierungErforderlich, DHeizung::kSanierungErforderlich);
    EXPECT_EQ(h.Brennstoff, DHeizung::kGas);
    EXPECT_EQ(h.Einzelheizung, DHeizung::kZentralheizung);
    // The 0.7 of the old heater is cleared, because the result is a central boiler and
    // Wirkungsgrad belongs to single heaters.
    EXPECT_EQ(h.Wirkungsgrad, 0);
    // The row covers 11 to 24; the upper end becomes the power.
    EXPECT_EQ(h.Leistung, 24);
    EXPECT_EQ(h.Kesselnutzungsgrad, 0.96);
    EXPECT_EQ(h.Abgasverlust, 0.05);
    EXPECT_EQ(h.Strahlungsverlust, 0.01);
    EXPECT_EQ(h.Bereitschaftsverlust, 0.005);
    EXPECT_EQ(h.Lebensdauer, 18);
    EXPECT_EQ(h.Bitmappfad, "bilder/kessel.wmf");
    // Price, hours and the catalogue values are the caller's.
    EXPECT_EQ(h.Preis, 123);
    EXPECT_EQ(h.Einschaltdauer, 5000);
    EXPECT_EQ(h.Co2, 1);
    EXPECT_EQ(h.Kea, 2);
    if (einzel == DHeizung::kEinzelheizung) {
      // A single heater has no distribution that could be kept, so the text becomes undetermined
      // and the efficiency 0.95. A central boiler keeps its own text and its 0.9.
      EXPECT_EQ(h.Verteilung, "(unbestimmt)");
      EXPECT_EQ(h.Verteilungsnutzungsgrad, 0.95);
    } else {
      EXPECT_EQ(h.Verteilung, "Zentralheizung (Wärmeerzeugung im Gebäude)");
      EXPECT_EQ(h.Verteilungsnutzungsgrad, 0.9);
    }
  }
}

TEST(Heizung, ApplyMassnahmeMitFremdemBrennstoffAendertNichts) {
  // The two codes just outside the valid fuels 0 to 7. The fuel must be checked before the first
  // write, or the heating would already carry the row's name and no longer be empty.
  for (int code : {-1, 8}) {
    SanHeizkesselZeile z = Zeile();
    z.Brennstoff = code;
    DHeizung h = Neutral();
    EXPECT_FALSE(h.ApplyMassnahme(z));
    EXPECT_TRUE(h.IsEmpty());
  }
}

TEST(Heizung, GespeicherteFormByteGenau) {
  Archive out;
  DHeizung h;
  // Co2 and Kea get values only to show that they leave no trace in the bytes.
  h.Co2 = 5;
  h.Kea = 6;
  h.Serialize(out);
  const Bytefolge erwartet = Bytefolge()
                                 .Text("")
                                 .Text("")
                                 .Int(1)
                                 .Int(0)
                                 .Int(0)
                                 .Int(0)
                                 .Double(1.0)
                                 .Double(0)
                                 .Double(0)
                                 .Double(8760)
                                 .Double(0)
                                 .Double(0)
                                 .Double(0)
                                 .Double(0)
                                 .Text("")
                                 .Double(1.0)
                                 .Double(0)
                                 .Double(0)
                                 .Text("")
                                 .Double(0)
                                 .Text("");
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());

  // An Archive built from a span reads, and the same Serialize then loads instead of storing.
  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  DHeizung r;
  r.Co2 = 1;
  r.Serialize(in);
  // No byte may be left over: in a document the next object starts right after this one.
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_TRUE(r == h);
  EXPECT_EQ(r.Co2, 1);  // not part of the document
}

TEST(Heizung, GespeicherteFormReihenfolge) {
  DHeizung h;
  // The doubles are all different, from 0.5 to 12, so two swapped fields would change the bytes.
  // Note that Strahlungsverlust comes before Abgasverlust. The order is the document format, and
  // changing it would make stored documents load wrongly.
  h.Name = "N";
  h.Langtext = "L";
  h.Sanierbar = DHeizung::kNichtSanierbar;
  h.SanierungErforderlich = DHeizung::kSanierungErforderlich;
  h.Brennstoff = DHeizung::kStrom;
  h.Einzelheizung = DHeizung::kEinzelheizung;
  h.Wirkungsgrad = 0.5;
  h.Leistung = 2;
  h.Kesselnutzungsgrad = 3;
  h.Einschaltdauer = 4;
  h.Volllaststunden = 5;
  h.Strahlungsverlust = 6;
  h.Abgasverlust = 7;
  h.Bereitschaftsverlust = 8;
  h.Verteilung = "V";
  h.Verteilungsnutzungsgrad = 9;
  h.Preis = 10;
  h.Lebensdauer = 11;
  h.Bitmappfad = "B";
  h.Zusatzwert = 12;
  h.Zusatztext = "Z";
  Archive out;
  h.Serialize(out);
  const Bytefolge erwartet = Bytefolge()
                                 .Text("N")
                                 .Text("L")
                                 .Int(0)
                                 .Int(1)
                                 .Int(3)
                                 .Int(1)
                                 .Double(0.5)
                                 .Double(2)
                                 .Double(3)
                                 .Double(4)
                                 .Double(5)
                                 .Double(6)
                                 .Double(7)
                                 .Double(8)
                                 .Text("V")
                                 .Double(9)
                                 .Double(10)
                                 .Double(11)
                                 .Text("B")
                                 .Double(12)
                                 .Text("Z");
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());
  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  DHeizung r;
  r.Serialize(in);
  EXPECT_TRUE(r == h);
  // Stored but ignored by the comparison, as is the picture path, so both are checked separately.
  EXPECT_EQ(r.Volllaststunden, 5);
  EXPECT_EQ(r.Bitmappfad, "B");
}

}  // namespace

namespace {

TEST(Heizung, ListeMitKlassenkopfUndKlassenmarke) {
  DHeizungArray liste;
  liste.SetSize(2);
  liste[1]->Name = "B";
  Archive out;
  liste.Serialize(out);
  Archive einzeln;
  // Written on its own, an object has no class header, which gives the bare body to place into the
  // expected list.
  DHeizung().Serialize(einzeln);
  Archive zweiter;
  DHeizung(*liste[1]).Serialize(zweiter);
  Bytefolge erwartet;
  // The list starts with its count 2. The first object follows the mark 0xFFFF for a new class,
  // then schema 1, name length 8 and the name without a terminator.
  erwartet.Word(2).Word(0xFFFF).Word(1).Word(8);
  for (char c : std::string("DHeizung")) erwartet.Append({static_cast<std::uint8_t>(c)});
  // The second object does not repeat the class name: 0x8001 is the class bit 0x8000 plus index 1
  // of the class already written.
  erwartet.Append(einzeln.GetBuffer()).Word(0x8001).Append(zweiter.GetBuffer());
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  DHeizungArray r;
  r.Serialize(in);
  ASSERT_EQ(r.GetSize(), 2);
  EXPECT_EQ(r[1]->Name, "B");
  EXPECT_TRUE(*r[0] == DHeizung());
}

TEST(Heizung, KlassenSindUnterIhremNamenRegistriert) {
  // The stored form names a class by its text, so reading needs each of these to be found by
  // exactly that name and to create a matching object. Renaming a class would cut it off from
  // stored documents.
  for (const char* name : {"DHeizung", "DBedarf", "DOptionen", "Zone", "Gaube"}) {
    const PersistentClass* c = PersistentClass::Find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->GetSchema(), 1);
    // Create hands over ownership, so the object goes straight into a unique_ptr.
    std::unique_ptr<Persistent> p(c->Create());
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->GetClassName(), name);
  }
}

}  // namespace
