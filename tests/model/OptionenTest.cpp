/*
 * Checks that the options survive both of their stores, the document archive and the profile, and
 * that selections or counts outside their range are not taken over from either. Geaendert supplies
 * options that differ from the defaults, DokumentNachPreisen builds the bytes that follow the
 * prices, and ExpectGleich compares two sets field by field. The document tests also cover the
 * older version with five prices instead of eight. The last test ties operator== to the stored
 * fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Bytefolge.h"
#include "model/DOptionen.h"
#include "model/SpeicherProfil.h"
#include "platform/Archive.h"

namespace {

// The profile keeps the options under this section, so the tests must read and write with the same
// name.
const char* kSektion = "Optionen";

// The document form of options whose every field differs from the defaults.
DOptionen Geaendert() {
  DOptionen o;
  // The prices run from 0.1 to 0.8 and are all different, so a shifted or swapped price shows up.
  for (int i = 0; i < 8; ++i) o.mk_Preis[static_cast<size_t>(i)] = 0.1 * (i + 1);
  o.mk_Zentralheizung = 41;
  o.mk_HeizkesselTauschen = 1501;
  o.mk_AlteHeizung = 2501;
  // Selections and counts stay inside the ranges that loading accepts, such as 0 to 2 for mo_Index
  // and 1 to 25 for mo_Anzahl. Otherwise the round trips would not give them back.
  o.mo_Index = 2;
  o.mo_Grenze = 80;
  o.mo_Anzahl = 3;
  o.ms_BrennstoffBeibehalten = 0;
  o.ms_Brennstoff = 6;
  o.ms_VertBeibehalten = 0;
  o.ms_Vert = "Etagenheizung";
  o.ms_EtaV = 0.9;
  o.ms_baBeibehalten = 0;
  o.ms_ba = 5000;
  o.ma_Index = 1;
  o.ma_Anzahl = 7;
  return o;
}

// Covers the part that is the same in both document versions, since only the number of prices in
// front of it changes. The order of the calls is the stored order.
Bytefolge DokumentNachPreisen(const DOptionen& o) {
  Bytefolge b;
  b.Double(o.mk_Zentralheizung).Double(o.mk_HeizkesselTauschen).Double(o.mk_AlteHeizung);
  b.Int(o.mo_Index).Double(o.mo_Grenze).Int(o.mo_Anzahl);
  b.Int(o.ms_BrennstoffBeibehalten).Int(o.ms_Brennstoff).Int(o.ms_VertBeibehalten);
  b.Text(o.ms_Vert).Double(o.ms_EtaV).Int(o.ms_baBeibehalten).Double(o.ms_ba);
  b.Int(o.ma_Index).Int(o.ma_Anzahl);
  return b;
}

// Compares the fields one at a time instead of using operator==, so a failure names the field.
void ExpectGleich(const DOptionen& a, const DOptionen& b) {
  EXPECT_EQ(a.mk_Preis, b.mk_Preis);
  EXPECT_EQ(a.mk_Zentralheizung, b.mk_Zentralheizung);
  EXPECT_EQ(a.mk_HeizkesselTauschen, b.mk_HeizkesselTauschen);
  EXPECT_EQ(a.mk_AlteHeizung, b.mk_AlteHeizung);
  EXPECT_EQ(a.mo_Index, b.mo_Index);
  EXPECT_EQ(a.mo_Grenze, b.mo_Grenze);
  EXPECT_EQ(a.mo_Anzahl, b.mo_Anzahl);
  EXPECT_EQ(a.ms_BrennstoffBeibehalten, b.ms_BrennstoffBeibehalten);
  EXPECT_EQ(a.ms_Brennstoff, b.ms_Brennstoff);
  EXPECT_EQ(a.ms_VertBeibehalten, b.ms_VertBeibehalten);
  EXPECT_EQ(a.ms_Vert, b.ms_Vert);
  EXPECT_EQ(a.ms_EtaV, b.ms_EtaV);
  EXPECT_EQ(a.ms_baBeibehalten, b.ms_baBeibehalten);
  EXPECT_EQ(a.ms_ba, b.ms_ba);
  EXPECT_EQ(a.ma_Index, b.ma_Index);
  EXPECT_EQ(a.ma_Anzahl, b.ma_Anzahl);
}

TEST(Optionen, VorgabenByteGenauGespeichert) {
  DOptionen o;
  Archive out;
  o.Serialize(out, 9);  // storing ignores the version: always eight prices
  Bytefolge erwartet;
  // Gross household prices of 2015 for gas, oil and electricity, as the measure catalogue's.
  for (double p : {0.065, 0.058, 0.04, 0.295, 0.045, 0.04, 0.02, 0.02}) erwartet.Double(p);
  // The defaults are written out as numbers and not taken from the object, so a changed default
  // fails here as well as a changed order.
  erwartet.Double(40).Double(1500).Double(2500).Int(0).Double(10000).Int(1);
  erwartet.Int(1).Int(0).Int(1).Text("").Double(1.0).Int(1).Double(8760).Int(0).Int(5);
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());
}

TEST(Optionen, DokumentVersion10ZurueckGelesen) {
  const DOptionen o = Geaendert();
  Archive out;
  // Serialize is not const, so a temporary copy is stored in place of the constant o.
  DOptionen(o).Serialize(out, 10);
  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  DOptionen r;
  r.Serialize(in, 10);
  EXPECT_EQ(in.GetRemaining(), 0u);
  ExpectGleich(r, o);
}

TEST(Optionen, DokumentVersion9LiestFuenfPreise) {
  const DOptionen quelle = Geaendert();
  Bytefolge b;
  // Writes the prices 1 to 5, and the remaining fields follow directly after the fifth.
  for (int i = 0; i < 5; ++i) b.Double(1.0 + i);
  b.Append(DokumentNachPreisen(quelle).Get());

  DOptionen r;
  // The leftover 0.03 differs from the default 0.02, so a load that merely skipped this price
  // would be caught.
  r.mk_Preis[6] = 0.03;  // left by a previous project
  Archive in{b.Span()};
  // The version comes from the archive's context here, because this Serialize call passes none.
  in.GetContext().version = 9;
  r.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.mk_Preis[static_cast<size_t>(i)], 1.0 + i);
  // Fuels the old document does not know take the default prices.
  EXPECT_EQ(r.mk_Preis[5], 0.04);
  EXPECT_EQ(r.mk_Preis[6], 0.02);
  EXPECT_EQ(r.mk_Preis[7], 0.02);
  // These fields come after the prices, so they are right only if exactly five doubles were
  // consumed before them.
  EXPECT_EQ(r.ms_Vert, "Etagenheizung");
  EXPECT_EQ(r.ma_Anzahl, 7);
}

TEST(Optionen, DokumentWerteAusserhalbDesBereichsBleibenStehen) {
  // Values that select or count something are only taken inside their range.
  struct F {
    int moIndex, moAnzahl, brennstoff, maIndex, maAnzahl;
  };
  // The two sets step over the limits: mo_Index 3 and -1 around 0 to 2, mo_Anzahl 0 and 26 around
  // 1 to 25, ms_Brennstoff 8 and -1 around 0 to 7, ma_Index -1 and 3 around 0 to 2. For ma_Anzahl
  // both values, 0 and -5, lie below the range.
  for (const F& f : {F{3, 0, 8, -1, 0}, F{-1, 26, -1, 3, -5}}) {
    DOptionen o = Geaendert();
    o.mo_Index = f.moIndex;
    o.mo_Anzahl = f.moAnzahl;
    o.ms_Brennstoff = f.brennstoff;
    o.ma_Index = f.maIndex;
    o.ma_Anzahl = f.maAnzahl;
    Archive out;
    o.Serialize(out, 10);
    Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
    // Starts from the defaults, so the 0, 1, 0, 0 and 5 expected below are default values and come
    // neither from o nor from the archive.
    DOptionen r;
    r.Serialize(in, 10);
    // A refused value is still consumed; otherwise the fields after it would be read from the
    // wrong place.
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(r.mo_Index, 0);
    EXPECT_EQ(r.mo_Anzahl, 1);
    EXPECT_EQ(r.ms_Brennstoff, 0);
    EXPECT_EQ(r.ma_Index, 0);
    EXPECT_EQ(r.ma_Anzahl, 5);
    EXPECT_EQ(r.ms_Vert, "Etagenheizung");  // the rest is read as stored
  }
}

TEST(Optionen, ProfilSchreibtAllesInReihenfolge) {
  SpeicherProfil p;
  const DOptionen o = Geaendert();
  EXPECT_TRUE(o.SaveToRegistry(p));
  // The order is that of the document: eight prices, then fifteen further keys, 23 in all.
  const std::vector<std::string> reihenfolge = {
      "mk_Preis0",      "mk_Preis1",          "mk_Preis2", "mk_Preis3",         "mk_Preis4",
      "mk_Preis5",      "mk_Preis6",          "mk_Preis7", "mk_Zentralheizung", "mk_HeizkesselTauschen",
      "mk_AlteHeizung", "mo_Index",           "mo_Grenze", "mo_Anzahl",         "ms_BrennstoffBeibehalten",
      "ms_Brennstoff",  "ms_VertBeibehalten", "ms_Vert",   "ms_EtaV",           "ms_baBeibehalten",
      "ms_ba",          "ma_Index",           "ma_Anzahl"};
  EXPECT_EQ(p.GetSchreibfolge(), reihenfolge);
  // Kinds: doubles, integers and one text.
  EXPECT_EQ(p.GetDouble(kSektion, "mk_Preis7", -1), 0.8);
  EXPECT_EQ(p.GetInt(kSektion, "mo_Anzahl", -1), 3);
  // The kind of an entry counts. mo_Anzahl was written as an integer, so asking for a double gives
  // the fallback -1.
  EXPECT_EQ(p.GetDouble(kSektion, "mo_Anzahl", -1), -1);
  EXPECT_EQ(p.GetString(kSektion, "ms_Vert", ""), "Etagenheizung");
  EXPECT_EQ(p.GetDouble(kSektion, "ms_ba", -1), 5000);

  DOptionen r;
  r.LoadFromRegistry(p);
  ExpectGleich(r, o);
}

TEST(Optionen, ProfilSchreibfehlerVersuchtDenRest) {
  SpeicherProfil p;
  // The profile refuses this one key. Saving must report false and still go on: 23 attempts are
  // recorded, the refused one included, and the last key is present.
  p.SetSchreibfehler("mk_Preis3");
  DOptionen o = Geaendert();
  EXPECT_FALSE(o.SaveToRegistry(p));
  EXPECT_EQ(p.GetSchreibfolge().size(), 23u);
  EXPECT_FALSE(p.Contains(kSektion, "mk_Preis3"));
  EXPECT_TRUE(p.Contains(kSektion, "ma_Anzahl"));
}

TEST(Optionen, ProfilMitNurOelpreis) {
  SpeicherProfil p;
  p.WriteDouble(kSektion, "mk_Preis1", 0.09);
  // Starts from changed values, which shows that a key missing from the profile leaves its field
  // alone and does not reset it to the default.
  DOptionen r = Geaendert();
  const DOptionen vorher = r;
  r.LoadFromRegistry(p);
  DOptionen erwartet = vorher;
  erwartet.mk_Preis[1] = 0.09;
  ExpectGleich(r, erwartet);
}

TEST(Optionen, ProfilWerteAusserhalbDesBereichs) {
  SpeicherProfil p;
  p.WriteInt(kSektion, "ms_Brennstoff", 8);
  p.WriteInt(kSektion, "mo_Index", 3);
  p.WriteInt(kSektion, "mo_Anzahl", 0);
  p.WriteInt(kSektion, "ma_Index", -1);
  p.WriteInt(kSektion, "ma_Anzahl", 0);
  p.WriteDouble(kSektion, "mk_Zentralheizung", 55);
  // The values that must survive, 6, 2, 3, 1 and 7, differ from the defaults 0, 0, 1, 0 and 5, so
  // keeping a value can be told from resetting it.
  DOptionen r = Geaendert();
  r.LoadFromRegistry(p);
  EXPECT_EQ(r.ms_Brennstoff, 6);
  EXPECT_EQ(r.mo_Index, 2);
  EXPECT_EQ(r.mo_Anzahl, 3);
  EXPECT_EQ(r.ma_Index, 1);
  EXPECT_EQ(r.ma_Anzahl, 7);
  // The refused entries do not stop a valid one from being taken.
  EXPECT_EQ(r.mk_Zentralheizung, 55);
  // The upper ends of the ranges are accepted.
  p.WriteInt(kSektion, "ms_Brennstoff", 7);
  p.WriteInt(kSektion, "mo_Anzahl", 25);
  r.LoadFromRegistry(p);
  EXPECT_EQ(r.ms_Brennstoff, 7);
  EXPECT_EQ(r.mo_Anzahl, 25);
}

TEST(Optionen, SetVorgabenUndKopie) {
  DOptionen o = Geaendert();
  DOptionen k;
  k = o;
  ExpectGleich(k, o);
  // Resetting the source must not reach the copy, which the text field of k confirms afterwards.
  o.SetVorgaben();
  ExpectGleich(o, DOptionen());
  EXPECT_EQ(k.ms_Vert, "Etagenheizung");
  o.SetOptGrenze(12);
  EXPECT_EQ(o.GetOptGrenze(), 12);
  EXPECT_EQ(o.mo_Grenze, 12);
}

}  // namespace

// The main window marks the document modified when the options sheet changed them: every field
// the document stores counts, and nothing else.
TEST(Optionen, EqualExactlyWhenEveryStoredFieldIs) {
  const DOptionen basis;
  // Compares with a copy, so the equality cannot come from comparing an object with itself.
  EXPECT_TRUE(basis == DOptionen(basis));
  // One change per stored field, with the last price standing for all eight, so a comparison that
  // stops after five prices is caught. The selections step modulo 3 and so always change while
  // staying within 0 to 2. A new stored field needs an entry here.
  const std::function<void(DOptionen&)> aenderungen[] = {
      [](DOptionen& o) { o.mk_Preis[7] += 0.01; },
      [](DOptionen& o) { o.mk_Zentralheizung += 1; },
      [](DOptionen& o) { o.mk_HeizkesselTauschen += 1; },
      [](DOptionen& o) { o.mk_AlteHeizung += 1; },
      [](DOptionen& o) { o.mo_Index = (o.mo_Index + 1) % 3; },
      [](DOptionen& o) { o.mo_Grenze += 1; },
      [](DOptionen& o) { o.mo_Anzahl += 1; },
      [](DOptionen& o) { o.ms_BrennstoffBeibehalten = !o.ms_BrennstoffBeibehalten; },
      [](DOptionen& o) { o.ms_Brennstoff += 1; },
      [](DOptionen& o) { o.ms_VertBeibehalten = !o.ms_VertBeibehalten; },
      [](DOptionen& o) { o.ms_Vert += "x"; },
      [](DOptionen& o) { o.ms_EtaV += 0.01; },
      [](DOptionen& o) { o.ms_baBeibehalten = !o.ms_baBeibehalten; },
      [](DOptionen& o) { o.ms_ba += 1; },
      [](DOptionen& o) { o.ma_Index = (o.ma_Index + 1) % 3; },
      [](DOptionen& o) { o.ma_Anzahl += 1; },
  };
  for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
    DOptionen o = basis;
    aenderungen[i](o);
    EXPECT_FALSE(o == basis) << "field " << i;
  }
}
