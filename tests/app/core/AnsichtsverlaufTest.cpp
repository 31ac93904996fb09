#include <gtest/gtest.h>

#include <vector>

#include "app/core/Ansichtsverlauf.h"

namespace {

// Views and panels by number; 0 is a view that is gone.
using Verlauf = Ansichtsverlauf<int>;

Verlauf Mit(std::initializer_list<Verlauf::Eintrag> eintraege) {
  Verlauf v;
  for (const auto& e : eintraege) EXPECT_TRUE(v.Push(e));
  return v;
}

std::vector<int> Ansichten(const Verlauf& v) {
  std::vector<int> r;
  for (int i = 0; i <= v.Oben(); ++i) r.push_back(v[i].Ansicht);
  return r;
}

}  // namespace

TEST(Ansichtsverlauf, AFullHistoryRecordsNothingAndGivesBackInReverse) {
  Verlauf v;
  EXPECT_EQ(v.Pop().Ansicht, 0);  // empty: the caller falls back to the start view
  EXPECT_EQ(v.Oben(), -1);
  for (int i = 1; i <= Verlauf::kGroesse; ++i) EXPECT_TRUE(v.Push({i, 100 + i, 200 + i}));
  EXPECT_FALSE(v.Push({999, 0, 0}));
  EXPECT_EQ(v.Oben(), 63);
  const Verlauf::Eintrag oben = v.Pop();
  EXPECT_EQ(oben.Ansicht, 64);
  EXPECT_EQ(oben.Zeigen, 164);
  EXPECT_EQ(oben.Verbergen, 264);
  EXPECT_TRUE(v.Push({65, 0, 0}));  // room again
  EXPECT_EQ(v.Pop().Ansicht, 65);
  EXPECT_EQ(v.Pop().Ansicht, 63);
}

TEST(Ansichtsverlauf, AViewClosedOutOfOrderHandsItsPlaceToTheOneOpenedOverIt) {
  // Start view 1, then view 2 over it, then view 3 over 2: the entries record 1 and 2.
  {
    Verlauf v = Mit({{1, 11, 0}, {2, 22, 0}});
    v.Entferne(2);  // 3 now returns to 1, with the panels recorded when 3 opened
    ASSERT_EQ(Ansichten(v), (std::vector<int>{1}));
    EXPECT_EQ(v[0].Zeigen, 22);
  }
  {
    Verlauf v = Mit({{1, 11, 0}, {2, 22, 0}});
    v.Entferne(1);  // the bottom view goes: whoever returns there gets the start view
    EXPECT_EQ(Ansichten(v), (std::vector<int>{0, 2}));
  }
  {
    // Four views stacked; the second closes: the third returns to the first, the fourth
    // still to the third.
    Verlauf v = Mit({{1, 11, 0}, {2, 22, 0}, {3, 33, 0}});
    v.Entferne(2);
    EXPECT_EQ(Ansichten(v), (std::vector<int>{1, 3}));
    EXPECT_EQ(v[0].Zeigen, 22);
    EXPECT_EQ(v.Pop().Ansicht, 3);
    EXPECT_EQ(v.Oben(), 0);
  }
  {
    Verlauf v = Mit({{1, 11, 0}, {2, 22, 0}});
    v.Entferne(7);  // not recorded: nothing changes
    EXPECT_EQ(Ansichten(v), (std::vector<int>{1, 2}));
  }
}
