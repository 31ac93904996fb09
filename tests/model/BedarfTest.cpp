/*
 * Pins down how DBedarf is stored and copied. The tests serialize a record into an Archive,
 * compare its buffer with bytes spelled out by hand in a Bytefolge, then read it back into a fresh
 * object. Voll() supplies the record for the order and assignment tests, giving the fields
 * distinct values so that two swapped fields show up.
 */
#include <gtest/gtest.h>

#include "Bytefolge.h"
#include "model/DBedarf.h"
#include "platform/Archive.h"

namespace {

TEST(Bedarf, DreiWaendeGespeichertAlsWortUndWerte) {
  DBedarf b;
  b.VerlusteJeWand = {1.5, 2.5, 3.5};
  Archive out;
  b.Serialize(out);
  Bytefolge erwartet;
  for (int i = 0; i < 16; ++i) erwartet.Double(0);
  // The wall series is the fourth of eight: three empty series come before it and four after, each
  // stored as a bare zero count.
  erwartet.Word(0).Word(0).Word(0);
  erwartet.Word(3).Double(1.5).Double(2.5).Double(3.5);
  erwartet.Word(0).Word(0).Word(0).Word(0);
  erwartet.Double(0).Double(0);
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());
}

DBedarf Voll() {
  DBedarf b;
  // Must list the values in stored order, because the order test expects 1 to 16 in sequence.
  double* werte[] = {&b.Heizenergiebedarf,
                     &b.Heizwaermebedarf,
                     &b.VerlusteImHeizungssystem,
                     &b.Lueftungsverluste,
                     &b.InterneGewinneStrom,
                     &b.InterneGewinneStromNutzbar,
                     &b.InterneGewinnePersonen,
                     &b.InterneGewinnePersonenNutzbar,
                     &b.VerlusteFlachdach,
                     &b.VerlusteSteildach,
                     &b.VerlusteDecke,
                     &b.VerlusteWand,
                     &b.VerlusteBoden,
                     &b.VerlusteFenster,
                     &b.SolareGewinne,
                     &b.SolareGewinneNutzbar};
  for (int i = 0; i < 16; ++i) *werte[i] = i + 1;
  std::vector<double>* reihen[] = {
      &b.VerlusteJeFlachdach, &b.VerlusteJeSteildach, &b.VerlusteJeDecke,        &b.VerlusteJeWand,
      &b.VerlusteJeBoden,     &b.VerlusteJeFenster,   &b.SolareGewinneJeFenster, &b.SolareGewinneNutzbarJeFenster};
  // Length and content both identify a series: index 3, the walls, gets four values of 103.
  for (int i = 0; i < 8; ++i) reihen[i]->assign(static_cast<size_t>(i + 1), 100.0 + i);
  b.Gesamtkosten = 17;
  b.KostenProJahr = 18;
  b.SetOptIndex(2);
  b.SetOptGrenze(50);
  return b;
}

TEST(Bedarf, FeldreihenfolgeUndZurueckgelesen) {
  const DBedarf b = Voll();
  Archive out;
  // Serialize also fills the object when loading, so a temporary copy is stored in place of the
  // const b.
  DBedarf(b).Serialize(out);
  Bytefolge erwartet;
  for (int i = 0; i < 16; ++i) erwartet.Double(i + 1);
  for (int i = 0; i < 8; ++i) {
    erwartet.Word(static_cast<std::uint16_t>(i + 1));
    for (int k = 0; k <= i; ++k) erwartet.Double(100.0 + i);
  }
  erwartet.Double(17).Double(18);
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  DBedarf r;
  // Nine old values against four stored ones: reading has to replace the series, not append to it
  // or leave a tail.
  r.VerlusteJeWand = {9, 9, 9, 9, 9, 9, 9, 9, 9};
  r.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_EQ(r.SolareGewinneNutzbar, 16);
  EXPECT_EQ(r.VerlusteJeWand, b.VerlusteJeWand);
  EXPECT_EQ(r.SolareGewinneNutzbarJeFenster, b.SolareGewinneNutzbarJeFenster);
  EXPECT_EQ(r.KostenProJahr, 18);
  // The optimiser's target is not in the document: read back, it is not known how the
  // variant was made.
  EXPECT_EQ(r.GetOptIndex(), DBedarf::OptIndexUnbekannt);
  EXPECT_EQ(r.GetOptGrenze(), 0);
}

TEST(Bedarf, LangeReiheMitZaehlerEscape) {
  DBedarf b;
  // 65536 entries are one more than a 16-bit count can hold.
  b.VerlusteJeFenster.assign(0x10000, 0.25);
  Archive out;
  b.Serialize(out);
  // 16 values and three empty series before it.
  const size_t pos = 16 * 8 + 5 * 2;
  const auto& buf = out.GetBuffer();
  ASSERT_GT(buf.size(), pos + 6);
  // The marker 0xFFFF announces a 32-bit count, here 0x00010000 with its low byte first.
  EXPECT_EQ(std::vector<std::uint8_t>(buf.begin() + pos, buf.begin() + pos + 6),
            (std::vector<std::uint8_t>{0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}));
  Archive in{std::span<const std::uint8_t>(buf)};
  DBedarf r;
  r.Serialize(in);
  EXPECT_EQ(r.VerlusteJeFenster.size(), 0x10000u);
}

TEST(Bedarf, ZaehlerGroesserAlsDokumentWirdAbgewiesen) {
  Bytefolge b;
  for (int i = 0; i < 16; ++i) b.Double(0);
  // The first series claims 2147483647 values but only one double follows, so reading must end in
  // an ArchiveException.
  b.Word(0xFFFF).DWord(0x7FFFFFFF).Double(1);
  Archive in{b.Span()};
  DBedarf r;
  EXPECT_THROW(r.Serialize(in), ArchiveException);
}

TEST(Bedarf, ZuweisungKopiertAlles) {
  const DBedarf quelle = Voll();
  DBedarf ziel;
  // Longer than the three values in the source, so leftovers would be noticed.
  ziel.VerlusteJeDecke = {1, 2, 3, 4, 5, 6, 7};
  ziel = quelle;
  EXPECT_EQ(ziel.VerlusteJeDecke, quelle.VerlusteJeDecke);
  EXPECT_EQ(ziel.VerlusteJeFenster.size(), 6u);
  EXPECT_EQ(ziel.Heizwaermebedarf, 2);
  EXPECT_EQ(ziel.GetOptIndex(), 2);
  EXPECT_EQ(ziel.GetOptGrenze(), 50);
  EXPECT_EQ(ziel.Gesamtkosten, 17);
}

TEST(Bedarf, Konstruktor) {
  const DBedarf b;
  EXPECT_EQ(b.Heizenergiebedarf, 0);
  EXPECT_TRUE(b.VerlusteJeWand.empty());
  EXPECT_EQ(b.GetOptIndex(), 0);
  EXPECT_EQ(b.GetOptGrenze(), 0);
}

}  // namespace
