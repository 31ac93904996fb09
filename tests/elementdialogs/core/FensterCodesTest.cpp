#include <gtest/gtest.h>

#include "elements/FensterCodes.h"
#include "model/DFenster.h"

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
      // From the eleventh window on the part digits count the windows alone.
      {3000105, 10, 53100105},
      {3000105, 99, 53990105},
      // Its second partial row keeps its part digit for the first ten windows.
      {3010105, 0, 53010105},
      {3010105, 1, 53110105},
      {3010105, 10, 53100105},
      // A part number of two digits leaves no room: the second form from the first window.
      {3120105, 0, 53000105},
      {3120105, 3, 53030105},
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
