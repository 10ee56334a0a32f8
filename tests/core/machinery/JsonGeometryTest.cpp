#include "core/JsonGeometry.h"
#include "support/Testing.h"

namespace Orvane::json {
namespace {

struct Box {
  bool operator==(const Box&) const = default;

  float x = -1;
  float y = -1;
  float width = -1;
  float height = -1;
};

template <class Function>
Box BoxFrom(const std::string& text, const Function& read) {
  Box box;
  ReadDocument(text, box, read);
  return box;
}

TEST(JsonGeometry, EachCoordinateHasItsKey) {
  constexpr char kText[] = R"({"x": 1.0, "y": 2.0, "width": 3.0, "height": 4.5})";
  const Box box{1, 2, 3, 4.5};

  EXPECT_EQ(BoxFrom(kText, kReadRect), box);
  EXPECT_EQ(BoxFrom(kText, kReadRectYFirst), box);
  EXPECT_EQ(BoxFrom(kText, kReadPoint), (Box{1, 2}));
  EXPECT_TRUE(SameJson(WriteDocument([&](Writer root) { kWriteRect(root, box); }), kText));
  EXPECT_TRUE(SameJson(WriteDocument([&](Writer root) { kWritePoint(root, box); }),
                       R"({"x": 1.0, "y": 2.0})"));
}

TEST(JsonGeometry, OrderAndGuardDecideWhatStays) {
  constexpr char kText[] = R"({"x": "left", "y": 2, "width": 3})";

  EXPECT_EQ(BoxFrom(kText, kReadRect), (Box{-1, -1, 3, 0}));
  EXPECT_EQ(BoxFrom(kText, kReadRectYFirst), (Box{-1, 2, 3, 0}));
  EXPECT_EQ(BoxFrom(kText, Guarded(kReadRect, kIfNumber)), (Box{-1, 2, 3, -1}));
}

TEST(JsonGeometry, CoordinatesOfDoublesAreNarrowedFromADouble) {
  // -(2^60 + 2^36 + 1): as a float directly it rounds to -(2^60 + 2^37), through a double it
  // first becomes -(2^60 + 2^36), which then rounds to the even -2^60.
  constexpr char kText[] = R"({"x": -1152921573326323713, "y": 2.5, "width": null, "height": 4})";
  constexpr float kThroughDouble = -1152921504606846976.0F;
  ASSERT_NE(BoxFrom(kText, kReadRect).x, kThroughDouble);

  EXPECT_EQ(BoxFrom(kText, kReadRectOfDoubles), (Box{kThroughDouble, 2.5, 0, 4}));
  EXPECT_EQ(BoxFrom(kText, kReadRectYFirstOfDoubles), (Box{kThroughDouble, 2.5, 0, 4}));
  EXPECT_EQ(BoxFrom(kText, Guarded(kReadRectOfDoubles, kIfPresent)),
            (Box{kThroughDouble, 2.5, -1, 4}));
  EXPECT_EQ(BoxFrom(R"({"x": 1, "y": "up", "height": 4})", kReadRectYFirstOfDoubles),
            (Box{-1, -1, 0, 4}));
}

}  // namespace
}  // namespace Orvane::json
