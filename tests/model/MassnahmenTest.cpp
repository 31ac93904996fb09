/*
 * Pins down the measure records: when one counts as empty, what an assignment copies, the exact
 * bytes it stores, how a window's U-value is formed and how a list of measures is archived. The
 * binary tests write a record with Store, compare the result with a sequence built by hand in
 * RecordBytes and read the same bytes back with Load. A value that the stored form leaves out must
 * come back at its default, so both directions are held to the same list of fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "model/DSFenster.h"
#include "model/DSMassnahmen.h"
#include "platform/Archive.h"

namespace {

// The parameter is a non-const reference because Serialize also loads. A plain temporary cannot be
// passed, so callers dereference a make_unique result, which lives until the end of the full
// expression.
std::vector<std::uint8_t> Store(Persistent& record) {
  Archive ar;
  record.Serialize(ar);
  return ar.GetBuffer();
}

template <class T>
T Load(const std::vector<std::uint8_t>& bytes) {
  // An archive built over existing bytes loads, so the same Serialize call that stored the record
  // now fills it.
  Archive ar(bytes);
  T record;
  record.Serialize(ar);
  // Bytes left over would mean that loading consumes fewer fields than storing wrote.
  EXPECT_EQ(ar.GetRemaining(), 0u);
  return record;
}

TEST(Massnahme, FreshOpaqueMeasureIsEmptyAndEachStoredValueMakesItNonEmpty) {
  // A case changes a single field of a fresh record, so a field that IsEmpty overlooks fails under
  // its own name. Verwendung is tried with 0 because its empty value is -1, and 0 is already a
  // real choice.
  const std::vector<std::pair<const char*, std::function<void(DSWand&)>>> cases = {
      {"Verwendung 0", [](DSWand& m) { m.Verwendung = 0; }},
      {"Name", [](DSWand& m) { m.Name = "x"; }},
      {"Langtext", [](DSWand& m) { m.Langtext = "x"; }},
      {"Bitmappfad", [](DSWand& m) { m.Bitmappfad = "x"; }},
      {"Schichten", [](DSWand& m) { m.Schichten = "x"; }},
      {"Lebensdauer", [](DSWand& m) { m.Lebensdauer = 30; }},
      {"Preis", [](DSWand& m) { m.Preis = 1; }},
      {"Preisfix", [](DSWand& m) { m.Preisfix = 1; }},
      {"PreisProQm", [](DSWand& m) { m.PreisProQm = 1; }},
      {"Tauwassermenge", [](DSWand& m) { m.Tauwassermenge = 0.1; }},
      {"Dicke", [](DSWand& m) { m.Dicke = 0.1; }},
      {"kWert", [](DSWand& m) { m.kWert = 0.3; }},
  };
  EXPECT_TRUE(DSWand().IsEmpty());
  for (const auto& [what, change] : cases) {
    DSWand m;
    change(m);
    EXPECT_FALSE(m.IsEmpty()) << what;
    // Reset has to undo whichever field was changed, or the record would still count as non-empty.
    m.Reset();
    EXPECT_TRUE(m.IsEmpty()) << what;
  }
  // CO2, energy demand and the row flags do not make a measure.
  DSWand m;
  m.Co2 = 5;
  m.Kea = 7;
  m.Innen = 1;
  EXPECT_TRUE(m.IsEmpty());
}

TEST(Massnahme, WindowMeasureIgnoresItsFrameShareForEmptiness) {
  // A new window already has a frame share of 0.2, so a nonzero share cannot be a sign that
  // somebody entered a measure.
  DSFenster m;
  EXPECT_DOUBLE_EQ(m.Rahmenanteil, 0.2);
  m.Rahmenanteil = 0.35;
  EXPECT_TRUE(m.IsEmpty());
  m.gWert = 0.6;
  EXPECT_FALSE(m.IsEmpty());
  // Gives Reset more to clear than gWert. The frame share must then return to 0.2 and not to zero.
  m.kWertRahmen = 1.3;
  m.Name = "n";
  m.Reset();
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_DOUBLE_EQ(m.Rahmenanteil, 0.2);
  EXPECT_EQ(m.kWertRahmen, 0.0);
}

TEST(Massnahme, AssignmentThroughTheBaseCopiesOnlyTheCommonPart) {
  DSWand quelle;
  quelle.Name = "Dämmung";
  quelle.Langtext = "lang";
  quelle.Lebensdauer = 40;
  quelle.Preis = 400;
  quelle.Preisfix = 50;
  quelle.PreisProQm = 40;
  quelle.Bitmappfad = "bild.wmf";
  quelle.Co2 = 3;
  quelle.Kea = 4;
  quelle.Schichten = "A/ 11/ 0,1/ 0,04/ 1";
  quelle.Tauwassermenge = 0.2;
  quelle.Dicke = 0.1;
  quelle.kWert = 0.35;
  quelle.Verwendung = 1;
  quelle.Aussen = 1;

  // Assigning through DSBauteil references picks the operator of that level. Name, Preisfix and
  // Kea arrive, while Verwendung and Dicke belong to the opaque level and keep the values of a
  // fresh record, -1 and 0.
  DSBoden ziel;
  DSBauteil& basis = ziel;
  basis = static_cast<const DSBauteil&>(quelle);
  EXPECT_EQ(ziel.Name, "Dämmung");
  EXPECT_EQ(ziel.Preisfix, 50);
  EXPECT_EQ(ziel.Kea, 4);
  EXPECT_EQ(ziel.Verwendung, -1);
  EXPECT_EQ(ziel.Dicke, 0.0);

  // The opaque assignment (as the measure lists use it) takes everything.
  DSWand kopie;
  kopie = quelle;
  EXPECT_EQ(kopie.Schichten, quelle.Schichten);
  EXPECT_EQ(kopie.Tauwassermenge, 0.2);
  EXPECT_EQ(kopie.Verwendung, 1);
  EXPECT_EQ(kopie.Aussen, 1);
  EXPECT_EQ(kopie.Co2, 3);
  // The copy constructor is a separate path from the assignment, so it is checked with one value
  // of the opaque level and one of the common level.
  const DSWand konstruiert(quelle);
  EXPECT_EQ(konstruiert.kWert, 0.35);
  EXPECT_EQ(konstruiert.Bitmappfad, "bild.wmf");

  DSFenster f;
  f.kWertGlas = 1.1;
  f.gWert = 0.6;
  f.Rahmenanteil = 0.3;
  f.kWertRahmen = 1.4;
  // Kea belongs to the base level, so it shows that the window's assignment copies more than its
  // own four values.
  f.Kea = 2;
  DSFenster g;
  g = f;
  EXPECT_EQ(g.kWertGlas, 1.1);
  EXPECT_EQ(g.gWert, 0.6);
  EXPECT_EQ(g.Rahmenanteil, 0.3);
  EXPECT_EQ(g.kWertRahmen, 1.4);
  EXPECT_EQ(g.Kea, 2);
}

TEST(Massnahme, StoredFormOfTheOpaqueKindsByteForByte) {
  // An empty opaque measure is three texts, three doubles, the integer -1, three doubles and a
  // text. The kind leaves no trace in these bytes, since the class name is written by the list, so
  // the kinds compared here give identical output.
  RecordBytes leer;
  leer.Text("").Text("").Text("").Double(0).Double(0).Double(0).Int(-1);
  leer.Double(0).Double(0).Double(0).Text("");
  EXPECT_EQ(Store(*std::make_unique<DSBoden>()), leer.bytes);
  EXPECT_EQ(Store(*std::make_unique<DSDecke>()), leer.bytes);
  EXPECT_EQ(Store(*std::make_unique<DSFlachdach>()), leer.bytes);
  EXPECT_EQ(Store(*std::make_unique<DSSteildach>()), leer.bytes);

  DSWand m;
  m.Name = "WDVS";
  m.Langtext = "lang";
  m.Schichten = "S";
  m.Dicke = 0.12;
  m.kWert = 0.3;
  m.Lebensdauer = 40;
  m.Verwendung = 1;
  m.Preis = 400;
  m.Preisfix = 20;
  m.PreisProQm = 40;
  m.Bitmappfad = "b";
  m.Tauwassermenge = 0.2;
  m.Co2 = 9;
  m.Kea = 8;
  m.Zwischen = 1;
  // The order is Name, Langtext, Schichten, Dicke, kWert, Lebensdauer, Verwendung, Preis,
  // Preisfix, PreisProQm, Bitmappfad. Tauwassermenge, Co2, Kea and Zwischen were set above and
  // must add no bytes.
  RecordBytes erwartet;
  erwartet.Text("WDVS").Text("lang").Text("S").Double(0.12).Double(0.3).Double(40).Int(1);
  erwartet.Double(400).Double(20).Double(40).Text("b");
  const auto bytes = Store(m);
  EXPECT_EQ(bytes, erwartet.bytes);

  const DSWand gelesen = Load<DSWand>(bytes);
  EXPECT_EQ(gelesen.Tauwassermenge, 0.0);
  EXPECT_EQ(gelesen.Co2, 0.0);
  EXPECT_EQ(gelesen.Kea, 0.0);
  EXPECT_EQ(gelesen.Zwischen, 0);
  EXPECT_EQ(gelesen.Dicke, 0.12);
  EXPECT_EQ(gelesen.kWert, 0.3);
  EXPECT_EQ(gelesen.Verwendung, 1);
  EXPECT_EQ(gelesen.Preis, 400);
  EXPECT_EQ(gelesen.Preisfix, 20);
  EXPECT_EQ(gelesen.PreisProQm, 40);
  // Storing the loaded record again must give the same bytes, which covers the stored texts that
  // are not compared one by one above.
  EXPECT_EQ(Store(*std::make_unique<DSWand>(gelesen)), bytes);
}

TEST(Massnahme, StoredFormOfTheWindowMeasureByteForByte) {
  DSFenster m;
  RecordBytes leer;
  // The window form has no Schichten text and no integer. Its third double is the frame share, so
  // even an empty window stores 0.2 there.
  leer.Text("").Text("").Double(0).Double(0).Double(0.2).Double(0).Double(0).Double(0);
  leer.Double(0).Double(0).Text("");
  EXPECT_EQ(Store(m), leer.bytes);

  m.Name = "3-fach";
  m.Langtext = "l";
  m.kWertGlas = 0.7;
  m.gWert = 0.5;
  m.Rahmenanteil = 0.25;
  m.kWertRahmen = 1.3;
  m.Lebensdauer = 30;
  m.Preis = 800;
  m.Preisfix = 10;
  m.PreisProQm = 400;
  m.Bitmappfad = "p";
  m.Co2 = 1;
  m.Kea = 2;
  RecordBytes erwartet;
  erwartet.Text("3-fach").Text("l").Double(0.7).Double(0.5).Double(0.25).Double(1.3);
  erwartet.Double(30).Double(800).Double(10).Double(400).Text("p");
  const auto bytes = Store(m);
  EXPECT_EQ(bytes, erwartet.bytes);
  const DSFenster gelesen = Load<DSFenster>(bytes);
  EXPECT_EQ(gelesen.Co2, 0.0);
  EXPECT_EQ(gelesen.Kea, 0.0);
  EXPECT_EQ(gelesen.Rahmenanteil, 0.25);
  EXPECT_EQ(Store(*std::make_unique<DSFenster>(gelesen)), bytes);
}

TEST(Massnahme, TruncatedStoredFormFailsWithTheArchiveError) {
  DSWand m;
  m.Name = "abc";
  auto bytes = Store(m);
  // The record ends with the double PreisProQm and the single length byte of an empty Bitmappfad.
  // Cutting three bytes removes that length byte and two bytes of the double, so reading runs out
  // inside PreisProQm.
  bytes.resize(bytes.size() - 3);
  Archive ar(bytes);
  DSWand gelesen;
  EXPECT_THROW(gelesen.Serialize(ar), ArchiveException);
}

TEST(Massnahme, WindowMeasureUValueWeighsGlazingAndFrame) {
  DSFenster m;
  m.Rahmenanteil = 0.3;
  m.kWertGlas = 1.1;
  m.kWertRahmen = 1.5;
  // The frame covers 0.3 of the area: 0.7 * 1.1 + 0.3 * 1.5 = 0.77 + 0.45 = 1.22. The tolerance
  // absorbs binary rounding.
  EXPECT_NEAR(m.GetUWert(), 1.22, 1e-12);
}

}  // namespace

namespace {

TEST(Massnahme, MeasureListsStoreTheirClassOnceAndReadBackByName) {
  DSWandArray liste;
  liste.SetSize(2);
  liste[1]->Name = "B";
  Archive out;
  liste.Serialize(out);

  RecordBytes leer;
  leer.Text("").Text("").Text("").Double(0).Double(0).Double(0).Int(-1);
  leer.Double(0).Double(0).Double(0).Text("");
  RecordBytes zweiter;
  zweiter.Text("B").Text("").Text("").Double(0).Double(0).Double(0).Int(-1);
  zweiter.Double(0).Double(0).Double(0).Text("");
  RecordBytes erwartet;
  // A list begins with its count as a 16-bit word. The first element introduces its class by name;
  // the second refers back with 0x8001, where the high bit marks a class and the low bits give its
  // number in the archive, 1.
  erwartet.Word(2).NewClass("DSWand");
  erwartet.bytes.insert(erwartet.bytes.end(), leer.bytes.begin(), leer.bytes.end());
  erwartet.Word(0x8001);
  erwartet.bytes.insert(erwartet.bytes.end(), zweiter.bytes.begin(), zweiter.bytes.end());
  EXPECT_EQ(out.GetBuffer(), erwartet.bytes);

  Archive in(out.GetBuffer());
  DSWandArray gelesen;
  gelesen.Serialize(in);
  ASSERT_EQ(gelesen.GetSize(), 2);
  EXPECT_EQ(gelesen[1]->Name, "B");
  EXPECT_EQ(gelesen[0]->Verwendung, -1);

  // A stored list names its class, so each kind must be found under that name and create an object
  // that reports the same name. The cast to a reference throws if a kind does not derive from
  // DSBauteil.
  for (const char* name : {"DSBoden", "DSDecke", "DSWand", "DSFlachdach", "DSSteildach", "DSFenster"}) {
    const PersistentClass* cls = PersistentClass::Find(name);
    ASSERT_NE(cls, nullptr) << name;
    std::unique_ptr<Persistent> neu(cls->Create());
    ASSERT_NE(neu, nullptr) << name;
    EXPECT_STREQ(neu->GetClassName(), name);
    EXPECT_TRUE(dynamic_cast<DSBauteil&>(*neu).IsEmpty()) << name;
  }
}

}  // namespace
