/*
 * Pins down the bytes in which an OwnedArray of Persistent objects passes through an Archive: a
 * count, then for each object a class header or class tag and its fields. Classes and objects
 * share one numbered table per archive, so a tag depends on everything written before it, and a
 * reader has to load the lists in the order they were stored. Small helpers build byte sequences
 * by hand, which the tests compare with written output or feed to the reader as malformed input.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/OwnedArray.h"
#include "platform/Archive.h"

namespace {

// A record with one byte of its own.
class ObTest : public Persistent {
  ZAVI_PERSISTENT(ObTest)
 public:
  // The same method stores and loads; the archive's direction decides whether value is written out
  // or overwritten.
  void Serialize(Archive& ar) override { ar.Serialize(value); }
  std::uint8_t value = 0;
};

// Has the same layout as ObTest, so only the class name in the stream tells the two apart. The
// "other class" case below relies on that: its bytes would otherwise fit.
class ObOther : public Persistent {
  ZAVI_PERSISTENT(ObOther)
 public:
  void Serialize(Archive& ar) override { ar.Serialize(value); }
  std::uint8_t value = 0;
};

}  // namespace

ZAVI_REGISTER_PERSISTENT(ObTest)
ZAVI_REGISTER_PERSISTENT(ObOther)

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& b, std::initializer_list<int> v) {
  for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
}

// The length is a 16-bit word, low byte first, with no terminating zero after the name. The high
// byte is fixed at 0, so this helper serves only names shorter than 256 bytes.
void AppendName(Bytes& b, const std::string& name) {
  Append(b, {static_cast<int>(name.size()), 0});
  b.insert(b.end(), name.begin(), name.end());
}

// Introduces a class at its first use: the word 0xFFFF, the schema, the name. Header("ObTest") is
// FF FF 01 00 06 00 and the six letters, 12 bytes. Other schema numbers serve the cases that must
// be refused.
Bytes Header(const std::string& name, int schema = 1) {
  Bytes b;
  Append(b, {0xFF, 0xFF, schema, 0});
  AppendName(b, name);
  return b;
}

// Joins the parts in order. A part written as {10} is a single byte of value 10, not ten bytes.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

TEST(ObjectArchive, ClassHeaderOnceThenClassTags) {
  OwnedArray<ObTest> list;
  list.SetSize(3);
  for (int i = 0; i < 3; ++i) list[i]->value = static_cast<std::uint8_t>(10 + i);
  OwnedArray<ObOther> other;
  other.SetSize(1);
  other[0]->value = 7;

  Archive out;
  list.Serialize(out);
  other.Serialize(out);
  list.Serialize(out);
  // ObTest is entry 1 with its objects 2..4; ObOther 5 with object 6; then 7..9.
  const Bytes expected = Cat({{3, 0},
                              Header("ObTest"),
                              {10},
                              {0x01, 0x80, 11},
                              {0x01, 0x80, 12},
                              {1, 0},
                              Header("ObOther"),
                              {7},
                              {3, 0},
                              {0x01, 0x80, 10},
                              {0x01, 0x80, 11},
                              {0x01, 0x80, 12}});
  EXPECT_EQ(out.GetBuffer(), expected);
  // Entries 1 to 9 as listed above, plus entry 0, whose tag stands for the null object.
  EXPECT_EQ(out.GetMapCount(), 10u);

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  OwnedArray<ObTest> a, c;
  OwnedArray<ObOther> b;
  a.Serialize(in);
  b.Serialize(in);
  c.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  ASSERT_EQ(c.GetSize(), 3);
  EXPECT_EQ(c[2]->value, 12);
  EXPECT_EQ(b[0]->value, 7);
  // The reader numbers classes and objects just as the writer did; otherwise later tags would
  // point at the wrong entries.
  EXPECT_EQ(in.GetMapCount(), 10u);
}

TEST(ObjectArchive, BigClassTagFromIndex0x7FFF) {
  // ObTest takes entry 1 and its n objects 2..n+1; ObOther's class header then takes entry
  // n+2. The bytes returned are those of a second list of ObOther, which uses the class tag.
  auto build = [](int testObjects) {
    Archive ar;
    OwnedArray<ObTest> many;
    many.SetSize(testObjects);
    many.Serialize(ar);
    OwnedArray<ObOther> one;
    one.SetSize(1);
    one.Serialize(ar);
    // Marks where the second list of ObOther begins, so that the long run of ObTest objects stays
    // out of the comparison.
    const std::size_t before = ar.GetBuffer().size();
    one.Serialize(ar);
    return Bytes(ar.GetBuffer().begin() + static_cast<long>(before), ar.GetBuffer().end());
  };
  // ObOther at index 0x7FFE: short tag 0xFFFE.
  EXPECT_EQ(build(0x7FFE - 2), (Bytes{1, 0, 0xFE, 0xFF, 0}));
  // ObOther at index 0x7FFF: the word 0x7FFF and the double word 0x80007FFF.
  EXPECT_EQ(build(0x7FFF - 2), (Bytes{1, 0, 0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80, 0}));

  // And read back.
  Archive ar;
  OwnedArray<ObTest> many;
  // 0x7FFF - 2 is 32765 objects in entries 2 to 32766, which puts the class ObOther at 32767, the
  // first index that needs the long tag.
  many.SetSize(0x7FFF - 2);
  many.Serialize(ar);
  OwnedArray<ObOther> one;
  one.SetSize(1);
  one[0]->value = 42;
  one.Serialize(ar);
  // The first write carries the class header, this one the long tag, so the two reads of o2 below
  // cover both forms.
  one.Serialize(ar);
  Archive in{std::span<const std::uint8_t>(ar.GetBuffer())};
  OwnedArray<ObTest> m2;
  OwnedArray<ObOther> o2;
  m2.Serialize(in);
  o2.Serialize(in);
  o2.Serialize(in);
  EXPECT_EQ(m2.GetSize(), 0x7FFF - 2);
  ASSERT_EQ(o2.GetSize(), 1);
  EXPECT_EQ(o2[0]->value, 42);
  EXPECT_EQ(in.GetRemaining(), 0u);
}

struct HostileCase {
  const char* what;
  Bytes bytes;
  ArchiveException::Cause cause;
};

// GoogleTest finds this by its name and parameter types and prints the description instead of the
// raw bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.what; }

class HostileList : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileList, RefusedWithArchiveError) {
  const auto& c = GetParam();
  Archive in{std::span<const std::uint8_t>(c.bytes)};
  OwnedArray<ObTest> list;
  // A plain EXPECT_THROW would not do, because the cause is compared as well: a case refused by
  // the wrong check has to fail.
  try {
    list.Serialize(in);
    // A list may hold the first, good object of several; the whole must still fail.
    ADD_FAILURE() << c.what << ": accepted";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.GetCause(), c.cause) << c.what << ": " << e.what();
  }
}

// In the cases that begin with a good ObTest, the class is entry 1 and the object entry 2, so tag
// 0x0002 refers back to the object and 0x8002 wrongly names it as a class. The name length 60 EA
// is 0xEA60 = 60000 and is refused as such, before the missing bytes matter, while a length of 40
// runs into the end of the data.
INSTANTIATE_TEST_SUITE_P(
    Documents, HostileList,
    ::testing::Values(
        HostileCase{"empty", {}, ArchiveException::EndOfFile},
        HostileCase{"count beyond the bytes", {5, 0, 0xFF, 0xFF}, ArchiveException::EndOfFile},
        HostileCase{"huge long count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, ArchiveException::EndOfFile},
        HostileCase{"null object", {1, 0, 0, 0}, ArchiveException::BadIndex},
        HostileCase{"other class", Cat({{1, 0}, Header("ObOther"), {1}}), ArchiveException::BadClass},
        HostileCase{"unknown class", Cat({{1, 0}, Header("Nobody"), {1}}), ArchiveException::BadClass},
        HostileCase{"abstract base class", Cat({{1, 0}, Header("Persistent"), {1}}), ArchiveException::BadClass},
        HostileCase{"schema 2", Cat({{1, 0}, Header("ObTest", 2), {1}}), ArchiveException::BadSchema},
        HostileCase{"schema 0", Cat({{1, 0}, Header("ObTest", 0), {1}}), ArchiveException::BadSchema},
        HostileCase{"reference to the object read before", Cat({{2, 0}, Header("ObTest"), {1}, {0x02, 0x00}}),
                    ArchiveException::BadIndex},
        HostileCase{"big reference to an object", Cat({{2, 0}, Header("ObTest"), {1}, {0xFF, 0x7F, 2, 0, 0, 0}}),
                    ArchiveException::BadIndex},
        HostileCase{"class tag naming an object entry", Cat({{2, 0}, Header("ObTest"), {1}, {0x02, 0x80, 1}}),
                    ArchiveException::BadIndex},
        HostileCase{"class tag before any class", {1, 0, 0x01, 0x80, 1}, ArchiveException::BadIndex},
        HostileCase{"class tag 0", {1, 0, 0x00, 0x80, 1}, ArchiveException::BadIndex},
        HostileCase{
            "big class tag beyond the table", {1, 0, 0xFF, 0x7F, 9, 0, 0, 0x80, 1}, ArchiveException::BadIndex},
        HostileCase{
            "class name longer than the bytes", {1, 0, 0xFF, 0xFF, 1, 0, 40, 0, 'O'}, ArchiveException::EndOfFile},
        HostileCase{
            "class name of 60000 bytes", {1, 0, 0xFF, 0xFF, 1, 0, 0x60, 0xEA, 'O'}, ArchiveException::BadClass},
        HostileCase{"empty class name", {1, 0, 0xFF, 0xFF, 1, 0, 0, 0}, ArchiveException::BadClass},
        HostileCase{"fields cut off", Cat({{2, 0}, Header("ObTest"), {1}, {0x01, 0x80}}),
                    ArchiveException::EndOfFile}),
    [](const ::testing::TestParamInfo<HostileCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p) {
        // Test names may hold only letters and digits here, so "null object" becomes "nullobject";
        // descriptions must stay distinct after that. The cast matters because isalnum is
        // undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

TEST(ObjectArchive, FailedReadKeepsTheRecordsReadBefore) {
  const Bytes bytes = Cat({{3, 0}, Header("ObTest"), {5}, {0x01, 0x80, 6}, {0, 0}});
  Archive in{std::span<const std::uint8_t>(bytes)};
  OwnedArray<ObTest> list;
  // Starts with more objects than the stream announces, so a size of 2 afterwards shows that the
  // old contents are gone and only the two records read before the null tag remain.
  list.SetSize(4);
  EXPECT_THROW(list.Serialize(in), ArchiveException);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list[0]->value, 5);
  EXPECT_EQ(list[1]->value, 6);
}

TEST(ObjectArchive, RegistryFindsClassesByExactName) {
  ASSERT_NE(PersistentClass::Find("ObTest"), nullptr);
  // There is one class object per class, so comparing addresses is enough to compare classes.
  EXPECT_EQ(PersistentClass::Find("ObTest"), &ObTest::StaticClass());
  EXPECT_EQ(PersistentClass::Find("obtest"), nullptr);
  EXPECT_EQ(ObTest().GetClassName(), std::string("ObTest"));
  EXPECT_EQ(ObTest::StaticClass().GetSchema(), 1);
  EXPECT_TRUE(ObTest().IsKindOf(Persistent::StaticClass()));
  EXPECT_FALSE(ObTest().IsKindOf(ObOther::StaticClass()));
}
