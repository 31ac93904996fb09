/*
 * Exercises the in-memory stream through its public calls: how writing grows it, how far a seek
 * may go, what resizing does to content and position, and which requests are refused. Reading,
 * writing and seeking share one position, so a test that reads back what it wrote seeks to the
 * start first. Every test builds its own stream, and no state passes between them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "reports/core/CMemStream.h"

namespace {

// ASSERT_EQ needs a function returning void and leaves just this helper, so after a failed write
// the calling test still runs on.
void Schreibe(CMemStream& s, const std::string& text) {
  ASSERT_EQ(s.Write(text.data(), static_cast<std::uint32_t>(text.size())), CMemStream::S_OK);
}

}  // namespace

TEST(CMemStream, WritingPastTheEndLeavesOneTerminatingByte) {
  CMemStream s;
  std::uint32_t geschrieben = 0;
  ASSERT_EQ(s.Write("0123456789", 10, &geschrieben), CMemStream::S_OK);
  EXPECT_EQ(geschrieben, 10u);
  EXPECT_EQ(s.GetSize(), 11u);
  EXPECT_EQ(s.GetPosition(), 10u);

  // A second write at the position grows the stream again by exactly one spare byte.
  Schreibe(s, "ab");
  EXPECT_EQ(s.GetSize(), 13u);

  // The odd start value shows that Seek really stores the new position.
  std::uint64_t pos = 99;
  ASSERT_EQ(s.Seek(0, CMemStream::Anfang, &pos), CMemStream::S_OK);
  EXPECT_EQ(pos, 0u);
  char buf[100];
  std::memset(buf, 'x', sizeof buf);
  std::uint32_t gelesen = 0;
  ASSERT_EQ(s.Read(buf, 100, &gelesen), CMemStream::S_OK);
  // Twelve characters plus the terminating byte; the request for 100 is cut to what is left.
  EXPECT_EQ(gelesen, 13u);
  EXPECT_EQ(std::string(buf, 12), "0123456789ab");
  EXPECT_EQ(buf[12], '\0');
  // At the end: success with nothing read.
  ASSERT_EQ(s.Read(buf, 100, &gelesen), CMemStream::S_OK);
  EXPECT_EQ(gelesen, 0u);

  // Overwriting inside the data does not grow the stream.
  ASSERT_EQ(s.Seek(2, CMemStream::Anfang), CMemStream::S_OK);
  Schreibe(s, "XY");
  EXPECT_EQ(s.GetSize(), 13u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.GetDaten()), 6), "01XY45");
}

TEST(CMemStream, SeekStaysWithinTheStream) {
  struct Fall {
    std::int64_t verschiebung;
    int ursprung;
    bool ok;
    std::uint32_t position;  // afterwards
  };
  // With size 11 and position 10, -3 from the current position gives 7 and -11 from the end gives
  // 0, while -12 would give -1 and is refused. The end itself, 11, is a valid position. INT64_MAX
  // added to 10 would overflow, and an origin of 3 is refused too.
  const Fall faelle[] = {
      {-3, CMemStream::Aktuell, true, 7},
      {-11, CMemStream::Ende, true, 0},
      {-12, CMemStream::Ende, false, 10},
      {0, CMemStream::Ende, true, 11},
      {1, CMemStream::Ende, false, 10},
      {12, CMemStream::Anfang, false, 10},
      {-1, CMemStream::Anfang, false, 10},
      {1, CMemStream::Aktuell, true, 11},
      {INT64_MAX, CMemStream::Aktuell, false, 10},
      {0, 3, false, 10},
  };
  for (const Fall& f : faelle) {
    CMemStream s;
    Schreibe(s, "0123456789");  // size 11, position 10
    std::uint64_t neu = 12345;
    const auto r = s.Seek(f.verschiebung, f.ursprung, &neu);
    EXPECT_EQ(r == CMemStream::S_OK, f.ok) << f.verschiebung << " from " << f.ursprung;
    EXPECT_EQ(s.GetPosition(), f.position) << f.verschiebung << " from " << f.ursprung;
    EXPECT_EQ(neu, f.ok ? f.position : 12345u);
  }
}

TEST(CMemStream, SetSizeKeepsContentAndPullsThePositionBack) {
  CMemStream s;
  Schreibe(s, "0123456789");
  ASSERT_EQ(s.SetSize(4), CMemStream::S_OK);
  EXPECT_EQ(s.GetSize(), 4u);
  EXPECT_EQ(s.GetPosition(), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.GetDaten()), 4), "0123");

  ASSERT_EQ(s.SetSize(8), CMemStream::S_OK);
  EXPECT_EQ(s.GetPosition(), 4u);
  // The explicit length is needed: built from the literal alone, the string would stop at the
  // first zero byte.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.GetDaten()), 8), std::string("0123\0\0\0\0", 8));

  ASSERT_EQ(s.SetSize(0), CMemStream::S_OK);
  EXPECT_EQ(s.GetSize(), 0u);
  EXPECT_EQ(s.GetPosition(), 0u);
  EXPECT_EQ(s.GetDaten(), nullptr);
  // Cut to 32 bits, 2^33 would become 0 and pass for a valid size.
  EXPECT_EQ(s.SetSize(std::uint64_t{1} << 33), CMemStream::E_OUTOFMEMORY);
  EXPECT_EQ(s.GetSize(), 0u);
}

TEST(CMemStream, RefusesWhatItCannotDo) {
  CMemStream s;
  char buf[4];
  std::uint32_t gelesen = 77;
  // An empty stream cannot be read at all, unlike one read to its end.
  EXPECT_EQ(s.Read(buf, 4, &gelesen), CMemStream::E_FAIL);
  EXPECT_EQ(gelesen, 77u);
  EXPECT_EQ(s.Write(nullptr, 3), CMemStream::E_POINTER);
  EXPECT_EQ(s.GetSize(), 0u);
  EXPECT_EQ(s.Write(nullptr, 0), CMemStream::S_OK);
  EXPECT_EQ(s.GetSize(), 0u);
  Schreibe(s, "abc");
  EXPECT_EQ(s.Read(nullptr, 4), CMemStream::E_FAIL);
  // The counts are optional.
  ASSERT_EQ(s.Seek(0, CMemStream::Anfang), CMemStream::S_OK);
  EXPECT_EQ(s.Read(buf, 2), CMemStream::S_OK);
  EXPECT_EQ(s.GetPosition(), 2u);
}
