// Where a key tip sits on what it names.
#include <gtest/gtest.h>

#include "keytip/KeyTipPlacement.h"

TEST(KeyTipPlacement, KeyTipsSitOnTheMiddleOfTheNamedEdge) {
  // Bounds takes left, top, width and height, so the anchor spans x 100 to 181 and y 200 to 245.
  const TRect anchor = TRect::Bounds(100, 200, 81, 45);
  const TSize tip{15, 17};
  // The tip straddles the edge, with integer halving: x = 100 - 15/2 = 93 and y = 200 + (45 -
  // 17)/2 = 214.
  EXPECT_EQ(KeyTipPosition(shpLeft, anchor, tip), (TPoint{93, 214}));
  EXPECT_EQ(KeyTipPosition(shpTop, anchor, tip), (TPoint{133, 192}));
  EXPECT_EQ(KeyTipPosition(shpRight, anchor, tip), (TPoint{174, 214}));
  EXPECT_EQ(KeyTipPosition(shpBottom, anchor, tip), (TPoint{133, 237}));
}
