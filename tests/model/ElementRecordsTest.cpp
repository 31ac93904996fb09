/*
 * Checks the opaque building elements and the window for defaults, completeness, deep copying and
 * their exact stored form. Store turns a record into bytes and Load turns bytes back into a
 * record, so a copy or a round trip can be judged by comparing whole byte vectors. Expected bytes
 * are assembled independently with RecordBytes, either through DefaultElement or field by field.
 * Position and Tauwassermenge are not part of the stored form, so a byte comparison can't see them
 * and the copy tests check them directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "model/DBoden.h"
#include "model/DDecke.h"
#include "model/DFenster.h"
#include "model/DFlachdach.h"
#include "model/DSteildach.h"
#include "model/DWand.h"
#include "platform/Archive.h"

namespace {

// Serialize both writes and reads, which is why the record is taken by non-const reference; a
// default-constructed Archive writes. The bytes are returned by value because the archive ends
// with this function.
std::vector<std::uint8_t> Store(Persistent& record) {
  Archive ar;
  record.Serialize(ar);
  return ar.GetBuffer();
}

// An Archive built from bytes reads, so the same Serialize call fills the new record. The leftover
// check catches a reader that stops early; as an EXPECT it reports the failure but still hands the
// record back, so the caller's own checks run too.
template <class T>
std::unique_ptr<T> Load(const std::vector<std::uint8_t>& bytes) {
  Archive ar(bytes);
  auto record = std::make_unique<T>();
  record->Serialize(ar);
  EXPECT_EQ(ar.GetRemaining(), 0u);
  return record;
}

// One element kind together with the defaults that differ between kinds. The element is held
// through its base class so that one loop can cover all five.
struct Vorgabe {
  const char* name;
  std::unique_ptr<DBauteilOpaque> element;
  // Expected SanierungMoeglichInnen and SanierungMoeglichAussen of a new element: a floor has 1
  // and 0, a wall 0 and 1.
  int innen, aussen;
};

// Builds new elements on each call, so a test may change them without affecting a later loop. The
// entries are pushed one by one because an initializer list would have to copy the unique_ptr
// members, which does not compile.
std::vector<Vorgabe> AlleArten() {
  std::vector<Vorgabe> v;
  v.push_back({"DBoden", std::make_unique<DBoden>(), 1, 0});
  v.push_back({"DDecke", std::make_unique<DDecke>(), 1, 1});
  v.push_back({"DWand", std::make_unique<DWand>(), 0, 1});
  v.push_back({"DFlachdach", std::make_unique<DFlachdach>(), 1, 1});
  v.push_back({"DSteildach", std::make_unique<DSteildach>(), 1, 1});
  return v;
}

TEST(Bauteil, DefaultsOfTheFiveKinds) {
  for (const Vorgabe& v : AlleArten()) {
    const DBauteilOpaque& e = *v.element;
    EXPECT_STREQ(e.GetClassName(), v.name);
    EXPECT_EQ(e.GesamteFassade, 1) << v.name;
    EXPECT_EQ(e.SchichtenBenutzen, DBauteilOpaque::kMitSchichtaufbau) << v.name;
    EXPECT_EQ(e.SanierungMoeglichInnen, v.innen) << v.name;
    EXPECT_EQ(e.SanierungMoeglichZwischen, DBauteilOpaque::kSanierungMoeglich) << v.name;
    EXPECT_EQ(e.SanierungMoeglichAussen, v.aussen) << v.name;
    EXPECT_EQ(e.SanierungErforderlichInnen, DBauteilOpaque::kSanierungNichtErforderlich) << v.name;
    EXPECT_EQ(e.SanierungErforderlichAussen, DBauteilOpaque::kSanierungNichtErforderlich) << v.name;
    EXPECT_EQ(e.Nummer, 0) << v.name;
    EXPECT_EQ(e.Flaeche, 0.0) << v.name;
    EXPECT_EQ(e.SowiesoKostenInnen, 0.0) << v.name;
    EXPECT_TRUE(e.Position.empty()) << v.name;
    EXPECT_EQ(e.Schichtaufbau.GetSize(), 0) << v.name;
    EXPECT_EQ(e.GetMassnahmenAnzahl(), 0) << v.name;
    EXPECT_EQ(e.Ebene.Code, -1) << v.name;
    // Every kind is created by its stored name.
    const PersistentClass* cls = PersistentClass::Find(v.name);
    // Has to be an ASSERT, since the next line dereferences cls.
    ASSERT_NE(cls, nullptr) << v.name;
    // Create hands over ownership. The temporary unique_ptr lives until the end of the full
    // expression, so the object still exists while its class name is compared.
    EXPECT_STREQ(std::unique_ptr<Persistent>(cls->Create())->GetClassName(), v.name);
  }
  EXPECT_EQ(DBoden().Angrenzung, DBoden::kAussenluft);
  EXPECT_EQ(DFlachdach().Angrenzung, DFlachdach::kAussenluft);
  EXPECT_EQ(DFlachdach().Warmdach, DFlachdach::kWarmdach);

  const DFenster f;
  EXPECT_EQ(f.GesamteFassade, 1);
  EXPECT_EQ(f.SanierungMoeglich, DFenster::kSanierungMoeglich);
  EXPECT_EQ(f.SanierungErforderlich, DFenster::kSanierungNichtErforderlich);
  EXPECT_DOUBLE_EQ(f.Rahmenanteil, 0.3);
  EXPECT_DOUBLE_EQ(f.Reduktionsfaktor, 0.7);
  EXPECT_EQ(f.Massnahmen.GetSize(), 0);
  EXPECT_EQ(f.Ebene.Code, -1);
}

// An element is complete only if area and U value are both greater than zero. NaN counts as
// missing, which a plain "value <= 0" test would overlook because every ordered comparison with
// NaN is false; "!(value > 0)" catches it.
TEST(Bauteil, IncompleteWhileAreaOrUValueIsMissing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    double flaeche, wert;
    bool unvollstaendig;
  };
  // Only 12.5 with 0.35 is complete. The other rows spoil one of the two values at a time, with
  // zero, a negative number or NaN.
  const Fall faelle[] = {
      {12.5, 0.0, true},  {12.5, 0.35, false}, {0.0, 0.35, true}, {-1.0, 0.35, true},
      {12.5, -0.2, true}, {nan, 0.35, true},   {12.5, nan, true},
  };
  for (const Fall& f : faelle) {
    for (const Vorgabe& v : AlleArten()) {
      v.element->Flaeche = f.flaeche;
      v.element->kWert = f.wert;
      EXPECT_EQ(v.element->IsIncomplete(), f.unvollstaendig) << v.name << " " << f.flaeche << " " << f.wert;
    }
    DFenster fenster;
    fenster.Flaeche = f.flaeche;
    // For a window the glazing value takes the role that kWert has in the other kinds; kWertRahmen
    // keeps its default here and does not make the window incomplete.
    fenster.kWertGlas = f.wert;
    EXPECT_EQ(fenster.IsIncomplete(), f.unvollstaendig) << f.flaeche << " " << f.wert;
  }
}

// The frame share weighs the frame and the rest weighs the glazing: 0.7 * 1.1 + 0.3 * 1.5 = 0.77 +
// 0.45 = 1.22. The tolerance absorbs the rounding of that sum.
TEST(Bauteil, WindowUValueWeighsGlazingAndFrame) {
  DFenster f;
  f.Rahmenanteil = 0.3;
  f.kWertGlas = 1.1;
  f.kWertRahmen = 1.5;
  EXPECT_NEAR(f.GetUWert(), 1.22, 1e-12);
}

// Layers made here differ only in name and thickness, so a mix-up of two layers shows in those
// fields.
DSchicht Schicht(const std::string& name, double dicke) {
  DSchicht s;
  s.Name = name;
  s.Dicke = dicke;
  s.Lambda = 0.8;
  s.Mu = 10;
  return s;
}

// A flat roof with every field away from its default.
void Fuelle(DFlachdach& d) {
  d.Position = "FD1";
  d.GesamteFassade = 0;
  d.SowiesoKostenInnen = 11;
  d.SowiesoKostenAussen = 12;
  d.Nummer = 3;
  d.Name = "Flachdach";
  d.Langtext = "Beton";
  d.Flaeche = 80;
  d.Dicke = 0.3;
  d.kWert = 0.9;
  d.Angrenzung = 2;
  d.SchichtenBenutzen = DBauteilOpaque::kOhneSchichtaufbau;
  d.Warmdach = DFlachdach::kKaltdach;
  d.SanierungMoeglichInnen = DBauteilOpaque::kSanierungNichtMoeglich;
  d.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungNichtMoeglich;
  d.SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
  d.SanierungErforderlichInnen = DBauteilOpaque::kSanierungNichtErforderlich;
  d.SanierungErforderlichAussen = DBauteilOpaque::kSanierungErforderlich;
  d.Zusatztext1 = "z";
  d.Kommentar = "k";
  d.Ebene.Code = 7000101;
  d.Ebene.Traegercode = d.Ebene.Ursprungscode = 7000101;
  d.Ebene.SetFlaeche(80);
  // SetSchichtAt grows the list when the index is one past its end: after indices 0 and 1 the size
  // is 2.
  d.Schichtaufbau.SetSchichtAt(0, Schicht("Beton", 0.2));
  d.Schichtaufbau.SetSchichtAt(1, Schicht("Luftschicht", 0.05));
  // SetSize creates the measure objects, so slot 1 can be dereferenced right away. Slot 0 keeps
  // its defaults, which puts one untouched and one filled measure into every copy and stored form.
  d.Massnahmen.SetSize(2);
  d.Massnahmen[1]->Name = "Dämmung";
  d.Massnahmen[1]->Verwendung = 1;
  // Survives a copy but not storing: a copied record has 0.3 here, one read back has 0.0.
  d.Massnahmen[1]->Tauwassermenge = 0.3;
}

TEST(Bauteil, CopyIsDeep) {
  DFlachdach a;
  Fuelle(a);
  DFlachdach b(a);
  DFlachdach c;
  // The assignment target starts with more measures than the source, so assigning has to drop the
  // surplus and end with two.
  c.Massnahmen.SetSize(5);
  c = a;
  for (DFlachdach* k : {&b, &c}) {
    EXPECT_EQ(k->Position, "FD1");
    EXPECT_EQ(k->Warmdach, DFlachdach::kKaltdach);
    EXPECT_EQ(k->Angrenzung, 2);
    EXPECT_EQ(k->Kommentar, "k");
    EXPECT_EQ(k->Ebene.Code, 7000101);
    ASSERT_EQ(k->Schichtaufbau.GetSize(), 2);
    // The pointers must differ while the layers they point to compare equal; a shallow copy would
    // fail the first check.
    EXPECT_NE(k->Schichtaufbau[1], a.Schichtaufbau[1]);
    EXPECT_TRUE(*k->Schichtaufbau[1] == *a.Schichtaufbau[1]);
    ASSERT_EQ(k->Massnahmen.GetSize(), 2);
    EXPECT_NE(k->Massnahmen[1], a.Massnahmen[1]);
    EXPECT_EQ(k->Massnahmen[1]->Tauwassermenge, 0.3);
    EXPECT_EQ(Store(*k), Store(a));
  }
  // Writing through the copy must leave the source alone. Shared layers or measures would show up
  // in a as thickness 1 or the name "anders".
  b.Schichtaufbau[0]->Dicke = 1;
  b.Massnahmen[1]->Name = "anders";
  EXPECT_EQ(a.Schichtaufbau[0]->Dicke, 0.2);
  EXPECT_EQ(a.Massnahmen[1]->Name, "Dämmung");

  DFenster f;
  f.Position = "F1";
  f.Verglasung = "2-fach";
  f.Rahmen = "Holz";
  f.Orientierung = DFenster::kSuedwest;
  f.Neigung = DFenster::kGeneigt;
  f.Reduktionsfaktor = 0.5;
  f.SowiesoKosten = 9;
  f.GesamteFassade = 0;
  f.Ebene.Traegercode = 4000101;
  f.SetMassnahmenAnzahl(2);
  // Only the second of the two measures is changed, so a copy that recreated the list with default
  // measures would differ in its bytes.
  f.Massnahmen[1]->gWert = 0.6;
  DFenster g(f);
  EXPECT_EQ(g.Position, "F1");
  EXPECT_EQ(g.Rahmen, "Holz");
  EXPECT_EQ(g.Ebene.Traegercode, 4000101);
  ASSERT_EQ(g.Massnahmen.GetSize(), 2);
  EXPECT_NE(g.Massnahmen[1], f.Massnahmen[1]);
  EXPECT_EQ(Store(g), Store(f));
}

// Every kind copies every stored field, its position and its lists.
template <class T>
void PruefeKopie(T& a) {
  // T is the concrete kind at each call, because copying through the base class would slice off
  // fields such as Angrenzung or Warmdach. Those are set by the caller beforehand, as not every
  // kind has them.
  a.Position = "P";
  a.Nummer = 2;
  a.Name = "n";
  a.Flaeche = 3;
  a.kWert = 0.4;
  a.SchichtenBenutzen = DBauteilOpaque::kOhneSchichtaufbau;
  a.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungNichtMoeglich;
  a.SanierungErforderlichInnen = DBauteilOpaque::kSanierungErforderlich;
  a.SowiesoKostenAussen = 8;
  a.Zusatztext1 = "z";
  a.GesamteFassade = 0;
  a.Ebene.Code = 4000101;
  a.Schichtaufbau.SetSchichtAt(0, Schicht("Ziegel", 0.24));
  a.Massnahmen.SetSize(2);
  a.Massnahmen[1]->kWert = 0.2;
  // Copy construction and assignment are separate paths, so a field forgotten in just one of them
  // is still found.
  T b(a);
  T c;
  c = a;
  for (T* k : {&b, &c}) {
    EXPECT_EQ(k->Position, "P") << a.GetClassName();
    EXPECT_EQ(Store(*k), Store(a)) << a.GetClassName();
  }
}

// Fields that belong to a single kind are moved off their defaults here before PruefeKopie fills
// the common ones; otherwise a copy that left them at their defaults would pass unnoticed.
TEST(Bauteil, EveryKindCopiesItsFields) {
  DBoden boden;
  boden.Angrenzung = DBoden::kErdreich;
  PruefeKopie(boden);
  DDecke decke;
  decke.Angrenzung = DDecke::kUnbeheizt8K;
  PruefeKopie(decke);
  DWand wand;
  wand.Angrenzung = DWand::kUnbeheizt8K;
  PruefeKopie(wand);
  DSteildach steildach;
  PruefeKopie(steildach);
  DFlachdach flachdach;
  flachdach.Warmdach = DFlachdach::kKaltdach;
  PruefeKopie(flachdach);
}

// The stored form of a default element of the wall family, given the integers after kWert.
RecordBytes DefaultElement(const std::vector<std::int32_t>& ganzzahlen, const char* massnahme) {
  RecordBytes b;
  // Nummer, Name, Langtext, Dicke, Flaeche and kWert, in this order.
  b.Int(0).Text("").Text("").Double(0).Double(0).Double(0);
  // The number of integers depends on the kind: seven for floor, ceiling and wall, eight for the
  // flat roof with its Warmdach, six for the pitched roof, which stores no Angrenzung.
  for (std::int32_t i : ganzzahlen) b.Int(i);
  b.Text("").Double(0).Double(0).Text("").Int(1).DefaultPlane();
  b.Word(0);  // no layers
  if (massnahme) {
    // One measure slot in its no-measure state.
    b.Word(1).NewClass(massnahme);
    b.Text("").Text("").Text("").Double(0).Double(0).Double(0).Int(-1);
    b.Double(0).Double(0).Double(0).Text("");
  } else {
    // An empty list is its zero count alone, with no class name after it.
    b.Word(0);
  }
  return b;
}

TEST(Bauteil, StoredFormsOfTheFiveKindsByteForByte) {
  // Angrenzung, SchichtenBenutzen, (Warmdach), the five renovation flags.
  EXPECT_EQ(Store(*std::make_unique<DBoden>()), DefaultElement({0, 1, 1, 1, 0, 0, 0}, nullptr).bytes);
  // Store needs an lvalue, which a dereferenced unique_ptr gives and a plain temporary would not.
  // In the integers, the three "possible" flags run inside, between, outside and are followed by
  // the two "required" flags: the ceiling has 1, 1, 1, 0, 0 and the wall below 0, 1, 1, 0, 0.
  EXPECT_EQ(Store(*std::make_unique<DDecke>()), DefaultElement({0, 1, 1, 1, 1, 0, 0}, nullptr).bytes);
  EXPECT_EQ(Store(*std::make_unique<DWand>()), DefaultElement({0, 1, 0, 1, 1, 0, 0}, nullptr).bytes);
  EXPECT_EQ(Store(*std::make_unique<DFlachdach>()), DefaultElement({0, 1, 1, 1, 1, 1, 0, 0}, nullptr).bytes);
  EXPECT_EQ(Store(*std::make_unique<DSteildach>()), DefaultElement({1, 1, 1, 1, 0, 0}, nullptr).bytes);

  DWand w;
  // A measure slot is stored with the class name belonging to its element kind, DSWand for a wall
  // and DSSteildach for a pitched roof, so resizing must create the matching class.
  w.Massnahmen.SetSize(1);
  EXPECT_EQ(Store(w), DefaultElement({0, 1, 0, 1, 1, 0, 0}, "DSWand").bytes);
  DSteildach s;
  s.Massnahmen.SetSize(1);
  EXPECT_EQ(Store(s), DefaultElement({1, 1, 1, 1, 0, 0}, "DSSteildach").bytes);

  // Field order: Nummer, Name, Langtext, then Dicke before Flaeche before kWert.
  DBoden b;
  // Neighbouring fields of the same type get different values, so two swapped fields change the
  // bytes.
  b.Nummer = 7;
  b.Name = "N";
  b.Dicke = 0.25;
  b.Flaeche = 12.5;
  b.kWert = 0.35;
  b.Angrenzung = DBoden::kErdreich;
  b.SowiesoKostenInnen = 5;
  b.SowiesoKostenAussen = 6;
  b.Zusatztext1 = "Z";
  b.Kommentar = "K";
  RecordBytes erwartet;
  erwartet.Int(7).Text("N").Text("").Double(0.25).Double(12.5).Double(0.35);
  erwartet.Int(2).Int(1).Int(1).Int(1).Int(0).Int(0).Int(0);
  erwartet.Text("Z").Double(5).Double(6).Text("K").Int(1).DefaultPlane().Word(0).Word(0);
  EXPECT_EQ(Store(b), erwartet.bytes);
}

TEST(Bauteil, StoredFlatRoofReadsBackWithoutItsPositionAndCondensate) {
  DFlachdach a;
  Fuelle(a);
  const auto bytes = Store(a);
  const auto gelesen = Load<DFlachdach>(bytes);
  EXPECT_TRUE(gelesen->Position.empty());
  EXPECT_EQ(gelesen->Warmdach, DFlachdach::kKaltdach);
  EXPECT_EQ(gelesen->Angrenzung, 2);
  EXPECT_EQ(gelesen->SanierungErforderlichAussen, DBauteilOpaque::kSanierungErforderlich);
  EXPECT_EQ(gelesen->Ebene.Code, 7000101);
  ASSERT_EQ(gelesen->Schichtaufbau.GetSize(), 2);
  EXPECT_TRUE(*gelesen->Schichtaufbau[1] == *a.Schichtaufbau[1]);
  ASSERT_EQ(gelesen->Massnahmen.GetSize(), 2);
  EXPECT_EQ(gelesen->Massnahmen[1]->Name, "Dämmung");
  EXPECT_EQ(gelesen->Massnahmen[1]->Tauwassermenge, 0.0);
  // Storing the loaded record again gives the same bytes, since what was lost on reading had never
  // been written.
  EXPECT_EQ(Store(*gelesen), bytes);

  // Loading replaces the lists that the record held before.
  Archive ar(bytes);
  DFlachdach ziel;
  // With four measures beforehand, a reader that appended would end with six and one that only
  // overwrote would end with four.
  ziel.Massnahmen.SetSize(4);
  ziel.Serialize(ar);
  EXPECT_EQ(ziel.Massnahmen.GetSize(), 2);
}

TEST(Bauteil, StoredWindowByteForByte) {
  DFenster f;
  f.Nummer = 4;
  f.Verglasung = "V";
  f.Rahmen = "R";
  f.Langtext = "L";
  f.Flaeche = 1.5;
  f.kWertGlas = 1.1;
  f.gWert = 0.6;
  f.Orientierung = DFenster::kSued;
  f.Neigung = DFenster::kWaagerecht;
  f.kWertRahmen = 1.5;
  f.SanierungErforderlich = DFenster::kSanierungErforderlich;
  f.Zusatztext1 = "Z";
  f.SowiesoKosten = 300;
  f.Kommentar = "K";
  f.Position = "F4";
  f.SetMassnahmenAnzahl(1);
  RecordBytes erwartet;
  erwartet.Int(4).Text("V").Text("R").Text("L").Double(1.5).Double(1.1).Double(0.6);
  // Orientierung 4 and Neigung 2 come first, then the default frame share 0.3, the frame's U
  // value, the possible and required flags, the default reduction factor 0.7 and Zusatztext1.
  erwartet.Int(4).Int(2).Double(0.3).Double(1.5).Int(1).Int(1).Double(0.7).Text("Z");
  erwartet.Double(300).Text("K").Int(1).DefaultPlane();
  erwartet.Word(1).NewClass("DSFenster").Text("").Text("").Double(0).Double(0);
  erwartet.Double(0.3).Double(0).Double(0).Double(0).Double(0).Double(0).Text("");
  const auto bytes = Store(f);
  EXPECT_EQ(bytes, erwartet.bytes);

  const auto gelesen = Load<DFenster>(bytes);
  // "F4" was set before storing but has no place in the expected bytes, so the loaded window has
  // an empty Position.
  EXPECT_TRUE(gelesen->Position.empty());
  EXPECT_EQ(gelesen->Orientierung, DFenster::kSued);
  EXPECT_EQ(gelesen->Massnahmen.GetSize(), 1);
  EXPECT_EQ(Store(*gelesen), bytes);
}

TEST(Bauteil, OldDocumentReachesTheEmbeddedSurface) {
  // A version-1 wall: the surface has neither dormer code, related code nor extra integers.
  RecordBytes alt;
  alt.Int(1).Text("W").Text("").Double(0.3).Double(10).Double(1.2);
  alt.Int(0).Int(1).Int(0).Int(1).Int(1).Int(0).Int(0);
  alt.Text("").Double(0).Double(0).Text("").Int(1);
  for (int i = 0; i < 12; ++i) alt.Double(0);
  // Code is read from the third integer, 4000102. The related code, absent from this layout, ends
  // up as 4000101, and the dormer code as -1.
  alt.Int(4000101).Int(4000101).Int(4000102);
  alt.Word(0).Word(0);
  Archive ar(alt.bytes);
  // The version must be set before Serialize, because the embedded surface chooses its layout by
  // it. With the current layout the reader would look for values these bytes do not hold.
  ar.GetContext().version = 1;
  DWand w;
  w.Serialize(ar);
  EXPECT_EQ(ar.GetRemaining(), 0u);
  EXPECT_EQ(w.Ebene.Code, 4000102);
  EXPECT_EQ(w.Ebene.Gaubencode, -1);
  EXPECT_EQ(w.Ebene.Verknuepfungscode, 4000101);
  EXPECT_DOUBLE_EQ(w.kWert, 1.2);
}

TEST(Bauteil, TruncatedElementFailsWithTheArchiveError) {
  DWand w;
  w.Massnahmen.SetSize(2);
  auto bytes = Store(w);
  // Cutting 1 or 40 bytes ends the data inside the last measure, while cutting all but four leaves
  // little more than the leading Nummer. A short read must therefore throw both deep in a nested
  // list and near the start of the record.
  for (const std::size_t weg : {std::size_t{1}, std::size_t{40}, bytes.size() - 4}) {
    std::vector<std::uint8_t> kurz(bytes.begin(), bytes.end() - static_cast<long>(weg));
    Archive ar(kurz);
    // A new wall for each cut, so that a half-filled record from one failed read can't influence
    // the next.
    DWand gelesen;
    EXPECT_THROW(gelesen.Serialize(ar), ArchiveException) << weg;
  }
}

}  // namespace
