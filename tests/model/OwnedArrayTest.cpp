/*
 * Tests the lists that own their records through pointers, and the layers they hold: which objects
 * survive a resize or an assignment, and which bytes a list leaves in the archive. The Append
 * helpers build the expected document by hand, so the format is compared with literal bytes and
 * not just with its own reader. A list is stored as a 16-bit count, then a tag and the fields for
 * each element. Classes and objects share one numbering across the whole archive, nested lists
 * included.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/DSchicht.h"
#include "model/DSchichtArray.h"
#include "model/OwnedArray.h"
#include "platform/Archive.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Taking int lets callers list values such as 0xFF without casts; the conversion keeps just the
// low eight bits, so a word is given as two values, low byte first.
void Append(Bytes& b, std::initializer_list<int> v) {
  for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
}

// The short text form, one length byte and then the characters. It holds for up to 254 bytes,
// because 0xFF in that place introduces the longer forms.
void AppendText(Bytes& b, const std::string& cp1252) {
  b.push_back(static_cast<std::uint8_t>(cp1252.size()));
  b.insert(b.end(), cp1252.begin(), cp1252.end());
}

// Borrows the archive's own encoding, so these tests fix where a double stands and not how its
// bytes are laid out.
void AppendDouble(Bytes& b, double v) {
  Archive ar;
  ar.WriteDouble(v);
  b.insert(b.end(), ar.GetBuffer().begin(), ar.GetBuffer().end());
}

// 0xFFFF announces a class not yet seen in the archive. The length of its name is a word with a
// high byte of 0, so the name must be shorter than 256 characters; no terminator follows it.
void AppendHeader(Bytes& b, const std::string& name) {
  Append(b, {0xFF, 0xFF, 1, 0, static_cast<int>(name.size()), 0});
  b.insert(b.end(), name.begin(), name.end());
}

// The stored fields of a layer whose texts are plain ASCII.
void AppendLayer(Bytes& b, const DSchicht& s) {
  AppendText(b, s.Name);
  AppendDouble(b, s.Dicke);
  AppendDouble(b, s.Lambda);
  AppendDouble(b, s.Mu);
  AppendText(b, s.Langtext);
  AppendText(b, s.Bitmappfad);
}

DSchicht Layer(const std::string& name, double dicke, double lambda = 0.5, double mu = 10) {
  DSchicht s;
  s.Name = name;
  s.Dicke = dicke;
  s.Lambda = lambda;
  s.Mu = mu;
  return s;
}

// An element record with a layer build-up, as the element records hold one.
class TestElement : public Persistent {
  ZAVI_PERSISTENT(TestElement)
 public:
  void Serialize(Archive& ar) override {
    // The number comes first, as four bytes. The nested list then uses the same archive and
    // therefore continues the same numbering.
    ar.Serialize(nummer);
    Schichtaufbau.Serialize(ar);
  }
  std::int32_t nummer = 0;
  DSchichtArray Schichtaufbau;
};

}  // namespace

// Registers the class by name, which loading needs in order to turn a stored "TestElement" back
// into an object.
ZAVI_REGISTER_PERSISTENT(TestElement)

TEST(OwnedArray, SetSizeKeepsIdentityAndDeletesSurplus) {
  OwnedArray<DSchicht> list;
  list.SetSize(2);
  // The addresses are kept to show that resizing leaves the existing records in place, both at the
  // same size and when growing from 2 to 4.
  DSchicht* first = list[0];
  DSchicht* second = list[1];
  list.SetSize(2);
  EXPECT_EQ(list[0], first);
  list.SetSize(4);
  ASSERT_EQ(list.GetSize(), 4);
  EXPECT_EQ(list[0], first);
  EXPECT_EQ(list[1], second);
  EXPECT_NE(list[2], nullptr);
  EXPECT_NE(list[2], list[3]);
  EXPECT_TRUE(list[3]->IsEmpty());
  list.SetSize(0);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(OwnedArray, RemoveInsertAndAssign) {
  OwnedArray<DSchicht> list;
  list.SetSize(3);
  list[0]->Name = "a";
  list[1]->Name = "b";
  list[2]->Name = "c";
  DSchicht* third = list[2];
  // RemoveAt takes a position and a count. The record "c" moves down as the same object and is not
  // copied.
  list.RemoveAt(1, 1);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list[1], third);
  list.RemoveAt(1, 5);  // stops at the end
  EXPECT_EQ(list.GetSize(), 1);

  const DSchicht given = Layer("Ziegel", 0.24);
  // The count of 2 inserts two separate copies of given, and "a" moves from position 0 to 2.
  list.InsertAt(0, given, 2);
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_NE(list[0], list[1]);
  EXPECT_TRUE(*list[0] == given);
  EXPECT_TRUE(*list[1] == given);
  EXPECT_EQ(list[2]->Name, "a");

  OwnedArray<DSchicht> longer;
  longer.SetSize(5);
  longer[4]->Name = "e";
  // Assignment copies into the records that are already there. Slot 0 keeps its address but
  // becomes empty like longer[0], while slot 4 gets a record of its own, so the two owners do not
  // share a pointer.
  DSchicht* keep = list[0];
  list = longer;
  ASSERT_EQ(list.GetSize(), 5);
  EXPECT_EQ(list[0], keep);
  EXPECT_TRUE(list[0]->IsEmpty());
  EXPECT_EQ(list[4]->Name, "e");
  EXPECT_NE(list[4], longer[4]);

  OwnedArray<DSchicht> shorter;
  shorter.SetSize(1);
  shorter[0]->Name = "x";
  // The shorter source cuts the list from five to one and again reuses the first record.
  list = shorter;
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list[0], keep);
  EXPECT_EQ(list[0]->Name, "x");
}

TEST(DSchichtArray, SetSchichtAtGrowsWithEmptySlotsAndStoresACopy) {
  DSchichtArray list;
  DSchicht s = Layer("Putz", 0.015);
  list.SetSchichtAt(0, s);
  list.SetSchichtAt(1, Layer("Ziegel", 0.24));
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_TRUE(*list[0] == s);
  // Changing the source afterwards proves that the list holds a copy.
  s.Name = "anders";
  EXPECT_EQ(list[0]->Name, "Putz");

  // A gap stays empty until it is filled; storing a list with a gap writes the null tag.
  DSchichtArray gap;
  // Setting index 1 of an empty list gives size 2 with a null in slot 0, whereas
  // OwnedArray::SetSize creates a record for each slot. Code that walks a list filled this way has
  // to expect null.
  gap.SetSchichtAt(1, s);
  ASSERT_EQ(gap.GetSize(), 2);
  EXPECT_EQ(gap[0], nullptr);
  gap.SetSchichtAt(0, s);
  EXPECT_NE(gap[0], nullptr);
}

TEST(DSchicht, ThreeLayersByteExact) {
  DSchichtArray list;
  list.SetSchichtAt(0, Layer("Putz", 0.015, 0.87, 15));
  list.SetSchichtAt(1, Layer("Luftschicht", 0.04, 0, 1));
  DSchicht last = Layer("Ziegel", 0.24, 0.81, 5);
  last.Langtext = "Vollziegel";
  last.Bitmappfad = "bilder\\ziegel.wmf";
  list.SetSchichtAt(2, last);

  Archive out;
  list.Serialize(out);
  Bytes expected;
  Append(expected, {3, 0});
  AppendHeader(expected, "DSchicht");
  AppendLayer(expected, *list[0]);
  // These bytes are the word 0x8001, low byte first: the class with number 1. DSchicht has that
  // number because it is the first entry of this archive, and its name is not repeated.
  Append(expected, {0x01, 0x80});
  AppendLayer(expected, *list[1]);
  Append(expected, {0x01, 0x80});
  AppendLayer(expected, *list[2]);
  EXPECT_EQ(out.GetBuffer(), expected);

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  DSchichtArray back;
  // The target already holds a record, so loading must set the size to the stored 3 and not
  // append.
  back.SetSize(1);
  back.Serialize(in);
  ASSERT_EQ(back.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(*back[i] == *list[i]) << i;
  EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(DSchicht, NestedListsShareTheNumbering) {
  // Two elements, each followed by its layers: TestElement is entry 1, the first element 2,
  // DSchicht 3, its two layers 4 and 5, the second element 6 (tag 0x8001), its layer 7
  // (tag 0x8003).
  OwnedArray<TestElement> elements;
  elements.SetSize(2);
  elements[0]->nummer = 1;
  elements[0]->Schichtaufbau.SetSchichtAt(0, Layer("a", 0.1));
  elements[0]->Schichtaufbau.SetSchichtAt(1, Layer("b", 0.2));
  elements[1]->nummer = 2;
  elements[1]->Schichtaufbau.SetSchichtAt(0, Layer("c", 0.3));

  Archive out;
  elements.Serialize(out);
  Bytes expected;
  Append(expected, {2, 0});
  AppendHeader(expected, "TestElement");
  // The number 1 in four bytes, then the count 2 of the nested list as a word.
  Append(expected, {1, 0, 0, 0, 2, 0});
  AppendHeader(expected, "DSchicht");
  AppendLayer(expected, *elements[0]->Schichtaufbau[0]);
  Append(expected, {0x03, 0x80});
  AppendLayer(expected, *elements[0]->Schichtaufbau[1]);
  // In order: 0x8001 for another TestElement, its number 2 in four bytes, the count 1 of its
  // layers, and 0x8003 for the DSchicht class introduced inside the first element.
  Append(expected, {0x01, 0x80, 2, 0, 0, 0, 1, 0, 0x03, 0x80});
  AppendLayer(expected, *elements[1]->Schichtaufbau[0]);
  EXPECT_EQ(out.GetBuffer(), expected);
  // The entries are numbered 1 to 7; the count of 8 includes entry 0, which is reserved for null.
  EXPECT_EQ(out.GetMapCount(), 8u);

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  OwnedArray<TestElement> back;
  back.Serialize(in);
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back[1]->nummer, 2);
  ASSERT_EQ(back[1]->Schichtaufbau.GetSize(), 1);
  EXPECT_EQ(back[1]->Schichtaufbau[0]->Name, "c");
  EXPECT_EQ(back[0]->Schichtaufbau[1]->Dicke, 0.2);
  EXPECT_EQ(in.GetRemaining(), 0u);

  // A layer where an element belongs is refused.
  Bytes wrong;
  // The class is registered and its data is complete, so the refusal comes from its type alone.
  Append(wrong, {1, 0});
  AppendHeader(wrong, "DSchicht");
  AppendLayer(wrong, Layer("a", 0.1));
  Archive bad{std::span<const std::uint8_t>(wrong)};
  EXPECT_THROW(back.Serialize(bad), ArchiveException);
}

TEST(DSchicht, NonAsciiNameThroughCodePage1252) {
  DSchichtArray list;
  DSchicht s = Layer(DSchicht::kHinterlueftung, 0.03);
  s.Langtext = "Dämmung 25 €";
  list.SetSchichtAt(0, s);
  Archive out;
  list.Serialize(out);
  // "Hinterlüftung" is 13 bytes in code page 1252, with ü as 0xFC.
  const Bytes& buf = out.GetBuffer();
  // The count takes 2 bytes, the new-class tag with its two words 6 and "DSchicht" 8, so the
  // length byte of the layer's name stands at offset 16.
  const std::size_t nameAt = 2 + 6 + 8;
  ASSERT_GT(buf.size(), nameAt + 14);
  EXPECT_EQ(buf[nameAt], 13);
  // Seven letters precede the ü. In UTF-8 it would take two bytes and the length would be 14, so
  // these two checks show that the text was converted.
  EXPECT_EQ(buf[nameAt + 1 + 7], 0xFC);
  // The euro sign in Langtext exists in code page 1252 too, so no character is lost.
  EXPECT_EQ(out.GetUnmappableCount(), 0);

  Archive in{std::span<const std::uint8_t>(buf)};
  DSchichtArray back;
  back.Serialize(in);
  ASSERT_EQ(back.GetSize(), 1);
  EXPECT_TRUE(*back[0] == s);
  EXPECT_TRUE(back[0]->IsHinterlueftung());
  EXPECT_EQ(back[0]->Langtext, "Dämmung 25 €");
}

TEST(DSchicht, EqualityEmptinessAndKeywords) {
  DSchicht fresh;
  EXPECT_TRUE(fresh.IsEmpty());
  DSchicht onlyPicture;
  onlyPicture.Bitmappfad = "x.wmf";
  EXPECT_FALSE(onlyPicture.IsEmpty());
  EXPECT_FALSE(onlyPicture == fresh);

  // The keyword is compared with its case, so a lower-case name is an ordinary layer.
  DSchicht lower = Layer("luftschicht", 0.04);
  EXPECT_FALSE(lower.IsLuftschicht());
  EXPECT_TRUE(Layer("Luftschicht", 0.04).IsLuftschicht());

  DSchicht a = Layer("Holz", 0.1, 0.13, 40);
  DSchicht b = a;
  EXPECT_TRUE(a == b);
  // Equality is exact and without tolerance, so a difference of 0.0000001 counts.
  b.Mu = 40.0000001;
  EXPECT_FALSE(a == b);
  b = a;
  b.Langtext = "holz";
  EXPECT_FALSE(a == b);

  // A layer read from a file with nothing in it is empty as well.
  Archive out;
  fresh.Serialize(out);
  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  // The target starts with content, so its emptiness afterwards must come from the stored fields.
  // The record is stored without a list here, hence with neither count nor tag.
  DSchicht read = Layer("vorher", 1);
  read.Serialize(in);
  EXPECT_TRUE(read.IsEmpty());
}

TEST(DSchicht, HostileTextLengthsAreRefused) {
  // Each tail stands where the layer's name begins. After 0xFF the length follows as a word, and
  // 0xFFFF in that word moves it on to a four-byte value; 0xFFFE marks wide text, after which the
  // length starts anew. Each claims far more than the one or two bytes that follow, so it must be
  // refused before the claimed length is relied on.
  const std::vector<Bytes> tails = {
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},                       // long length far beyond the bytes
      {0xFF, 0xFD, 0xFF, 'a'},                                               // word length beyond the bytes
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF, 'a', 0},                          // wide text of 65533 characters
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0},  // and of 2^31 - 1
  };
  for (const auto& tail : tails) {
    Bytes doc;
    Append(doc, {1, 0});
    AppendHeader(doc, "DSchicht");
    doc.insert(doc.end(), tail.begin(), tail.end());
    Archive in{std::span<const std::uint8_t>(doc)};
    DSchichtArray list;
    EXPECT_THROW(list.Serialize(in), ArchiveException);
    // After the refusal the list is empty, so no half-read layer stays behind.
    EXPECT_EQ(list.GetSize(), 0);
  }
}
