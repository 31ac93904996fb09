#include <gtest/gtest.h>

#include "Bytefolge.h"
#include "model/Zone.h"
#include "platform/Archive.h"

namespace {

TEST(Zone, VorgabeByteGenau) {
  Zone z;
  Archive out;
  z.Serialize(out);
  const Bytefolge erwartet = Bytefolge()
                                 .Int(0)
                                 .Double(3.0).Double(3.0).Double(0).Double(2.5)
                                 .Int(1)
                                 .Double(2.5)
                                 .Int(0).Int(0).Int(0).Int(0).Int(0).Int(1).Int(0)
                                 .Double(0.0)
                                 .Word(0);
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());
}

TEST(Zone, FeldreihenfolgeMitUmriss) {
  Zone z;
  z.Id = 4;
  z.Dachhoehe = 1;
  z.Dachgeschosshoehe = 2;
  z.Drempelhoehe = 3;
  z.Vollgeschosshoehe = 4;
  z.Vollgeschosse = 5;
  z.Kellerhoehe = 6;
  z.HoeheUeberGrund = 7;
  z.Geschlossen = 1;
  z.Wert1 = 11;
  z.Wert2 = 12;
  z.Wert3 = 13;
  z.Wert4 = 14;
  z.Bodenabschluss = 2;
  z.KellerBeheizt = 1;
  z.Umriss.Add(Punkt2D(1, 2));
  z.Umriss.Add(Punkt2D(3, 4));
  Archive out;
  z.Serialize(out);
  const Bytefolge erwartet = Bytefolge()
                                 .Int(4)
                                 .Double(1).Double(2).Double(3).Double(4)
                                 .Int(5)
                                 .Double(6)
                                 .Int(1).Int(11).Int(12).Int(13).Int(14).Int(2).Int(1)
                                 .Double(7)
                                 .Word(2)
                                 .DWord(0x0055BDF8).DWord(0).Double(1).Double(2)
                                 .DWord(0x0055BDF8).DWord(0).Double(3).Double(4);
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  Zone r;
  r.Umriss.Add(Punkt2D(9, 9));
  r.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_EQ(r.Id, 4);
  EXPECT_EQ(r.HoeheUeberGrund, 7);
  EXPECT_EQ(r.Wert4, 14);
  EXPECT_EQ(r.KellerBeheizt, 1);
  ASSERT_EQ(r.Umriss.GetSize(), 2);
  EXPECT_EQ(r.Umriss[1].x, 3);
  EXPECT_EQ(r.Umriss[1].y, 4);
}

}  // namespace
