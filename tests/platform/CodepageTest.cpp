/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and from UTF-16
 * to UTF-8. What the target cannot hold is replaced and, on the way to Windows-1252, counted
 * through an optional pointer.
 */
#include <gtest/gtest.h>

#include "platform/Codepage.h"

TEST(Codepage, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Codepage::FromCp1252(all);
  // Starts at -1 so that the 0 below proves the count is written even when nothing was replaced.
  int bad = -1;
  EXPECT_EQ(Codepage::ToCp1252(utf8, &bad), all);
  EXPECT_EQ(bad, 0);
}

TEST(Codepage, MapsTheSpecialCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  // 0x81 has no character in Windows-1252; it maps to the control code U+0081, which keeps the
  // round trip of all 256 bytes possible.
  const Case cases[] = {{0x80, "\xE2\x82\xAC"}, {0x8A, "\xC5\xA0"}, {0x9F, "\xC5\xB8"},
                        {0xE4, "\xC3\xA4"},     {0xB2, "\xC2\xB2"}, {0x81, "\xC2\x81"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Codepage::FromCp1252(std::string(1, static_cast<char>(c.byte))), c.utf8);
    EXPECT_EQ(Codepage::ToCp1252(c.utf8), std::string(1, static_cast<char>(c.byte)));
  }
}

TEST(Codepage, UnmappableBecomesQuestionMark) {
  int bad = 0;
  // "Ω", a four-byte emoji, a lone continuation byte, a cut-off sequence (one "?" per byte)
  EXPECT_EQ(Codepage::ToCp1252("a\xCE\xA9"
                               "b\xF0\x9F\x98\x80\x80\xE2\x82",
                               &bad),
            "a?b????");
  EXPECT_EQ(bad, 5);
  EXPECT_EQ(Codepage::ToCp1252("\xED\xA0\x80", &bad), "???");  // encoded surrogate
  EXPECT_EQ(bad, 3);
}

TEST(Codepage, Utf16) {
  EXPECT_EQ(Codepage::FromUtf16(u"\u00e4\u20ac"), "\xC3\xA4\xE2\x82\xAC");
  EXPECT_EQ(Codepage::FromUtf16(u"\U0001F600"), "\xF0\x9F\x98\x80");
  // A high surrogate without its partner becomes U+FFFD, and the x after it survives.
  const char16_t lone[] = {0xD800, 'x', 0};
  EXPECT_EQ(Codepage::FromUtf16(lone), "\xEF\xBF\xBDx");
}
