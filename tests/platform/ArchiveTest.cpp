/*
 * Pins down the byte format that Archive writes and the checks it makes when reading. A
 * default-constructed archive collects written values in its buffer; one constructed over bytes
 * reads them front to back and refuses writes. Tests compare the buffer with literal bytes and
 * often read it back through a second archive. Malformed input throws ArchiveException, while a
 * character that cannot be converted is only replaced and counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Archive.h"

namespace {

// Takes int so that numbers above 127 and character literals can share one list without narrowing
// errors.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> v) {
  std::vector<std::uint8_t> out;
  for (int b : v) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// Limits n to the buffer size, so a buffer that is too short fails the comparison instead of being
// read past its end.
std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& buf, size_t n) {
  return {buf.begin(), buf.begin() + static_cast<long>(std::min(n, buf.size()))};
}

}  // namespace

TEST(Archive, PrimitivesAreLittleEndian) {
  Archive ar;
  ar.WriteInt(-2);
  ar.WriteByte(0xAB);
  ar.WriteWord(0x1234);
  ar.WriteDouble(1.0);
  // -2 is FE FF FF FF in two's complement. The double 1.0 is 0x3FF0000000000000, so its two
  // nonzero bytes come last.
  EXPECT_EQ(ar.GetBuffer(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xAB, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

  Archive in{std::span<const std::uint8_t>(ar.GetBuffer())};
  EXPECT_EQ(in.ReadInt(), -2);
  EXPECT_EQ(in.ReadByte(), 0xAB);
  EXPECT_EQ(in.ReadWord(), 0x1234);
  EXPECT_EQ(in.ReadDouble(), 1.0);
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_THROW(in.ReadByte(), ArchiveException);
}

struct LengthCase {
  size_t length;
  std::vector<std::uint8_t> prefix;
};

// Printed by its length, so that the test's listed name is the same in every build.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.length; }

class TextLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TextLength, PrefixAndRoundTrip) {
  const auto& c = GetParam();
  const std::string text(c.length, 'a');
  Archive ar;
  // The return value is the number of characters that could not be converted, not a length.
  EXPECT_EQ(ar.WriteString(text), 0);
  ASSERT_EQ(ar.GetBuffer().size(), c.prefix.size() + c.length);
  EXPECT_EQ(Prefix(ar.GetBuffer(), c.prefix.size()), c.prefix);

  Archive in{std::span<const std::uint8_t>(ar.GetBuffer())};
  EXPECT_EQ(in.ReadString(), text);
  EXPECT_EQ(in.GetRemaining(), 0u);
}

// Lengths up to 254 take one byte. From 255 on, 0xFF announces a 16-bit length: 300 is 0x012C,
// written 2C 01. The word 0xFFFE marks wide texts, so from that length on the word 0xFFFF
// announces a 32-bit length.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TextLength,
    ::testing::Values(LengthCase{0, Bytes({0})}, LengthCase{254, Bytes({0xFE})},
                      LengthCase{255, Bytes({0xFF, 0xFF, 0x00})}, LengthCase{300, Bytes({0xFF, 0x2C, 0x01})},
                      LengthCase{0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
                      LengthCase{0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
                      LengthCase{0x10000, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})}));

TEST(Archive, ReadsWideTexts) {
  // 0xFF 0xFFFE marks the wide form; the length follows by the narrow rule.
  auto bytes = Bytes({0xFF, 0xFE, 0xFF, 3, 'M', 0, 0xFC, 0, 0xAC, 0x20});
  Archive in{std::span<const std::uint8_t>(bytes)};
  // The length 3 counts 16-bit units, not bytes. The units 0x004D, 0x00FC and 0x20AC come back as
  // six bytes of UTF-8.
  EXPECT_EQ(in.ReadString(), "M\xC3\xBC\xE2\x82\xAC");  // "Mü€"

  std::vector<std::uint8_t> longWide = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01});
  for (int i = 0; i < 300; ++i) {
    longWide.push_back('x');
    longWide.push_back(0);
  }
  Archive in2{std::span<const std::uint8_t>(longWide)};
  EXPECT_EQ(in2.ReadString(), std::string(300, 'x'));
}

TEST(Archive, TextsAreCodePage1252) {
  Archive ar;
  // Nine bytes of UTF-8 become six in the code page, and the prefix holds the converted length.
  EXPECT_EQ(ar.WriteString("Gro\xC3\x9F \xE2\x82\xAC"), 0);  // "Groß €"
  EXPECT_EQ(ar.GetBuffer(), Bytes({6, 'G', 'r', 'o', 0xDF, ' ', 0x80}));
  EXPECT_EQ(ar.WriteString("\xE2\x88\x9A"
                           "2"),
            1);  // "√2": no such character in 1252
  // The count belongs to the archive and adds up over its texts; the first one contributed
  // nothing.
  EXPECT_EQ(ar.GetUnmappableCount(), 1);
  Archive in{std::span<const std::uint8_t>(ar.GetBuffer())};
  in.ReadString();
  EXPECT_EQ(in.ReadString(), "?2");
}

TEST(Archive, CountsUseTheirEscape) {
  Archive ar;
  ar.WriteCount(0xFFFE);
  ar.WriteCount(0xFFFF);
  // 0xFFFF is the escape for a 32-bit count, so that value itself needs the long form. Unlike with
  // text lengths, 0xFFFE is an ordinary value here.
  EXPECT_EQ(ar.GetBuffer(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
  std::vector<std::uint8_t> buf = ar.GetBuffer();
  // ReadCount refuses a count larger than the bytes that follow, so without this padding both
  // reads would throw.
  buf.resize(buf.size() + 0xFFFF, 0);  // room for the counted items
  Archive in{std::span<const std::uint8_t>(buf)};
  EXPECT_EQ(in.ReadCount(), 0xFFFEu);
  EXPECT_EQ(in.ReadCount(), 0xFFFFu);
}

TEST(Archive, RefusesLengthsBeyondTheDocument) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool count;
  };
  // The cases cover lengths cut off midway and lengths that exceed what is left: the first text
  // claims 5 characters with 2 present, the first count 3 items with 2 bytes present. A second
  // wide marker in place of the length is refused too.
  const std::vector<Case> cases = {
      {"text longer than the rest", Bytes({5, 'a', 'b'}), false},
      {"text length word cut off", Bytes({0xFF, 0x2C}), false},
      {"huge 32-bit text length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), false},
      {"wide text longer than the rest", Bytes({0xFF, 0xFE, 0xFF, 2, 'a', 0}), false},
      {"doubly marked wide text", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}), false},
      {"count larger than the rest", Bytes({3, 0, 1, 2}), true},
      {"huge 32-bit count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), true},
      {"count cut off", Bytes({0x01}), true},
  };
  for (const auto& c : cases) {
    Archive in{std::span<const std::uint8_t>(c.bytes)};
    if (c.count) {
      EXPECT_THROW(in.ReadCount(), ArchiveException) << c.what;
    } else {
      EXPECT_THROW(in.ReadString(), ArchiveException) << c.what;
    }
  }
}

TEST(Archive, CountRespectsItemSize) {
  auto bytes = Bytes({2, 0});
  bytes.resize(2 + 47, 0);  // one byte short of two 24-byte point records
  Archive in{std::span<const std::uint8_t>(bytes)};
  // Two items of 24 bytes need 48, and 47 are there. Counted as single bytes, the two items would
  // fit, so the item size has to be passed.
  EXPECT_THROW(in.ReadCount(24), ArchiveException);
}

TEST(Archive, DirectionIsChecked) {
  Archive out;
  EXPECT_THROW(out.ReadInt(), ArchiveException);
  // Constructing over input makes the archive a reader even when that input is empty.
  Archive in{std::string_view("")};
  EXPECT_THROW(in.WriteInt(1), ArchiveException);
}
