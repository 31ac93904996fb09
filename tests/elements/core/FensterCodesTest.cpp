#include <gtest/gtest.h>

#include "elements/core/FensterCodes.h"

#include <cstdint>
#include <limits>
#include <set>

#include "model/DFenster.h"
#include "model/ElementCode.h"

TEST(FensterCodes, CodesByBearingElementAndPosition) {
  struct Fall {
    int traeger;
    int j;
    int code;
  } faelle[] = {
      // A ceiling of storey 1, number 5: the window count goes into the part digits.
      {3000105, 0, 53000105},
      {3000105, 1, 53100105},
      {3000105, 2, 53200105},
      {3000105, 9, 53900105},
      // From the eleventh window on the zone digits, which windows leave at 0, count the
      // tens: the eleventh window is not the second one again.
      {3000105, 10, 153000105},
      {3000105, 11, 153100105},
      {3000105, 99, 953900105},
      // Its second partial row keeps its part digit for the first ten windows.
      {3010105, 0, 53010105},
      {3010105, 1, 53110105},
      {3010105, 10, 153010105},
      // A part number of two digits keeps its part digits; the zone digits count from 11.
      {3120105, 0, 1153120105},
      {3120105, 3, 1453120105},
      // A storey wall, storey 2, number 7.
      {4000207, 0, 54000207},
  };
  for (const Fall& f : faelle) EXPECT_EQ(FensterCode(f.traeger, f.j), f.code) << f.traeger << " " << f.j;
}

TEST(FensterCodes, WindowTakesTheLinksOfTheBearingRow) {
  Plane teil;
  teil.Code = 4010207;
  teil.Traegercode = 4000207;
  teil.Ursprungscode = 4000207;
  teil.Gaubencode = -1;
  teil.Verknuepfungscode = 4000007;
  DFenster f;
  VerknuepfeFenster(f, teil, 2);
  EXPECT_EQ(f.Ebene.Code, 54210207);
  EXPECT_EQ(f.Ebene.Traegercode, 4000207);
  EXPECT_EQ(f.Ebene.Ursprungscode, 4010207);
  EXPECT_EQ(f.Ebene.Gaubencode, -1);
  EXPECT_EQ(f.Ebene.Verknuepfungscode, 4000007);
}

TEST(FensterCodes, NoTwoWindowsOfOneBearingSurfaceShareACode) {
  // Every row of a storey wall (parts 0 to 99) with as many windows as the codes tell apart.
  std::set<std::int32_t> codes;
  int n = 0;
  for (int teil = 0; teil < 100; ++teil) {
    const std::int32_t traeger = 4000207 + teil * 10000;
    for (int j = 0; j < (teil < 10 ? 110 : 10); ++j, ++n) {
      const std::int32_t code = FensterCode(traeger, j);
      EXPECT_GT(code, 0);
      EXPECT_EQ(ElementCode::GetBand(code), ElementCode::FensterBand(ElementCode::BandGeschosswand)) << code;
      EXPECT_EQ(ElementCode::GetGeschoss(code), 2);
      EXPECT_EQ(ElementCode::GetNummer(code), 7);
      codes.insert(code);
    }
  }
  EXPECT_EQ(static_cast<int>(codes.size()), n);
}
