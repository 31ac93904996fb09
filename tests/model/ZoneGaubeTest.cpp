#include <gtest/gtest.h>

#include <cmath>

#include "Bytefolge.h"
#include "model/Gaube.h"
#include "model/GaubeArray.h"
#include "model/Haus.h"
#include "model/Zone.h"
#include "platform/Archive.h"

namespace {

TEST(Zone, VorgabeByteGenau) {
  Zone z;
  Archive out;
  z.Serialize(out);
  const Bytefolge erwartet = Bytefolge()
                                 .Int(0)
                                 .Double(3.0)
                                 .Double(3.0)
                                 .Double(0)
                                 .Double(2.5)
                                 .Int(1)
                                 .Double(2.5)
                                 .Int(0)
                                 .Int(0)
                                 .Int(0)
                                 .Int(0)
                                 .Int(0)
                                 .Int(1)
                                 .Int(0)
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
  z.Geschlossen = Zone::kGeschlossen;
  z.Wert1 = 11;
  z.Wert2 = 12;
  z.Wert3 = 13;
  z.Wert4 = 14;
  z.Bodenabschluss = DBoden::kErdreich;
  z.KellerBeheizt = Haus::kKellerBeheizt;
  z.Umriss.Add(Punkt2D(1, 2));
  z.Umriss.Add(Punkt2D(3, 4));
  Archive out;
  z.Serialize(out);
  const Bytefolge erwartet = Bytefolge()
                                 .Int(4)
                                 .Double(1)
                                 .Double(2)
                                 .Double(3)
                                 .Double(4)
                                 .Int(5)
                                 .Double(6)
                                 .Int(1)
                                 .Int(11)
                                 .Int(12)
                                 .Int(13)
                                 .Int(14)
                                 .Int(2)
                                 .Int(1)
                                 .Double(7)
                                 .Word(2)
                                 .DWord(0x0055BDF8)
                                 .DWord(0)
                                 .Double(1)
                                 .Double(2)
                                 .DWord(0x0055BDF8)
                                 .DWord(0)
                                 .Double(3)
                                 .Double(4);
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  Zone r;
  r.Umriss.Add(Punkt2D(9, 9));
  r.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_EQ(r.Id, 4);
  EXPECT_EQ(r.HoeheUeberGrund, 7);
  EXPECT_EQ(r.Wert4, 14);
  EXPECT_EQ(r.KellerBeheizt, Haus::kKellerBeheizt);
  ASSERT_EQ(r.Umriss.GetSize(), 2);
  EXPECT_EQ(r.Umriss[1].x, 3);
  EXPECT_EQ(r.Umriss[1].y, 4);
}

// A box dormer 2 m wide on a roof face rising from y 3 at z 0 to y 5 at z 3: the front wall
// stands at z 0 from y 3 to y 4.5, the dormer roof runs from there back to the roof face at
// y 5. A its left (x 0), B its right side (x 2); 0 foot of the front wall, 1 its top, 2 where
// the dormer roof meets the roof face.
Gaube Kastengaube() {
  const Punkt3D a0(0, 3, 0), a1(0, 4.5, 0), a2(0, 5, 3);
  const Punkt3D b0(2, 3, 0), b1(2, 4.5, 0), b2(2, 5, 3);
  Gaube g;
  g.Flaechen[0].Ecken = {a2, b2, b1, a1};
  g.Flaechen[2].Ecken = {a1, b1, b0, a0};
  g.Flaechen[5].Ecken = {a2, b2, b0, a0};
  return g;
}

TEST(Gaube, SchnittflaecheEinerKastengaube) {
  // Worked out from the side section: below the top of the front wall the section reaches
  // from the front wall back to the roof face, above it from the dormer roof back to the
  // roof face; times the width of 2 m.
  struct S {
    double h, flaeche;
  };
  for (const S& s : {S{2.0, 0}, S{3.0, 0}, S{3.5, 2 * 0.75}, S{4.0, 2 * 1.5}, S{4.5, 2 * 2.25},
                     S{4.75, 2 * (2.625 - 1.5)}, S{4.99, 2 * (2.985 - 2.94)}, S{5.0, 0}, S{6.0, 0}}) {
    EXPECT_NEAR(Kastengaube().GetSchnittflaeche(s.h), s.flaeche, 1e-9) << s.h;
  }
}

TEST(Gaube, SchnittflaechenErgebenDasVolumen) {
  // Side section: the triangle (z 0, y 3), (z 0, y 4.5), (z 3, y 5) of 2.25 m², times 2 m.
  const Gaube g = Kastengaube();
  const int n = 4000;
  const double dh = 2.0 / n;
  double volumen = 0;
  for (int i = 0; i < n; ++i) volumen += g.GetSchnittflaeche(3.0 + (i + 0.5) * dh) * dh;
  EXPECT_NEAR(volumen, 4.5, 1e-4);
}

TEST(Gaube, SchnittOhneFrontwandteil) {
  // A dormer wholly above the attic ceiling has no front-wall part below it; its section
  // follows from the dormer roof and the footprint alone.
  Gaube g = Kastengaube();
  g.Flaechen[2] = Plane();
  EXPECT_NEAR(g.GetSchnittflaeche(4.0), 3.0, 1e-9);
  EXPECT_NEAR(g.GetSchnittflaeche(4.75), 2.25, 1e-9);
}

TEST(Gaube, FlacheGaubeBleibtEndlich) {
  Gaube g = Kastengaube();
  for (Plane* f : {&g.Flaechen[0], &g.Flaechen[5]}) {
    for (Punkt3D& p : f->Ecken) p.y = 3.0;
  }
  for (double h : {3.0, 3.0 + 5e-13, 3.1}) {
    EXPECT_TRUE(std::isfinite(g.GetSchnittflaeche(h))) << h;
  }
  EXPECT_EQ(g.GetSchnittflaeche(3.0), 0);
  EXPECT_EQ(Gaube().GetSchnittflaeche(0.0), 0);
}

std::vector<std::uint8_t> FlaecheBytes(const Plane& f) {
  Archive a;
  Plane(f).Serialize(a);
  return a.GetBuffer();
}

TEST(Gaube, GespeichertCodesDannFlaechenInFolge) {
  Gaube g;
  g.Code = 10000003;
  g.Dachflaechencode = 9000001;
  g.Dachtraegercode = 9000000;
  g.Verknuepfungscode = 8000001;
  for (int i = 0; i < 6; ++i) g.Flaechen[static_cast<size_t>(i)].Code = 100 + i;
  Archive out;
  out.GetContext().version = 3;  // writing ignores the version
  g.Serialize(out);
  Bytefolge erwartet;
  erwartet.Int(10000003).Int(9000001).Int(9000000).Int(8000001);
  for (int i : {5, 1, 0, 4, 3, 2}) erwartet.Append(FlaecheBytes(g.Flaechen[static_cast<size_t>(i)]));
  EXPECT_EQ(out.GetBuffer(), erwartet.Get());

  Archive in{std::span<const std::uint8_t>(out.GetBuffer())};
  Gaube r;
  r.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_EQ(r.Verknuepfungscode, 8000001);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.Flaechen[static_cast<size_t>(i)].Code, 100 + i);
}

TEST(Gaube, Version3OhneVerknuepfungscode) {
  // Version 3: three codes; surfaces with the dormer code but without their own linked code.
  Bytefolge b;
  b.Int(10000000).Int(9000002).Int(9000000);
  for (int i : {5, 1, 0, 4, 3, 2}) {
    for (int k = 0; k < 12; ++k) b.Double(i);
    b.Int(7).Int(7).Int(200 + i).Int(10000000).Int(0).Int(0);
  }
  Archive in{b.Span()};
  in.GetContext().version = 3;
  Gaube r;
  r.Serialize(in);
  EXPECT_EQ(in.GetRemaining(), 0u);
  EXPECT_EQ(r.Code, 10000000);
  EXPECT_EQ(r.Verknuepfungscode, 9000002);
  for (int i = 0; i < 6; ++i) {
    const Plane& f = r.Flaechen[static_cast<size_t>(i)];
    EXPECT_EQ(f.Code, 200 + i);
    EXPECT_EQ(f.Ecken[3].z, i);
    EXPECT_EQ(f.Gaubencode, 10000000);
  }
}

TEST(Gaube, ListeKopiertTief) {
  GaubeArray a;
  a.SetSize(1);
  a[0]->Flaechen[5].Code = 42;
  a[0]->Code = 10000001;
  GaubeArray b;
  b = a;
  a[0]->Flaechen[5].Code = 1;
  EXPECT_EQ(b[0]->Flaechen[5].Code, 42);
  EXPECT_EQ(b[0]->Code, 10000001);
  const Gaube neu;
  EXPECT_EQ(neu.Code, -1);
  EXPECT_EQ(neu.Dachflaechencode, -1);
  EXPECT_EQ(neu.Dachtraegercode, -1);
  EXPECT_EQ(neu.Verknuepfungscode, -1);
}

}  // namespace
